// The board: pixel copies into its persistent image, painting from that image,
// and mouse-downs reported in board pixels.
#include "ui/boardpicture.h"

#include "game/game.h"
#include "ui/pictures.h"

#include <QSignalSpy>
#include <QtTest>

using namespace dovik;

namespace {

// A tile whose every pixel differs, so a shifted or scaled copy shows.
QImage Pattern(int side, qreal ratio = 1.0)
{
    // Both this tile and the board use RGB32, so comparisons meet equal formats; red follows the
    // column and green the row while blue stays fixed, so a copy shifted by one pixel compares
    // unequal.
    QImage tile(side, side, QImage::Format_RGB32);
    // With the ratio set, a tile of qRound(15 x ratio) device pixels covers one 15-pixel logical
    // square, as the board's own image does at that ratio.
    tile.setDevicePixelRatio(ratio);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            tile.setPixel(x, y, qRgb(10 * x, 10 * y, 200));
    return tile;
}

} // namespace

// Each private slot is a test run by QTEST_MAIN; a slot with a _data twin runs once per row the
// twin adds and reads that row's columns through QFETCH.
class TestBoardPicture : public QObject {
    Q_OBJECT

private slots:
    void copiesTilePixelForPixel_data();
    void copiesTilePixelForPixel();
    void copyOutsideTheBoardChangesNothing();
    void paintsFromItsImage();
    void reportsMouseDown_data();
    void reportsMouseDown();
    void pressOnTheLastFractionalPixelStaysOnTheBoard();

    void panelsTileExactly_data();
    void panelsTileExactly();
    void pressTurnsThePanelDrawnUnderIt_data();
    void pressTurnsThePanelDrawnUnderIt();
    void newRatioDrawsEveryPanelAgain();

private:
    void AddRatios();
};

// Feeds the single ratio column shared by three data slots, 1.0 to 2.0 in steps of 0.25, rows
// named like 1.25x; at 1.25, 1.5 and 1.75 a 15-pixel square is not a whole number of device
// pixels.
void TestBoardPicture::AddRatios()
{
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
        QTest::newRow(qPrintable(QStringLiteral("%1x").arg(ratio))) << ratio;
}

void TestBoardPicture::copiesTilePixelForPixel_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("panel 0") << 1.0 << QPoint(0, 0);
    // Corners are logical pixels of a grid of 15-pixel squares, 20 across the 300-pixel width:
    // 285, 360 is column 19, row 24, and 15, 15 is column 1, row 1.
    QTest::newRow("panel 499") << 1.0 << QPoint(285, 360);
    QTest::newRow("panel 21 at 2x") << 2.0 << QPoint(15, 15);
}

void TestBoardPicture::copiesTilePixelForPixel()
{
    QFETCH(qreal, ratio);
    QFETCH(QPoint, corner);
    BoardPicture board(ratio);
    // At 2.0 the image is 600 by 750 device pixels.
    QCOMPARE(board.image().size(), QSize(300, 375) * ratio);

    const QImage tile = Pattern(qRound(15 * ratio), ratio);
    const QImage before = board.image().copy();
    board.CopyTile(tile, corner.x(), corner.y());

    // The corner is scaled into device pixels: at 2.0, 15, 15 becomes 30, 30, and the 30-pixel
    // tile fills 30 to 59 both ways.
    const QRect target(corner * ratio, tile.size());
    QCOMPARE(board.image().copy(target), tile);
    // Nothing outside the tile's square changed.
    QImage outside = board.image().copy();
    // Zeroing the tile's square in both copies leaves only the pixels outside it to compare.
    QImage expected = before;
    for (int y = target.top(); y <= target.bottom(); ++y)
        for (int x = target.left(); x <= target.right(); ++x) {
            outside.setPixel(x, y, 0);
            expected.setPixel(x, y, 0);
        }
    QCOMPARE(outside, expected);
}

void TestBoardPicture::copyOutsideTheBoardChangesNothing()
{
    BoardPicture board(1.0);
    const QImage before = board.image().copy();
    // Each square lies wholly off the board: left of column 0, at the 375 that ends the rows, at
    // the 300 that ends the columns.
    board.CopyTile(Pattern(15), -15, 0);
    board.CopyTile(Pattern(15), 0, 375);
    board.CopyTile(Pattern(15), 300, 0);
    QCOMPARE(board.image(), before);
    // A square half off the board keeps the half that lies on it.
    board.CopyTile(Pattern(15), -5, 0);
    // At -5 only tile columns 5 to 14 land, on board columns 0 to 9.
    QCOMPARE(board.image().copy(0, 0, 10, 15), Pattern(15).copy(5, 0, 10, 15));
}

