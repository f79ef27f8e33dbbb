#pragma once

#include "game/monsters.h"
#include "game/portrait.h"
#include "game/tiles.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <map>
#include <tuple>
#include <utility>

namespace dovik {

// Every picture of the game, rendered from the built-in SVGs at its logical
// size times the screen's device pixel ratio, so it stays crisp at any ratio.
// Each is rendered the first time it is asked for: the first view asks for
// tile 0 and portrait 1 only, so start-up does not wait for art that may not
// be seen for minutes, and a picture asked for early is there all the same.
// Portrait 1 at 1x comes drawn already, built in at build time.
class Pictures {
public:
    explicit Pictures(qreal devicePixelRatio);

    qreal ratio() const { return ratio_; }

    // A tile (game/tiles.h) by its index, 15 x 15 at the ratio: an image, since
    // tiles are copied pixel for pixel into the board.
    const QImage &Tile(int index) const;
    // The tile drawn for a board square of the given device pixels. At a
    // fractional ratio the squares of one board differ by a pixel; every size keeps
    // single device-pixel edges and an even checkerboard.
    const QImage &Tile(int index, QSize pixels) const;
    // 130 x 200.
    const QPixmap &Portrait(dovik::Portrait portrait) const;
    // Frames 1 to MonsterFrameCount: 93 x 83, 165 x 190 and 165 x 209 from the
    // slime to the dragon.
    const QPixmap &MonsterFrame(MonsterKind kind, int frame) const;
    // 100 x 70.
    const QPixmap &Treasure() const;

    // The window icon, ピモ's cap, rendered from its SVG at build time: the
    // pixels of the PNGs the install puts in the hicolor theme.
    static constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
    static QIcon WindowIcon();
    // One size of it, 32-bit ARGB over the built-in data; null if missing.
    static QImage IconPixels(int size);

    static QSize MonsterSize(MonsterKind kind);

private:
    // The 15 x 15 pixel art every size of tile index is drawn from.
    const QImage &PlainTile(int index) const;

    qreal ratio_;
    // All filled on first use.
    mutable QImage plainTiles_[TileCount];
    mutable std::map<std::tuple<int, int, int>, QImage> tiles_;
    mutable std::map<int, QPixmap> portraits_;
    mutable std::map<std::pair<int, int>, QPixmap> monsters_;
    mutable QPixmap treasure_;
};

} // namespace dovik
