#!/bin/bash
# The short soak of `make test`: twenty random missions with the extra input
# and every rule held; the same seed gives the same event log line for line,
# another seed another; and a mission replayed alone with `--start` gives the
# lines it had in the whole run. Usage: soak.sh HOVER SOURCE_DIR
set -u
hover=$1
cd "$2" || exit 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "$1"
  failed=1
}

"$hover" --seed 11 soak --missions 20 > "$scratch/short.txt" 2>&1 || fail "the short soak broke a rule: $(tail -1 "$scratch/short.txt")"
grep -q "^every rule held" "$scratch/short.txt" || fail "the short soak's summary lacks 'every rule held'"

"$hover" --seed 5 --events "$scratch/a.jsonl" soak --missions 3 > /dev/null 2>&1
"$hover" --seed 5 --events "$scratch/b.jsonl" soak --missions 3 > /dev/null 2>&1
"$hover" --seed 6 --events "$scratch/c.jsonl" soak --missions 3 > /dev/null 2>&1
[ -s "$scratch/a.jsonl" ] || fail "--events wrote nothing"
cmp -s "$scratch/a.jsonl" "$scratch/b.jsonl" || fail "seed 5 twice: the event logs differ at $(cmp "$scratch/a.jsonl" "$scratch/b.jsonl")"
cmp -s "$scratch/a.jsonl" "$scratch/c.jsonl" && fail "seeds 5 and 6 gave the same event log"

# The second mission alone, against its part of the whole run's log.
"$hover" --seed 5 --events "$scratch/replay.jsonl" soak --start 2 --missions 1 > /dev/null 2>&1
sed -n '/"arg":"mission 2: /,/"arg":"mission 3: /p' "$scratch/a.jsonl" | sed '$d' > "$scratch/part.jsonl"
[ -s "$scratch/part.jsonl" ] || fail "the whole run's log has no mission 2"
cmp -s "$scratch/part.jsonl" "$scratch/replay.jsonl" || fail "mission 2 replayed alone differs from the run: $(cmp "$scratch/part.jsonl" "$scratch/replay.jsonl")"
[ "$failed" -eq 0 ] || cat "$scratch/short.txt"
exit $failed
