#!/bin/sh
# Start-up cost of typcheck: the time of a compute-and-view run (example tension splice 0001:
# compute and view the list, end without saving) of the optimised build, before and after the
# PDF printer moved into a program of its own, beside a bare process start.
#
#   sh bench/start_up_cost.sh [--runs N] [--rounds R] [--before PROGRAM | --before-ref REF] [BUILD]
#
# BUILD is the optimised build tree (default build-release) holding typcheck/typcheck and data/.
# The "before" program is PROGRAM, or typcheck built from the commit REF of this repository
# (default: the last commit that linked the printer into the program) into BUILD/start_up_before.
# Each of the three is run N times (default 200) in a loop, timed with /usr/bin/time (a clock
# around the loop when it is missing); the loops take turns for R rounds (default 5). A round
# compares before and after run one right after the other; the cost of a loop is the processor
# time (user and system) of its processes, since on a busy machine the elapsed time mostly
# measures the neighbours, and the load changes from round to round, so the report gives the
# fastest loop of each program and the median of the rounds' ratios. The script fails when that
# median is above one half: the compute-and-view run after must take at most half the processor
# time of before (ZORB_BENCH_LIMIT_SCALE scales the limit). The work folder (in /dev/shm where
# there is one) is removed at the end.
set -u

# Loop mode, timed from outside: run PROGRAM N times with the event file on standard input.
if [ "${1:-}" = "--loop" ]; then
  n=$2 events=$3
  shift 3
  i=0
  while [ "$i" -lt "$n" ]; do
    "$@" <"$events" >/dev/null 2>&1
    i=$((i + 1))
  done
  exit 0
fi

runs=200
rounds=5
before=""
before_ref=4b8720070ac679c30aab41b5e5b0897aa5906253
build=build-release
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --before) before=$2; shift 2 ;;
    --before-ref) before_ref=$2; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) build=$1; shift ;;
  esac
done
script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$top/$build" && pwd) || exit 2
after="$build/typcheck/typcheck"
[ -x "$after" ] || { echo "no $after: build the optimised tree first (make release)" >&2; exit 2; }

# 1. the program before: built once per commit from the repository's own history
if [ -z "$before" ]; then
  old="$build/start_up_before"
  before="$old/build/typcheck/typcheck"
  if [ ! -x "$before" ] || [ "$(cat "$old/commit" 2>/dev/null)" != "$before_ref" ]; then
    echo "== building typcheck of commit $before_ref into $old"
    rm -rf "$old"
    mkdir -p "$old/src"
    git -C "$top" archive "$before_ref" | tar -x -C "$old/src" || {
      echo "commit $before_ref not in this repository: name a program with --before" >&2; exit 2; }
    cmake -S "$old/src" -B "$old/build" -DCMAKE_BUILD_TYPE=Release -DZORB_TESTS=OFF >"$old/build.log" 2>&1 &&
      cmake --build "$old/build" -j "${JOBS:-4}" --target typcheck >>"$old/build.log" 2>&1 ||
      { echo "build failed, see $old/build.log" >&2; exit 2; }
    echo "$before_ref" >"$old/commit"
  fi
fi

# 2. a component folder with the example and the events of a compute-and-view run, in memory
# (/dev/shm) where the machine has it: the run writes its list durably, and on a disk the
# kernel's work for the flushes (charged to the process as system time) grows with what the
# neighbours write, up to half the run's processor time on a loaded machine; the figure is the
# cost of the start and the run, not of the disk
if [ -d /dev/shm ] && [ -w /dev/shm ] && work=$(mktemp -d /dev/shm/start_up_cost.XXXXXX 2>/dev/null); then :; else
  work="$build/start_up_cost"
  rm -rf "$work"
fi
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/0001"
cp "$top/data/example/0001/0001_05.TXT" "$top/data/example/0001/0001_05.INP" "$work/0001/"
printf '5\n8\nspeichern = nein\nok\n' >"$work/events"
cd "$work/0001" || exit 2
export DATA="$build/data" EXEC="$build/exec" TEMP="$work" HVR_DATAPATH="$work/0001"
unset ZORBWIN_EVENTS ZORBWIN_QUIET ZORBWIN_SNAPSHOT ZORBWIN_PRINTER ZORB_TEST
for program in "$before" "$after"; do
  "$program" 0001 1 5 <"$work/events" >"$work/screen" 2>&1
  grep -q -- "--- Ende der Ausgabeliste ---" "$work/screen" ||
    { echo "$program did not compute and view the example, see $work/screen" >&2; exit 2; }
done

# 3. the timed loops: seconds of the whole loop, user and system seconds
if [ -x /usr/bin/time ]; then clock="/usr/bin/time"; else clock="clock"; fi
timed() {
  if [ "$clock" = /usr/bin/time ]; then
    /usr/bin/time -f "%e %U %S" -o "$work/time" sh "$script" --loop "$runs" "$work/events" "$@"
    cat "$work/time"
  else
    start=$(date +%s%N)
    sh "$script" --loop "$runs" "$work/events" "$@"
    end=$(date +%s%N)
    echo "$start $end" | awk '{ printf "%.3f - -\n", ($2 - $1) / 1e9 }'
  fi
}
best_bare="" best_before="" best_after="" ratios=""
# the processor seconds of a loop (user + system; the elapsed seconds without /usr/bin/time)
cpu() { echo "$1" | awk '{ print ($2 == "-" ? $1 : $2 + $3) }'; }
better() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == "" || a + 0 < b + 0) print a; else print b }'; }
round=1
while [ "$round" -le "$rounds" ]; do
  bare=$(timed /bin/true)
  old_run=$(timed "$before" 0001 1 5)
  new_run=$(timed "$after" 0001 1 5)
  ratio=$(awk -v a="$(cpu "$new_run")" -v b="$(cpu "$old_run")" 'BEGIN { printf "%.3f", (b > 0 ? a / b : 1) }')
  echo "round $round, $runs runs each (elapsed user system, s): bare $bare | before $old_run | after $new_run | after/before $ratio"
  best_bare=$(better "$(cpu "$bare")" "$best_bare")
  best_before=$(better "$(cpu "$old_run")" "$best_before")
  best_after=$(better "$(cpu "$new_run")" "$best_after")
  ratios="$ratios $ratio"
  round=$((round + 1))
done
median=$(echo "$ratios" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{ r[NR] = $1 } END { print NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2 }')

# 4. the report: milliseconds per run of the fastest loop, the median ratio of the rounds
limit=$(awk -v s="${ZORB_BENCH_LIMIT_SCALE:-1}" 'BEGIN { if (s + 0 <= 0) s = 1; printf "%.4f", 0.5 * s }')
cd "$top" && rm -rf "$work"
awk -v n="$runs" -v bare="$best_bare" -v before="$best_before" -v after="$best_after" -v clock="$clock" \
    -v median="$median" -v limit="$limit" 'BEGIN {
  printf "start-up cost, %d runs per loop, timed with %s, fastest loop of each (processor time):\n", n, clock
  printf "  bare process start (/bin/true)   %7.2f ms per run\n", 1000 * bare / n
  printf "  compute and view, before         %7.2f ms per run\n", 1000 * before / n
  printf "  compute and view, after          %7.2f ms per run\n", 1000 * after / n
  printf "  after / before (processor time), median of rounds %7.2f (at most %.2f required)\n", median, limit
  exit !(median <= limit)
}'
status=$?
[ $status -eq 0 ] && echo "== the compute-and-view run takes at most half as long as before" ||
  echo "== the compute-and-view run takes more than half as long as before" >&2
exit $status
