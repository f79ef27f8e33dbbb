# Sourced, never run, by the tests that play the built program in a real X
# window: starting it, screenshots, reading panels and clicking them, and its
# end. Needs tests/common/testlib.sh, sourced and begun, an X server (DISPLAY)
# and $work. A failure leaves the last screenshot and the game's output.
#
# The program runs from $game_folder (with no snd folder beside it, it counts
# as installed and keeps its records under $work/home), with $runtime as its
# XDG_RUNTIME_DIR, and with the arguments in $game_args.

game= window= left= top=
game_folder=$work/game runtime=$work/home game_args=()
mkdir -p "$work/game" "$work/home"
chmod 700 "$work/home"

on_exit() {
    stop_process "$game"
}
on_fail() {
    if [[ -f $work/shot.png ]]; then
        cp "$work/shot.png" "$PWD/$(basename "$0" .sh)-failure.png" &&
            echo "last screenshot: $PWD/$(basename "$0" .sh)-failure.png"
    fi
    [[ -s $work/game.log ]] && { echo "the game said:"; tail -n 20 "$work/game.log"; }
}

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
# The client area alone (the board, the figures, the log and the stage) into FILE.
client_shot() { shot && convert "$work/shot.png" -crop "617x376+$left+$top" +repage "$1"; }

# start_game: the program, and its window found; returns once the first view
# shows the board face down.
start_game() {
    (cd "$game_folder" && HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
        XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=xcb \
        LANG=C.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE= \
        QT_SCALE_FACTOR= QT_SCREEN_SCALE_FACTORS= exec ./dovik "${game_args[@]}") >"$work/game.log" 2>&1 &
    game=$!
    # A message box at start-up is named Dovik as well; the window is the wide one.
    window=
    for candidate in $(timeout 30 xdotool search --sync --onlyvisible --name '^Dovik$'); do
        eval "$(xdotool getwindowgeometry --shell "$candidate")"
        ((WIDTH >= 600)) && { window=$candidate; break; }
    done
    [[ -n $window ]] || fail "no window named Dovik"
    # No window manager, so no frame: the client area is the window's bottom 376 rows.
    left=$X
    top=$((Y + HEIGHT - 376))
    first_view() { shot && covered 0; }
    wait_for 30 first_view || fail "the board is not drawn"
}

# turn PANEL: clicks the panel until it is face up. A click while a turn runs
# starts nothing, so the click is repeated every half second.
turn() {
    local panel=$1 clicked=0
    face_up() {
        if (($(now_ms) - clicked >= 500)); then
            click "$panel"
            clicked=$(now_ms)
        fi
        shot && turned "$panel"
    }
    wait_for 30 face_up || fail "panel $panel did not turn"
}

# battle PANEL: turns a monster's panel, whose tile is red: its battle now runs
# for seconds.
battle() {
    turn "$1"
    shows "$1" '#FF0000' || fail "panel $1 holds no monster"
}

# Waits until at least $2 visible windows carry a name matching $1.
windows_named() { (($(xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l) >= $2)); }
await_windows() { wait_for 10 windows_named "$@"; }

# await_exit WHAT: the program ends within 10 s of WHAT, with code 0.
await_exit() {
    ended() { ! kill -0 "$game" 2>/dev/null; }
    wait_for 10 ended || fail "the program did not end after $1"
    wait "$game"
    local code=$?
    game=
    [[ $code == 0 ]] || fail "exit code $code after $1"
}
