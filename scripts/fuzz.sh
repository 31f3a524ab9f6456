#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each on its corpus for
# FUZZ_SECONDS (default 20) seconds.  The seed corpora in tests/fuzz/corpus
# are copied into the build folder first, so a run never changes the
# checkout.  Longer runs: FUZZ_SECONDS=600 bash scripts/fuzz.sh [target...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-20}
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKX_FUZZ=ON -DKX_TESTS=OFF -DKX_BENCH=OFF >/dev/null
ninja -C "$build" $(cd "$build" && ninja -t targets all | sed -n 's/^\(fuzz_[a-z_]*\): .*/\1/p' | sort -u)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/tests/fuzz/*.cc; do targets+=("$(basename "$f" .cc)"); done
fi
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  if [ -d "$root/tests/fuzz/corpus/$t" ]; then
    cp -n "$root/tests/fuzz/corpus/$t"/* "$corpus"/ 2>/dev/null || true
  fi
  echo "== fuzz_$t for ${seconds}s"
  log="$build/fuzz_$t.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/fuzz_$t-" "$corpus" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::new_units_added|SUMMARY|property broken)' "$log" || true
  echo "corpus: $(ls "$corpus" | wc -l) inputs"
  if [ $status -ne 0 ]; then
    echo "fuzz_$t failed (status $status); its log: $log"
    tail -n 30 "$log"
    exit 1
  fi
done
