#pragma once

// The board: panels in rows of BoardColumns, numbered row by row from 0 at the
// top left. How large a panel is on screen is the window's business
// (ui/boardgeometry.h); the rules know panels only by index.

namespace dovik {

inline constexpr int BoardColumns = 20;
inline constexpr int BoardRows = 25;
inline constexpr int PanelCount = BoardColumns * BoardRows; // board panels 0..499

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
