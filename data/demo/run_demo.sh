#!/bin/sh
# Runs typcheck on the example tension splice 0001 (process 5) with the build tree's installation
# folders and an event script: edit, compute and view, print, save. Shows the screen text, the
# exit code, the printed PDF and the screen snapshots. Then runs weldjoint on the example welded
# end plate 0027 (process 5) the same way: loads edited, computed and viewed, printed, saved; and
# colbase on the example column base 0041 (process 5, plot number 1, no input file yet): loads,
# calculation control and print settings edited, computed and viewed, saved; and beamjoint on the
# example secondary-beam connection 0016 (process 5): geometry and loads sheets edited, steel
# grade chosen, the typified end plate computed and viewed, printed, saved; and cranebeam on the
# example crane runway girder 0032 (process 5): a span changed in the system sheet, computed and
# viewed, printed, saved.
set -u
build=${1:-build-release}
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$top/$build" && pwd)
work="$build/demo"
rm -rf "$work"
mkdir -p "$work/temp" "$build/data" "$build/exec"

# run_example <program> <component id> <proof type> <snapshot folder>: the example component
# data/example/<id> (process 5) in a work folder of its own.
run_example() {
  program=$1 id=$2 type=$3 snap="$work/$4"
  mkdir -p "$work/$id" "$snap"
  cp "$top/data/example/$id/${id}_05.TXT" "$work/$id/"
  [ -e "$top/data/example/$id/${id}_05.INP" ] && cp "$top/data/example/$id/${id}_05.INP" "$work/$id/"
  # colbase takes a plot number as its fourth argument
  set -- "$id" "$type" 5
  [ "$program" = colbase ] && set -- "$@" 1
  cd "$work/$id"
  echo "== $program $id $type 5 in $work/$id"
  DATA="$build/data" EXEC="$build/exec" TEMP="$work/temp" HVR_DATAPATH="$work/$id" \
  ZORBWIN_SNAPSHOT="$snap" ZORBWIN_EVENTS="$top/data/example/$id/demo_events.txt" \
    "$build/$program/$program" "$@"
  code=$?
  echo "== exit code: $code (1: the data were saved)"
  echo "== files of the component: $(cd "$work/$id" && ls | tr "\n" " ")"
  [ -e "$work/$id/${id}_05.pdf" ] && echo "== printed output list: $work/$id/${id}_05.pdf"
  count=$(ls "$snap"/*.svg 2>/dev/null | wc -l)
  [ "$count" -gt 0 ] && echo "== $count screen snapshots in $snap"
}

run_example typcheck 0001 1 snap
run_example weldjoint 0027 27 snap_0027
run_example colbase 0041 41 snap_0041
run_example beamjoint 0016 16 snap_0016
run_example cranebeam 0032 32 snap_0032
exit 0
