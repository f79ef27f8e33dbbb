#pragma once

#include <QtGlobal>

namespace dovik {

// What a new game, the items and the events do to ピモ's figures. The turn and
// the How to play page both read them, so the two never disagree.

constexpr qint16 StartStamina = 100;
constexpr qint16 LowestStamina = 1;    // a battle that leaves less loses the game
constexpr qint16 StartLevel = 1;       // AttackLevel and DefenseLevel
constexpr qint16 TopLevel = 3;         // a drink raises a level no further
constexpr qint16 StartSensorRange = 2; // rings the sensor searches
constexpr qint16 WideSensorRange = 3;  // after catnip
constexpr qint16 NarrowSensorRange = 1; // after a fall

constexpr qint16 CoinsPerPanel = 1;
constexpr qint16 FoodStamina = 100;
constexpr qint16 DrinkLevels = 1;
constexpr qint16 CoinShowerCoins = 10;
constexpr int LightDraws = 10;  // panels the light event may show
constexpr int DodgeOneIn = 10;  // ピモ dodges one monster attack in this many

// The catnip hint's bands of rows: panels below the first bound are the upper
// band, below the second the middle one, the rest the lower one.
constexpr qint16 UpperBandEnd = 160;
constexpr qint16 MiddleBandEnd = 360;

} // namespace dovik
