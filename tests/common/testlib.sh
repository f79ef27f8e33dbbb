# Sourced by the test scripts.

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
    local tries=$(($1 * 10))
    for _ in $(seq "$tries"); do
        timeout 2 pactl info >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# start_pulse FOLDER: PulseAudio with no outputs (add them with add_null_sink).
start_pulse() {
    local folder=$1
    mkdir -p "$XDG_RUNTIME_DIR/pulse"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
        --log-target=stderr -L "module-native-protocol-unix auth-anonymous=1" \
        >>"$folder/pulse.log" 2>&1 &
    pulse_pid=$!
    audio_pids+=" $pulse_pid"
    await_pulse 10 || { tail -20 "$folder/pulse.log"; return 1; }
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
    for _ in $(seq 50); do [[ -S $XDG_RUNTIME_DIR/pipewire-0 ]] && break; sleep 0.1; done
    if [[ $with == wireplumber ]]; then
        wireplumber >>"$folder/wireplumber.log" 2>&1 &
        audio_pids+=" $!"
    fi
    pipewire-pulse >>"$folder/pipewire-pulse.log" 2>&1 &
    audio_pids+=" $!"
    await_pulse 10 || { tail -20 "$folder"/pipewire*.log; return 1; }
}

# start_hung_server FOLDER: a socket where the server's would be, that takes
# every client and never answers it.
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
' "$XDG_RUNTIME_DIR/pulse/native" >>"$folder/hung.log" 2>&1 &
    audio_pids+=" $!"
    for _ in $(seq 50); do [[ -S $XDG_RUNTIME_DIR/pulse/native ]] && return 0; sleep 0.1; done
    return 1
}

# start_weston FOLDER: a headless Wayland compositor; exports WAYLAND_DISPLAY.
start_weston() {
    local folder=$1
    weston --backend=headless-backend.so --use-pixman --debug --socket=dovik-test \
        --width=1024 --height=768 >>"$folder/weston.log" 2>&1 &
    audio_pids+=" $!"
    export WAYLAND_DISPLAY=dovik-test
    for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/dovik-test ]] && return 0; sleep 0.1; done
    tail -20 "$folder/weston.log"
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
