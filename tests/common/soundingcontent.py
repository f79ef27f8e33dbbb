#!/usr/bin/python3
"""Seconds of sound in 16-bit mono 44.1 kHz samples read from standard input:
from the first sample above 0.1% of full scale to the last, less every run of
quieter samples longer than 2 ms in between. An output that runs dry on a
loaded machine puts such runs of silence into the middle of a cue. (sox's
silence effect judges by a 20 ms window, so it keeps the short ones.)
With --ends-quiet SECONDS [--holds LEAST] it prints nothing, and exits with 0
only when the samples hold some sound (LEAST seconds of it, give or take
5 ms) and their last SECONDS are quiet: a recording that has caught up with
the end of a cue."""

import array
import sys

RATE = 44100
THRESHOLD = 32768 // 1000
LONGEST_KEPT = RATE * 2 // 1000

data = sys.stdin.buffer.read()
# A recording cut off by its end may stop inside a sample.
samples = array.array("h", data[: len(data) // 2 * 2])
if sys.byteorder != "little":
    samples.byteswap()
sounding = 0
quiet = 0
started = False
for sample in samples:
    if abs(sample) > THRESHOLD:
        # A short quiet run is part of the sound (a wave crossing zero).
        if started and quiet <= LONGEST_KEPT:
            sounding += quiet
        sounding += 1
        quiet = 0
        started = True
    else:
        quiet += 1
if sys.argv[1:2] == ["--ends-quiet"]:
    least = float(sys.argv[4]) if sys.argv[3:4] == ["--holds"] else 0
    sys.exit(0 if started and quiet >= float(sys.argv[2]) * RATE and sounding >= (least - 0.005) * RATE else 1)
print(f"{sounding / RATE:.6f}")
