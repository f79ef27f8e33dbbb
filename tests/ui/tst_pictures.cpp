/*
 * Checks the pictures the game draws (tiles, portraits, monster frames, treasure and the window
 * icon) at device pixel ratio 1, ratio 2 and fractional ratios between them. Two shared Pictures
 * objects, built once in initTestCase at 1.0 and 2.0, serve most tests through At. The tile tests
 * that sweep fractional ratios build their own. Expected tile pixels come from the colour table
 * coded in ExpectedTilePixel rather than from the art, so any drift shows up as a failure at a
 * named pixel. Resource paths are checked on their own, because a missing file only shows as a
 * black picture.
 */
#include "ui/pictures.h"
#include "ui/svgart.h"

#include "game/tiles.h"

#include <QFile>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace dovik;

namespace {

const QRgb White = qRgb(0xFF, 0xFF, 0xFF);
const QRgb LightGrey = qRgb(0xC0, 0xC0, 0xC0);
const QRgb DarkGrey = qRgb(0x80, 0x80, 0x80);

// Tile 0, a raised button, and tile 1, a sunken square, from their colour
// table, at a square of w x h device pixels. The edges are single device pixels;
// where two meet, the right and bottom edge wins. The checkerboard is of single
// device pixels, white where x + y is even.
QRgb ExpectedTilePixel(int tile, int x, int y, int w = 15, int h = 15)
{
    // The right and bottom edges are tested first so they win the corners. For tile 1 at 15 x 15,
    // pixel 14,0 is White (right edge), 0,14 is White (bottom edge), 0,0 is DarkGrey, 2,2 is White
    // (sum 4), and 2,3 is LightGrey.
    const QRgb topLeft = tile == 0 ? White : DarkGrey;
    const QRgb bottomRight = tile == 0 ? DarkGrey : White;
    if (x == w - 1 || y == h - 1)
        return bottomRight;
    if (x == 0 || y == 0)
        return topLeft;
    if (tile == 0)
        return LightGrey;
    return (x + y) % 2 == 0 ? White : LightGrey;
}

// The one-pixel border of a w x h square, in the same frame ExpectedTilePixel uses.
bool IsEdge(int x, int y, int w = 15, int h = 15)
{
    return x == 0 || y == 0 || x == w - 1 || y == h - 1;
}

// The square sizes a board at this ratio uses: 15 x ratio rounded either way.
QList<QSize> SquareSizes(qreal ratio)
{
    // At 1.25, 15 x 1.25 = 18.75 gives low 18 and high 19, so the list is 18x18, 18x19, 19x18 and
    // 19x19. At 1.0 or 2.0 low equals high, and the contains check leaves a single size.
    const int low = int(std::floor(15 * ratio));
    const int high = int(std::ceil(15 * ratio));
    QList<QSize> sizes;
    for (int w : {low, high})
        for (int h : {low, high})
            if (!sizes.contains(QSize(w, h)))
                sizes.append(QSize(w, h));
    return sizes;
}

bool FullyOpaque(const QImage &image)
{
    // Converting first gives every input format a readable alpha; an image with no alpha channel
    // comes out with 255 everywhere.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                return false;
    return true;
}

bool AllBlack(const QImage &image)
{
    // Only the colour bits are compared, so a black pixel counts whatever its alpha.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if ((rgb.pixel(x, y) & 0xFFFFFF) != 0)
                return false;
    return true;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void resourcesAreBuiltIn_data();
    void resourcesAreBuiltIn();

    void pictureSizeAndOpacity_data();
    void pictureSizeAndOpacity();

    void plainTilesMatchTheirColourTable_data();
    void plainTilesMatchTheirColourTable();

    void symbolTilesKeepTile1AndTheirPalette_data();
    void symbolTilesKeepTile1AndTheirPalette();

    void symbolsScaleByWholePixelsAt2x();
    void gemSparklesAboveTheGem();

    void windowIconHasTransparentSurround_data();
    void windowIconHasTransparentSurround();
    void windowIconIsTheInstalledPng_data();
    void windowIconIsTheInstalledPng();

    void firstViewPortraitIsItsSvg();

private:
    // Any ratio other than 1 goes to the 2x set.
    const Pictures &At(int ratio) const { return ratio == 1 ? *one_ : *two_; }

    // Built once in initTestCase and shared by every test that uses At.
    std::unique_ptr<Pictures> one_;
    std::unique_ptr<Pictures> two_;
};

void TestPictures::initTestCase()
{
    one_ = std::make_unique<Pictures>(1.0);
    two_ = std::make_unique<Pictures>(2.0);
}

// The art comes from the static assets library; a missing file would only
// show as a black stand-in at run time.
void TestPictures::resourcesAreBuiltIn_data()
{
    QTest::addColumn<QString>("resource");
    for (int i = 0; i < TileCount; ++i)
        QTest::newRow(qPrintable(QStringLiteral("tile(%1)").arg(i)))
            << QStringLiteral(":/art/tiles/tile%1.svg").arg(i);
    // The portrait number is zero-padded to two digits in the path, so portrait 1 is pimo01.svg.
    for (const Portrait portrait : Portraits)
        QTest::newRow(qPrintable(QStringLiteral("portrait(%1)").arg(Number(portrait))))
            << QStringLiteral(":/art/pimo/pimo%1.svg").arg(Number(portrait), 2, 10, QLatin1Char('0'));
    for (const MonsterKind kind : MonsterKinds)
        for (int frame = 1; frame <= MonsterFrameCount; ++frame)
            QTest::newRow(qPrintable(QStringLiteral("monster%1(%2)").arg(Number(kind)).arg(frame)))
                << QStringLiteral(":/art/monsters/mons%1_%2.svg").arg(Number(kind)).arg(frame);
    QTest::newRow("treasure") << QStringLiteral(":/art/treasure.svg");
    for (int size : Pictures::IconSizes)
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
            << QStringLiteral(":/icons/argb/%1x%1.argb").arg(size);
    QTest::newRow("first view's portrait") << QStringLiteral(":/firstview/pimo01.argb");
}

void TestPictures::resourcesAreBuiltIn()
{
    QFETCH(QString, resource);
    QVERIFY2(QFile::exists(resource), qPrintable(resource));
}

void TestPictures::pictureSizeAndOpacity_data()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QSize>("logical");

