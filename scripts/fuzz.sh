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
#  log="$build/fuzz_$t.log"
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
!  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
v  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
h  log="$build/fuzz_$t.log"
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
#  log="$build/fuzz_$t.log"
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
B  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
h  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
F  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
g  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
w  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
h  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
g  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
h  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
#  log="$build/fuzz_$t.log"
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
F  log="$build/fuzz_$t.log"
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
U  log="$build/fuzz_$t.log"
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
Z  log="$build/fuzz_$t.log"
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
Z  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
E  log="$build/fuzz_$t.log"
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
C  log="$build/fuzz_$t.log"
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
O  log="$build/fuzz_$t.log"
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
N  log="$build/fuzz_$t.log"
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
D  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
(  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
2  log="$build/fuzz_$t.log"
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
0  log="$build/fuzz_$t.log"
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
)  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
.  log="$build/fuzz_$t.log"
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
T  log="$build/fuzz_$t.log"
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
h  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
#  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
h  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
,  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
v  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
h  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
g  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
h  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
#  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
h  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
k  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
.  log="$build/fuzz_$t.log"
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
L  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
g  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
:  log="$build/fuzz_$t.log"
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
F  log="$build/fuzz_$t.log"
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
U  log="$build/fuzz_$t.log"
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
Z  log="$build/fuzz_$t.log"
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
Z  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
E  log="$build/fuzz_$t.log"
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
C  log="$build/fuzz_$t.log"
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
O  log="$build/fuzz_$t.log"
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
N  log="$build/fuzz_$t.log"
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
D  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
6  log="$build/fuzz_$t.log"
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
0  log="$build/fuzz_$t.log"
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
0  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
h  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
.  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
h  log="$build/fuzz_$t.log"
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
[  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
g  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
.  log="$build/fuzz_$t.log"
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
.  log="$build/fuzz_$t.log"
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
.  log="$build/fuzz_$t.log"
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
]  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
(  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
(  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
m  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
0  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
)  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
.  log="$build/fuzz_$t.log"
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
.  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
&  log="$build/fuzz_$t.log"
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
&  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
w  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
)  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
{  log="$build/fuzz_$t.log"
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
F  log="$build/fuzz_$t.log"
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
U  log="$build/fuzz_$t.log"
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
Z  log="$build/fuzz_$t.log"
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
Z  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
E  log="$build/fuzz_$t.log"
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
C  log="$build/fuzz_$t.log"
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
O  log="$build/fuzz_$t.log"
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
N  log="$build/fuzz_$t.log"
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
D  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
:  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
2  log="$build/fuzz_$t.log"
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
0  log="$build/fuzz_$t.log"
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
}  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
C  log="$build/fuzz_$t.log"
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
C  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
g  log="$build/fuzz_$t.log"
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
C  log="$build/fuzz_$t.log"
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
X  log="$build/fuzz_$t.log"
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
X  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
g  log="$build/fuzz_$t.log"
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
+  log="$build/fuzz_$t.log"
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
+  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
m  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
k  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
B  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
G  log="$build/fuzz_$t.log"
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
N  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
j  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
D  log="$build/fuzz_$t.log"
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
C  log="$build/fuzz_$t.log"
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
M  log="$build/fuzz_$t.log"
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
A  log="$build/fuzz_$t.log"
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
K  log="$build/fuzz_$t.log"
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
E  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
B  log="$build/fuzz_$t.log"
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
U  log="$build/fuzz_$t.log"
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
I  log="$build/fuzz_$t.log"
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
L  log="$build/fuzz_$t.log"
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
D  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
T  log="$build/fuzz_$t.log"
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
Y  log="$build/fuzz_$t.log"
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
P  log="$build/fuzz_$t.log"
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
E  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
R  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
W  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
h  log="$build/fuzz_$t.log"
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
D  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
I  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
\  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
D  log="$build/fuzz_$t.log"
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
K  log="$build/fuzz_$t.log"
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
X  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
F  log="$build/fuzz_$t.log"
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
U  log="$build/fuzz_$t.log"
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
Z  log="$build/fuzz_$t.log"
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
Z  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
O  log="$build/fuzz_$t.log"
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
N  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
D  log="$build/fuzz_$t.log"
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
K  log="$build/fuzz_$t.log"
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
X  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
T  log="$build/fuzz_$t.log"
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
E  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
T  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
O  log="$build/fuzz_$t.log"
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
F  log="$build/fuzz_$t.log"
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
F  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
D  log="$build/fuzz_$t.log"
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
K  log="$build/fuzz_$t.log"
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
X  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
B  log="$build/fuzz_$t.log"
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
E  log="$build/fuzz_$t.log"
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
N  log="$build/fuzz_$t.log"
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
C  log="$build/fuzz_$t.log"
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
H  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
O  log="$build/fuzz_$t.log"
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
F  log="$build/fuzz_$t.log"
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
F  log="$build/fuzz_$t.log"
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
>  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
v  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
j  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
C  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
(  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
&  log="$build/fuzz_$t.log"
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
&  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
j  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
g  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
|  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
'  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
^  log="$build/fuzz_$t.log"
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
\  log="$build/fuzz_$t.log"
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
(  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
[  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
]  log="$build/fuzz_$t.log"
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
*  log="$build/fuzz_$t.log"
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
\  log="$build/fuzz_$t.log"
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
)  log="$build/fuzz_$t.log"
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
:  log="$build/fuzz_$t.log"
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
.  log="$build/fuzz_$t.log"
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
*  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
\  log="$build/fuzz_$t.log"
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
1  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
'  log="$build/fuzz_$t.log"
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
|  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
)  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
g  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
(  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
@  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
)  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
[  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
{  log="$build/fuzz_$t.log"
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
#  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
g  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
[  log="$build/fuzz_$t.log"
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
@  log="$build/fuzz_$t.log"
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
]  log="$build/fuzz_$t.log"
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
}  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
q  log="$build/fuzz_$t.log"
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
0  log="$build/fuzz_$t.log"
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
]  log="$build/fuzz_$t.log"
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
;  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
h  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
*  log="$build/fuzz_$t.log"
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
.  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
;  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
g  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
+  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
(  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
(  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
m  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
.  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
)  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
)  log="$build/fuzz_$t.log"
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
;  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
{  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
g  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
[  log="$build/fuzz_$t.log"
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
@  log="$build/fuzz_$t.log"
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
]  log="$build/fuzz_$t.log"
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
}  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
;  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
m  log="$build/fuzz_$t.log"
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
k  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
[  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
]  log="$build/fuzz_$t.log"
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
;  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
h  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
*  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
2  log="$build/fuzz_$t.log"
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
>  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
v  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
|  log="$build/fuzz_$t.log"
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
|  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
;  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
h  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
{  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
}  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
A  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
A  log="$build/fuzz_$t.log"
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
N  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
O  log="$build/fuzz_$t.log"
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
P  log="$build/fuzz_$t.log"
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
T  log="$build/fuzz_$t.log"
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
I  log="$build/fuzz_$t.log"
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
O  log="$build/fuzz_$t.log"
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
N  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
k  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
1  log="$build/fuzz_$t.log"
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
U  log="$build/fuzz_$t.log"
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
B  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
A  log="$build/fuzz_$t.log"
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
N  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
O  log="$build/fuzz_$t.log"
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
P  log="$build/fuzz_$t.log"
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
T  log="$build/fuzz_$t.log"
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
I  log="$build/fuzz_$t.log"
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
O  log="$build/fuzz_$t.log"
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
N  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
k  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
1  log="$build/fuzz_$t.log"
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
\  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
/  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
z  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
m  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
x  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
m  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
l  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
1  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
2  log="$build/fuzz_$t.log"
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
>  log="$build/fuzz_$t.log"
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
&  log="$build/fuzz_$t.log"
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
1  log="$build/fuzz_$t.log"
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
\  log="$build/fuzz_$t.log"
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
|  log="$build/fuzz_$t.log"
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
g  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
E  log="$build/fuzz_$t.log"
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
'  log="$build/fuzz_$t.log"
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
^  log="$build/fuzz_$t.log"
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
(  log="$build/fuzz_$t.log"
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
#  log="$build/fuzz_$t.log"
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
[  log="$build/fuzz_$t.log"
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
0  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
9  log="$build/fuzz_$t.log"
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
]  log="$build/fuzz_$t.log"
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
+  log="$build/fuzz_$t.log"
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
+  log="$build/fuzz_$t.log"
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
D  log="$build/fuzz_$t.log"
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
O  log="$build/fuzz_$t.log"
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
N  log="$build/fuzz_$t.log"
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
E  log="$build/fuzz_$t.log"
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
|  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
:  log="$build/fuzz_$t.log"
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
:  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
m  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
f  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
x  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
c  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
|  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
:  log="$build/fuzz_$t.log"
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
:  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
w  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
i  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
_  log="$build/fuzz_$t.log"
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
a  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
|  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
[  log="$build/fuzz_$t.log"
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
0  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
9  log="$build/fuzz_$t.log"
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
]  log="$build/fuzz_$t.log"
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
+  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
=  log="$build/fuzz_$t.log"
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
|  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
U  log="$build/fuzz_$t.log"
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
M  log="$build/fuzz_$t.log"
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
M  log="$build/fuzz_$t.log"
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
A  log="$build/fuzz_$t.log"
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
R  log="$build/fuzz_$t.log"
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
Y  log="$build/fuzz_$t.log"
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
|  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
p  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
y  log="$build/fuzz_$t.log"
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
b  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
k  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
)  log="$build/fuzz_$t.log"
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
'  log="$build/fuzz_$t.log"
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
|  log="$build/fuzz_$t.log"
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
|  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
r  log="$build/fuzz_$t.log"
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
u  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
s  log="$build/fuzz_$t.log"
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
t  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
$  log="$build/fuzz_$t.log"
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
{  log="$build/fuzz_$t.log"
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
P  log="$build/fuzz_$t.log"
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
I  log="$build/fuzz_$t.log"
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
P  log="$build/fuzz_$t.log"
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
E  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
T  log="$build/fuzz_$t.log"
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
A  log="$build/fuzz_$t.log"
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
T  log="$build/fuzz_$t.log"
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
U  log="$build/fuzz_$t.log"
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
S  log="$build/fuzz_$t.log"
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
[  log="$build/fuzz_$t.log"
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
0  log="$build/fuzz_$t.log"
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
]  log="$build/fuzz_$t.log"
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
}  log="$build/fuzz_$t.log"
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
"  log="$build/fuzz_$t.log"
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
-  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
q  log="$build/fuzz_$t.log"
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
0  log="$build/fuzz_$t.log"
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
d  log="$build/fuzz_$t.log"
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
o  log="$build/fuzz_$t.log"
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
n  log="$build/fuzz_$t.log"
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
e  log="$build/fuzz_$t.log"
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
