#!/bin/bash
# `hover run` leaves the player's store alone: a value set in the default store
# is still there after a game script that empties and rewrites its own store.
# Usage: store_isolation.sh HOVER SOURCE_DIR
set -u
hover=$1
source_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/data"
"$hover" store set totalCoins int 123456 || exit 1
"$hover" --assets "$source_dir/assets" run "$source_dir/tests/scenarios/game/state_first_start.scn" > "$scratch/run.txt" || {
  cat "$scratch/run.txt"
  exit 1
}
got=$("$hover" store show)
if [ "$got" != "totalCoins = int 123456" ]; then
  echo "the player's store after a run: expected only \"totalCoins = int 123456\", got:"
  echo "$got"
  exit 1
fi
