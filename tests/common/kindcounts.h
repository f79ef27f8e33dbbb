#pragma once

#include "game/gamestate.h"

#include <algorithm>

// How many board panels (0..499, not the spare element 500) hide the kind.
inline int CountKind(const dovik::GameState &state, qint16 kind)
{
    return int(std::count(state.PanelKind.begin(), state.PanelKind.begin() + dovik::PanelCount, kind));
}
