#include "ui/pictures.h"

#include "game/tiles.h"
#include "ui/boardgeometry.h"
#include "ui/svgart.h"

#include <QDebug>
#include <QResource>

#include <algorithm>
#include <array>

namespace dovik {

namespace {

// A tile covers one panel.
const QSize TileSize(PanelSize, PanelSize);
const QSize PortraitSize(130, 200);
const QSize TreasureSize(100, 70);

// By the tile's index.
const std::array<const char *, TileCount> TileFiles = {
    ":/art/tiles/tile0.svg", // face down
    ":/art/tiles/tile1.svg", // PanelEmpty
    ":/art/tiles/tile2.svg", // PanelCoin
    ":/art/tiles/tile3.svg", // the three monsters
    ":/art/tiles/tile4.svg", // PanelItem
    ":/art/tiles/tile5.svg", // PanelEvent
    ":/art/tiles/tile6.svg", // PanelTreasure
};

// By the portrait's number; there is no portrait 2.
const std::map<int, const char *> PortraitFiles = {
    {1, ":/art/pimo/pimo01.svg"},  {3, ":/art/pimo/pimo03.svg"},
    {4, ":/art/pimo/pimo04.svg"},  {5, ":/art/pimo/pimo05.svg"},
    {6, ":/art/pimo/pimo06.svg"},  {7, ":/art/pimo/pimo07.svg"},
    {8, ":/art/pimo/pimo08.svg"},  {9, ":/art/pimo/pimo09.svg"},
    {10, ":/art/pimo/pimo10.svg"}, {11, ":/art/pimo/pimo11.svg"},
    {12, ":/art/pimo/pimo12.svg"},
};

// Portrait 1 at 1x as the build drew it; null if it is not built in whole.
QImage FirstViewPixels(QSize size)
{
    // Built in uncompressed, so the image reads the program's own memory.
    const QResource raw(QStringLiteral(":/firstview/pimo01.argb"));
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression
        || raw.size() != qint64(size.width()) * size.height() * 4)
        return QImage();
    return QImage(raw.data(), size.width(), size.height(), size.width() * 4, QImage::Format_ARGB32_Premultiplied);
}

QString MonsterFile(MonsterKind kind, int frame)
{
    return QStringLiteral(":/art/monsters/mons%1_%2.svg").arg(Number(kind)).arg(frame);
}

} // namespace

Pictures::Pictures(qreal devicePixelRatio)
    : ratio_(devicePixelRatio)
{
}

const QImage &Pictures::PlainTile(int index) const
{
    QImage &art = plainTiles_[index];
    if (art.isNull())
        art = RenderSvg(TileFiles[index], TileSize, 1.0).convertToFormat(QImage::Format_RGB32);
    return art;
}

const QImage &Pictures::Tile(int index) const
{
    const int side = qRound(TileSize.width() * ratio_);
    return Tile(index, QSize(side, side));
}

namespace {

// Where device pixel d of a square n pixels wide falls in the 15 pixels of the art:
// the outermost device pixels are the edges, the rest maps by its centre onto
// the art's inside, 1 to 13.
int ArtPixel(int d, int n)
{
    if (d == 0)
        return 0;
    if (d == n - 1)
        return 14;
    return std::clamp(int((d + 0.5) * 15 / n), 1, 13);
}

} // namespace

const QImage &Pictures::Tile(int index, QSize pixels) const
{
    Q_ASSERT(index >= 0 && index < TileCount);
    const auto key = std::make_tuple(index, pixels.width(), pixels.height());
    if (const auto found = tiles_.find(key); found != tiles_.end())
        return found->second;

    // Tiles 1 to 6 are tile 1's sunken square with a symbol on it: whatever the
    // art leaves of tile 1 becomes a checkerboard of single device pixels.
    const QImage &art = PlainTile(index);
    const QImage *sunken = index != 0 ? &PlainTile(1) : nullptr;
    QImage tile(pixels, QImage::Format_RGB32);
    tile.setDevicePixelRatio(ratio_);
    for (int y = 0; y < pixels.height(); ++y) {
        const int artY = ArtPixel(y, pixels.height());
        for (int x = 0; x < pixels.width(); ++x) {
            const int artX = ArtPixel(x, pixels.width());
            const QRgb pixel = art.pixel(artX, artY);
            const bool inside = x > 0 && y > 0 && x < pixels.width() - 1 && y < pixels.height() - 1;
            if (sunken && inside && pixel == sunken->pixel(artX, artY))
                tile.setPixel(x, y, (x + y) % 2 == 0 ? qRgb(0xFF, 0xFF, 0xFF) : qRgb(0xC0, 0xC0, 0xC0));
            else
                tile.setPixel(x, y, pixel);
        }
    }
    return tiles_.emplace(key, std::move(tile)).first->second;
}

const QPixmap &Pictures::Portrait(dovik::Portrait portrait) const
{
    const int n = Number(portrait);
    Q_ASSERT(PortraitFiles.count(n));
    QPixmap &picture = portraits_[n];
    if (picture.isNull()) {
        QImage drawn = n == Number(Portrait::Standing) && ratio_ == 1.0 ? FirstViewPixels(PortraitSize)
                                                                         : QImage();
        if (drawn.isNull())
            drawn = RenderSvg(PortraitFiles.at(n), PortraitSize, ratio_);
        picture = QPixmap::fromImage(drawn);
    }
    return picture;
}

const QPixmap &Pictures::MonsterFrame(MonsterKind kind, int frame) const
{
    Q_ASSERT(frame >= 1 && frame <= MonsterFrameCount);
    QPixmap &picture = monsters_[{Number(kind), frame}];
    if (picture.isNull())
        picture = QPixmap::fromImage(RenderSvg(MonsterFile(kind, frame), MonsterSize(kind), ratio_));
    return picture;
}

const QPixmap &Pictures::Treasure() const
{
    if (treasure_.isNull())
        treasure_ = QPixmap::fromImage(RenderSvg(":/art/treasure.svg", TreasureSize, ratio_));
    return treasure_;
}

QIcon Pictures::WindowIcon()
{
    QIcon icon;
    for (int size : IconSizes) {
        const QImage pixels = IconPixels(size);
        if (!pixels.isNull())
            icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

QImage Pictures::IconPixels(int size)
{
    // Built in uncompressed, so the image reads the program's own memory.
    const QResource raw(QStringLiteral(":/icons/argb/%1x%1.argb").arg(size));
    const qint64 bytes = qint64(size) * size * 4;
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression || raw.size() != bytes) {
        qWarning("Pictures: no icon of %d pixels", size);
        return QImage();
    }
    return QImage(raw.data(), size, size, size * 4, QImage::Format_ARGB32);
}

QSize Pictures::MonsterSize(MonsterKind kind)
{
    switch (kind) {
    case MonsterKind::Slime:
        return {93, 83};
    case MonsterKind::Beast:
        return {165, 190};
    case MonsterKind::Dragon:
        break;
    }
    return {165, 209};
}

} // namespace dovik
