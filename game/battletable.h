#pragma once

#include <QtGlobal>

namespace dovik {

// Indexed [monster kind - 1][AttackLevel - 1]: the blows ピモ must land.
constexpr qint16 RoundsNeeded[3][3] = {
    {2, 1, 1},
    {3, 2, 1},
    {4, 3, 2},
};

// Indexed [monster kind - 1][DefenseLevel - 1]: the stamina one monster hit costs.
constexpr qint16 StaminaLostPerHit[3][3] = {
    {15, 10, 5},
    {30, 20, 10},
    {50, 30, 20},
};

} // namespace dovik
