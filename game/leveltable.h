#pragma once

#include "game/levels.h"

#include <QtGlobal>

namespace dovik {

// What GenerateCave hides for one cave level; the rest of the 500 panels stay empty.
struct LevelCounts {
    qint16 coins;
    qint16 monsters1;
    qint16 monsters2;
    qint16 monsters3;
    qint16 items;
    qint16 events;
};

// Every level hides exactly one treasure besides.
constexpr qint16 TreasuresPerCave = 1;

constexpr LevelCounts EasyCounts{30, 35, 20, 10, 35, 50};
constexpr LevelCounts NormalCounts{30, 40, 30, 15, 30, 50};
constexpr LevelCounts HardCounts{30, 20, 30, 30, 25, 50};

// Any level other than Easy or Normal counts as Hard, as its name does.
constexpr const LevelCounts &CountsForLevel(qint16 level)
{
    return level == EasyLevel ? EasyCounts : level == NormalLevel ? NormalCounts : HardCounts;
}

} // namespace dovik
