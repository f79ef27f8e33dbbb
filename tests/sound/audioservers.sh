#!/usr/bin/env bash
# The cue player on the audio servers a desktop runs, each started here in a
# runtime folder of its own: cues are asked for through cuedriver, what an
# output plays is recorded from its null sink's monitor and measured with sox.
# In every case the main thread never stalls more than 50 ms, each cue an
# output exists for is heard whole (its sound, gaps cut out, within 30 ms of
# the file's), and the player stops within 1 s.
# Usage: audioservers.sh CASE CUEDRIVER CUE_FOLDER, where CASE is one of
# pulse, pipewire, pipewire-alone, hung, late, newdefault, restart, and with no
# server at all: alsa (ALSA's output) and none (no output either).
set -u

case_name=$1
driver=$2
cues=$3
source "$(dirname "$0")/../common/testlib.sh"

driver_pid= recorder=
on_exit() {
    exec 3>&- 2>/dev/null
    [[ -n $recorder ]] && kill "$recorder" 2>/dev/null
    [[ -n $driver_pid ]] && kill -KILL "$driver_pid" 2>/dev/null
}
on_fail() {
    echo "($case_name)"
    [[ -f $work/out ]] && { echo "player:"; cat "$work/out" "$work/err"; }
}

testlib_begin
require pulseaudio pactl parec sox python3
audio_env "$work"

start_driver() {
    mkfifo "$work/in"
    "$driver" "$cues" <"$work/in" >"$work/out" 2>"$work/err" &
    driver_pid=$!
    exec 3>"$work/in"
    echo load >&3
}
# await LINE SECONDS: until the player has said LINE since the mark, for at
# most SECONDS by the clock. Polled every 20 ms, as the steps after it are
# timed from it (a cue cut 150 ms after it starts).
mark=0
set_mark() { mark=$(wc -l <"$work/out"); }
said_since_mark() { tail -n +$((mark + 1)) "$work/out" | grep -q -- " $1\$"; }
await() { wait_for -every 0.02 "$2" said_since_mark "$1"; }
# record SINK: records SINK's monitor into rec.raw from the moment the server
# has the recording stream.
record() {
    parec --device="$1.monitor" --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
        >"$work/rec.raw" 2>"$work/parec.log" &
    recorder=$!
    wait_for 5 recording || fail "parec's stream never reached the server: $(cat "$work/parec.log")"
}
recording() { pactl list source-outputs 2>/dev/null | grep -q "application.process.id = \"$recorder\""; }
# stop_recording [LEAST]: once the recording has caught up: it holds LEAST
# seconds of sound, then 100 ms of silence. A loaded machine may hold a cue
# back after the player has handed it all to the server, and stretch it with
# gaps; a cue that never gets there is stopped after 5 s.
stop_recording() {
    wait_for 5 ends_quiet "$work/rec.raw" 0.1 "${1:-0}"
    kill "$recorder" 2>/dev/null
    wait "$recorder" 2>/dev/null
    recorder=
}
heard() { sounding_length "$work/rec.raw" raw; }
# whole CUE SINK: CUE is played now and heard whole on SINK: its sound, gaps
# cut out, lasts as long as the file's. A busy machine may stretch a cue with
# gaps; a cue cut short or played twice fails.
whole() {
    local cue=$1 sink=$2
    record "$sink"
    set_mark
    echo "play $cue" >&3
    await "playing $cue" 5 || fail "$cue did not start"
    await silent 5 || fail "$cue did not end"
    local file length span
    file=$(sounding_content "$cues/snd/$cue.wav")
    stop_recording "$file"
    length=$(sounding_content "$work/rec.raw" raw)
    span=$(heard)
    [[ -n $length && $span != 0.000000 ]] || fail "$cue was not heard on $sink"
    awk -v a="$length" -v b="$file" 'BEGIN { exit !(a - b <= 0.030 && b - a <= 0.030) }' ||
        fail "$cue sounded for $length s on $sink (first to last sample $span s), its file for $file s"
    echo "$cue heard whole on $sink: $length s of $file s (first to last sample $span s)"
}
player_gone() { ! kill -0 "$driver_pid" 2>/dev/null; }
finish() {
    set_mark
    echo quit >&3
    # The player times its own stop (a worker stuck in the audio system is
    # given 500 ms), so this shell's own delays on a loaded machine do not
    # count; its process need only be gone within 5 s.
    wait_for -every 0.01 5 player_gone || fail "the player's process was still there 5 s after quit"
    wait "$driver_pid"
    local code=$?
    driver_pid=
    ((code == 0)) || fail "the player exited with $code"
    local ms
    ms=$(awk '$2 == "stopped" {print $4}' "$work/out")
    [[ -n $ms ]] || fail "the player never said it had stopped"
    ((ms <= 1000)) || fail "the player took $ms ms to stop"
    local gap
    gap=$(awk '$2 == "max-gap" {print $3}' "$work/out")
    [[ -n $gap ]] || fail "no max-gap reported"
    ((gap <= 50)) || fail "the main thread stalled for $gap ms"
    echo "stopped in $ms ms, longest main-thread stall $gap ms" \
        "($(awk '$2 == "max-wall-gap" {print $3}' "$work/out") ms by the clock, waits for a CPU included;" \
        "the host took up to $(awk '$2 == "stolen" {print $3}' "$work/out") ms from a CPU)"
}

