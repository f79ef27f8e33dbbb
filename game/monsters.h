#pragma once

#include "game/panelkinds.h"

#include <array>

namespace dovik {

// The three monsters of the cave, weakest first.
enum class MonsterKind {
    Slime = 1,
    Beast = 2,
    Dragon = 3,
};

inline constexpr std::array<MonsterKind, 3> MonsterKinds = {MonsterKind::Slime, MonsterKind::Beast,
                                                            MonsterKind::Dragon};

// Each monster is drawn in three frames: at rest, attacking, beaten.
inline constexpr int MonsterFrameCount = 3;

constexpr int Number(MonsterKind kind)
{
    return static_cast<int>(kind);
}

// A monster panel's kind less this is its monster's number.
inline constexpr int MonsterPanelOffset = 30;

// The monster a panel kind holds; a number other than 1 or 2 fights as the
// dragon, so even a stray kind never indexes past the battle's tables.
constexpr MonsterKind MonsterNumbered(int number)
{
    return number == 1 ? MonsterKind::Slime : number == 2 ? MonsterKind::Beast : MonsterKind::Dragon;
}

constexpr MonsterKind MonsterOnPanel(int panelKind)
{
    return MonsterNumbered(panelKind - MonsterPanelOffset);
}

constexpr bool IsMonsterPanel(int panelKind)
{
    return panelKind > MonsterPanelOffset;
}

static_assert(MonsterOnPanel(PanelMonster1) == MonsterKind::Slime);
static_assert(MonsterOnPanel(PanelMonster3) == MonsterKind::Dragon);

} // namespace dovik
