/*
 * Scrolls the three-line log: new text enters at the bottom and the oldest line drops off.
 */
#include "game/game.h"

namespace dovik {

void Game::PushMessage(const QString &text)
{
    auto &lines = state_.MessageLines;
    lines[1] = lines[2];
    lines[2] = lines[3];
    lines[3] = text;
    for (int label = 0; label < 3; ++label)
        window_.SetMessageLine(label, lines[label + 1]);
}

} // namespace dovik