    for (int ratio : {1, 2}) {
        const QString at = QStringLiteral(" at %1x").arg(ratio);
        for (int i = 0; i < TileCount; ++i)
            QTest::newRow(qPrintable(QStringLiteral("tile(%1)").arg(i) + at))
                << ratio << "tile" << i << 0 << QSize(15, 15);
        for (const Portrait portrait : Portraits)
            QTest::newRow(qPrintable(QStringLiteral("portrait(%1)").arg(Number(portrait)) + at))
                << ratio << "portrait" << Number(portrait) << 0 << QSize(130, 200);
        // Logical sizes indexed by Number(kind) - 1, so the kind numbered 1 takes the first entry.
        const QSize monsterSizes[] = {{93, 83}, {165, 190}, {165, 209}};
        for (const MonsterKind kind : MonsterKinds)
            for (int frame = 1; frame <= MonsterFrameCount; ++frame)
                QTest::newRow(qPrintable(QStringLiteral("monster%1(%2)").arg(Number(kind)).arg(frame) + at))
                    << ratio << "monster" << Number(kind) << frame << monsterSizes[Number(kind) - 1];
        // Treasure has no number or frame; the zeros only fill the columns.
        QTest::newRow(qPrintable("treasure" + at)) << ratio << "treasure" << 0 << 0 << QSize(100, 70);
    }
}

// Every picture has exactly its size in device pixels, covers itself with
// opaque paint, and is real art rather than the black stand-in for a missing file.
void TestPictures::pictureSizeAndOpacity()
{
    QFETCH(int, ratio);
    QFETCH(QString, kind);
    QFETCH(int, n);
    QFETCH(int, frame);
    QFETCH(QSize, logical);

    const Pictures &pictures = At(ratio);
    QImage image;
    // Tile gives a QImage directly; the other pictures are pixmaps and are converted so that one
    // set of checks covers them all.
    if (kind == "tile")
        image = pictures.Tile(n);
    else if (kind == "portrait")
        image = pictures.Portrait(static_cast<Portrait>(n)).toImage();
    else if (kind == "monster")
        image = pictures.MonsterFrame(MonsterNumbered(n), frame).toImage();
    else
        image = pictures.Treasure().toImage();

    // The device size is the logical size times the ratio: the 93 x 83 monster must be 186 x 166
    // at 2x.
    QCOMPARE(image.size(), logical * ratio);
    QCOMPARE(image.devicePixelRatio(), qreal(ratio));
    // MonsterSize reports the logical size, not the device size.
    if (kind == "monster")
        QCOMPARE(Pictures::MonsterSize(MonsterNumbered(n)), logical);
    // A tile has no alpha at all (a gap in its drawing is caught by the palette test below).
    if (kind == "tile")
        QCOMPARE(image.format(), QImage::Format_RGB32);
    else
        QVERIFY(FullyOpaque(image));
    QVERIFY(!AllBlack(image));
}

