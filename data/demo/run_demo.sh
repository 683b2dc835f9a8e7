#!/bin/sh
# Runs typcheck on the example component 0001 (process 5) with the build tree's installation
# folders and shows what the program showed, its exit code and its screen snapshot.
set -u
build=${1:-build-release}
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$top/$build" && pwd)
work="$build/demo"
rm -rf "$work"
mkdir -p "$work/0001" "$work/temp" "$work/snap" "$build/data" "$build/exec"
cp "$top/data/example/0001/0001_05.TXT" "$work/0001/"

cd "$work/0001"
echo "== typcheck 0001 1 5 in $work/0001"
DATA="$build/data" EXEC="$build/exec" TEMP="$work/temp" HVR_DATAPATH="$work/0001" \
ZORBWIN_SNAPSHOT="$work/snap" ZORBWIN_EVENTS="$top/data/example/0001/demo_events.txt" \
  "$build/typcheck/typcheck" 0001 1 5
code=$?
echo "== exit code: $code"
for svg in "$work"/snap/*.svg; do
  [ -e "$svg" ] && echo "== screen snapshot: $svg"
done
exit 0
