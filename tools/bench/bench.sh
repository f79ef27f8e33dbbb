#!/usr/bin/env bash
# Runs the benchmark under an X server of its own, once with a PulseAudio server
# on a null sink and once with none, and prints the figures as Markdown tables.
# It never fails the build: a step that cannot run says so and the rest goes on.
# Usage: bench.sh FLOOR DOVIK SND_FOLDER STARTBENCH PLAYBENCH [LINKED_FLOOR [SOUND_MODULE]]
# BENCH_RUNS (default 11) sets the start-up runs of each program, BENCH_PAUSES
# (default 50) the pauses and BENCH_PRESSES (default 15) the mouse presses.
set -u

floor=$(realpath "$1") dovik=$(realpath "$2") snd=$(realpath "$3")
startbench=$(realpath "$4") playbench=$(realpath "$5")
linked=${6:+$(realpath "$6")}
module=${7:+$(realpath "$7")}
runs=${BENCH_RUNS:-11}
pauses=${BENCH_PAUSES:-50}
presses=${BENCH_PRESSES:-15}

work=$(mktemp -d)
xvfb= pulse=
cleanup() {
    [[ -n $pulse ]] && kill "$pulse" 2>/dev/null && wait "$pulse" 2>/dev/null
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

for tool in Xvfb pulseaudio pactl; do
    command -v "$tool" >/dev/null || { echo "bench: $tool is not installed; run it through 'make bench'"; exit 0; }
done

# Both programs run from one folder that holds the sound cues and the sound
# module, as the build folder does.
mkdir -p "$work/game" "$work/home" "$work/runtime" "$work/pulse"
chmod 700 "$work/home" "$work/runtime" "$work/pulse"
cp "$dovik" "$work/game/dovik"
cp "$floor" "$work/game/floor"
[[ -n $linked ]] && cp "$linked" "$work/game/floor-linked"
cp -r "$snd" "$work/game/snd"
[[ -n $module ]] && cp "$module" "$work/game/"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
# A client never starts a server of its own, so "no audio server" stays so.
printf 'autospawn = no\n' >"$work/client.conf"
export PULSE_CLIENTCONFIG=$work/client.conf PULSE_RUNTIME_PATH=$work/pulse
unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "bench: Xvfb did not start"; cat "$work/xvfb.log"; exit 0; }
export DISPLAY=:$(head -n1 "$work/display")

socket=$work/pulse/native
pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no --disallow-module-loading \
    --load="module-null-sink sink_name=bench" \
    --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
    >"$work/pulse.log" 2>&1 &
pulse=$!
for _ in $(seq 100); do
    PULSE_SERVER=unix:$socket pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
PULSE_SERVER=unix:$socket pactl info >/dev/null 2>&1 ||
    { echo "bench: PulseAudio did not start"; cat "$work/pulse.log"; exit 0; }

echo "Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
echo
"$startbench" "$runs" "$work/game/floor" "$work/game/dovik" "$work/game" \
    "unix:$socket" "unix:$work/pulse/none" "$presses" ${linked:+"$work/game/floor-linked"} ||
    echo "bench: startbench failed"
echo
(cd "$work/game" && PULSE_SERVER=unix:$socket QT_QPA_PLATFORM=xcb "$playbench" "$pauses") ||
    echo "bench: playbench failed"
echo
echo "Load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
exit 0
