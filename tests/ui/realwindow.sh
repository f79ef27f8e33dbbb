#!/usr/bin/env bash
# The built program in a real X window under Xvfb: the first view as drawn,
# a panel turned by a mouse click, a click during a turn that starts nothing,
# and the program ending with code 0 when its window is closed during a battle
# or while a dialog is open (WM_DELETE_WINDOW, as a close button sends it) or
# when the system asks it to end (SIGTERM), also with the High Score dialog, the
# box of a failed RESET or the box of a failed start-up load open; End(&X).
# Last, with its cues and sound module and an audio server that never answers,
# clicks turn panels at once and a close still ends it within a second.
# Usage: realwindow.sh DOVIK SENDCLOSE. Exit code 77 (skipped) only when Xvfb is
# not installed.
set -u

dovik=$1
sendclose=$2
source "$(dirname "$0")/../common/testlib.sh"

if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed"
    exit 77
fi
require xdotool import convert
testlib_begin
game=

on_exit() {
    stop_process "$game"
}
on_fail() {
    [[ -f $work/shot.png ]] && cp "$work/shot.png" "$PWD/realwindow-failure.png" &&
        echo "last screenshot: $PWD/realwindow-failure.png"
}

start_xvfb "$work" || fail "Xvfb did not start"

# The program runs from a folder of its own with no snd folder, so it counts as
# installed: its record file lands under the temporary HOME, not beside the built
# program, and every cue is missing.
mkdir -p "$work/game" "$work/home"
chmod 700 "$work/home"
cp "$dovik" "$work/game/dovik"

shot() { import -window root "$work/shot.png" || fail "no screenshot"; }
# The colour at client pixel (x, y) of the last screenshot, as RRGGBB.
pixel() { convert "$work/shot.png" -format "%[hex:p{$((left + $1)),$((top + $2))}]" info:; }
panel_x() { echo $(($1 % 20 * 15)); }
panel_y() { echo $(($1 / 20 * 15)); }
# Tile 0 has a white top-left corner, every turned tile a dark grey one.
covered() { [[ $(pixel "$(panel_x "$1")" "$(panel_y "$1")") == FFFFFF ]]; }
turned() { [[ $(pixel "$(panel_x "$1")" "$(panel_y "$1")") == 808080 ]]; }
# Whether the panel's tile carries the given colour.
shows() {
    [[ $(convert "$work/shot.png" -crop "15x15+$((left + $(panel_x "$1")))+$((top + $(panel_y "$1")))" \
        +repage -fuzz 10% -fill black +opaque "$2" -format '%[fx:maxima>0]' info:) == 1 ]]
}
click() { xdotool mousemove $((left + $(panel_x "$1") + 7)) $((top + $(panel_y "$1") + 7)) click 1; }

game_folder=$work/game runtime=$work/home
start_game() {
    (cd "$game_folder" && HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
        XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=xcb \
        LANG=C.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE= \
        QT_SCALE_FACTOR= QT_SCREEN_SCALE_FACTORS= exec ./dovik) >"$work/game.log" 2>&1 &
    game=$!
    # A message box at start-up is named Dovik as well; the window is the wide one.
    window=
    for candidate in $(timeout 30 xdotool search --sync --onlyvisible --name '^Dovik$'); do
        eval "$(xdotool getwindowgeometry --shell "$candidate")"
        ((WIDTH >= 600)) && { window=$candidate; break; }
    done
    [[ -n $window ]] || { cat "$work/game.log"; fail "no window named Dovik"; }
    # No window manager, so no frame: the client area is the window's bottom 376 rows.
    left=$X
    top=$((Y + HEIGHT - 376))
    for _ in $(seq 100); do
        shot
        covered 0 && break
        sleep 0.1
    done
}

