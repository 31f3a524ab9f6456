#!/usr/bin/env bash
# Installs the engines the DOS tests run KXSETENV.COM on, where they are
# missing: Debian's dosbox (DOSBox 0.74), npm's emulators (DOSBox-X built as
# WebAssembly, run under node) at the version that
# tests/dos/package-lock.json pins, into tests/dos/node_modules, and QEMU
# with mtools and dosfstools for FreeDOS (whose boot floppy is not
# installed: it comes from ../shared/freedos beside the checkout, or
# KX_FREEDOS_IMG).  Safe to run again: it only installs what is not there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/tests/dos

have() { command -v "$1" >/dev/null 2>&1; }
need=()
have dosbox || need+=(dosbox)
have node || need+=(nodejs)
have npm || need+=(npm)
have qemu-system-i386 || need+=(qemu-system-x86)
have mcopy || need+=(mtools)
# dosfstools lives in /usr/sbin, outside the PATH of users other than root.
have mkfs.fat || [ -x /usr/sbin/mkfs.fat ] || need+=(dosfstools)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}"
fi

# The version the lock file pins, and the one installed (empty when none).
want=$(node -p "require('$dir/package-lock.json').packages['node_modules/emulators'].version")
have_version=$(node -p "try { require('$dir/node_modules/emulators/package.json').version } catch (e) { '' }")
if [ "$have_version" != "$want" ]; then
  echo "Installing: emulators $want (npm)"
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
fi
