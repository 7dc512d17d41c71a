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
refused "belongs to the desktop edition" --headless --edition mobile --scene 01_window_ZZ_chest
refused "content folder" --content "$work/nothing"
mkdir -p "$work/broken/scenes"
echo "mobile: {firstScene: bad}" >"$work/broken/editions.yaml"
echo "objects: [{name: A, Gizmo: {}}]" >"$work/broken/scenes/bad.yaml"
refused "scenes/bad.yaml:1" --content "$work/broken" --check-content
refused "1 faults" --content "$work/broken" --headless --frames 5

for take in 1 2; do "${game[@]}" --headless --scene lanterns --seed 3 --frames 90 --screenshot "$work/dark$take.png" 2>"$work/log"; done
cmp "$work/dark1.png" "$work/dark2.png" || fail "a seeded run does not repeat"
# A scene of the desktop edition opens in that edition when none is named, and so draws its room, not a black screen.
"${game[@]}" --headless --scene 01_window_ZZ_chest --frames 120 --screenshot "$work/chest.png" 2>"$work/log"
(($(convert "$work/chest.png" -colorspace Gray -format "%[fx:int(255*mean)]" info:) > 40)) || fail "the chest is dark"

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

# A picture of a window that has gone would be waited for for ever.
capture() { timeout 10 import -window "$window" "$@"; }

# shoot NAME: a screenshot of the window.
shoot() { capture "$shots/$1.png"; }

# shows X Y #RRGGBB: the window's pixel there is about that colour.
shows() {
  local seen i difference
  seen=$(capture -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}') || return 1
  for i in 1 3 5; do
    ((difference = 16#${seen:i:2} - 16#${3:i:2}, difference * difference < 24 * 24)) || return 1
  done
}

hides() { ! shows "$@"; }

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

click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.5; }

# press X Y WHAT CONDITION...: clicks at X Y, again and again while the game is busy, until CONDITION holds.
press() { press_over "" "$@"; }
# press_over #RRGGBB X Y WHAT CONDITION...: the same, but clicks only while the window shows that colour there, so that
# no click falls on what was there before or comes after.
press_over() {
  local colour=$1 x=$2 y=$3 what=$4
  shift 4
  await "$what" clicked_until "$colour" "$x" "$y" "$@"
}
clicked_until() {
  local colour=$1 x=$2 y=$3
  shift 3
  "$@" && return
  if [[ -z $colour ]] || shows "$x" "$y" "$colour"; then click "$x" "$y"; fi
  "$@"
}

# arrow #RRGGBB: the middle of the arrow of about that colour that the window shows, as "X Y". It is the one patch of
# that colour with an arrowhead's shape: 1.4 to 2.2 times as wide as high, and hollow under its point. None
# when there is not exactly one.
arrow() {
  capture "$work/look.png" || return 1
  convert "$work/look.png" -fuzz 8% -fill black +opaque "$1" -fuzz 0 -fill white +opaque black \
    -define connected-components:verbose=true -connected-components 8 null: |
    awk '$NF ~ /255,255,255/ {
           split($2, box, /[x+]/)
           width = box[1]; height = box[2]; area = $4
           if (area >= 100 && width >= 1.4 * height && width <= 2.2 * height && area < 0.6 * width * height) {
             split($3, middle, ",")
             found++
             at = sprintf("%d %d", middle[1] + 0.5, middle[2] + 0.5)
           }
         }
         END { if (found != 1) exit 1; print at }'
}
# press_arrow #RRGGBB WHAT CONDITION...: clicks the middle of that arrow, found anew each time where it is drawn, again
# and again while the game is busy, until CONDITION holds.
press_arrow() {
  local colour=$1 what=$2
  shift 2
  await "$what" clicked_arrow_until "$colour" "$@"
}
clicked_arrow_until() {
  local colour=$1 at
  shift
  "$@" && return
  if at=$(arrow "$colour"); then click "${at% *}" "${at#* }"; fi
  "$@"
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

# A click in the window lights a lantern, and the program ends well when it is told to stop.
launch --scene lanterns
dark=$(red_at "$work/dark1.png" 720 245)
lit() {
  capture "$work/lit.png"
  (($(red_at "$work/lit.png" 720 245) > dark + 30 && $(red_at "$work/lit.png" 640 60) < 128))
}
press 640 245 "the lantern to light" lit
kill -TERM "$pid"
wait "$pid" || fail "the program did not quit cleanly when it was told to stop"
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

# The desktop edition: through the splash and the title, where a name typed makes a profile, to grandmother's door
# and through it into the first location.
# A click moves on from the emblem and from the word about sound; the button in the corner cuts the trailer short.
through_splash() {
  logged 'The scene "00_00_Main_Menu" is open' && return
  click 640 360
  click 1130 650
  logged 'The scene "00_00_Main_Menu" is open'
}
# named NAME: types NAME into the new profile's field in place of what is there, and creates the profile.
named() {
  [[ -s $work/data/Profiles/$1/$1.svq ]] && return
  xdotool key --repeat 16 BackSpace
  xdotool type --delay 30 "$1"
  click 510 483
  [[ -s $work/data/Profiles/$1/$1.svq ]]
}
launch --edition desktop
await "the splash" logged 'The scene "00_00_Splash" is open'
shoot desktop_splash
await "the title" through_splash
await "the new profile" named Wren
shoot desktop_title
press_over "#79BD4C" 760 400 "the choice of difficulty" shows 560 532 "#76BB4A"
shoot desktop_difficulty
press_over "#76BB4A" 560 532 "grandmother's door" logged 'The scene "00_01_doorstep" is open'
# The door opens where the cottage shows it: its arrow, found in the window, takes the clicks.
press_arrow "#FFD772" "the first location" logged 'The scene "01_window" is open'
await "the offer of a tutorial" shows 720 550 "#DB5F49"
shoot desktop_location
press_over "#DB5F49" 720 550 "the tutorial to be declined" hides 720 550 "#DB5F49"
sleep 1
shoot desktop_room
close_window
saved_on_close Profiles/Wren/Inventory
grep -qa 01_window "$work/data/Profiles/Wren/Wren.svq" || fail "the profile does not hold the location played last"

echo "The program passed."
