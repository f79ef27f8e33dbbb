# Sourced, never run, by the test scripts and the benchmark: how a script fails
# and cleans up, and the servers it starts for itself. Every server lives in
# the script's own scratch folder, so parallel runs never meet.
#
# A script calls testlib_begin first. It may define on_exit, run at exit before
# the servers stop (to end processes of its own), and on_fail, run by fail
# before it exits (to keep what shows the failure).

[[ -n ${testlib_sourced:-} ]] && return 0
testlib_sourced=1

# ---- Failing and cleaning up ----

testlib_pids=() # what the library started, stopped at exit in reverse order

# testlib_begin: makes the scratch folder $work; at exit everything the
# library started stops and $work goes, read-only parts included.
testlib_begin() {
    work=$(mktemp -d)
    trap testlib_end EXIT
}

testlib_end() {
    declare -F on_exit >/dev/null && on_exit
    local i
    for ((i = ${#testlib_pids[@]} - 1; i >= 0; i--)); do
        stop_process "${testlib_pids[i]}"
    done
    testlib_pids=()
    if [[ -n ${work:-} ]]; then
        chmod -R u+w "$work" 2>/dev/null
        rm -rf "$work"
    fi
}

# fail MESSAGE: the test fails with MESSAGE; the script ends with 1.
fail() {
    echo "FAIL: $*"
    declare -F on_fail >/dev/null && on_fail
    exit 1
}

# require TOOL...: fails unless each TOOL is a command or an executable file.
require() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null || [[ -x $tool ]] || fail "$tool is not installed"
    done
}

# stop_process PID: ends a process the script started and waits for it; an
# empty PID is no error.
stop_process() {
    [[ -n ${1:-} ]] && kill "$1" 2>/dev/null && wait "$1" 2>/dev/null
    return 0
}

# ---- An X server ----

# start_xvfb FOLDER: an X server of its own, on the display number Xvfb picks
# and writes into FOLDER/display once it accepts connections; exports DISPLAY
# and leaves the server's pid in $xvfb, stopped at exit. On failure it prints
# the server's log and returns 1, and the caller says how the script fails.
start_xvfb() {
    local folder=$1
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
    xvfb=$!
    testlib_pids+=("$xvfb")
    for _ in $(seq 100); do
        [[ -s $folder/display ]] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    if [[ ! -s $folder/display ]]; then
        cat "$folder/xvfb.log"
        return 1
    fi
    export DISPLAY=:$(head -n1 "$folder/display")
}

# ---- A PulseAudio server ----

# start_pulseaudio FOLDER SINK: a PulseAudio server with one null sink named
# SINK, listening only on the socket FOLDER/native, which $pulse_server names
# (unix:...); its pid is in $pulse, stopped at exit. FOLDER is made private and
# becomes the clients' runtime folder, and no client ever starts a server of
# its own, so a client pointed elsewhere finds no server at all. On failure it
# prints the server's log and returns 1.
start_pulseaudio() {
    local folder=$1 sink=$2
    mkdir -p "$folder"
    chmod 700 "$folder"
    printf 'autospawn = no\n' >"$folder/client.conf"
    export PULSE_CLIENTCONFIG=$folder/client.conf PULSE_RUNTIME_PATH=$folder
    pulse_server=unix:$folder/native
    pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no --disallow-module-loading \
        --load="module-null-sink sink_name=$sink" \
        --load="module-native-protocol-unix socket=$folder/native auth-anonymous=1" \
        >"$folder/pulse.log" 2>&1 &
    pulse=$!
    testlib_pids+=("$pulse")
    for _ in $(seq 100); do
        PULSE_SERVER=$pulse_server pactl info >/dev/null 2>&1 && return 0
        kill -0 "$pulse" 2>/dev/null || break
        sleep 0.1
    done
    PULSE_SERVER=$pulse_server pactl info >/dev/null 2>&1 && return 0
    cat "$folder/pulse.log"
    return 1
}
