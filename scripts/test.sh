#!/usr/bin/env bash
# Builds everything and runs every test: the formatting check, the plain
# build's CTest suite (unit, scenario, terminal, DOSBox and release tests),
# the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, and
# the fuzz targets for a short bounded time.  A stage that fails does not
# stop the later ones; the last line counts every test that ran,
# "N passed, M failed", and the exit status is non-zero if any failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/setup-deps.sh"
"$root/scripts/setup-test-deps.sh"
if [ -f "$root/scripts/setup-dos-emulators.sh" ]; then
  bash "$root/scripts/setup-dos-emulators.sh"
fi

passed=0
failed=0
skipped=0
failures=()
results=$(mktemp -d)

# The closing line, however the script ends; an end by an unexpected error
# counts as a failure, so that the line never reads as all passed then.
finish() {
  local status=$?
  rm -rf "$results"
  if [ $status -ne 0 ] && [ $failed -eq 0 ]; then
    failed=1
    failures+=("test.sh itself (status $status)")
  fi
  echo
  if [ ${#failures[@]} -gt 0 ]; then
    echo "Failed:"
    printf '  %s\n' "${failures[@]}"
  fi
  if [ $skipped -gt 0 ]; then
    echo "$passed passed, $failed failed, $skipped skipped"
  else
    echo "$passed passed, $failed failed"
  fi
  if [ $failed -gt 0 ]; then exit 1; fi
  exit $status
}
trap finish EXIT

# check NAME COMMAND...: one test that passes when the command does.
check() {
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    failures+=("$name")
  fi
}

# run_ctest LABEL BUILD [ENV...]: the CTest suite of BUILD; every test counts.
run_ctest() {
  local label=$1 build=$2
  shift 2
  local xml="$results/$label.xml" counts
  env "$@" ctest --test-dir "$build" --output-on-failure -j "$jobs" --output-junit "$xml" || true
  if [ ! -s "$xml" ]; then
    failed=$((failed + 1))
    failures+=("$label: ctest gave no results")
    return
  fi
  # CTest's JUnit report: one <testcase> a test, status run, fail, notrun
  # or disabled (a skipped test is "notrun" with a <skipped> element).
  counts=$(python3 - "$xml" "$label" <<'PY'
import sys
import xml.etree.ElementTree as ET
passed = failed = skipped = 0
names = []
for case in ET.parse(sys.argv[1]).getroot().iter("testcase"):
    status = case.get("status")
    if status == "run":
        passed += 1
    elif status == "disabled" or (status == "notrun" and case.find("skipped") is not None):
        skipped += 1
    else:
        failed += 1
        names.append(case.get("name"))
print(passed, failed, skipped)
for name in names:
    print("%s: %s" % (sys.argv[2], name))
PY
  ) || counts=$'0 1 0\n'"$label: unreadable CTest results"
  local p f s
  read -r p f s <<<"$(head -n 1 <<<"$counts")"
  passed=$((passed + p))
  failed=$((failed + f))
  skipped=$((skipped + s))
  while IFS= read -r line; do
    [ -n "$line" ] && failures+=("$line")
  done < <(tail -n +2 <<<"$counts")
}

echo "== formatting"
check "formatting" bash -c "cd '$root' && git ls-files '*.cpp' '*.h' '*.cc' | xargs clang-format --dry-run -Werror"

echo "== build and test"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKX_TESTS=ON -DKX_BENCH=ON -DKX_REQUIRE_TEST_FRAMEWORKS=ON >/dev/null
# The core keeps one brace style: every body of an if, for or while in
# braces (clang-format 14 cannot insert them; clang-tidy checks it).
check "core braces" bash -c "cd '$root' && clang-tidy -p build --quiet \
  --checks='-*,readability-braces-around-statements' --warnings-as-errors='*' \
  app/*.cpp card/*.cpp screen/*.cpp textedit/*.cpp config/*.cpp 2>&1 |
  grep -v 'warnings\? generated\.\$'; exit \${PIPESTATUS[0]}"
if ninja -C "$root/build"; then
  run_ctest plain "$root/build"
else
  failed=$((failed + 1))
  failures+=("plain build")
fi

echo "== the same under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON \
  -DKX_TESTS=ON -DKX_BENCH=OFF -DKX_REQUIRE_TEST_FRAMEWORKS=ON >/dev/null
if ninja -C "$root/build-asan"; then
  run_ctest sanitizers "$root/build-asan" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
else
  failed=$((failed + 1))
  failures+=("sanitizer build")
fi

echo "== fuzz targets, short runs"
fuzz_results="$results/fuzz.txt"
FUZZ_SECONDS=${FUZZ_SECONDS:-20} FUZZ_RESULTS="$fuzz_results" "$root/scripts/fuzz.sh" || true
if [ -s "$fuzz_results" ]; then
  while read -r outcome target; do
    if [ "$outcome" = passed ]; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      failures+=("fuzz_$target")
    fi
  done <"$fuzz_results"
else
  failed=$((failed + 1))
  failures+=("fuzz targets: no results")
fi
