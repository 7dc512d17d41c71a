#!/usr/bin/env bash
# Tries the program itself: its options headless, then a real window under Xvfb. usage: tools/test_program.sh BUILD_FOLDER
set -euo pipefail
[[ -v IN_XVFB ]] || IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24 -noreset" "$0" "$@"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
game=("$1/larkhollow" --data "$work/data")
export SDL_AUDIODRIVER=dummy

fail() { echo "FAILED: $*" >&2; exit 1; }
trap 'fail "line $LINENO: $BASH_COMMAND $(cat "$work/log" 2>/dev/null)"' ERR

# refused TEXT OPTION...: the program ends with an error that holds TEXT.
refused() {
  local said
  if said=$("${game[@]}" "${@:2}" 2>&1); then fail "accepted: ${*:2}"; fi
  [[ $said == *"$1"* ]] || fail "${*:2} said: $said"
}

# The red of the pixel at X Y in a picture.
red_at() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)]" info:; }

"${game[@]}" --check-content
"${game[@]}" --list-scenes | grep -x lanterns >/dev/null || fail "the scene list"
refused "--nonsense" --nonsense
refused "tablet" --edition tablet
refused 'no scene "nowhere"' --headless --scene nowhere
refused "content folder" --content "$work/nothing"
mkdir -p "$work/broken/scenes"
echo "mobile: {firstScene: bad}" >"$work/broken/editions.yaml"
echo "objects: [{name: A, Gizmo: {}}]" >"$work/broken/scenes/bad.yaml"
refused "scenes/bad.yaml:1" --content "$work/broken" --check-content
refused "1 faults" --content "$work/broken" --headless --frames 5

for take in 1 2; do "${game[@]}" --headless --scene lanterns --seed 3 --frames 90 --screenshot "$work/dark$take.png" 2>"$work/log"; done
cmp "$work/dark1.png" "$work/dark2.png" || fail "a seeded run does not repeat"

"${game[@]}" --scene lanterns 2>"$work/log" &
window=$(timeout 30 xdotool search --sync --onlyvisible --name Larkhollow)
dark=$(red_at "$work/dark1.png" 720 245)
for _ in {1..60}; do
  xdotool mousemove --window "$window" 640 245 click 1 sleep 0.3
  import -window "$window" "$work/lit.png"
  (($(red_at "$work/lit.png" 720 245) > dark + 30 && $(red_at "$work/lit.png" 640 60) < 128)) && lit=1 && break
done
[[ -v lit ]] || fail "a click in the window did not light the lantern: $(cat "$work/log")"
kill -TERM $!
wait $! || fail "the program did not quit cleanly"
echo "The program passed."
