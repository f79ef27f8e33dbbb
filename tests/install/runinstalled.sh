# Shared by the install and package tests (sourced, not run): starts an
# installed program under Xvfb from a read-only tree and checks what it finds
# and where it writes.
# Needs: tests/common/testlib.sh, sourced and begun (testlib_begin).

game= running=

on_exit() {
    stop_process "$game"
    game=
}
on_fail() {
    [[ -n $running && -s $work/game-$running.log ]] &&
        { echo "the game said ($running):"; tail -n 20 "$work/game-$running.log"; }
}

start_installed_xvfb() {
    require Xvfb xdotool xprop
    start_xvfb "$work" || fail "Xvfb did not start"
}

# Every file and folder under a tree with its size, mode and change time, so a
# write shows even when permissions cannot stop it (as root).
snapshot() { find "$1" -printf '%P %y %s %m %T@ %C@\n' | LC_ALL=C sort; }

# run_installed ROOT PROGRAM DATAFOLDER: PROGRAM lies inside ROOT; DATAFOLDER is
# where its cues must be found. ROOT is made read-only for the run.
run_installed() {
    local root=$1 program=$2 datafolder=$3
    local label=${4:-run}
    local home=$work/home-$label cwd=$work/cwd-$label
    mkdir -p "$home" "$cwd"
    chmod 700 "$home"
    chmod -R a-w "$root"
    snapshot "$root" >"$work/before-$label"

    # XDG_DATA_HOME away from HOME's default, so the test sees it is honoured.
    local env=(env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$home"
        XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=xcb
        LANG=C.UTF-8)
    # A sanitized build (make test-sanitize) takes its options and suppressions
    # from these.
    local var
    for var in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
        [[ -n ${!var:-} ]] && env+=("$var=${!var}")
    done

    (cd "$cwd" && "${env[@]}" "$program" --check-data) >"$work/check-$label.txt" 2>&1 ||
        { cat "$work/check-$label.txt"; fail "$label: --check-data did not find every cue"; }
    grep -qxF "cues: 10 of 10 in $datafolder/snd" "$work/check-$label.txt" ||
        { cat "$work/check-$label.txt"; fail "$label: the cues were not found in $datafolder/snd"; }
    grep -qE "^sound module: /.*/dovik/dovik-sound\.so$" "$work/check-$label.txt" ||
        { cat "$work/check-$label.txt"; fail "$label: the sound module was not found"; }
    grep -qxF "record file: $home/data/Dovik/dovik.dat" "$work/check-$label.txt" ||
        { cat "$work/check-$label.txt"; fail "$label: the record file is not under XDG_DATA_HOME"; }
    grep -qxF "runs from: install" "$work/check-$label.txt" ||
        { cat "$work/check-$label.txt"; fail "$label: the program does not know it is installed"; }
    echo "$label: $(grep '^cues:' "$work/check-$label.txt")"

    (cd "$cwd" && exec "${env[@]}" "$program") >"$work/game-$label.log" 2>&1 &
    game=$!
    running=$label
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Dovik$' | head -n1)
    [[ -n $window ]] || { cat "$work/game-$label.log"; fail "$label: no window named Dovik mapped"; }
    echo "$label: window $window mapped"

    # The window's class is the desktop entry's StartupWMClass.
    local class wmclass
    class=$(xprop -id "$window" WM_CLASS)
    wmclass=$(sed -n 's/^StartupWMClass=//p' "$datafolder/../applications/org.dovik.Dovik.desktop")
    [[ -n $wmclass && $class == "WM_CLASS(STRING) = \"dovik\", \"$wmclass\"" ]] ||
        fail "$label: $class, but StartupWMClass=$wmclass"
    echo "$label: $class, StartupWMClass=$wmclass"
    # The window takes its icon once its first view is up.
    local icons
    has_icons() {
        icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
        [[ $icons == *'Icon (16 x 16)'* && $icons == *'Icon (32 x 32)'* ]]
    }
    wait_for 10 has_icons || fail "$label: the window carries no 16 and 32 px icon: $icons"
    echo "$label: window icons $icons"

    local record=$home/data/Dovik/dovik.dat
    made() { [[ -s $record ]]; }
    wait_for 10 made || { find "$home" "$cwd"; fail "$label: no dovik.dat under XDG_DATA_HOME"; }
    echo "$label: $(stat -c '%s bytes' "$record") in $record"

    kill -TERM "$game"
    ended() { ! kill -0 "$game" 2>/dev/null; }
    wait_for 10 ended || { cat "$work/game-$label.log"; fail "$label: the program did not end after SIGTERM"; }
    local code=0
    wait "$game" || code=$?
    game=
    [[ $code == 0 ]] || { cat "$work/game-$label.log"; fail "$label: exit code $code after SIGTERM"; }

    snapshot "$root" >"$work/after-$label"
    diff "$work/before-$label" "$work/after-$label" ||
        fail "$label: the program wrote under its install tree"
    [[ -z $(ls -A "$cwd") ]] || { ls -A "$cwd"; fail "$label: the program wrote into its working folder"; }
    echo "$label: nothing written under $root"
    chmod -R u+w "$root"
}
