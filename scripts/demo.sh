#!/usr/bin/env bash
# Builds kxsetenv and starts it in this terminal on a demo drive: C: is a
# copy of demo/template/C (an ordinary AUTOEXEC.BAT and the install folder
# C:\KORIMUND), the simulated card answers at 2AD6.
#
#   bash scripts/demo.sh [--again] [kxsetenv arguments]
#
# Every run starts from a fresh copy of the template, unless --again is
# given: then the drive of the last run is kept, and KORIMUNDX is set from
# the SET KORIMUNDX line in its AUTOEXEC.BAT, as a reboot would set it, so
# that the program starts from that setting and replaces the line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
again=0
if [ "${1:-}" = "--again" ]; then
  again=1
  shift
fi
"$root/scripts/setup-deps.sh"
# Only the program: the tests' tools need not be there for a demo.  The
# build shows its progress: on a fresh clone it takes a while.
echo "Building kxsetenv in $root/build ..."
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKX_TESTS=OFF -DKX_BENCH=OFF >/dev/null
ninja -C "$root/build" kxsetenv
drive="$root/build/demo/C"
if [ $again -eq 1 ] && [ ! -f "$drive/AUTOEXEC.BAT" ]; then
  echo "No demo drive from an earlier run at $drive: starting on a fresh one."
  again=0
fi
if [ $again -eq 0 ]; then
  rm -rf "$root/build/demo"
  mkdir -p "$root/build/demo"
  cp -R "$root/demo/template/C" "$drive"
fi

# What DOS would have in its environment after booting with this
# AUTOEXEC.BAT: the value of its last SET KORIMUNDX line, if any.
korimundx=
if [ $again -eq 1 ]; then
  korimundx=$(tr -d '\r' < "$drive/AUTOEXEC.BAT" |
    sed -n 's/^[[:space:]]*[Ss][Ee][Tt][[:space:]][[:space:]]*[Kk][Oo][Rr][Ii][Mm][Uu][Nn][Dd][Xx]=//p' |
    tail -n 1)
fi
settings=(-u KORIMUNDX COMSPEC='C:\DOS\COMMAND.COM')
if [ -n "$korimundx" ]; then
  echo "As after a reboot: KORIMUNDX=$korimundx"
  settings+=("KORIMUNDX=$korimundx")
  sleep 1
fi

status=0
env "${settings[@]}" "$root/build/kxsetenv" --drive "C=$drive" "$@" || status=$?
# Status 2: kxsetenv did not run (a terminal it cannot draw on, a usage
# error); its message says why, and there is no run to show.
if [ $status -eq 2 ]; then
  again_args=("$@")
  [ $again -eq 1 ] && again_args=(--again "$@")
  shown=
  [ ${#again_args[@]} -gt 0 ] && shown=$(printf ' %q' "${again_args[@]}")
  echo "demo.sh: to run it again: bash scripts/demo.sh$shown" >&2
  exit $status
fi
echo
echo "The demo drive C: is $drive"
ls -l "$drive"
echo
echo "C:\AUTOEXEC.BAT now reads:"
tr -d '\r' < "$drive/AUTOEXEC.BAT"
if [ -f "$drive/AUTOEXEC.B~K" ]; then
  echo
  echo "The file before this run is kept as C:\AUTOEXEC.B~K."
fi
echo
echo "Run it again on this drive, as after a reboot: bash scripts/demo.sh --again"
exit $status