case $case_name in
pulse)
    start_pulse "$work" || fail "PulseAudio did not start"
    add_null_sink one || fail "no null sink"
    start_driver
    await ready 10 || fail "never ready"
    for cue in Popen Item Sup Sdown Crunch Atc1 Atc2 Atc3 S1 S2; do whole "$cue" one; done
    # A second cue cuts the first: the earthquake, cut 150 ms after it starts,
    # gives way to the 0.4 s blow.
    record one
    set_mark
    echo "play Crunch" >&3
    await "playing Crunch" 5 || fail "Crunch did not start"
    sleep 0.15
    echo "play Atc1" >&3
    await "playing Atc1" 5 || fail "Atc1 did not start"
    await silent 5 || fail "Atc1 did not end"
    stop_recording "$(sounding_content "$cues/snd/Atc1.wav")"
    cut=$(sounding_content "$work/rec.raw" raw)
    awk -v a="$cut" 'BEGIN { exit !(a > 0.45 && a < 0.9) }' ||
        fail "Crunch cut off by Atc1 sounded $cut s in all (first to last sample $(heard) s)"
    echo "Crunch cut off by Atc1: $cut s in all (first to last sample $(heard) s)"
    # Sound off cuts the cue at once and plays nothing until on again.
    record one
    set_mark
    echo "play Crunch" >&3
    await "playing Crunch" 5 || fail "Crunch did not start"
    sleep 0.1
    echo off >&3
    echo "play Atc1" >&3
    await silent 5 || fail "sound off did not stop Crunch"
    sleep 1.5
    stop_recording
    off=$(sounding_content "$work/rec.raw" raw)
    awk -v a="$off" 'BEGIN { exit !(a < 0.3) }' ||
        fail "Crunch turned off after 100 ms sounded $off s (first to last sample $(heard) s)"
    echo "Crunch turned off after 100 ms: $off s (first to last sample $(heard) s)"
    echo on >&3
    # The output goes away under a cue, a cue finds none, and a cue after the
    # output is back is heard.
    echo "play Crunch" >&3
    sleep 0.1
    pactl unload-module module-null-sink || fail "could not remove the sink"
    echo "play Atc2" >&3
    sleep 0.5
    add_null_sink one || fail "no null sink"
    sleep 2
    whole S2 one
    ;;
pipewire)
    start_pipewire "$work" wireplumber || fail "PipeWire did not start"
    add_null_sink one || fail "no null sink"
    pactl set-default-sink one
    start_driver
    await ready 10 || fail "never ready"
    whole Popen one
    whole Atc2 one
    ;;
