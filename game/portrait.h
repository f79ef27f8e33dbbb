#pragma once

#include <array>

namespace dovik {

// ピモ's poses, numbered as the pictures are; there is no pose 2.
enum class Portrait {
    Standing = 1,   // at the start of a game
    Pleased = 3,    // a coin, catnip, light, the sensor's scent
    Puzzled = 4,    // the sensor finds nothing
    Overjoyed = 5,  // the treasure, a coin shower, a beaten monster
    GoingHome = 6,  // fled, or the hunt is lost
    OnGuard = 7,    // facing a monster
    WindingUp = 8,  // about to strike
    Striking = 9,
    Hurt = 10,      // struck, fallen, shaken, trapped
    Eating = 11,
    Drinking = 12,
};

inline constexpr std::array<Portrait, 11> Portraits = {
    Portrait::Standing, Portrait::Pleased,  Portrait::Puzzled,   Portrait::Overjoyed,
    Portrait::GoingHome, Portrait::OnGuard, Portrait::WindingUp, Portrait::Striking,
    Portrait::Hurt,     Portrait::Eating,   Portrait::Drinking,
};

constexpr int Number(Portrait portrait)
{
    return static_cast<int>(portrait);
}

} // namespace dovik
