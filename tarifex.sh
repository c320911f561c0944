#!/usr/bin/env bash
# Sets up, builds, tests and demonstrates Tarifex on Debian 12.
#   ./tarifex.sh demo     set up, build, create the demo chain in ./demo and open the workbench
#   ./tarifex.sh test     set up, build and run the whole test suite (starts a local Firebird server),
#                         then each fuzz target for a bounded time
#   ./tarifex.sh fuzz     build the fuzz targets in build-fuzz and run each for a bounded time
#   ./tarifex.sh build    set up and build only
#   ./tarifex.sh asan     build the tests with AddressSanitizer/UBSan/LeakSanitizer in build-asan and run them
set -euo pipefail
cd "$(dirname "$0")"
RAIZ=$(pwd)

PACOTES=(build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-ibase libgl-dev
  firebird3.0-server-core firebird3.0-utils firebird3.0-server firebird-dev
  libzip-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils imagemagick fonts-dejavu-core fonts-liberation
  clang libclang-rt-14-dev)

instalar() {
  local faltam=()
  for p in "${PACOTES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
  done
  if [ ${#faltam[@]} -gt 0 ]; then
    echo "Installing: ${faltam[*]}"
    local sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltam[@]}"
  fi
}

construir() {
  local pasta=${1:-build}; shift || true
  cmake -S . -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$pasta" -j"$(nproc)"
}

testar() {
  local pasta=${1:-build}
  bash scripts/servidor-firebird.sh start
  trap 'bash scripts/servidor-firebird.sh stop' EXIT
  export QT_QPA_PLATFORM=offscreen
  export TARIFEX_SERVIDOR_TESTE=localhost
  # A connection that would leave this machine stops the program that tries it.
  export TARIFEX_SOMENTE_LOCAL=1
  ctest --test-dir "$pasta" --output-on-failure -j2
}

# The fuzz targets (libFuzzer needs clang) in their own build folder. Each runs for
# TARIFEX_FUZZ_SEGUNDOS (60) on fuzz/corpus/<target>, writing what it finds to build-fuzz/novos
# so the corpus in the repository stays small; a crash fails the run and keeps its input.
fuzz() {
  cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-fuzz -j"$(nproc)"
  local segundos=${TARIFEX_FUZZ_SEGUNDOS:-60}
  for alvo in ini numero xlsx ods xls lista; do
    local maximo=4096
    [ "$alvo" = xls ] && maximo=8192 # the smallest .xls a spreadsheet program writes is over 5 KB
    mkdir -p "build-fuzz/novos/$alvo"
    echo "fuzz_$alvo: ${segundos} s"
    # A fixed seed (TARIFEX_FUZZ_SEMENTE, default 1) makes a run repeat the same inputs on the same
    # corpus, so a test run fails only for what a longer run with that seed has already met.
    if ! "./build-fuzz/fuzz_$alvo" -seed="${TARIFEX_FUZZ_SEMENTE:-1}" -timeout=20 -max_total_time="$segundos" -max_len="$maximo" \
        -artifact_prefix="build-fuzz/falha-$alvo-" "build-fuzz/novos/$alvo" "fuzz/corpus/$alvo" \
        >"build-fuzz/$alvo.log" 2>&1; then
      tail -n 60 "build-fuzz/$alvo.log"
      echo "fuzz_$alvo failed: its input is in build-fuzz/falha-$alvo-*" >&2
      return 1
    fi
    tail -n 1 "build-fuzz/$alvo.log"
  done
}

case "${1:-}" in
  build) instalar; construir build ;;
  test) instalar; construir build; testar build; fuzz ;;
  fuzz) instalar; fuzz ;;
  asan)
    instalar; construir build-asan -DCMAKE_BUILD_TYPE=Debug -DTARIFEX_SANITIZE=ON -DTARIFEX_BENCH=OFF
    # Leaks are looked for too; the caches the Firebird client and fontconfig keep until exit are
    # named in scripts/lsan-suppressions.txt.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$RAIZ/scripts/lsan-suppressions.txt:print_suppressions=0
    testar build-asan ;;
  demo)
    instalar; construir build
    ./build/bin/tarifex demo --pasta "$RAIZ/demo"
    export TARIFEX_HOST_DIR="$RAIZ/demo"
    # The demo databases are embedded files: the demo user needs no password.
    export TARIFEX_USUARIO="${TARIFEX_USUARIO:-DEMO}" TARIFEX_SENHA="${TARIFEX_SENHA-}"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "The workbench is a window and needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set)."
      echo "  For a look without one, under a virtual display:  xvfb-run -a ./tarifex.sh demo"
      echo "  The demo chain is ready; the same calculation without a window:"
      echo "    TARIFEX_HOST_DIR=$RAIZ/demo TARIFEX_USUARIO=$TARIFEX_USUARIO ./build/bin/tarifex calcular --loja ALVORA --codigo 1000001 eNF=100 ePedido=100 VlCalculado1=200"
      exit 1
    fi
    exec ./build/bin/tarifex-host --abrir
    ;;
  *) sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
