#!/bin/sh
# Runs typcheck on the example tension splice 0001 (process 5) with the build tree's installation
# folders and an event script: edit, compute and view, print, save. Shows the screen text, the
# exit code, the printed PDF and the screen snapshots. Then runs weldjoint on the example welded
# end plate 0027 (process 5) the same way: loads edited, saved.
set -u
build=${1:-build-release}
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$top/$build" && pwd)
work="$build/demo"
rm -rf "$work"
mkdir -p "$work/0001" "$work/0027" "$work/temp" "$work/snap" "$work/snap_0027" "$build/data" "$build/exec"
cp "$top/data/example/0001/0001_05.TXT" "$top/data/example/0001/0001_05.INP" "$work/0001/"
cp "$top/data/example/0027/0027_05.TXT" "$top/data/example/0027/0027_05.INP" "$work/0027/"

cd "$work/0001"
echo "== typcheck 0001 1 5 in $work/0001"
DATA="$build/data" EXEC="$build/exec" TEMP="$work/temp" HVR_DATAPATH="$work/0001" \
ZORBWIN_SNAPSHOT="$work/snap" ZORBWIN_EVENTS="$top/data/example/0001/demo_events.txt" \
  "$build/typcheck/typcheck" 0001 1 5
code=$?
echo "== exit code: $code (1: the data were saved)"
echo "== files of the component: $(cd "$work/0001" && ls | tr "\n" " ")"
[ -e "$work/0001/0001_05.pdf" ] && echo "== printed output list: $work/0001/0001_05.pdf"
count=$(ls "$work"/snap/*.svg 2>/dev/null | wc -l)
[ "$count" -gt 0 ] && echo "== $count screen snapshots in $work/snap"

cd "$work/0027"
echo "== weldjoint 0027 27 5 in $work/0027"
DATA="$build/data" EXEC="$build/exec" TEMP="$work/temp" HVR_DATAPATH="$work/0027" \
ZORBWIN_SNAPSHOT="$work/snap_0027" ZORBWIN_EVENTS="$top/data/example/0027/demo_events.txt" \
  "$build/weldjoint/weldjoint" 0027 27 5
code=$?
echo "== exit code: $code (1: the data were saved)"
echo "== files of the component: $(cd "$work/0027" && ls | tr "\n" " ")"
count=$(ls "$work"/snap_0027/*.svg 2>/dev/null | wc -l)
[ "$count" -gt 0 ] && echo "== $count screen snapshots in $work/snap_0027"
exit 0
