#!/usr/bin/env bash
# Installs, where it is missing, what building and running kxsetenv needs:
# CMake, Ninja, g++ and terminfo (ncurses' tinfo, libtinfo-dev).  The test
# tools come from setup-test-deps.sh.
set -euo pipefail
need=()
have() { command -v "$1" >/dev/null 2>&1; }
have cmake || need+=(cmake)
have ninja || need+=(ninja-build)
have g++ || need+=(g++)
[ -f /usr/include/term.h ] || need+=(libtinfo-dev)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi
