#pragma once

#include "game/board.h"
#include "game/panelkinds.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace dovik {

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
    // The number of the cave in play (cavenumber.h); 0 when the chance deals
    // no numbered caves, as in the tests.
    quint32 CaveNumber = 0;
};

} // namespace dovik
