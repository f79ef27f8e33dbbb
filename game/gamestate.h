#pragma once

#include "game/board.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace dovik {

// Panel kinds. There is no kind 3; a monster panel's kind minus 30 is its monster kind.
constexpr qint16 PanelEmpty = 1;
constexpr qint16 PanelCoin = 2;
constexpr qint16 PanelItem = 4;
constexpr qint16 PanelEvent = 5;
constexpr qint16 PanelTreasure = 6;
constexpr qint16 PanelMonster1 = 31;
constexpr qint16 PanelMonster2 = 32;
constexpr qint16 PanelMonster3 = 33;

// The whole game state. Every figure is a signed 16-bit number; arrays keep the
// game's own index ranges, so element 0 of the 1-based ones is unused and
// PanelKind/PanelTurned carry the extra element 500 that no operation touches.
struct GameState {
    qint16 CaveLevel = 0;
    qint16 Score = 0;
    qint16 PanelsTurned = 0;
    qint16 Coins = 0;
    qint16 Stamina = 0;
    qint16 AttackLevel = 0;
    qint16 DefenseLevel = 0;
    qint16 MonstersBeaten = 0;
    std::array<qint16, PanelCount + 1> PanelKind{};
    std::array<qint16, PanelCount + 1> PanelTurned{};
    std::array<QString, 4> MessageLines; // 1..3, oldest first
    qint16 SensorRange = 0;
    qint16 TreasurePanel = 0;
};

} // namespace dovik
