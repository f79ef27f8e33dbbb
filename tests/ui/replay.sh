#!/usr/bin/env bash
# A cave replayed by its number: the built program started twice with the
# same --cave under Xvfb, the same panels turned in the same order (an event,
# an item, a battle and a coin, each with draws of its own), shows the same
# window, pixel for pixel: the board, the figures, the log and the stage.
# Usage: replay.sh DOVIK CAVE
set -u

dovik=$1
cave=$2
source "$(dirname "$0")/../common/testlib.sh"
require Xvfb xdotool import convert
testlib_begin
source "$(dirname "$0")/xgame.sh"

start_xvfb "$work" || fail "Xvfb did not start"
cp "$dovik" "$work/game/dovik"
game_args=(--cave "$cave")
# What the cave's panels hold and that the game lasts through these turns is
# checked by tests/game/tst_cavedealer.
turns=(10 8 2 21)

# The pixels of a client-area screenshot, as a checksum.
pixels() { convert "$1" -depth 8 rgb:- | md5sum | cut -d' ' -f1; }

# Keeps the client area in FILE once it has been still for longer than the
# game's longest pause (2 s), so the last turn is over.
still_window() {
    local file=$1 last since
    client_shot "$file" || return 1
    last=$(pixels "$file") since=$(now_ms)
    steady() {
        client_shot "$work/now.png" || return 1
        local now
        now=$(pixels "$work/now.png")
        if [[ $now != "$last" ]]; then
            last=$now since=$(now_ms)
            cp "$work/now.png" "$file"
            return 1
        fi
        (($(now_ms) - since >= 2500))
    }
    wait_for 60 steady
}

start_game
for panel in "${turns[@]}"; do turn "$panel"; done
still_window "$work/first.png" || fail "the window did not come to rest after turning ${turns[*]}"
echo "cave $cave, panels ${turns[*]} turned: window at rest"
kill -TERM "$game"
await_exit "SIGTERM"

start_game
for panel in "${turns[@]}"; do turn "$panel"; done
same() { client_shot "$work/again.png" && [[ $(pixels "$work/again.png") == $(pixels "$work/first.png") ]]; }
if ! wait_for 30 same; then
    cp "$work/first.png" "$PWD/replay-first.png"
    cp "$work/again.png" "$PWD/replay-again.png"
    fail "cave $cave replayed shows another window: $PWD/replay-first.png, then $PWD/replay-again.png"
fi
echo "cave $cave replayed: the same window after the same turns"
kill -TERM "$game"
await_exit "SIGTERM"
echo "PASS"
