#!/usr/bin/env bash
# The built program in a real X window under Xvfb, playing a cave it knows
# (dovik --cave): the first view as drawn, a panel turned by a mouse click, a
# click during a battle that starts nothing, and the program ending with code 0
# when its window is closed during a battle, in the pause after an event, at
# the record prompt or while a dialog is open (WM_DELETE_WINDOW, as a close
# button sends it) or when the system asks it to end (SIGTERM), also with the
# record prompt, the High Score dialog, the box of a failed RESET or the box of
# a failed start-up load open, the record file untouched; End(&X).
# Last, with its cues and sound module and an audio server that never answers,
# clicks turn panels at once and a close still ends it within a second.
# Usage: realwindow.sh DOVIK SENDCLOSE CAVE. Exit code 77 (skipped) only when
# Xvfb is not installed.
set -u

dovik=$1
sendclose=$2
cave=$3
source "$(dirname "$0")/../common/testlib.sh"

if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed"
    exit 77
fi
require xdotool import convert
testlib_begin
source "$(dirname "$0")/xgame.sh"

start_xvfb "$work" || fail "Xvfb did not start"

cp "$dovik" "$work/game/dovik"
# The cave's panels 0, 1, 4 and 5 hold nothing, a slime stands at 2 and a
# beast at 6, and the game outlives the slime; an event lies at 10 and the
# treasure at 427 (tests/game/tst_cavedealer).
game_args=(--cave "$cave")

# Opens the Game menu with a click on the menu bar and picks an item by its
# access key, once the menu is up.
game_menu() {
    local before
    before=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | wc -l)
    xdotool mousemove $((left + 20)) $((top - 9)) click 1
    menu_up() { (($(xdotool search --onlyvisible --pid "$game" 2>/dev/null | wc -l) > before)); }
    wait_for 10 menu_up || fail "the Game menu did not open"
    xdotool key "$1"
}

# Ends the program by the close button or by SIGTERM.
end_by() {
    case $1 in
    close) "$sendclose" "$window" || fail "could not send WM_DELETE_WINDOW" ;;
    SIGTERM) kill -TERM "$game" ;;
    esac
}

# The record file (or what stands in its place) and everything beside it, to
# show that ending the program saved nothing.
folder_state() { (cd "$(dirname "$record")" && find . -print0 | sort -z | xargs -0 ls -ld --time-style=+%s.%N && find . -type f -exec md5sum {} +); }

start_game
# Tile 0 at panel 0: white along the top and left, dark grey along the right and bottom.
[[ $(pixel 0 0) == FFFFFF && $(pixel 0 7) == FFFFFF && $(pixel 7 0) == FFFFFF ]] ||
    fail "panel 0 has no white top-left edge"
[[ $(pixel 14 14) == 808080 && $(pixel 14 7) == 808080 && $(pixel 7 14) == 808080 ]] ||
    fail "panel 0 has no dark grey bottom-right edge"
[[ $(pixel 302 4) == C0C0C0 && $(pixel 610 84) == C0C0C0 ]] || fail "the background is not #C0C0C0"
[[ $(pixel 610 91) == FFFFFF && $(pixel 610 148) == FFFFFF ]] || fail "the message frame is not white"
[[ $(pixel 308 160) == 000000 && $(pixel 308 372) == 000000 ]] || fail "the stage is not black"
echo "first view as drawn"

# While the battle runs the board takes no click: panel 4, clicked then, is
# still face down once panel 5 has turned after the battle (a click kept for
# later would have turned 4 before it).
battle 2
click 4
turn 5
covered 4 || fail "a click during the battle of panel 2 turned panel 4"
echo "a click during the battle of panel 2 turned nothing"
battle 6
"$sendclose" "$window" || fail "could not send WM_DELETE_WINDOW"
await_exit "its window was closed during the battle of panel 6"
echo "closed during the battle of panel 6: exit code 0"

start_game
battle 2
kill -TERM "$game"
await_exit "SIGTERM during the battle of panel 2"
echo "SIGTERM during the battle of panel 2: exit code 0"

# An event's pause lasts 2 s once its panel shows.
start_game
turn 10
"$sendclose" "$window" || fail "could not send WM_DELETE_WINDOW"
await_exit "its window was closed in the pause after the event of panel 10"
echo "closed in the pause after the event of panel 10: exit code 0"

# The close button also ends the program while a dialog is open: About, a
# command on the menu bar itself.
start_game
xdotool mousemove $((left + 85)) $((top - 9)) click 1
timeout 10 xdotool search --sync --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' >/dev/null ||
    fail "About(&A) showed no version box"
