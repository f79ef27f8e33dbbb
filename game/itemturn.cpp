#include "game/cues.h"
#include "game/figures.h"
#include "game/game.h"

#include <algorithm>

namespace dovik {

void Game::ItemTurn()
{
    const qint16 item = static_cast<qint16>(DrawChoice(3) + 1);
    window_.PlayCue(cue::Item);
    switch (item) {
    case 1: // food, no upper limit but the 16-bit one
        window_.ShowFace(11);
        PushMessage(QStringLiteral("ピモ「いっただきまーす！・・モグモグ」"));
        PushMessage(QStringLiteral("ちょっと元気が出た"));
        state_.Stamina = SaturatingAdd(state_.Stamina, 100);
        ShowFigure(3, state_.Stamina);
        break;
    case 2: // sour drink
        window_.ShowFace(12);
        PushMessage(QStringLiteral("ピモ「ゴクゴク・・うーん、すっぱい！」"));
        PushMessage(QStringLiteral("力が強くなった"));
        state_.AttackLevel = std::min<qint16>(state_.AttackLevel + 1, 3);
        ShowFigure(4, state_.AttackLevel);
        break;
    default: // sweet drink
        window_.ShowFace(12);
        PushMessage(QStringLiteral("ピモ「ゴクゴク・・うーん、あまい！」"));
        PushMessage(QStringLiteral("体が丈夫になった"));
        state_.DefenseLevel = std::min<qint16>(state_.DefenseLevel + 1, 3);
        ShowFigure(5, state_.DefenseLevel);
        break;
    }
}

} // namespace dovik