pipewire-alone)
    # No session manager: streams are never linked, so nothing can be heard,
    # and whatever the server does the game goes on.
    start_pipewire "$work" || fail "PipeWire did not start"
    add_null_sink one || fail "no null sink"
    start_driver
    for cue in Popen Item Atc1 Atc2; do echo "play $cue" >&3; sleep 0.3; done
    ;;
hung)
    start_hung_server "$work" || fail "no hung server"
    start_driver
    for cue in Popen Item Atc1 Atc2; do echo "play $cue" >&3; sleep 0.3; done
    grep -q ' playing ' "$work/out" && fail "a cue played on a server that never answers"
    ;;
late)
    start_driver
    echo "play Popen" >&3
    sleep 3
    start_pulse "$work" || fail "PulseAudio did not start"
    add_null_sink one || fail "no null sink"
    whole Popen one
    ;;
newdefault)
    start_pulse "$work" || fail "PulseAudio did not start"
    add_null_sink one && add_null_sink two || fail "no null sinks"
    pactl set-default-sink one
    start_driver
    await ready 10 || fail "never ready"
    whole Atc1 one
    pactl set-default-sink two
    parec --device=one.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
        >"$work/one.raw" 2>/dev/null &
    old_sink=$!
    whole Popen two
    kill "$old_sink"
    wait "$old_sink" 2>/dev/null
    [[ $(sounding_length "$work/one.raw" raw) == 0.000000 ]] || fail "the old default played too"
    ;;
restart)
    start_pulse "$work" || fail "PulseAudio did not start"
    add_null_sink one || fail "no null sink"
    start_driver
    await ready 10 || fail "never ready"
    set_mark
    echo "play Crunch" >&3
    await "playing Crunch" 5 || fail "Crunch did not start"
    sleep 0.2
    kill -KILL "$pulse_pid"
    wait "$pulse_pid" 2>/dev/null
    echo "play Atc1" >&3
    sleep 0.5
    start_pulse "$work" || fail "PulseAudio did not start again"
    add_null_sink one || fail "no null sink"
    sleep 2
    whole Popen one
    ;;
alsa)
    # No server: the cues go to ALSA's default device, here its null output.
    printf 'pcm.!default { type null }\n' >"$work/asound.conf"
    export ALSA_CONFIG_PATH=$work/asound.conf
    start_driver
    await ready 10 || fail "never ready"
    set_mark
    echo "play Popen" >&3
    await "playing Popen" 5 || fail "Popen did not start on ALSA"
    await "output alsa" 1 || fail "Popen did not go to ALSA"
    await silent 5 || fail "Popen did not end"
    grep -q 'no sound' "$work/err" && fail "said there is no sound"
    ;;
none)
    # No server, and ALSA's default is a card that is not there: one line says
    # why there is no sound, once, however many bursts try again, and none of
    # alsa-lib's own.
    printf 'pcm.!default { type hw; card "DovikNoCard" }\n' >"$work/asound.conf"
    export ALSA_CONFIG_PATH=$work/asound.conf
    start_driver
    await ready 10 || fail "never ready"
    echo "play Popen" >&3
    wait_for 5 grep -q 'no sound:' "$work/err" || fail "no 'no sound:' line within 5 s"
    # The next burst tries the output again once the retry interval is over.
    sleep 2.1
    echo "play Item" >&3
    echo "play Atc1" >&3
    sleep 1
    grep -q ' playing ' "$work/out" && fail "a cue played without an output"
    [[ $(grep -c 'no sound:' "$work/err") == 1 ]] || fail "'no sound:' said $(grep -c 'no sound:' "$work/err") times"
    grep -q 'ALSA lib' "$work/err" && fail "alsa-lib wrote to the terminal"
    echo "said: $(grep 'no sound:' "$work/err")"
    ;;
*) fail "no such case" ;;
esac
finish
echo PASS
