#!/usr/bin/env bash
# Starts or stops a local Firebird server for the server tests and benchmarks.
#   scripts/servidor-firebird.sh start   start fbguard as user firebird, wait for port 3050
#   scripts/servidor-firebird.sh stop    stop the server this script started (by its process id)
#   scripts/servidor-firebird.sh status
# The Debian package installs the server but starts no service here (no init system). Files the
# server opens live under /tmp/tarifex-servidor, owned by the user firebird. Needs root.
set -euo pipefail

PASTA=/tmp/tarifex-servidor
# fbguard writes the pid of its server process here; the guard is that process's parent.
PIDFILE=$PASTA/firebird.pid
TRAVAS=/tmp/firebird
FBGUARD=/usr/sbin/fbguard
PORTA=3050
ESPERA=30

porta_responde() {
  (exec 3<>"/dev/tcp/127.0.0.1/$PORTA") 2>/dev/null
}

pid_vivo() {
  [ -s "$PIDFILE" ] && kill -0 "$(cat "$PIDFILE")" 2>/dev/null
}

como_firebird() {
  if command -v runuser >/dev/null 2>&1; then
    runuser -u firebird -- /bin/sh -c "$1"
  else
    su -s /bin/sh firebird -c "$1"
  fi
}

iniciar() {
  if porta_responde; then
    echo "Firebird server already answers on port $PORTA"
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Starting the Firebird server needs root" >&2
    return 1
  fi
  if [ ! -x "$FBGUARD" ] || ! id firebird >/dev/null 2>&1; then
    echo "Firebird server not installed (firebird3.0-server)" >&2
    return 1
  fi
  mkdir -p "$PASTA" "$TRAVAS"
  chown firebird:firebird "$PASTA"
  chmod 0775 "$PASTA"
  # The embedded engine of root processes may have created lock files the server must share.
  chown -R firebird:firebird "$TRAVAS"
  chmod 0770 "$TRAVAS"
  rm -f "$PIDFILE"
  como_firebird "$FBGUARD -daemon -forever -pidfile $PIDFILE"
  for _ in $(seq $((ESPERA * 10))); do
    if porta_responde; then
      echo "Firebird server started (server pid $(cat "$PIDFILE" 2>/dev/null || echo '?'))"
      return 0
    fi
    sleep 0.1
  done
  echo "Firebird server did not answer on port $PORTA within ${ESPERA}s" >&2
  for registro in /var/log/firebird/*.log /var/log/firebird*.log; do
    [ -f "$registro" ] && tail -n 20 "$registro" >&2
  done
  return 1
}

parar() {
  if ! pid_vivo; then
    rm -f "$PIDFILE"
    echo "No Firebird server started by this script is running"
    return 0
  fi
  local servidor pid
  servidor=$(cat "$PIDFILE")
  pid=$servidor
  # Stop the guard (it ends its server); the server alone would be restarted by it.
  local pai
  pai=$(awk '/^PPid:/ {print $2}' "/proc/$servidor/status" 2>/dev/null || true)
  if [ -n "$pai" ] && [ "$(cat "/proc/$pai/comm" 2>/dev/null || true)" = "fbguard" ]; then
    pid=$pai
  fi
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid" 2>/dev/null || true
  fi
  if kill -0 "$servidor" 2>/dev/null; then
    kill -TERM "$servidor" 2>/dev/null || true
    sleep 1
    kill -0 "$servidor" 2>/dev/null && kill -KILL "$servidor" 2>/dev/null || true
  fi
  for _ in $(seq 100); do
    porta_responde || break
    sleep 0.1
  done
  rm -f "$PIDFILE"
  echo "Firebird server stopped"
}

case "${1:-}" in
  start) iniciar ;;
  stop) parar ;;
  status)
    if porta_responde; then echo "Firebird server answers on port $PORTA"; else echo "Firebird server not running"; exit 1; fi
    ;;
  *) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
