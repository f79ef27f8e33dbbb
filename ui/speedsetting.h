#pragma once

#include <array>

namespace dovik {

// How fast a turn plays: every pause of a turn lasts its length times the
// speed's factor. Normal is the game's own pacing.
enum class Speed { Slow, Normal, Fast };

inline constexpr std::array<Speed, 3> Speeds = {Speed::Slow, Speed::Normal, Speed::Fast};

constexpr double PauseFactor(Speed speed)
{
    switch (speed) {
    case Speed::Slow:
        return 1.5;
    case Speed::Fast:
        return 0.5;
    case Speed::Normal:
        break;
    }
    return 1.0;
}

// The player's choice, kept between runs beside Sound and Language; Normal
// until one is made, and for a kept value this version does not know.
Speed LoadSpeed();
void SaveSpeed(Speed speed);

} // namespace dovik
