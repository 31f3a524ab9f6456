#!/usr/bin/env bash
# Installs, where it is missing, what the tests need beyond the build
# (setup-deps.sh): GoogleTest, Google Benchmark, clang and its sanitizer and
# fuzzer runtimes, clang-format, tmux, Python, DOSBox, and for the release
# files mtools, dosfstools, man and lintian.
set -euo pipefail
need=()
have() { command -v "$1" >/dev/null 2>&1; }
have clang++ || need+=(clang)
have clang-format || need+=(clang-format)
have clang-tidy || need+=(clang-tidy)
have strace || need+=(strace)
have git || need+=(git)
have tmux || need+=(tmux)
have python3 || need+=(python3)
have dosbox || need+=(dosbox)
have objcopy || need+=(binutils)
have mcopy || need+=(mtools)
have mkfs.fat || need+=(dosfstools)
have man || need+=(man-db)
have lintian || need+=(lintian)
have dpkg-shlibdeps || need+=(dpkg-dev)
have fakeroot || need+=(fakeroot)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/gmock/gmock.h ] || need+=(libgmock-dev)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
[ -d /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux ] || need+=(libclang-rt-14-dev)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi
