#pragma once

// The sound cues and their files. Plain C++, so that the cue generator, which
// has no Qt, writes the files the game plays.

#include <array>

namespace dovik {

enum class Cue {
    Open,           // a panel turns
    Item,           // a coin or an item
    Up,             // good luck: catnip, light, the treasure
    Down,           // a fall
    Crunch,         // the earthquake
    PimoStrikes,
    MonsterStrikes,
    Trap,
    SensorFar,      // the sensor smells the treasure in the outer rings
    SensorNear,     // in the ring next to the panel
};

inline constexpr int CueCount = 10;

// The folder beside the program that holds the files.
inline constexpr const char CueFolderName[] = "snd";

inline constexpr std::array<const char *, CueCount> CueFileNames = {
    "Popen.wav", "Item.wav", "Sup.wav", "Sdown.wav", "Crunch.wav",
    "Atc1.wav",  "Atc2.wav", "Atc3.wav", "S1.wav",   "S2.wav",
};

constexpr const char *CueFileName(Cue cue)
{
    return CueFileNames[static_cast<int>(cue)];
}

inline constexpr std::array<Cue, CueCount> Cues = {
    Cue::Open,        Cue::Item,           Cue::Up,   Cue::Down,      Cue::Crunch,
    Cue::PimoStrikes, Cue::MonsterStrikes, Cue::Trap, Cue::SensorFar, Cue::SensorNear,
};

} // namespace dovik
