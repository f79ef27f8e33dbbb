#pragma once

// The board: panels in rows of BoardColumns, numbered row by row from 0 at the
// top left. Plain C++, so that tools without Qt read it too.

namespace dovik {

inline constexpr int BoardColumns = 20;
inline constexpr int BoardRows = 25;
inline constexpr int PanelCount = BoardColumns * BoardRows; // board panels 0..499
// Pixels per side of a panel: the turn finds the panel under a board pixel by it.
inline constexpr int PanelSize = 15;

constexpr int PanelColumn(int panel)
{
    return panel % BoardColumns;
}

constexpr int PanelRow(int panel)
{
    return panel / BoardColumns;
}

constexpr int PanelAt(int row, int column)
{
    return row * BoardColumns + column;
}

} // namespace dovik
