#include "game/cues.h"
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

    window_.SetWindowEnabled(false);
    window_.PlayCue(cue::Open);
    const qint16 kind = state_.PanelKind[index];
    window_.DrawPanel(index, kind);
    state_.PanelTurned[index] = 1;
    state_.PanelsTurned = SaturatingAdd(state_.PanelsTurned, 1);
    ShowFigure(1, state_.PanelsTurned);

    switch (kind) {
    case PanelCoin:
        window_.PlayCue(cue::Item);
        window_.ShowFace(3);
        PushMessage(QCoreApplication::translate("Turn", "ピモ「何か落ちてるぞ・・金貨だ！」"));
        PushMessage(QCoreApplication::translate("Turn", "金貨を見つけた！"));
        state_.Coins = SaturatingAdd(state_.Coins, CoinsPerPanel);
        ShowFigure(2, state_.Coins);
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
        return;
    case PanelMonster1:
    case PanelMonster2:
    case PanelMonster3:
        Battle(static_cast<qint16>(kind - 30));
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
}

void Game::WinningTurn()
{
    window_.PlayCue(cue::Up);
    window_.ShowFace(5);
    window_.SetTreasureVisible(true);
    PushMessage(QCoreApplication::translate("Turn", "『お宝発見ニャー』"));
    PushMessage(QCoreApplication::translate("Turn", "ピモ「やったー！」"));
    window_.Pause(2000);

    // Score is the one worked out at the end of the turn before; an equal score is no record.
    if (records_.RecordPoints(state_.CaveLevel) < state_.Score) {
        records_.SetRecordPoints(state_.CaveLevel, state_.Score);
        // The level name as lbl_S(0) shows it, in the language on screen.
        window_.ShowNewRecordDialog(QCoreApplication::translate("Turn", "%1のハイスコアです").arg(window_.Status(0)),
                                    QString::number(state_.CaveLevel));
        window_.SaveRecords();
    }

    window_.SetWindowEnabled(true);
    window_.SetBoardEnabled(false);
}

void Game::LosingTurn()
{
    window_.ShowFace(6);
    PushMessage(QCoreApplication::translate("Turn", "ピモ「もうヘトヘト・・今日は帰ろう」"));
    PushMessage(QCoreApplication::translate("Turn", "トレジャーハントは失敗した"));
    window_.SetWindowEnabled(true);
    window_.SetBoardEnabled(false);
}

} // namespace dovik
