#!/bin/sh
# `hover run --window`: a script shown in a window takes screenshots where its
# lines say; without a window the same line fails, and --window without a
# display is refused. Run under xvfb-run.
set -u
hover=$1
source=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cat > "$dir/shots.scn" <<SCRIPT
boot Level1
wait 0.5
screenshot $dir/briefing.png
click Briefing/Level_Command/Skip
frames 5
screenshot $dir/open.png
expect inactive Briefing/Level_Command
SCRIPT

out=$("$hover" --assets "$source/assets" run --window "$dir/shots.scn" 2>&1) || fail "the script in a window: $out"
for f in briefing open; do
  [ "$(head -c 8 "$dir/$f.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$f.png is not a PNG"
done
cmp -s "$dir/briefing.png" "$dir/open.png" && fail "the frames before and after the skip are the same"

out=$("$hover" --assets "$source/assets" run "$dir/shots.scn" 2>&1) && fail "a screenshot without a window passed"
echo "$out" | grep -q "shots.scn:3: screenshot needs a window" || fail "headless: $out"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$hover" --assets "$source/assets" run --window "$dir/shots.scn" 2>&1)
[ $? -eq 2 ] || fail "--window without a display should exit 2: $out"
echo "$out" | grep -q "needs a display" || fail "no display: $out"
echo "ok"
