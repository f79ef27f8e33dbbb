#include "game/cavenumber.h"
#include "game/effects.h"
#include "game/game.h"
#include "game/leveltable.h"

#include <QCoreApplication>

namespace dovik {

void Game::StartNewGame()
{
    // A cave number names its level, so a cave asked for by number is played
    // at its own level.
    state_.CaveNumber = random_.StartCave(state_.CaveLevel);
    if (state_.CaveNumber != 0)
        state_.CaveLevel = CaveNumberLevel(state_.CaveNumber);
    state_.Stamina = StartStamina;
    state_.AttackLevel = StartLevel;
    state_.DefenseLevel = StartLevel;
    state_.PanelsTurned = 0;
    state_.Coins = 0;
    // Reset too, so that a win on the first turn never offers last game's score as a record.
    state_.Score = 0;

    window_.SetValue(ValueBox::CaveLevel, LevelName(state_.CaveLevel));
    ShowFigure(ValueBox::PanelsTurned, state_.PanelsTurned);
    ShowFigure(ValueBox::Coins, state_.Coins);
    ShowFigure(ValueBox::Stamina, state_.Stamina);
    ShowFigure(ValueBox::AttackLevel, state_.AttackLevel);
    ShowFigure(ValueBox::DefenseLevel, state_.DefenseLevel);
    ShowFigure(ValueBox::Score, state_.Score);

    state_.SensorRange = StartSensorRange;
    state_.MonstersBeaten = 0;

    const LevelCounts &counts = CountsForLevel(state_.CaveLevel);
    window_.SetBoardEnabled(true);
    GenerateCave(counts.coins, counts.monsters1, counts.monsters2, counts.monsters3, counts.items,
                 counts.events);
    window_.DrawCoveredCave();
    window_.ShowPortrait(Portrait::Standing);
    window_.SetTreasureVisible(false);
    window_.SetPortraitVisible(true);
    for (const MonsterKind kind : MonsterKinds)
        window_.SetMonsterVisible(kind, false);

    PushMessage(QCoreApplication::translate("NewGame", "ピモ「どこから探そうかな？」"));
    PushMessage(QString());
    PushMessage(QString());
}

void Game::ChooseLevel(qint16 level)
{
    // The record table has a row per level only; the level indexes it when a game is won.
    Q_ASSERT(level >= EasyLevel && level <= LevelCount);
    state_.CaveLevel = level;
    StartNewGame();
}

} // namespace dovik
