#!/usr/bin/env bash
# Kills the game at random moments of play that saves, in both editions, and checks after every kill that the program
# starts again on what was left: nothing set aside as damaged, nothing it cannot write, and every file with the
# progress it had or the progress it was being given, never a mixture and never less.
#
# play-and-save plays: it closes and starts the game after every step and keeps a journal of what it found and what it
# aimed at, and each of its starts checks the last kill. Between kills the program itself starts on the same folder,
# as a player starts it; without a sound device the desktop edition's splash then waits for a click, so there the
# reading is left to play-and-save. The desktop program is also started straight in the title or on the porch, in turn;
# those starts play on a guest's new profile when the one played last is gone, so they run on a copy of the folder.
# A kill that leaves a new draft beside a file landed while that file was being written.
# usage: tools/kills.sh BUILD_FOLDER [KILLS_FOR_EACH_EDITION [EDITION...]]
set -euo pipefail
build=$1
kills=${2:-12}
editions=("${@:3}")
((${#editions[@]})) || editions=(mobile desktop)
work=$(mktemp -d)
# A failure keeps the folders, with each edition's journal, to be looked into.
keep=
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; [[ -n $keep ]] || rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# The longest wait before a kill, in milliseconds: a few steps of play, with the starts between them.
longest_wait=2500

fail() {
  echo "FAILED in the $edition edition after $kill kills: $*" >&2
  tail -n 30 "$work/log" >&2 || true
  keep=yes
  echo "The data and the journal are kept in $work/$edition" >&2
  exit 1
}

# The program itself must neither complain about a file nor fail.
start_program() {
  local folder=$data way=()
  if [[ $edition == desktop ]]; then
    local scenes=("" 00_00_Main_Menu lane_porch)
    local scene=${scenes[kill % 3]}
    if [[ -n $scene ]]; then
      way=(--scene "$scene")
      folder=$work/copy
      rm -rf "$folder"
      cp -a "$data" "$folder"
    fi
  fi
  "$build/larkhollow" --headless --edition "$edition" --data "$folder" --seed "$kill" --frames 300 "${way[@]}" \
    >"$work/log" 2>&1 || fail "the program did not start${way[*]:+ with ${way[*]}}"
  if grep -E "cannot be used|Could not" "$work/log" >&2; then fail "the program complained${way[*]:+ with ${way[*]}}"; fi
  expect_nothing_damaged "$folder"
}

expect_nothing_damaged() {
  local damaged
  damaged=$(find "$1" -name '*.damaged*')
  [[ -z $damaged ]] || fail "set aside: $damaged"
}

drafts() { find "$data" -name '%partial-*' | sort; }

cmake --build "$build" --target larkhollow play-and-save
for edition in "${editions[@]}"; do
  data=$work/$edition/data
  journal=$work/$edition/journal
  mkdir -p "$data"
  mid_write=0
  for ((kill = 1; kill <= kills; kill++)); do
    before=$(drafts)
    "$build/play-and-save" "$edition" "$data" "$journal" "$kill" >"$work/log" 2>&1 &
    player=$!
    wait_ms=$((RANDOM % longest_wait))
    sleep "$((wait_ms / 1000)).$(printf %03d $((wait_ms % 1000)))"
    kill -KILL "$player" 2>/dev/null || true
    status=0
    { wait "$player" || status=$?; } 2>/dev/null
    ((status == 137)) || fail "play-and-save ended by itself, with $status"
    if [[ -n $(comm -13 <(echo "$before") <(drafts)) ]]; then ((++mid_write)); fi
    expect_nothing_damaged "$data"
    start_program
    expect_nothing_damaged "$data"
  done
  # One last start checks the last kill, and a step after it must be kept.
  "$build/play-and-save" "$edition" "$data" "$journal" 0 1 >"$work/log" 2>&1 || fail "the last start"
  expect_nothing_damaged "$data"
  steps=$(grep -c '^aiming ' "$journal" || true)
  mixed=$(grep -c '^mixed ' "$journal" || true)
  left=$(drafts | grep -c . || true)
  echo "$edition: $kills kills over $steps steps, $mid_write of them while a file was being written; every file came" \
    "back old or new; $mixed starts found a step with some files old and some new; $left unfinished drafts are left"
  grep '^mixed ' "$journal" || true
done
