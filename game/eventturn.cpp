/*
 * Runs an event panel's turn. One draw picks one of seven events, and each is announced with a
 * cue, a portrait and messages before it changes the state. Catnip either widens the sensor or
 * hints at the treasure's band of rows, a fall narrows the sensor, a coin shower adds coins and a
 * trap halves stamina. The earthquake and the light work through helpers that change PanelTurned
 * and redraw the board.
 */
#include "game/cuefiles.h"
#include "game/effects.h"
#include "game/figures.h"
#include "game/game.h"

#include <QCoreApplication>

namespace dovik {

void Game::EventTurn()
{
    // DrawChoice(7) gives 0 to 6, so event is 1 to 7; 7 has no case and falls to default, which
    // makes each event one chance in seven.
    const qint16 event = static_cast<qint16>(DrawChoice(7) + 1);
    switch (event) {
    case 1: // catnip: a wider sensor
        window_.PlayCue(Cue::Up);
        window_.ShowPortrait(Portrait::Pleased);
        PushMessage(QCoreApplication::translate("Events", "マタタビをひろった"));
        PushMessage(QCoreApplication::translate("Events", "『ニャニャー！』"));
        PushMessage(QCoreApplication::translate("Events", "センサーの探知範囲が広くなった"));
        state_.SensorRange = WideSensorRange;
        break;
    case 2: // fall: a narrower sensor
        window_.PlayCue(Cue::Down);
        window_.ShowPortrait(Portrait::Hurt);
        PushMessage(QCoreApplication::translate("Events", "ピモ「あいて！」"));
        PushMessage(QCoreApplication::translate("Events", "こけた拍子にヘルメットをぶつけた"));
        PushMessage(QCoreApplication::translate("Events", "センサーの探知範囲が狭くなった"));
        state_.SensorRange = NarrowSensorRange;
        break;
    case 3:
        window_.PlayCue(Cue::Crunch);
        window_.ShowPortrait(Portrait::Hurt);
        PushMessage(QCoreApplication::translate("Events", "ピモ「わっ！地震だ！！」"));
        PushMessage(QCoreApplication::translate("Events", "地震で洞窟があちこち壊れた"));
        PushMessage(QCoreApplication::translate("Events", "今まで探索した範囲が元に戻ってしまった"));
        Earthquake();
        break;
    case 4:
        window_.PlayCue(Cue::Up);
        window_.ShowPortrait(Portrait::Pleased);
        PushMessage(QCoreApplication::translate("Events", "どこからか光が差し込んだ"));
        Light();
        break;
    case 5: // coin shower
        window_.PlayCue(Cue::Item);
        window_.ShowPortrait(Portrait::Overjoyed);
        PushMessage(QCoreApplication::translate("Events", "ピモ「金貨がたくさん落ちてるぞ！」"));
        PushMessage(QCoreApplication::translate("Events", "金貨を%1枚手に入れた").arg(CoinShowerCoins));
        state_.Coins = SaturatingAdd(state_.Coins, CoinShowerCoins);
        ShowFigure(ValueBox::Coins, state_.Coins);
        break;
    case 6: // trap: a trap alone never ends the game, even at 0
        window_.PlayCue(Cue::Trap);
        window_.ShowPortrait(Portrait::Hurt);
        PushMessage(QCoreApplication::translate("Events", "ピモ「うわっ！」"));
        PushMessage(QCoreApplication::translate("Events", "トラップにひっかかった"));
        PushMessage(QCoreApplication::translate("Events", "体力が半分になってしまった"));
        // Integer division rounds down, so 25 becomes 12 and 1 becomes 0.
        state_.Stamina = static_cast<qint16>(state_.Stamina / 2);
        ShowFigure(ValueBox::Stamina, state_.Stamina);
        break;
    default: // catnip: a hint at the treasure's band of rows
        window_.PlayCue(Cue::Up);
        window_.ShowPortrait(Portrait::Pleased);
        PushMessage(QCoreApplication::translate("Events", "マタタビをひろった"));
        // With 20 panels a row, TreasurePanel 159 (row 7) is the upper band, 160 to 359 (rows 8 to
        // 17) the middle one, and 360 and up the lower one.
        if (state_.TreasurePanel < UpperBandEnd)
            PushMessage(QCoreApplication::translate("Events", "『お宝は洞窟の上のほうにありそうだニャ！』"));
        else if (state_.TreasurePanel < MiddleBandEnd)
            PushMessage(QCoreApplication::translate("Events", "『お宝は洞窟のまん中にありそうだニャ！』"));
        else
            PushMessage(QCoreApplication::translate("Events", "『お宝は洞窟の下のほうにありそうだニャ！』"));
        break;
    }
}

void Game::Earthquake()
{
    // Kinds stay: every coin, item, event and monster comes back into play.
    for (int i = 0; i < PanelCount; ++i)
        state_.PanelTurned[i] = 0;
    // Redraws the whole board face down, since clearing PanelTurned alone leaves the screen as it
    // was.
    window_.DrawCoveredCave();
}

void Game::Light()
{
    // A panel shown here is face up for good: never applied, never counted.
    // A draw on the treasure shows nothing and is not repeated.
    for (int draw = 0; draw < LightDraws; ++draw) {
        // Draws may repeat, so fewer than LightDraws distinct panels can come face up.
        const qint16 p = DrawChoice(PanelCount);
        if (p == state_.TreasurePanel)
            continue;
        // Marking the panel turned is what keeps a later turn of it from being applied or counted.
        state_.PanelTurned[p] = 1;
        window_.DrawPanel(p, state_.PanelKind[p]);
    }
}

} // namespace dovik