"$sendclose" "$window" || fail "could not send WM_DELETE_WINDOW"
await_exit "its window was closed while the About box was open"
echo "closed while the About box was open: exit code 0"

start_game
# Wherever the program keeps it: found once the first start has made it.
record=$(find "$work" -name dovik.dat -type f -print -quit)
[[ -n $record ]] || fail "no record file was made"
game_menu x
await_exit "End(&X) was chosen from the Game menu"
echo "End(&X) from the Game menu: exit code 0"

# The treasure after a turn's score beats the empty record, and the prompt
# asks for a name: closed there, nothing is saved.
for how in close SIGTERM; do
    start_game
    turn 0
    turn 427
    await_windows '^Congratulations!$' 1 || fail "the treasure's record asked for no name"
    before=$(folder_state)
    end_by "$how"
    await_exit "$how while the record prompt was open"
    [[ $(folder_state) == "$before" ]] || fail "the record file changed on the way out ($how, record prompt)"
    echo "$how while the record prompt was open: exit code 0"
done

# With the High Score dialog open, and with the box that reports a RESET that
# failed because a folder stands where the record file should be.
for how in close SIGTERM; do
    start_game
    game_menu h
    await_windows '^High Score$' 1 || fail "High Score(&H) showed no record table"
    before=$(folder_state)
    end_by "$how"
    await_exit "$how while the High Score dialog was open"
    [[ $(folder_state) == "$before" ]] || fail "the record file changed on the way out ($how, High Score)"
    echo "$how while the High Score dialog was open: exit code 0"

    start_game
    rm -f "$record"
    mkdir -p "$record/in the way"
    game_menu h
    await_windows '^High Score$' 1 || fail "High Score(&H) showed no record table"
    dialog=$(xdotool search --onlyvisible --name '^High Score$' | head -n1)
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    xdotool mousemove $((X + 48)) $((Y + 108)) click 1
    await_windows '^High Score$' 2 || fail "a RESET that failed showed no box"
    before=$(folder_state)
    end_by "$how"
    await_exit "$how while the box of a failed RESET was open"
    [[ $(folder_state) == "$before" ]] || fail "the record file changed on the way out ($how, RESET)"
    echo "$how while the box of a failed RESET was open: exit code 0"

    # The folder is still in the way: the start-up load fails and says so.
    start_game
    await_windows '^Dovik$' 2 || fail "no box told of the record file that could not be read"
    end_by "$how"
    await_exit "$how while the box of the failed start-up load was open"
    [[ -d $record/"in the way" ]] || fail "the folder in the way was touched"
    echo "$how while the box of the failed start-up load was open: exit code 0"
    rm -rf "$record"
done

# A hung audio server: the first cue's panel is on screen at once, the next
# click turns the next panel, and a close ends the program within a second.
mkdir -p "$work/sound"
cp "$dovik" "$(dirname "$dovik")/dovik-sound.so" "$work/sound/"
cp -r "$(dirname "$dovik")/snd" "$work/sound/"
audio_env "$work/audio"
start_hung_server "$work/audio" || fail "no hung audio server"
game_folder=$work/sound runtime=$XDG_RUNTIME_DIR
start_game
# The sound module loads once the first view is up; the clicks come after.
module_loaded() { grep -q 'dovik-sound\.so' "/proc/$game/maps" 2>/dev/null; }
wait_for 10 module_loaded || fail "the sound module was not loaded after the first view"
clicked=$(now_ms)
click 0
# Timed to the start of the screenshot that shows it, which a loaded machine
# may take long to make. A window that waited for the server would show it
# after the audio system's own time-outs, or never.
panel_0_up() { shot_at=$(now_ms); shot && turned 0; }
wait_for 10 panel_0_up || fail "panel 0 did not turn with a hung audio server"
ms=$((shot_at - clicked))
((ms <= 5000)) || fail "panel 0 was on screen $ms ms after its click (hung audio server)"
echo "panel 0 turned with a hung audio server: on screen within $ms ms"
turn 1
echo "panel 1 turned with a hung audio server"
reached() { grep -q '^client' "$work/audio/hung.log"; }
wait_for 10 reached || fail "the cues never reached the hung audio server"
start=$(now_ms)
"$sendclose" "$window" || fail "could not send WM_DELETE_WINDOW"
await_exit "its window was closed with a hung audio server"
ms=$(($(now_ms) - start))
((ms <= 1000)) || fail "the program took $ms ms to end with a hung audio server"
echo "closed with a hung audio server: exit code 0 in $ms ms"
echo "PASS"
