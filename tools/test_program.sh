#!/usr/bin/env bash
# Tries the program itself: its options headless, then each edition in a real window under Xvfb, played by clicks and
# keys from its launch into a first scene and closed by its window, which must keep the progress.
# usage: tools/test_program.sh BUILD_FOLDER. With LARKHOLLOW_SHOTS naming a folder, the window's screenshots stay there.
set -eEuo pipefail
[[ -v IN_XVFB ]] || IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24 -noreset" "$0" "$@"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
build=$1
game=("$build/larkhollow" --data "$work/data")
shots=${LARKHOLLOW_SHOTS:-$work/shots}
mkdir -p "$shots"
export SDL_AUDIODRIVER=dummy

fail() {
  trap - ERR
  echo "FAILED: $*" >&2
  # Taking a picture of a window that has gone would wait for ever.
  if [[ -v pid ]] && kill -0 "$pid" 2>/dev/null && timeout 10 import -window "$window" "$shots/failed.png"; then
    echo "The window as it was: $shots/failed.png" >&2
  fi
  echo "The program's log:" >&2
  cat "$work/log" >&2 2>/dev/null || true
  exit 1
}
trap 'fail "line $LINENO: $BASH_COMMAND"' ERR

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

# --- In a window ---

# A display without a window manager sends no request to close, so a small program of ours does.
cmake --build "$build" --target close-window >/dev/null

# launch OPTION...: starts the game in a window, in the background, and finds the window.
launch() {
  "${game[@]}" "$@" 2>"$work/log" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --all --pid "$pid" --name '^Larkhollow$' | head -1)
  [[ -n $window ]] || fail "no window appeared"
}

# shoot NAME: a screenshot of the window.
shoot() { import -window "$window" "$shots/$1.png"; }

# await WHAT CONDITION...: waits until CONDITION holds, and fails if it never does or the program ends meanwhile.
await() {
  local what=$1 deadline=$((SECONDS + 40))
  shift
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended while we waited for $what"
    ((SECONDS < deadline)) || fail "we waited in vain for $what"
    sleep 0.25
  done
}

# press X Y WHAT CONDITION...: clicks at X Y, again and again while the game is busy, until CONDITION holds.
press() {
  local x=$1 y=$2
  shift 2
  await "$1" clicked_until "$x" "$y" "${@:2}"
}
clicked_until() {
  "${@:3}" && return
  xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.5
  "${@:3}"
}

logged() { grep -qF -- "$1" "$work/log"; }
# What the stand-in for analytics keeps in the data folder.
noted() { grep -qF -- "$1" "$work/data/analytics.log" 2>/dev/null; }

# close_window: closes the window as its title bar would, and expects the program to end well.
close_window() {
  touch "$work/closing"
  "$build/close-window" "$window"
  for _ in {1..100}; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program is still running 10 s after its window was closed"
  wait "$pid" || fail "the program did not end well when its window was closed"
}

# saved_on_close FILE: it exists and was written when the window was closed.
saved_on_close() { [[ -s $work/data/$1 && $work/data/$1 -nt $work/closing ]] || fail "$1 was not saved on closing"; }

"${game[@]}" --scene lanterns 2>"$work/log" &
pid=$!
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
rm -rf "$work/data"

# The mobile edition: through its loading and the terms to the title, and through the intro onto the map.
launch --edition mobile
press 640 580 "the terms" noted terms_of_service_accepted
shoot mobile_title
press 640 515 "the intro" noted intro_video_started
shoot mobile_intro
press 1160 56 "the end of the intro" logged 'The scene "02-mob" is open'
await "the map's first cutscene" noted cutscene_started_0_0
sleep 1
shoot mobile_map
close_window
saved_on_close user_data
"${game[@]}" --edition mobile --headless --frames 300 2>"$work/log"
logged "Terms accepted: True" || fail "the terms were forgotten"
rm -rf "$work/data"

echo "The program passed."
