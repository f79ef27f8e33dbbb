/*
 * Turns one face-down panel and plays out what it held. The window is disabled as the turn starts
 * and enabled again by whichever of the three endings runs: CloseTurn for an ordinary turn,
 * WinningTurn for the treasure, and LosingTurn when a battle leaves stamina below LowestStamina.
 * Only CloseTurn updates the score and runs the sensor. A winning score above the level's stored
 * points becomes the new record, and recordLevel_ holds that level until NameRecord supplies a
 * name and saves.
 */
#include "game/cuefiles.h"
#include "game/effects.h"
#include "game/figures.h"
#include "game/game.h"

#include <QCoreApplication>

namespace dovik {

void Game::TurnPanel(qint16 index)
{
    // PanelTurned's element past the board belongs to no panel.
    if (index < 0 || index >= PanelCount || state_.PanelTurned[index] != 0)
        return;

    window_.TurnBegan(index);
    window_.SetWindowEnabled(false);
    window_.PlayCue(Cue::Open);
    const qint16 kind = state_.PanelKind[index];
    window_.DrawPanel(index, kind);
    // Marked before the dispatch, so a repeated call for this index stops at the guard above.
    state_.PanelTurned[index] = 1;
    state_.PanelsTurned = SaturatingAdd(state_.PanelsTurned, 1);
    ShowFigure(ValueBox::PanelsTurned, state_.PanelsTurned);

    switch (kind) {
    case PanelCoin:
        window_.PlayCue(Cue::Item);
        window_.ShowPortrait(Portrait::Pleased);
        PushMessage(QCoreApplication::translate("Turn", "ピモ「何か落ちてるぞ・・金貨だ！」"));
        PushMessage(QCoreApplication::translate("Turn", "金貨を見つけた！"));
        state_.Coins = SaturatingAdd(state_.Coins, CoinsPerPanel);
        ShowFigure(ValueBox::Coins, state_.Coins);
        window_.Pause(1000);
        break;
    case PanelItem:
        ItemTurn();
        window_.Pause(1000);
        break;
    case PanelEvent:
        EventTurn();
        window_.Pause(2000);
        break;
    case PanelTreasure:
        WinningTurn();
        // The return skips CloseTurn, so the winning turn neither recomputes the score nor runs
        // the sensor.
        return;
    case PanelMonster1:
    case PanelMonster2:
    case PanelMonster3:
        Battle(MonsterOnPanel(kind));
        // Stamina is tested only after the battle, and the beaten count grows only on survival, so
        // a lost battle is never counted as a monster beaten.
        if (state_.Stamina < LowestStamina) {
            LosingTurn();
            return;
        }
        state_.MonstersBeaten = SaturatingAdd(state_.MonstersBeaten, 1);
        break;
    default:
        break;
    }
    CloseTurn(index);
}

void Game::CloseTurn(qint16 index)
{
    UpdateScore();
    RunSensor(index);
    window_.SetWindowEnabled(true);
    window_.TurnEnded(TurnEnd::GameGoesOn);
}

void Game::WinningTurn()
{
    window_.PlayCue(Cue::Up);
    window_.ShowPortrait(Portrait::Overjoyed);
    window_.SetTreasureVisible(true);
    PushMessage(QCoreApplication::translate("Turn", "『お宝発見ニャー』"));
    PushMessage(QCoreApplication::translate("Turn", "ピモ「やったー！」"));
    window_.Pause(2000);

    // Score is the one worked out at the end of the turn before; an equal score is no record.
    const qint16 level = state_.CaveLevel;
    // Points come from the record store for the current cave level, which NameRecord later uses
    // through recordLevel_.
    const bool record = records_.Points(level) < state_.Score;
    if (record) {
        records_.SetPoints(level, state_.Score);
        recordLevel_ = level;
    }

    window_.SetWindowEnabled(true);
    window_.SetBoardEnabled(false);
    window_.TurnEnded(record ? TurnEnd::NewRecord : TurnEnd::Won);
}

void Game::NameRecord(const QString &name)
{
    // Saved only with its name: a program that ends while the name is asked
    // for never keeps the score under the previous holder's name.
    if (!recordLevel_)
        return;
    records_.SetName(*recordLevel_, name);
    // Cleared before the save, so a second NameRecord call returns at once and each record is
    // named and saved only once.
    recordLevel_.reset();
    if (const std::optional<FileFailure> failure = records_.Save())
        window_.ShowRecordsNotSaved(*failure);
}

void Game::LosingTurn()
{
    window_.ShowPortrait(Portrait::GoingHome);
    PushMessage(QCoreApplication::translate("Turn", "ピモ「もうヘトヘト・・今日は帰ろう」"));
    PushMessage(QCoreApplication::translate("Turn", "トレジャーハントは失敗した"));
    window_.SetWindowEnabled(true);
    window_.SetBoardEnabled(false);
    window_.TurnEnded(TurnEnd::Lost);
}

} // namespace dovik
