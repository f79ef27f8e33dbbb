#!/usr/bin/env bash
# The built program read by a real AT-SPI client: Xvfb, a session bus of its
# own with at-spi2-core's accessibility bus, Qt's bridge switched on, and
# pyatspi run by Debian's own Python.
# The program is started with LANG=LOCALE (C.UTF-8, so Japanese, by default),
# and the reader checks the names and lines in that language. It plays CAVE
# (dovik --cave), whose panel 21, the one the reader turns, holds a coin.
# Usage: atspi.sh DOVIK READER CAVE [LOCALE].
set -u
dovik=$1
reader=$2
cave=$3
locale=${4:-C.UTF-8}
source "$(dirname "$0")/../common/testlib.sh"
language=$(game_language "$locale")

require Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher
/usr/bin/python3 -c 'import pyatspi' || fail "python3-pyatspi is not installed"
testlib_begin

start_xvfb "$work" || fail "Xvfb gave no display"

mkdir -p "$work/game" "$work/home"
chmod 700 "$work/home"
cp "$dovik" "$work/game/dovik"
export HOME=$work/home XDG_RUNTIME_DIR=$work/home

dbus-run-session -- bash -c '
    set -u
    (cd "$1/game" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
        QT_SCALE_FACTOR= LANG=$3 LC_ALL= LC_MESSAGES= LANGUAGE= exec ./dovik --cave "$5") >"$1/game.log" 2>&1 &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Dovik$" | head -n1)
    [[ -n $window ]] || { cat "$1/game.log"; echo "FAIL: no window named Dovik"; kill $game; exit 1; }
    # No window manager: the window is given the input focus directly.
    xdotool windowfocus --sync "$window"
    /usr/bin/python3 "$2" "$window" "$4"
    code=$?
    ((code == 0)) || { echo "the game said:"; tail -n 20 "$1/game.log"; }
    kill $game 2>/dev/null
    wait $game 2>/dev/null
    exit $code
' atspi "$work" "$reader" "$locale" "$language" "$cave"
code=$?
[[ $code == 0 ]] && echo PASS
exit $code
