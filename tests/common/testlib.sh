# Sourced, never run, by the test scripts and the benchmark: how a script fails
# and cleans up, and the servers it starts for itself. Every server lives in
# the script's own scratch folder, so parallel runs never meet.
#
# A script calls testlib_begin first. It may define on_exit, run at exit before
# the servers stop (to end processes of its own), and on_fail, run by fail
# before it exits (to keep what shows the failure).

[[ -n ${testlib_sourced:-} ]] && return 0
testlib_sourced=1
testlib_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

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
    stop_audio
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

# game_language LOCALE: the language the game starts in under LANG=LOCALE:
# ja for Japanese and for the C and POSIX locales, en for any other.
game_language() {
    case $1 in
        ja*|C|C.*|POSIX) echo ja ;;
        *) echo en ;;
    esac
}

# require TOOL...: fails unless each TOOL is a command or an executable file.
require() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null || [[ -x $tool ]] || fail "$tool is not installed"
    done
}

# wait_for [-every INTERVAL] SECONDS COMMAND...: runs COMMAND every INTERVAL
# seconds (0.1 unless given) until it succeeds, for at most SECONDS (a whole
# number) by the clock, however long each try takes on a busy machine; returns
# 1 when the time is up. The loop itself forks nothing but sleep.
wait_for() {
    local interval=0.1
    if [[ $1 == -every ]]; then
        interval=$2
        shift 2
    fi
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    shift
    until "$@"; do
        ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
        sleep "$interval"
    done
}

