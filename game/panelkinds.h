#pragma once

#include <QtGlobal>

namespace dovik {

// What a panel holds. There is no kind 3; a monster panel's kind less
// MonsterPanelOffset (game/monsters.h) is its monster's number.
constexpr qint16 PanelEmpty = 1;
constexpr qint16 PanelCoin = 2;
constexpr qint16 PanelItem = 4;
constexpr qint16 PanelEvent = 5;
constexpr qint16 PanelTreasure = 6;
constexpr qint16 PanelMonster1 = 31;
constexpr qint16 PanelMonster2 = 32;
constexpr qint16 PanelMonster3 = 33;

} // namespace dovik
