#pragma once

namespace dovik {

// The seven figures the window shows beside their captions, in the order of
// the window's boxes.
enum class ValueBox {
    CaveLevel,
    PanelsTurned,
    Coins,
    Stamina,
    AttackLevel,
    DefenseLevel,
    Score,
};

inline constexpr int ValueBoxCount = 7;

constexpr int Index(ValueBox box)
{
    return static_cast<int>(box);
}

} // namespace dovik
