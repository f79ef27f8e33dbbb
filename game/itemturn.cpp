/*
 * Runs an item panel's turn. One draw picks food, a sour drink or a sweet drink, a third of the
 * time each, and the item cue plays before the portrait, messages and figure change.
 */
#include "game/cuefiles.h"
#include "game/effects.h"
#include "game/figures.h"
#include "game/game.h"

#include <QCoreApplication>

#include <algorithm>

namespace dovik {

void Game::ItemTurn()
{
    // DrawChoice(3) gives 0 to 2, so item is 1 to 3, and 3 falls to default.
    const qint16 item = static_cast<qint16>(DrawChoice(3) + 1);
    window_.PlayCue(Cue::Item);
    switch (item) {
    case 1: // food, no upper limit but the 16-bit one
        window_.ShowPortrait(Portrait::Eating);
        PushMessage(QCoreApplication::translate("Items", "ピモ「いっただきまーす！・・モグモグ」"));
        PushMessage(QCoreApplication::translate("Items", "ちょっと元気が出た"));
        // This goes through SaturatingAdd, so 32700 stamina stops at 32767.
        state_.Stamina = SaturatingAdd(state_.Stamina, FoodStamina);
        ShowFigure(ValueBox::Stamina, state_.Stamina);
        break;
    case 2: // sour drink
        window_.ShowPortrait(Portrait::Drinking);
        PushMessage(QCoreApplication::translate("Items", "ピモ「ゴクゴク・・うーん、すっぱい！」"));
        PushMessage(QCoreApplication::translate("Items", "力が強くなった"));
        // This is capped at TopLevel, so at level 3 the drink still shows its messages but the
        // level stays 3.
        state_.AttackLevel = std::min<qint16>(state_.AttackLevel + DrinkLevels, TopLevel);
        ShowFigure(ValueBox::AttackLevel, state_.AttackLevel);
        break;
    default: // sweet drink
        window_.ShowPortrait(Portrait::Drinking);
        PushMessage(QCoreApplication::translate("Items", "ピモ「ゴクゴク・・うーん、あまい！」"));
        PushMessage(QCoreApplication::translate("Items", "体が丈夫になった"));
        state_.DefenseLevel = std::min<qint16>(state_.DefenseLevel + DrinkLevels, TopLevel);
        ShowFigure(ValueBox::DefenseLevel, state_.DefenseLevel);
        break;
    }
}

} // namespace dovik
