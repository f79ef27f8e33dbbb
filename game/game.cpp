#include "game/game.h"

#include <cmath>

namespace dovik {

Game::Game(GameState &state, GameWindow &window, RandomSource &random, RecordBook &records)
    : state_(state), window_(window), random_(random), records_(records)
{
}

qint16 Game::DrawChoice(int n)
{
    const double r = random_.Next();
    // r × n can round up to n itself for r just below 1.
    const int choice = static_cast<int>(std::floor(r * n));
    return static_cast<qint16>(choice < n ? choice : n - 1);
}

void Game::ShowFigure(ValueBox box, qint16 value)
{
    window_.SetValue(box, QString::number(value));
}

} // namespace dovik