void TestPictures::plainTilesMatchTheirColourTable_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    for (int tile : {0, 1})
        for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
            for (QSize pixels : SquareSizes(ratio))
                QTest::newRow(qPrintable(QStringLiteral("%1, %2x, %3x%4")
                                             .arg(tile == 0 ? "raised" : "sunken")
                                             .arg(ratio).arg(pixels.width()).arg(pixels.height())))
                    << tile << ratio << pixels;
}

void TestPictures::plainTilesMatchTheirColourTable()
{
    QFETCH(int, tile);
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);

    // Built per row, because the rows sweep ratios the shared objects do not cover.
    const Pictures pictures(ratio);
    // Draws the tile at an explicit device size, which may differ from 15 x ratio by a pixel
    // either way.
    const QImage image = pictures.Tile(tile, pixels);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.size(), pixels);
    // The ratio is kept even when the pixel size is a rounded neighbour of 15 x ratio.
    QCOMPARE(image.devicePixelRatio(), ratio);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ExpectedTilePixel(tile, x, y, pixels.width(), pixels.height()))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is #%3")
                                     .arg(x).arg(y).arg(image.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
    // The square of the ratio, as the board's panels mostly are.
    if (pixels.width() == qRound(15 * ratio) && pixels.height() == pixels.width())
        QCOMPARE(pictures.Tile(tile), image);
}

void TestPictures::symbolTilesKeepTile1AndTheirPalette_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QRgb>("symbol");
    // Colours the drawing may add besides its symbol colour: its outline and shades.
    QTest::addColumn<QList<QRgb>>("extra");

    // The dark outline that every symbol may draw around its shape.
    const QRgb outline = qRgb(0x1B, 0x1B, 0x24);
    const struct {
        const char *name;
        int tile;
        QRgb symbol;
        QList<QRgb> extra;
    } rows[] = {
        {"dollar", 2, qRgb(0xFF, 0xFF, 0x00), {outline}},
        {"demon", 3, qRgb(0xFF, 0x00, 0x00), {outline, qRgb(0xFF, 0xFF, 0x00), White}},
        {"flask", 4, qRgb(0x00, 0xFF, 0xFF), {outline, White}},
        {"exclamation", 5, qRgb(0x00, 0xFF, 0x00), {outline}},
        {"gem", 6, qRgb(0xFF, 0x00, 0x80), {outline, White, qRgb(0xA0, 0x00, 0x50), qRgb(0x80, 0xFF, 0xFF)}},
    };
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0})
        for (QSize pixels : SquareSizes(ratio))
            for (const auto &row : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2x, %3x%4")
                                             .arg(row.name).arg(ratio)
                                             .arg(pixels.width()).arg(pixels.height())))
                    << row.tile << ratio << pixels << row.symbol << row.extra;
}

// A symbol tile is tile 1 with its symbol painted inside the sunken edge: the
// edge is untouched, and every other pixel is tile 1's or one of the symbol's
// colours (a gap in the drawing would come out black).
void TestPictures::symbolTilesKeepTile1AndTheirPalette()
{
    QFETCH(int, tile);
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    QFETCH(QRgb, symbol);
    QFETCH(QList<QRgb>, extra);

    // The Pictures object is a temporary; the returned image is kept after it is gone.
    const QImage image = Pictures(ratio).Tile(tile, pixels);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.size(), pixels);
    int symbolPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const QRgb plain = ExpectedTilePixel(1, x, y, pixels.width(), pixels.height());
            const QString where = QStringLiteral("pixel %1,%2 is #%3")
                                      .arg(x).arg(y).arg(pixel & 0xFFFFFF, 6, 16, QLatin1Char('0'));
            // Edge pixels must be exactly tile 1's, so the symbol never paints over the sunken
            // border.
            if (IsEdge(x, y, pixels.width(), pixels.height()))
                QVERIFY2(pixel == plain, qPrintable(where));
            else
                QVERIFY2(pixel == plain || pixel == symbol || extra.contains(pixel), qPrintable(where));
            // Counts the pixels drawn in the symbol's own colour; outline and shades do not count.
            symbolPixels += pixel == symbol;
        }
    // At least a recognisable shape's worth of logical pixels.
    QVERIFY2(symbolPixels >= 8 * ratio * ratio, qPrintable(QString::number(symbolPixels)));
}

