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
source "$(dirname "$0")/../../tests/common/testlib.sh"

for tool in Xvfb pulseaudio pactl; do
    command -v "$tool" >/dev/null || { echo "bench: $tool is not installed; run it through 'make bench'"; exit 0; }
done
testlib_begin

# Both programs run from one folder that holds the sound cues and the sound
# module, as the build folder does.
mkdir -p "$work/game" "$work/home" "$work/runtime"
chmod 700 "$work/home" "$work/runtime"
cp "$dovik" "$work/game/dovik"
cp "$floor" "$work/game/floor"
[[ -n $linked ]] && cp "$linked" "$work/game/floor-linked"
cp -r "$snd" "$work/game/snd"
[[ -n $module ]] && cp "$module" "$work/game/"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM

start_xvfb "$work" || { echo "bench: Xvfb did not start"; exit 0; }
# A client never starts a server of its own, so "no audio server" stays so.
start_pulseaudio "$work/pulse" bench || { echo "bench: PulseAudio did not start"; exit 0; }

echo "Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
echo
"$startbench" "$runs" "$work/game/floor" "$work/game/dovik" "$work/game" \
    "$pulse_server" "unix:$work/pulse/none" "$presses" ${linked:+"$work/game/floor-linked"} ||
    echo "bench: startbench failed"
echo
(cd "$work/game" && PULSE_SERVER=$pulse_server QT_QPA_PLATFORM=xcb "$playbench" "$pauses") ||
    echo "bench: playbench failed"
echo
echo "Load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
exit 0
