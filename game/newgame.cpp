#include "game/effects.h"
#include "game/game.h"
#include "game/leveltable.h"

#include <QCoreApplication>

namespace dovik {

void Game::StartNewGame()
{
    state_.Stamina = StartStamina;
    state_.AttackLevel = StartLevel;
    state_.DefenseLevel = StartLevel;
    state_.PanelsTurned = 0;
    state_.Coins = 0;
    // Reset too, so that a win on the first turn never offers last game's score as a record.
    state_.Score = 0;

    window_.SetStatus(0, LevelName(state_.CaveLevel));
    ShowFigure(1, state_.PanelsTurned);
    ShowFigure(2, state_.Coins);
    ShowFigure(3, state_.Stamina);
    ShowFigure(4, state_.AttackLevel);
    ShowFigure(5, state_.DefenseLevel);
    ShowFigure(6, state_.Score);

    state_.SensorRange = StartSensorRange;
    state_.MonstersBeaten = 0;

    const LevelCounts &counts = CountsForLevel(state_.CaveLevel);
    window_.SetBoardEnabled(true);
    GenerateCave(counts.coins, counts.monsters1, counts.monsters2, counts.monsters3, counts.items,
                 counts.events);
    window_.DrawCoveredCave();
    window_.ShowFace(1);
    window_.SetTreasureVisible(false);
    window_.SetPortraitVisible(true);
    window_.SetMonsterVisible(1, false);
    window_.SetMonsterVisible(2, false);
    window_.SetMonsterVisible(3, false);

    PushMessage(QCoreApplication::translate("NewGame", "ピモ「どこから探そうかな？」"));
    PushMessage(QString());
    PushMessage(QString());
}

void Game::ChooseLevel(qint16 index)
{
    // The record table has rows 1 to 3 only; the level indexes it when a game is won.
    Q_ASSERT(index >= 1 && index <= 3);
    state_.CaveLevel = index;
    StartNewGame();
}

} // namespace dovik