void TestBoardPicture::paintsFromItsImage()
{
    BoardPicture board(1.0);
    board.CopyTile(Pattern(15), 150, 180);
    // grab() renders the widget as it would show; converting to RGB32 matches the image's format,
    // and equality also needs the grabbed size to match the image's.
    const QImage painted = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(painted, board.image());
}

void TestBoardPicture::reportsMouseDown_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("buttonCode");
    QTest::addColumn<int>("shiftCode");
    QTest::newRow("left at the origin") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(0, 0) << 1 << 0;
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << QPoint(15, 0) << 2 << 0;
    QTest::newRow("middle with shift")
        << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(0, 15) << 4 << 1;
    QTest::newRow("ctrl alt at the last pixel")
        << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
        << QPoint(299, 374) << 1 << 6;
}

void TestBoardPicture::reportsMouseDown()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, at);
    QFETCH(int, buttonCode);
    QFETCH(int, shiftCode);

    BoardPicture board(1.0);
    // The spy keeps each emission's arguments in order: button code and modifier code as qint16,
    // then x and y in board pixels as float.
    QSignalSpy spy(&board, &BoardPicture::mouseDown);
    QMouseEvent press(QEvent::MouseButtonPress, at, board.mapToGlobal(at), button, button, modifiers);
    // sendEvent hands the press straight to the widget, so the board need not be shown.
    QCoreApplication::sendEvent(&board, &press);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<qint16>(), buttonCode);
    QCOMPARE(spy.at(0).at(1).value<qint16>(), shiftCode);
    QCOMPARE(spy.at(0).at(2).toFloat(), float(at.x()));
    QCOMPARE(spy.at(0).at(3).toFloat(), float(at.y()));
}

void TestBoardPicture::pressOnTheLastFractionalPixelStaysOnTheBoard()
{
    BoardPicture board(1.0);
    QSignalSpy spy(&board, &BoardPicture::mouseDown);
    // Rounding would give 300 and 375, past the board's last pixel; the report must drop the
    // fraction and stay on 299, 374.
    const QPointF at(299.75, 374.5);
    QMouseEvent press(QEvent::MouseButtonPress, at, board.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&board, &press);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(2).toFloat(), 299.0f);
    QCOMPARE(spy.at(0).at(3).toFloat(), 374.0f);
}

void TestBoardPicture::panelsTileExactly_data()
{
    AddRatios();
}

// Every panel's square runs from round(c x 15 x ratio) to round((c + 1) x 15 x
// ratio), and the same for rows: the squares cover the image with no overlap and
// no gap, and each holds its whole tile with single device-pixel edges.
void TestBoardPicture::panelsTileExactly()
{
    QFETCH(qreal, ratio);
    const Pictures pictures(ratio);
    BoardPicture board(ratio);
    // pictures is declared before board, so it outlives the tile source that refers to it.
    board.setTileSource([&](int tile, QSize pixels) -> const QImage & { return pictures.Tile(tile, pixels); });
    // Face-down and empty panels alternate, so a square that spills over its
    // neighbour shows in the neighbour's edges.
    for (int panel = 0; panel < PanelCount; ++panel)
        board.DrawTile(panel, (panel % BoardColumns + panel / BoardColumns) % 2);
    // Sizes round: at 1.25 the image is 375 by qRound(468.75) = 469 device pixels.
    QCOMPARE(board.image().size(), QSize(qRound(300 * ratio), qRound(375 * ratio)));

    // One bit per device pixel records which squares have covered it.
    QImage covered(board.image().size(), QImage::Format_Mono);
    covered.fill(0);
    for (int panel = 0; panel < PanelCount; ++panel) {
        const int column = panel % BoardColumns;
        const int row = panel / BoardColumns;
        const QRect square = board.DeviceSquare(column * 15, row * 15);
        // At 1.25 column 0 spans 0 to 18, column 1 runs from qRound(18.75) = 19 to qRound(37.5) -
        // 1 = 37, and column 2 starts at qRound(56.25) = 56, so squares are 19 or 18 pixels wide.
        QCOMPARE(square.left(), qRound(column * 15 * ratio));
        QCOMPARE(square.right() + 1, qRound((column + 1) * 15 * ratio));
        QCOMPARE(square.top(), qRound(row * 15 * ratio));
        QCOMPARE(square.bottom() + 1, qRound((row + 1) * 15 * ratio));
        for (int y = square.top(); y <= square.bottom(); ++y)
            for (int x = square.left(); x <= square.right(); ++x) {
                // A bit already set means two squares share this pixel.
                QVERIFY2(covered.pixelIndex(x, y) == 0, qPrintable(QStringLiteral("panel %1 overlaps at %2,%3").arg(panel).arg(x).arg(y)));
                covered.setPixel(x, y, 1);
            }
        const int tile = (column + row) % 2;
        // Each square must hold the tile made for its own device size, so an 18-wide and a 19-wide
        // square get different tile images.
        QCOMPARE(board.image().copy(square), pictures.Tile(tile, square.size()));
    }
    QImage full(covered.size(), QImage::Format_Mono);
    full.fill(1);
    // Every bit set means no pixel lies outside all squares.
    QCOMPARE(covered, full);

    // Tile 0 at panel 0: one device pixel of white edge, then the grey face;
    // one device pixel of dark grey edge at the far side.
    const QRect zero = board.DeviceSquare(0, 0);
    const QImage &image = board.image();
    // At 1.0 the square is 15 high and middle is 7.
    const int middle = zero.height() / 2;
    QCOMPARE(image.pixel(0, middle), qRgb(0xFF, 0xFF, 0xFF));
    QCOMPARE(image.pixel(1, middle), qRgb(0xC0, 0xC0, 0xC0));
    QCOMPARE(image.pixel(middle, 0), qRgb(0xFF, 0xFF, 0xFF));
    QCOMPARE(image.pixel(middle, 1), qRgb(0xC0, 0xC0, 0xC0));
    QCOMPARE(image.pixel(zero.right(), middle), qRgb(0x80, 0x80, 0x80));
    QCOMPARE(image.pixel(zero.right() - 1, middle), qRgb(0xC0, 0xC0, 0xC0));
    QCOMPARE(image.pixel(middle, zero.bottom()), qRgb(0x80, 0x80, 0x80));
    QCOMPARE(image.pixel(middle, zero.bottom() - 1), qRgb(0xC0, 0xC0, 0xC0));
}

