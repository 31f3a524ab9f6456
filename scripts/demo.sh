#!/usr/bin/env bash
# Builds kxsetenv and starts it in this terminal on a fresh demo drive:
# C: is a copy of demo/template/C (an ordinary AUTOEXEC.BAT and the install
# folder C:\KORIMUND), the simulated card answers at 2AD6.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$root/build" kxsetenv >/dev/null
drive="$root/build/demo/C"
rm -rf "$root/build/demo"
mkdir -p "$root/build/demo"
cp -R "$root/demo/template/C" "$drive"
status=0
env -u KORIMUNDX COMSPEC='C:\DOS\COMMAND.COM' \
  "$root/build/kxsetenv" --drive "C=$drive" "$@" || status=$?
echo
echo "The demo drive C: is $drive"
ls -l "$drive"
echo
echo "C:\AUTOEXEC.BAT now reads:"
tr -d '\r' < "$drive/AUTOEXEC.BAT"
exit $status
