#!/bin/bash
# The campaign demo as `make play` runs it: readable lines and a summary, the
# events as JSON lines when asked, a non-zero exit for a mission without a
# plan, and no file in the player's data folder. The plans are the fixture's.
# Usage: play_demo.sh HOVER SOURCE_DIR
set -u
hover=$1
source_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/data"
mkdir "$scratch/data"
failed=0
fail() {
  echo "$1"
  failed=1
}
plans="$source_dir/tests/fixtures/plans"
cd "$source_dir" || exit 2

out=$("$hover" --events "$scratch/events.jsonl" --seed 7 play --plans "$plans" --mission 1 2>&1)
rc=$?
[ "$rc" -eq 0 ] || fail "one mission with its plan: expected exit 0, got $rc"
for want in "Loading         tap OK" "LevelSelection  tap Mission1" "Level1          Level1 complete: +" \
            "Level1    won " "all       1 of 1 won"; do
  [ "${out#*"$want"}" != "$out" ] || fail "the demo's lines lack \"$want\""
done
grep -Eq '"arg":"Level1","frame":[0-9]+,"kind":"scene"' "$scratch/events.jsonl" || fail "--events: no scene event for Level1 in the file"

# A mission whose plan is missing is in the summary, and the exit says so.
out=$("$hover" play --plans "$plans" --mission 2 2>&1)
rc=$?
[ "$rc" -ne 0 ] || fail "a mission without a plan: expected a non-zero exit"
[ "${out#*"Level2    no plan"}" != "$out" ] || fail "the summary lacks the missing plan's row"

left=$(find "$scratch/data" -mindepth 1)
[ -z "$left" ] || fail "the demo left files in the player's data folder: $left"
[ "$failed" -eq 0 ] || echo "$out"
exit $failed
