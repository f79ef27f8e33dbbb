#!/usr/bin/env bash
# The built program played by keys with Orca, the screen reader, listening:
# Xvfb, a session bus of its own with at-spi2-core's accessibility bus, and
# Orca with its speech and braille off, whose debug log records each
# utterance. The program plays CAVE in LOCALE (C.UTF-8, so Japanese, by
# default); orca_play.py plays it and checks what Orca said.
# Usage: orca.sh DOVIK PLAYER CAVE [LOCALE].
set -u
dovik=$1
player=$2
cave=$3
locale=${4:-C.UTF-8}
source "$(dirname "$0")/../common/testlib.sh"
language=$(game_language "$locale")

require orca Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher
/usr/bin/python3 -c 'import pyatspi' || fail "python3-pyatspi is not installed"
testlib_begin

start_xvfb "$work" || fail "Xvfb gave no display"
mkdir -p "$work/game" "$work/home" "$work/orca"
chmod 700 "$work/home"
cp "$dovik" "$work/game/dovik"
export HOME=$work/home XDG_RUNTIME_DIR=$work/home XDG_CONFIG_HOME=$work/home/.config
# Orca writes its log line by line (see orca/sitecustomize.py).
export DOVIK_ORCA_LOG=$work/orca.log

# Orca refuses to start beside another Orca of the same user.
wait_for 30 bash -c '! pgrep -u "$(id -u)" -x orca >/dev/null' ||
    fail "another Orca of this user is running: $(pgrep -a -u "$(id -u)" -x orca)"

export -f wait_for
dbus-run-session -- bash -c '
    set -u
    work=$1 player=$2 locale=$3 language=$4 cave=$5 here=$6
    # Never --replace: that ends every Orca of the user.
    PYTHONPATH=$here/orca orca --disable speech --disable braille --user-prefs "$work/orca" \
        --debug-file "$DOVIK_ORCA_LOG" >"$work/orca.out" 2>&1 &
    orca=$!
    wait_for 30 grep -q "EVENT MANAGER: Activated" "$DOVIK_ORCA_LOG" 2>/dev/null ||
        { tail -20 "$work/orca.out"; echo "FAIL: Orca did not start"; kill $orca; exit 1; }
    (cd "$work/game" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
        QT_SCALE_FACTOR= LANG=$locale LC_ALL= LC_MESSAGES= LANGUAGE= exec ./dovik --cave "$cave") \
        >"$work/game.log" 2>&1 &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Dovik$" | head -n1)
    [[ -n $window ]] || { cat "$work/game.log"; echo "FAIL: no window named Dovik"; kill $game $orca; exit 1; }
    # No window manager: the window is given the input focus directly.
    xdotool windowfocus --sync "$window"
    PYTHONPATH=$here /usr/bin/python3 "$player" "$window" "$language" "$DOVIK_ORCA_LOG"
    code=$?
    ((code == 0)) || { echo "the game said:"; tail -n 20 "$work/game.log"; echo "Orca said (end of its log):";
                       grep -a "SPEECH OUTPUT\|Traceback\|Error" "$DOVIK_ORCA_LOG" | tail -n 15; }
    kill $game 2>/dev/null
    wait $game 2>/dev/null
    # Ended and reaped here: Orca will not start while another of the user is
    # left, even one that only waits to be reaped.
    kill $orca 2>/dev/null
    wait_for 5 eval "! kill -0 $orca 2>/dev/null"
    kill -KILL $orca 2>/dev/null
    wait $orca 2>/dev/null
    exit $code
' orca "$work" "$player" "$locale" "$language" "$cave" "$(cd "$(dirname "$0")" && pwd)"
code=$?
[[ $code == 0 ]] && echo PASS
exit $code
