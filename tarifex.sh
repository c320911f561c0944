#!/usr/bin/env bash
# Sets up, builds, tests and demonstrates Tarifex on Debian 12.
#   ./tarifex.sh demo     set up, build, create the demo chain in ./demo and open the workbench
#   ./tarifex.sh test     set up, build and run the whole test suite (starts a local Firebird server
#                         when none answers), then the fuzz targets at the same time for a bounded time
#   ./tarifex.sh fuzz     build the fuzz targets in build-fuzz and run them at the same time
#   ./tarifex.sh build    set up and build only
#   ./tarifex.sh asan     build the tests with AddressSanitizer/UBSan/LeakSanitizer in build-asan and run them
set -euo pipefail
cd "$(dirname "$0")"
RAIZ=$(pwd)

PACOTES=(build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libqt6sql6-ibase libgl-dev
  qt6-translations-l10n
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
  # A server that answers already (a service, another session's) is used and left running: only
  # one this command started is stopped at its end.
  if bash scripts/servidor-firebird.sh status >/dev/null 2>&1; then
    echo "Firebird server already answers on port 3050: the tests use it and leave it running"
  else
    # (|| return: testar may run where a failure does not end the script by itself)
    local inicio
    inicio=$(bash scripts/servidor-firebird.sh start) || { echo "$inicio"; return 1; }
    echo "$inicio"
    # start succeeds also when a server answers by then (one that was slow to answer the status,
    # or started meanwhile by another session): that one is not ours to stop.
    case $inicio in
      *"server started"*) trap 'bash scripts/servidor-firebird.sh stop' EXIT ;;
    esac
  fi
  export QT_QPA_PLATFORM=offscreen
  export TARIFEX_SERVIDOR_TESTE=localhost
  # A connection that would leave this machine stops the program that tries it.
  export TARIFEX_SOMENTE_LOCAL=1
  local tarefas
  tarefas=$(nproc)
  [ "$tarefas" -gt 4 ] && tarefas=4
  ctest --test-dir "$pasta" --output-on-failure -j"$tarefas"
}

# The fuzz targets (libFuzzer needs clang) in their own build folder, all at the same time. Each
# first runs again every input of fuzz/corpus/<target> and of build-fuzz/novos/<target> (what earlier
# runs kept), then new inputs for a bounded time, writing what adds coverage to build-fuzz/novos so
# the corpus in the repository stays small; a crash fails the run and keeps its input.
ALVOS_FUZZ=(xlsx ods xls lista ini numero)
# Seconds after which each target's coverage stopped growing, one core each, seed 1, from the
# committed corpus (a 150 s run of all six): where the machine has fewer cores than targets, the
# fuzzing time is shared out in these proportions.
declare -A PLATO_FUZZ=([xlsx]=143 [ods]=119 [xls]=112 [lista]=78 [ini]=24 [numero]=4)

# One target for $2 seconds with $3 workers (-fork from 2 on); its log in build-fuzz/<target>.log.
fuzz_alvo() {
  local alvo=$1 segundos=$2 garfos=$3 maximo=4096
  [ "$alvo" = xls ] && maximo=8192 # the smallest .xls a spreadsheet program writes is over 5 KB
  local garfo=()
  [ "$garfos" -gt 1 ] && garfo=(-fork="$garfos")
  mkdir -p "build-fuzz/novos/$alvo"
  # TARIFEX_FUZZ_SEMENTE (default 1) fixes the seed of the mutations; the time bound, and -fork's
  # workers, still make the new inputs differ from run to run.
  if ! "./build-fuzz/fuzz_$alvo" "${garfo[@]}" -seed="${TARIFEX_FUZZ_SEMENTE:-1}" -timeout=20 \
      -max_total_time="$segundos" -max_len="$maximo" -artifact_prefix="build-fuzz/falha-$alvo-" \
      "build-fuzz/novos/$alvo" "fuzz/corpus/$alvo" >"build-fuzz/$alvo.log" 2>&1; then
    tail -n 60 "build-fuzz/$alvo.log"
    echo "fuzz_$alvo failed: its input is in build-fuzz/falha-$alvo-*" >&2
    return 1
  fi
  echo "fuzz_$alvo: ${segundos} s$([ "$garfos" -gt 1 ] && echo ", $garfos workers"): $(tail -n 1 "build-fuzz/$alvo.log")"
}

# TARIFEX_FUZZ_SEGUNDOS (60) is the time of the phase where every target has a core; where the
# machine (TARIFEX_FUZZ_NUCLEOS, default nproc) has fewer, the six targets share 6 x that many
# core-seconds in the proportions above, longest first on the least loaded core.
fuzz() {
  cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-fuzz -j"$(nproc)"
  local segundos=${TARIFEX_FUZZ_SEGUNDOS:-60} nucleos=${TARIFEX_FUZZ_NUCLEOS:-$(nproc)}
  local n=${#ALVOS_FUZZ[@]} pids=() falhou=0 alvo
  if [ "$nucleos" -ge "$n" ]; then
    local garfos=$((nucleos / n))
    for alvo in "${ALVOS_FUZZ[@]}"; do
      fuzz_alvo "$alvo" "$segundos" "$garfos" &
      pids+=($!)
    done
  else
    local total=0 i
    for alvo in "${ALVOS_FUZZ[@]}"; do total=$((total + PLATO_FUZZ[$alvo])); done
    local fila=() carga=()
    for ((i = 0; i < nucleos; i++)); do fila[i]=""; carga[i]=0; done
    # ALVOS_FUZZ is in decreasing order of PLATO_FUZZ.
    for alvo in "${ALVOS_FUZZ[@]}"; do
      local tempo=$((n * segundos * PLATO_FUZZ[$alvo] / total)) menor=0
      [ "$tempo" -lt 2 ] && tempo=2
      for ((i = 1; i < nucleos; i++)); do [ "${carga[i]}" -lt "${carga[menor]}" ] && menor=$i; done
      fila[menor]+="$alvo:$tempo "
      carga[menor]=$((carga[menor] + tempo))
    done
    for ((i = 0; i < nucleos; i++)); do
      (for item in ${fila[i]}; do fuzz_alvo "${item%%:*}" "${item##*:}" 1 || exit 1; done) &
      pids+=($!)
    done
  fi
  for pid in "${pids[@]}"; do wait "$pid" || falhou=1; done
  return "$falhou"
}

case "${1:-}" in
  build) instalar; construir build ;;
  test)
    instalar; construir build
    if [ "$(nproc)" -ge 10 ]; then
      # Cores enough for the suite's four programs at a time and every fuzz target: both at once,
      # the fuzz output shown after the suite's.
      export TARIFEX_FUZZ_NUCLEOS=${TARIFEX_FUZZ_NUCLEOS:-$(($(nproc) - 4))}
      fuzz >build/fuzz.log 2>&1 &
      pid_fuzz=$!
      testes=0; testar build || testes=$?
      alvos=0; wait "$pid_fuzz" || alvos=$?
      cat build/fuzz.log
      [ "$testes" -eq 0 ] && [ "$alvos" -eq 0 ]
    else
      testar build; fuzz
    fi ;;
  fuzz) instalar; fuzz ;;
  asan)
    instalar; construir build-asan -DCMAKE_BUILD_TYPE=Debug -DTARIFEX_SANITIZE=ON -DTARIFEX_BENCH=OFF
    # Leaks are looked for too; the caches the Firebird client and fontconfig keep until exit are
    # named in scripts/lsan-suppressions.txt. The runtime's defaults of this build are compiled into
    # its programs (src/sanitizador/OpcoesPadrao.cpp).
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
