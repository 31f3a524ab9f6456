#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each on its corpus for
# FUZZ_SECONDS (default 20) seconds.  The seed corpora in tests/fuzz/corpus
# are copied into the build folder first, so a run never changes the
# checkout.  Longer runs: FUZZ_SECONDS=600 bash scripts/fuzz.sh [target...]
# Every target runs even when one fails; the exit status is 1 if any did.
# With FUZZ_RESULTS=FILE, a line "passed TARGET" or "failed TARGET" is
# added to FILE for each.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-20}
results=${FUZZ_RESULTS:-/dev/null}
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKX_FUZZ=ON -DKX_TESTS=OFF -DKX_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/tests/fuzz/*.cc; do targets+=("$(basename "$f" .cc)"); done
fi
if ! ninja -C "$build" "${targets[@]/#/fuzz_}"; then
  for t in "${targets[@]}"; do echo "failed $t" >>"$results"; done
  exit 1
fi
failures=0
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
    echo "failed $t" >>"$results"
    failures=$((failures + 1))
  else
    echo "passed $t" >>"$results"
  fi
done
[ $failures -eq 0 ]
