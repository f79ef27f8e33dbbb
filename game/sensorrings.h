#pragma once

#include <QtGlobal>

#include <array>

namespace dovik {

// Index offsets of the three square rings around a panel, in the order they are
// examined: the row above, the row below, the left column, the right column.
constexpr std::array<qint16, 24> WideRing{
    -63, -62, -61, -60, -59, -58, -57,
    57, 58, 59, 60, 61, 62, 63,
    -43, -23, -3, 17, 37,
    -37, -17, 3, 23, 43,
};
constexpr std::array<qint16, 16> MiddleRing{
    -42, -41, -40, -39, -38,
    38, 39, 40, 41, 42,
    -22, -2, 18,
    -18, 2, 22,
};
constexpr std::array<qint16, 8> NearRing{
    -21, -20, -19,
    19, 20, 21,
    -1,
    1,
};

// An offset row × 20 + column, with the column between -3 and 3, split back into
// the rows and columns it moves.
struct RingStep {
    int rows;
    int columns;
};

constexpr RingStep SplitOffset(int offset)
{
    // Shift by half a row so that floor division lands on the right row for
    // negative offsets too; |column| <= 3 keeps that well inside the half row.
    const int shifted = offset + 10;
    const int rows = shifted >= 0 ? shifted / 20 : -((-shifted + 19) / 20);
    return {rows, offset - rows * 20};
}

static_assert(SplitOffset(-63).rows == -3 && SplitOffset(-63).columns == -3);
static_assert(SplitOffset(17).rows == 1 && SplitOffset(17).columns == -3);
static_assert(SplitOffset(-17).rows == -1 && SplitOffset(-17).columns == 3);
static_assert(SplitOffset(-1).rows == 0 && SplitOffset(-1).columns == -1);
static_assert(SplitOffset(43).rows == 2 && SplitOffset(43).columns == 3);

} // namespace dovik
