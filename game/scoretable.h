#pragma once

#include <QtGlobal>

namespace dovik {

// Points per figure: Score = MonstersBeaten × 100 − PanelsTurned × 10 + Coins × 500
// + Stamina + AttackLevel × 50 + DefenseLevel × 50.
constexpr qint64 PointsPerMonster = 100;
constexpr qint64 PointsPerPanel = 10; // taken off
constexpr qint64 PointsPerCoin = 500;
constexpr qint64 PointsPerStamina = 1;
constexpr qint64 PointsPerAttackLevel = 50;
constexpr qint64 PointsPerDefenseLevel = 50;

} // namespace dovik
