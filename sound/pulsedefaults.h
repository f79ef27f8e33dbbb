#pragma once

namespace dovik {

// Whether a PulseAudio server answers at the usual place but has no default
// output or input. SDL 2.26's PulseAudio driver crashes when it starts on such
// a server (it copies the missing default's name, a null pointer), so the
// audio system is not started on it. False when no PulseAudio server answers at all: SDL then tries its other
// drivers. May wait as long as the server takes to answer.
bool PulseLacksDefaults();

} // namespace dovik
