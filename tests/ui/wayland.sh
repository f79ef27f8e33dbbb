#!/usr/bin/env bash
# The built program as a native Wayland client under weston's headless
# backend: its toplevel carries the application id org.dovik.Dovik, its first
# frame shows the board's face-down tiles and the stage as the X11 real-window
# test checks them, and SIGTERM ends it with code 0.
# Usage: wayland.sh DOVIK
set -u

dovik=$1
source "$(dirname "$0")/../common/testlib.sh"

game=
on_exit() {
    [[ -n $game ]] && kill -KILL "$game" 2>/dev/null && wait "$game" 2>/dev/null
}
on_fail() {
    [[ -f $work/game.log ]] && grep -v '^\[' "$work/game.log" | tail -20
    [[ -f $work/shot.png ]] && cp "$work/shot.png" "$PWD/wayland-failure.png" &&
        echo "last screenshot: $PWD/wayland-failure.png"
}
testlib_begin
require weston weston-screenshooter convert python3

audio_env "$work"
start_weston "$work" || fail "weston did not start"
mkdir -p "$work/game" "$work/shots"
cp "$dovik" "$work/game/dovik"
unset DISPLAY
# Under AddressSanitizer the window goes without Qt's EGL integration, which
# the raster window never draws with: Mesa's driver it loads is unloaded at
# exit, and LeakSanitizer can no longer name the library of what it left.
integration=
ldd "$dovik" | grep -q libasan && integration=none
(cd "$work/game" && QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 QT_SCALE_FACTOR= \
    QT_SCREEN_SCALE_FACTORS= QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=$integration \
    exec ./dovik) >"$work/game.log" 2>&1 &
game=$!

app_id_set() {
    kill -0 "$game" 2>/dev/null || fail "the program ended at start"
    grep -q 'xdg_toplevel@[0-9]*\.set_app_id' "$work/game.log"
}
wait_for 20 app_id_set
app_id=$(grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$work/game.log" | tail -n1)
[[ $app_id == *'"org.dovik.Dovik"'* ]] || fail "app_id: ${app_id:-none set}"
echo "toplevel app_id: org.dovik.Dovik"

# The client area's top-left corner in the screenshot, where every pixel the
# X11 test checks has its colour; empty until the first frame is up.
find_board() {
    convert "$1" -depth 8 ppm:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
parts = data.split(maxsplit=4)
w, h, pixels = int(parts[1]), int(parts[2]), parts[4]
def at(x, y):
    i = 3 * (y * w + x)
    return pixels[i:i + 3].hex().upper()
checks = [(0, 0, "FFFFFF"), (0, 7, "FFFFFF"), (7, 0, "FFFFFF"), (14, 14, "808080"), (14, 7, "808080"),
          (7, 14, "808080"), (302, 4, "C0C0C0"), (610, 84, "C0C0C0"), (610, 91, "FFFFFF"),
          (610, 148, "FFFFFF"), (308, 160, "000000"), (308, 372, "000000")]
for y in range(h - 376):
    for x in range(w - 617):
        if at(x, y) == "FFFFFF" and all(at(x + dx, y + dy) == c for dx, dy, c in checks):
            print(x, y)
            sys.exit(0)
'
}
board=
board_shown() {
    rm -f "$work/shots"/*.png
    (cd "$work/shots" && weston-screenshooter) >/dev/null 2>&1 || fail "weston-screenshooter failed"
    mv "$work/shots"/*.png "$work/shot.png" 2>/dev/null || fail "no screenshot"
    board=$(find_board "$work/shot.png")
    [[ -n $board ]]
}
wait_for 20 board_shown || fail "no board with its tiles and the stage on screen"
echo "first frame: board's tiles, background, message frame and stage as drawn (client at $board)"

kill -TERM "$game"
ended() { ! kill -0 "$game" 2>/dev/null; }
wait_for 10 ended || fail "the program did not end after SIGTERM"
wait "$game"
code=$?
game=
((code == 0)) || fail "exit code $code after SIGTERM"
echo "SIGTERM: exit code 0"
echo "PASS"
