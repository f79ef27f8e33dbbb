#include "game/figures.h"
#include "game/game.h"
#include "game/scoretable.h"

namespace dovik {

void Game::UpdateScore()
{
    // Worked out wide: coins alone pass 32767 from the 66th on.
    const qint64 score = state_.MonstersBeaten * PointsPerMonster - state_.PanelsTurned * PointsPerPanel
                         + state_.Coins * PointsPerCoin + state_.Stamina * PointsPerStamina
                         + state_.AttackLevel * PointsPerAttackLevel
                         + state_.DefenseLevel * PointsPerDefenseLevel;
    state_.Score = Saturate(score);
    ShowFigure(ValueBox::Score, state_.Score);
}

} // namespace dovik
