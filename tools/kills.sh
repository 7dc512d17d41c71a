#!/usr/bin/env bash
# Kills the game at random moments of play that saves, in both editions, and checks after every kill that the program
# starts again on what was left: nothing set aside as damaged, nothing it cannot write, and every file with the
# progress it had or the progress it was being given, never a mixture and never less.
#
# play-and-save plays: it closes and starts the game after every step and keeps a journal of what it found and what it
# aimed at, and each of its starts checks the last kill. Between kills the program itself starts on the same folder.
# usage: tools/kills.sh BUILD_FOLDER [KILLS_FOR_EACH_EDITION [EDITION...]]
set -euo pipefail
build=$1
kills=${2:-12}
editions=("${@:3}")
((${#editions[@]})) || editions=(mobile desktop)
work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# The longest wait before a kill, in milliseconds: a few steps of play, with the starts between them.
longest_wait=2500

fail() {
  echo "FAILED in the $edition edition after $kill kills: $*" >&2
  tail -n 30 "$work/log" >&2 || true
  exit 1
}

# The program itself starts where the player would, and must neither complain about a file nor fail.
start_program() {
  local scene
  for scene in "${scenes[@]}"; do
    "$build/larkhollow" --headless --edition "$edition" --data "$data" --seed "$kill" --frames 300 \
      ${scene:+--scene "$scene"} >"$work/log" 2>&1 || fail "the program did not start${scene:+ in $scene}"
    if grep -E "cannot be used|Could not" "$work/log" >&2; then fail "the program complained${scene:+ in $scene}"; fi
  done
}

expect_nothing_damaged() {
  local damaged
  damaged=$(find "$data" -name '*.damaged*')
  [[ -z $damaged ]] || fail "set aside: $damaged"
}

cmake --build "$build" --target larkhollow play-and-save
for edition in "${editions[@]}"; do
  data=$work/$edition/data
  journal=$work/$edition/journal
  mkdir -p "$work/$edition"
  if [[ $edition == desktop ]]; then scenes=(00_00_Main_Menu lane_porch); else scenes=(""); fi
  for ((kill = 1; kill <= kills; kill++)); do
    "$build/play-and-save" "$edition" "$data" "$journal" "$kill" >"$work/log" 2>&1 &
    player=$!
    wait_ms=$((RANDOM % longest_wait))
    sleep "$((wait_ms / 1000)).$(printf %03d $((wait_ms % 1000)))"
    kill -KILL "$player" 2>/dev/null || true
    status=0
    { wait "$player" || status=$?; } 2>/dev/null
    ((status == 137)) || fail "play-and-save ended by itself, with $status"
    expect_nothing_damaged
    start_program
    expect_nothing_damaged
  done
  # One last start checks the last kill, and a step after it must be kept.
  "$build/play-and-save" "$edition" "$data" "$journal" 0 1 >"$work/log" 2>&1 || fail "the last start"
  expect_nothing_damaged
  steps=$(grep -c '^aiming ' "$journal" || true)
  mixed=$(grep -c '^mixed ' "$journal" || true)
  drafts=$(find "$data" -name '%partial-*' | wc -l)
  echo "$edition: $kills kills over $steps steps; every file came back old or new;" \
    "$mixed starts found a step with some files old and some new; $drafts unfinished drafts were left"
  grep '^mixed ' "$journal" || true
done
