#!/bin/sh
# Cost of the crane girder's whole design check: BM_DesignCheckTenSpans of cranebeam_bench (a
# ten-span welded girder, two directions, horizontal loads: reactions, stress runs, fatigue)
# of the optimised build beside the same benchmark built from the commit before the girder's
# check was made faster, run in turns in one run. (The growth of the stress runs with the crane
# positions is checked by cranebeam_bench itself.)
#
#   sh bench/cranebeam_check_cost.sh [--rounds R] [--around A] [--before PROGRAM | --before-ref REF] [BUILD]
#
# BUILD is the optimised build tree with benchmarks (default build-release, configured with
# -DZORB_BENCH=ON) holding bench/cranebeam_bench. The "before" benchmark is PROGRAM, or
# cranebeam_bench built from the commit REF of this repository into BUILD/cranebeam_before.
# Each round (default 5) runs the check once in the program before and, in the program after,
# --around times (default 5) right before it and as many times right after it; the time of a run
# is the processor time of the benchmark's thread (the machine may be shared, and the check is one
# thread), its elapsed time is shown beside it. The round's ratio sets the mean of the runs after
# against the run before: the check before takes some ten times as long, and the runs after, as
# long together and on both sides of it, see the same load as it does (processor time is no
# shield against neighbours that share the caches and the memory bus: a run of the check takes
# up to a third longer while they stream through memory). The report gives the fastest run of
# each and the median of the rounds' ratios, so that one round whose load changed does not
# decide. The script fails when that median is above 0.1 (the check after must take at most a
# tenth of the time before; ZORB_BENCH_LIMIT_SCALE scales the limit). The work folder it writes
# into is removed at the end.
set -u

rounds=5
around=5
before=""
before_ref=60ebc1fcab07b07c9c3f6445cd0882918452fb7e
build=build-release
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --around) around=$2; shift 2 ;;
    --before) before=$2; shift 2 ;;
    --before-ref) before_ref=$2; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) build=$1; shift ;;
  esac
done
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$top/$build" && pwd) || exit 2
after="$build/bench/cranebeam_bench"
[ -x "$after" ] || { echo "no $after: build the benchmarks first (make bench)" >&2; exit 2; }

# 1. the benchmark before: built once per commit from the repository's own history
if [ -z "$before" ]; then
  ref=$(git -C "$top" rev-parse --verify -q "$before_ref^{commit}") || {
    echo "commit $before_ref not in this repository: name a program with --before" >&2; exit 2; }
  old="$build/cranebeam_before"
  before="$old/build/bench/cranebeam_bench"
  if [ ! -x "$before" ] || [ "$(cat "$old/commit" 2>/dev/null)" != "$ref" ]; then
    echo "== building cranebeam_bench of commit $ref into $old"
    rm -rf "$old"
    mkdir -p "$old/src"
    git -C "$top" archive "$ref" | tar -x -C "$old/src" || exit 2
    cmake -S "$old/src" -B "$old/build" -DCMAKE_BUILD_TYPE=Release -DZORB_TESTS=OFF -DZORB_BENCH=ON \
      >"$old/build.log" 2>&1 &&
      cmake --build "$old/build" -j "${JOBS:-4}" --target cranebeam_bench >>"$old/build.log" 2>&1 ||
      { echo "build failed, see $old/build.log" >&2; exit 2; }
    echo "$ref" >"$old/commit"
  fi
fi

# 2. runs of the whole check: "elapsed_ms cpu_ms" summed over the runs, from the benchmark's CSV
# lines (one per run)
work="$build/cranebeam_check_cost"
mkdir -p "$work"
check() {
  "$1" --benchmark_filter='^BM_DesignCheckTenSpans' --benchmark_repetitions="$2" --benchmark_format=csv \
    >"$work/out" 2>"$work/err" || { echo "$1 failed, see $work/err" >&2; exit 2; }
  awk -F, -v runs="$2" '/^"BM_DesignCheckTenSpans[^"]*iterations:1"/ { e += $3; c += $4; n++ }
           END { if (n != runs) exit 1; printf "%.1f %.1f\n", e, c }' "$work/out" ||
    { echo "no time of BM_DesignCheckTenSpans from $1" >&2; exit 2; }
}
better() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == "" || a + 0 < b + 0) print a; else print b }'; }
best_before="" best_after="" ratios=""
round=1
while [ "$round" -le "$rounds" ]; do
  first=$(check "$after" "$around")
  old_run=$(check "$before" 1)
  last=$(check "$after" "$around")
  new_run=$(awk -v a="$first" -v b="$last" -v n="$around" 'BEGIN {
    split(a, x, " "); split(b, y, " "); printf "%.1f %.1f", (x[1] + y[1]) / (2 * n), (x[2] + y[2]) / (2 * n) }')
  ratio=$(awk -v a="${new_run#* }" -v b="${old_run#* }" 'BEGIN { printf "%.3f", (b > 0 ? a / b : 1) }')
  echo "round $round (elapsed cpu, ms): before $old_run | after, mean of $((2 * around)) around it, $new_run | after/before $ratio"
  best_before=$(better "${old_run#* }" "$best_before")
  best_after=$(better "${new_run#* }" "$best_after")
  ratios="$ratios $ratio"
  round=$((round + 1))
done
median=$(echo "$ratios" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{ r[NR] = $1 } END { print NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2 }')

# 3. the report
limit=$(awk -v s="${ZORB_BENCH_LIMIT_SCALE:-1}" 'BEGIN { if (s + 0 <= 0) s = 1; printf "%.4f", 0.1 * s }')
rm -rf "$work"
awk -v before="$best_before" -v after="$best_after" -v median="$median" -v limit="$limit" 'BEGIN {
  printf "whole check of the ten-span girder (BM_DesignCheckTenSpans), fastest round of each, processor time:\n"
  printf "  before                                %9.1f ms\n", before
  printf "  after (mean of the runs around it)    %9.1f ms\n", after
  printf "  after / before, median of rounds      %9.3f (at most %.3f required)\n", median, limit
  exit !(median <= limit)
}'
status=$?
[ $status -eq 0 ] && echo "== the whole check takes at most a tenth of its time before" ||
  echo "== the whole check is slower than required" >&2
exit $status
