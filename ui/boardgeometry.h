#pragma once

// The board in the window's logical pixels, derived from the panels of game/board.h.

#include "game/board.h"

#include <QRect>
#include <QSize>

namespace dovik {

// Logical pixels per side of a panel; the board's squares and its size follow from it.
inline constexpr int PanelSize = 15;

inline constexpr QSize BoardPixels(BoardColumns * PanelSize, BoardRows * PanelSize);

// The square a panel covers.
constexpr QRect PanelSquare(int panel)
{
    return QRect(PanelColumn(panel) * PanelSize, PanelRow(panel) * PanelSize, PanelSize, PanelSize);
}

} // namespace dovik