void TestBoardPicture::pressTurnsThePanelDrawnUnderIt_data()
{
    AddRatios();
}

// A press anywhere in a panel's drawn square, its first and last device pixel
// included, reaches the turn as a point of that panel.
void TestBoardPicture::pressTurnsThePanelDrawnUnderIt()
{
    QFETCH(qreal, ratio);
    BoardPicture board(ratio);
    QSignalSpy spy(&board, &BoardPicture::mouseDown);
    for (int panel = 0; panel < PanelCount; ++panel) {
        const QRect square = board.DeviceSquare(panel % BoardColumns * 15, panel / BoardColumns * 15);
        for (QPoint device : {square.center(), square.topLeft(), square.bottomRight()}) {
            // Adding 0.5 aims at the centre of the device pixel before dividing into logical
            // units; at 1.25 panel 1's last device pixel 37 becomes 37.5 / 1.25 = 30.0, where
            // column 2 begins on the logical grid, yet the report must still resolve to panel 1.
            const QPointF at = (QPointF(device) + QPointF(0.5, 0.5)) / ratio;
            QMouseEvent press(QEvent::MouseButtonPress, at, board.mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&board, &press);
            // takeFirst removes the one emission this press made, so the next press is read on its
            // own.
            const QList<QVariant> args = spy.takeFirst();
            QVERIFY2(Game::PanelIndexAt(args.at(2).toFloat(), args.at(3).toFloat()) == panel,
                     qPrintable(QStringLiteral("panel %1 at device %2,%3").arg(panel).arg(device.x()).arg(device.y())));
        }
    }
}

// Moving to a screen of another ratio draws each panel again with the tile it showed.
void TestBoardPicture::newRatioDrawsEveryPanelAgain()
{
    Pictures one(1.0);
    Pictures other(1.5);
    // The source reads through this pointer at each call, so switching it below changes which set
    // later draws use.
    const Pictures *pictures = &one;
    BoardPicture board(1.0);
    board.setTileSource([&](int tile, QSize pixels) -> const QImage & { return pictures->Tile(tile, pixels); });
    for (int panel = 0; panel < PanelCount; ++panel)
        board.DrawTile(panel, 0);
    board.DrawTile(21, 2);

    // The pointer changes before SetRatio, since the redrawn squares are expected to hold tiles of
    // the 1.5 set.
    pictures = &other;
    board.SetRatio(1.5);
    // 300 x 1.5 = 450 and qRound(562.5) = 563.
    QCOMPARE(board.image().size(), QSize(450, 563));
    QCOMPARE(board.image().devicePixelRatio(), 1.5);
    const QRect square = board.DeviceSquare(15, 15);
    QCOMPARE(board.image().copy(square), other.Tile(2, square.size()));
    const QRect last = board.DeviceSquare(285, 360);
    QCOMPARE(board.image().copy(last), other.Tile(0, last.size()));
}

QTEST_MAIN(TestBoardPicture)
#include "tst_boardpicture.moc"
