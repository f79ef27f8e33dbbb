#pragma once

#include "game/monsters.h"
#include "game/panelkinds.h"

#include <optional>

namespace dovik {

// The pictures a board panel shows: face down, or face up with what it held.
// Every monster shares one tile.
enum class Tile {
    FaceDown = 0,
    Empty = 1,
    Coin = 2,
    Monster = 3,
    Item = 4,
    Event = 5,
    Treasure = 6,
};

inline constexpr int TileCount = 7;

constexpr int Index(Tile tile)
{
    return static_cast<int>(tile);
}

// The tile a face-up panel of this kind shows: a kind from 0 to 6 shows the
// tile of its own number, every monster the monster tile; other kinds have none.
constexpr std::optional<Tile> TileFor(int panelKind)
{
    if (IsMonsterPanel(panelKind))
        return Tile::Monster;
    if (panelKind >= 0 && panelKind < TileCount)
        return static_cast<Tile>(panelKind);
    return std::nullopt;
}

static_assert(TileFor(PanelTreasure) == Tile::Treasure);
static_assert(TileFor(PanelMonster2) == Tile::Monster);
static_assert(!TileFor(7));

} // namespace dovik