// At 2x every symbol pixel of the art is a 2 x 2 block, away from the edges.
void TestPictures::symbolsScaleByWholePixelsAt2x()
{
    // Tile 2 is the yellow dollar, compared at 1x and 2x.
    const QImage one = At(1).Tile(2);
    const QImage two = At(2).Tile(2);
    // Rows and columns 2 to 12 keep the 1x pixel off the edge and its neighbour; their 2x blocks
    // span 4 to 25 inside the 30 x 30 tile.
    for (int y = 2; y < 13; ++y)
        for (int x = 2; x < 13; ++x) {
            const bool symbol = one.pixel(x, y) == qRgb(0xFF, 0xFF, 0x00);
            for (int dy : {0, 1})
                for (int dx : {0, 1})
                    QCOMPARE(two.pixel(2 * x + dx, 2 * y + dy) == qRgb(0xFF, 0xFF, 0x00), symbol);
        }
}

void TestPictures::gemSparklesAboveTheGem()
{
    const QImage image = At(1).Tile(6);
    // Start values lie outside the tile, so a missing sparkle shows as -1 and fails the check
    // below.
    int gemTop = 15;
    int sparkleBottom = -1;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            if (image.pixel(x, y) == qRgb(0xFF, 0x00, 0x80))
                gemTop = std::min(gemTop, y);
            if (image.pixel(x, y) == qRgb(0x80, 0xFF, 0xFF))
                sparkleBottom = std::max(sparkleBottom, y);
        }
    QVERIFY(sparkleBottom >= 0);
    QVERIFY2(sparkleBottom < gemTop, qPrintable(QStringLiteral("%1 %2").arg(sparkleBottom).arg(gemTop)));
}

void TestPictures::windowIconHasTransparentSurround_data()
{
    QTest::addColumn<int>("size");
    for (int size : Pictures::IconSizes)
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestPictures::windowIconHasTransparentSurround()
{
    QFETCH(int, size);
    const QIcon icon = Pictures::WindowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));

    // Drawing at ratio 1.0 makes the pixmap's pixel size equal to the requested size.
    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    const int last = size - 1;
    // All four corner pixels must be fully transparent.
    for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    // The cap itself is solid in the middle.
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

void TestPictures::windowIconIsTheInstalledPng_data()
{
    // Uses the same icon sizes as the transparency test.
    windowIconHasTransparentSurround_data();
}

// The window's unpacked pixels and the PNG the desktop shows for the program
// come from one rendering: the same in every pixel.
void TestPictures::windowIconIsTheInstalledPng()
{
    QFETCH(int, size);
    // DOVIK_ICON_DIR is a string literal joined with the path; the size fills both halves of the
    // NxN directory name.
    const QString file = QStringLiteral(DOVIK_ICON_DIR "/%1x%1/apps/org.dovik.Dovik.png").arg(size);
    QImage png(file);
    QVERIFY2(!png.isNull(), qPrintable(file));
    // Converted so both images are read as unpremultiplied ARGB32 and compared value for value.
    png = png.convertToFormat(QImage::Format_ARGB32);
    const QImage window = Pictures::IconPixels(size);
    QCOMPARE(window.size(), png.size());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            QVERIFY2(window.pixel(x, y) == png.pixel(x, y),
                     qPrintable(QStringLiteral("(%1, %2): %3 in the window, %4 in the PNG")
                                    .arg(x).arg(y).arg(window.pixel(x, y), 8, 16).arg(png.pixel(x, y), 8, 16)));
}

// Portrait 1 at 1x comes drawn at build time: the same pixels as its SVG drawn now.
void TestPictures::firstViewPortraitIsItsSvg()
{
    // Portrait::Standing is the one paired with pimo01.svg; it comes from the 1x set.
    const QImage shown = one_->Portrait(Portrait::Standing).toImage();
    // The SVG drawing is passed through a QPixmap as the shown portrait is, so the two formats
    // match before the pixel comparison.
    const QImage drawn = QPixmap::fromImage(RenderSvg(QStringLiteral(":/art/pimo/pimo01.svg"), QSize(130, 200), 1.0))
                             .toImage();
    QCOMPARE(shown.size(), QSize(130, 200));
    QCOMPARE(shown.format(), drawn.format());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QVERIFY2(shown.pixel(x, y) == drawn.pixel(x, y),
                     qPrintable(QStringLiteral("(%1, %2): %3 shown, %4 from the SVG")
                                    .arg(x).arg(y).arg(shown.pixel(x, y), 8, 16).arg(drawn.pixel(x, y), 8, 16)));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
