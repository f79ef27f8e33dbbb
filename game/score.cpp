#include "game/figures.h"
#include "game/game.h"

namespace dovik {

void Game::UpdateScore()
{
    // Worked out wide: coins alone pass 32767 from the 66th on.
    const qint64 score = qint64{state_.MonstersBeaten} * 100 - qint64{state_.PanelsTurned} * 10
                         + qint64{state_.Coins} * 500 + state_.Stamina + qint64{state_.AttackLevel} * 50
                         + qint64{state_.DefenseLevel} * 50;
    state_.Score = Saturate(score);
    ShowFigure(6, state_.Score);
}

} // namespace dovik