# Turns panels one by one until one starts a battle (three seconds and more)
# and leaves it running. Clicks that land while a shorter turn still runs are
# dropped, so each click is repeated until its panel turns. The treasure ends
# the game and may ask for a name, so a game that finds it is ended and
# another one started.
long_turn() {
    local p=0
    for _ in $(seq 150); do
        while ((p < 500)) && ! covered "$p"; do p=$((p + 1)); done
        ((p < 500)) || fail "no covered panel left"
        click "$p"
        local tries=0
        until shot; turned "$p"; do
            tries=$((tries + 1))
            ((tries < 60)) || fail "panel $p did not turn"
            ((tries % 5 == 0)) && click "$p"
            sleep 0.1
        done
        if shows "$p" '#FF0000'; then
            running=$p
            return
        fi
        if shows "$p" '#FF0080'; then
            kill -TERM "$game"
            await_exit "SIGTERM after the treasure was found"
            start_game
            p=0
            continue
        fi
        p=$((p + 1))
    done
    fail "no monster in 150 panels"
}

# Opens the Game menu with a click on the menu bar and picks an item by its
# access key.
game_menu() {
    xdotool mousemove $((left + 20)) $((top - 9)) click 1
    sleep 0.5
    xdotool key "$1"
}

# Waits until at least $2 visible windows carry a name matching $1.
await_windows() {
    for _ in $(seq 100); do
        (($(xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l) >= $2)) && return 0
        sleep 0.1
    done
    return 1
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

await_exit() {
    for _ in $(seq 100); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game" 2>/dev/null && fail "the program did not end after $1"
    wait "$game"
    local code=$?
    game=
    [[ $code == 0 ]] || { cat "$work/game.log"; fail "exit code $code after $1"; }
}

start_game
covered 0 || fail "the board is not drawn"
# Tile 0 at panel 0: white along the top and left, dark grey along the right and bottom.
[[ $(pixel 0 0) == FFFFFF && $(pixel 0 7) == FFFFFF && $(pixel 7 0) == FFFFFF ]] ||
    fail "panel 0 has no white top-left edge"
[[ $(pixel 14 14) == 808080 && $(pixel 14 7) == 808080 && $(pixel 7 14) == 808080 ]] ||
    fail "panel 0 has no dark grey bottom-right edge"
[[ $(pixel 302 4) == C0C0C0 && $(pixel 610 84) == C0C0C0 ]] || fail "the background is not #C0C0C0"
[[ $(pixel 610 91) == FFFFFF && $(pixel 610 148) == FFFFFF ]] || fail "the message frame is not white"
[[ $(pixel 308 160) == 000000 && $(pixel 308 372) == 000000 ]] || fail "the stage is not black"
echo "first view as drawn"

long_turn
# While the turn runs the window takes no click.
fresh=$((running + 1))
while ((fresh < 500)) && ! covered "$fresh"; do fresh=$((fresh + 1)); done
click "$fresh"
sleep 0.3
shot
covered "$fresh" || fail "a click during the turn of panel $running turned panel $fresh"
"$sendclose" "$window" || fail "could not send WM_DELETE_WINDOW"
await_exit "its window was closed during the turn of panel $running"
echo "closed during the turn of panel $running: exit code 0"

start_game
long_turn
kill -TERM "$game"
await_exit "SIGTERM during the turn of panel $running"
echo "SIGTERM during the turn of panel $running: exit code 0"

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
sleep 1
for p in 0 1; do
    click "$p"
    turned_at=
    for tries in $(seq 200); do
        shot
        turned "$p" && { turned_at=$tries; break; }
        # The first panel's turn may still run: its clicks are dropped.
        ((p > 0 && tries % 5 == 0)) && click "$p"
        ((p == 0 && tries > 3)) && fail "panel 0 was not on screen soon after the click (hung audio server)"
        sleep 0.1
    done
    [[ -n $turned_at ]] || fail "panel $p did not turn with a hung audio server"
    echo "panel $p turned with a hung audio server (screenshot $turned_at)"
done
start=$(date +%s%N)
"$sendclose" "$window" || fail "could not send WM_DELETE_WINDOW"
await_exit "its window was closed with a hung audio server"
ms=$((($(date +%s%N) - start) / 1000000))
((ms <= 1000)) || fail "the program took $ms ms to end with a hung audio server"
echo "closed with a hung audio server: exit code 0 in $ms ms"
echo "PASS"