# now_ms: the clock in milliseconds.
now_ms() { echo $((${EPOCHREALTIME//[!0-9]/} / 1000)); }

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
    wait_for 10 eval '[[ -s $folder/display ]] || ! kill -0 "$xvfb" 2>/dev/null'
    if [[ ! -s $folder/display ]]; then
        cat "$folder/xvfb.log"
        return 1
    fi
    export DISPLAY=:$(head -n1 "$folder/display")
}

# --- Audio servers and the Wayland compositor -------------------------------
#
# Each server runs in the folder given, which becomes XDG_RUNTIME_DIR for this
# shell and its children: clients find the server only at
# $XDG_RUNTIME_DIR/pulse/native, and never start one of their own. Every
# process started is added to $audio_pids (see stop_audio). On failure a
# function prints what the server said and returns 1.

audio_pids=

# audio_env FOLDER: the private runtime folder and client settings.
audio_env() {
    local folder=$1
    mkdir -p "$folder/run" "$folder/home"
    chmod 700 "$folder/run" "$folder/home"
    printf 'autospawn = no\n' >"$folder/client.conf"
    export XDG_RUNTIME_DIR=$folder/run HOME=$folder/home XDG_CONFIG_HOME=$folder/home/.config \
        XDG_STATE_HOME=$folder/home/.state PULSE_CLIENTCONFIG=$folder/client.conf
    unset PULSE_SERVER PULSE_RUNTIME_PATH PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR
}

# await_pulse SECONDS: until a PulseAudio-protocol server answers.
await_pulse() {
    wait_for "$1" eval 'timeout 2 pactl info >/dev/null 2>&1'
}

# start_pulse FOLDER [SOCKET]: PulseAudio with no outputs (add them with
# add_null_sink), listening on SOCKET, by default where clients look for it,
# $XDG_RUNTIME_DIR/pulse/native; $pulse_server names it (unix:...).
start_pulse() {
    local folder=$1 socket=${2:-$XDG_RUNTIME_DIR/pulse/native}
    mkdir -p "$(dirname "$socket")"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
        --log-target=stderr -L "module-native-protocol-unix auth-anonymous=1 socket=$socket" \
        >>"$folder/pulse.log" 2>&1 &
    pulse_pid=$!
    audio_pids+=" $pulse_pid"
    pulse_server=unix:$socket
    PULSE_SERVER=$pulse_server await_pulse 20 || { tail -n 20 "$folder/pulse.log"; return 1; }
}

# start_pulseaudio FOLDER SINK: a PulseAudio server with one null sink named
# SINK, listening only on the socket FOLDER/native, which $pulse_server names.
# Clients find it only when told (PULSE_SERVER), and never start one of their
# own, so a client pointed elsewhere finds no server at all.
start_pulseaudio() {
    local folder=$1 sink=$2
    mkdir -p "$folder"
    chmod 700 "$folder"
    printf 'autospawn = no\n' >"$folder/client.conf"
    export PULSE_CLIENTCONFIG=$folder/client.conf PULSE_RUNTIME_PATH=$folder
    start_pulse "$folder" "$folder/native" || return 1
    PULSE_SERVER=$pulse_server add_null_sink "$sink"
}

# add_null_sink NAME: an output named NAME (also its description); rewinds off,
# or a recording of its monitor comes out wrong.
add_null_sink() {
    pactl load-module module-null-sink sink_name="$1" norewinds=1 \
        sink_properties=device.description="$1" >/dev/null
}

# start_pipewire FOLDER [wireplumber]: PipeWire with pipewire-pulse, and with
# WirePlumber (on a session bus of its own) when asked.
start_pipewire() {
    local folder=$1 with=${2:-}
    if [[ $with == wireplumber ]]; then
        local address
        address=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$folder/dbus.pid") ||
            return 1
        export DBUS_SESSION_BUS_ADDRESS=$address
        audio_pids+=" $(cat "$folder/dbus.pid")"
    else
        unset DBUS_SESSION_BUS_ADDRESS
    fi
    pipewire >>"$folder/pipewire.log" 2>&1 &
    audio_pids+=" $!"
    wait_for 5 test -S "$XDG_RUNTIME_DIR/pipewire-0"
    if [[ $with == wireplumber ]]; then
        wireplumber >>"$folder/wireplumber.log" 2>&1 &
        audio_pids+=" $!"
    fi
    # pipewire-pulse looks for its folder and then makes it, and gives up if
    # the folder appeared in between: pactl, polled below, makes it too.
    mkdir -p -m 700 "$XDG_RUNTIME_DIR/pulse"
    pipewire-pulse >>"$folder/pipewire-pulse.log" 2>&1 &
    audio_pids+=" $!"
    await_pulse 20 || { tail -n 20 "$folder"/pipewire*.log; return 1; }
}

# start_hung_server FOLDER: a socket where the server's would be, that takes
# every client and never answers it; it writes "client" to FOLDER/hung.log for
# each one.
start_hung_server() {
    local folder=$1
    mkdir -p "$XDG_RUNTIME_DIR/pulse"
    python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
held = []
while True:
    held.append(s.accept()[0])
    print("client", flush=True)
' "$XDG_RUNTIME_DIR/pulse/native" >>"$folder/hung.log" 2>&1 &
    audio_pids+=" $!"
    wait_for 5 test -S "$XDG_RUNTIME_DIR/pulse/native"
}

# start_weston FOLDER: a headless Wayland compositor; exports WAYLAND_DISPLAY.
start_weston() {
    local folder=$1
    weston --backend=headless-backend.so --use-pixman --debug --socket=dovik-test \
        --width=1024 --height=768 >>"$folder/weston.log" 2>&1 &
    audio_pids+=" $!"
    export WAYLAND_DISPLAY=dovik-test
    wait_for 10 test -S "$XDG_RUNTIME_DIR/dovik-test" && return 0
    tail -n 20 "$folder/weston.log"
    return 1
}

# stop_audio: ends every process the functions above started, newest first.
stop_audio() {
    local pid
    for pid in $(echo $audio_pids | tr ' ' '\n' | tac); do
        kill "$pid" 2>/dev/null
    done
    for pid in $audio_pids; do
        wait "$pid" 2>/dev/null
    done
    audio_pids=
}

# sounding_length FILE [raw]: seconds from the first to the last sample above
# -60 dBFS, by sox; a raw file is 16-bit mono at 44.1 kHz.
sounding_length() {
    local input=("$1")
    [[ ${2:-} == raw ]] && input=(-t raw -r 44100 -e signed -b 16 -c 1 "$1")
    sox "${input[@]}" -n silence 1 0 0.1% reverse silence 1 0 0.1% reverse stat 2>&1 |
        awk '/^Length/ {print $3}'
}

# sounding_content FILE [raw]: seconds of sound in FILE once every silence
# longer than 2 ms is cut out. An output that runs dry under a loaded CPU
# puts silence into the middle of a cue; this counts what was heard of it.
sounding_content() {
    local input=("$1")
    [[ ${2:-} == raw ]] && input=(-t raw -r 44100 -e signed -b 16 -c 1 "$1")
    sox "${input[@]}" -t raw -r 44100 -e signed -b 16 -c 1 -L - |
        /usr/bin/python3 "$testlib_folder/soundingcontent.py"
}

# ends_quiet RAW SECONDS [LEAST]: the raw recording RAW holds sound, at least
# LEAST seconds of it by sounding_content, and its last SECONDS are silent.
ends_quiet() {
    /usr/bin/python3 "$testlib_folder/soundingcontent.py" --ends-quiet "$2" --holds "${3:-0}" <"$1"
}
