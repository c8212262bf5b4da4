#!/bin/bash
# Broken command lines: each must exit non-zero with its one clear line, touch
# no store, and leave no file behind. Usage: broken_arguments.sh HOVER
set -u
hover=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 2
export XDG_DATA_HOME="$scratch/data"  # the default store, if anything opened it
mkdir folder empty-scripts assets  # assets: play finds its folder, and fails later
: > empty-scripts/empty.scn

# arguments (words split on blanks) => the message the output must hold
cases=$(cat <<'TABLE'
frobnicate => unknown command 'frobnicate'; the commands are run, check, store, play, soak
 => a command is required: run, check, store, play, soak
play --seconds abc => --seconds: 'abc' is not a time of more than 0 and at most 86400 seconds (a day)
play --seconds 86400.5 => --seconds: '86400.5' is not a time of more than 0 and at most 86400 seconds (a day)
play --seconds 0 => --seconds: '0' is not a time of more than 0 and at most 86400 seconds (a day)
soak --missions 0 => --missions: '0' is not a count from 1 to 1000000
soak --missions 1000001 => --missions: '1000001' is not a count from 1 to 1000000
soak --start 1.5 => --start: '1.5' is not a mission of the run from 1 to 1000000
play --mission 9 => --mission: '9' is not a mission from 1 to 8
play --mission 0 => --mission: '0' is not a mission from 1 to 8
play --mission 1 --scene Menu => --scene excludes --mission
play --mission 1 --seconds 3 => --seconds excludes --mission
--seed -1 play => --seed: '-1' is not a whole number from 0 to 18446744073709551615
--seed 99999999999999999999 play => --seed: '99999999999999999999' is not a whole number from 0 to 18446744073709551615
--dt 0 play => --dt: '0' is not a frame time from 0.0001 to 1 second
--config folder play => --config folder: is not a file; give a JSON file
--config missing.json play => --config missing.json: no such file
--assets /nonexistent play => --assets /nonexistent: no such folder
run folder => folder: is a folder; give the scripts in it (folder/*.scn)
run empty-scripts/empty.scn => empty-scripts/empty.scn: no commands in the script
run missing.scn => missing.scn: cannot read the file
--store p.db store set x float nan => 'nan' is not a finite number within the float range (at most 3.4028235e38 in size)
--store p.db store set x float 1e99 => '1e99' is not a finite number within the float range (at most 3.4028235e38 in size)
--store p.db store set x int +1 => '+1' is not a whole number from -2147483648 to 2147483647
--store p.db store set x float +1 => '+1' is not a finite number within the float range (at most 3.4028235e38 in size)
--store deep/er/p.db store get x => no key 'x' in the store
TABLE
)
failed=0
while IFS= read -r line; do
  args=${line%% => *}
  want=${line#* => }
  # shellcheck disable=SC2086  # the words of the case are meant to split
  got=$("$hover" $args 2>&1)
  rc=$?
  if [ "$rc" -eq 0 ] || [ "${got#*"$want"}" = "$got" ]; then
    echo "hover $args: expected a non-zero exit and \"$want\", got exit $rc and:"
    echo "$got"
    failed=1
  fi
done <<< "$cases"
# Looking at a store that does not exist creates nothing.
"$hover" --store deep/er/p.db store show > /dev/null
for left in p.db deep data; do
  if [ -e "$left" ]; then echo "a refused command or a look left $left behind"; failed=1; fi
done
exit $failed
