// The board: pixel copies into its persistent image, painting from that image,
// and the panel a press or a key chooses.
#include "ui/boardview.h"

#include "game/game.h"
#include "records/recordstore.h"
#include "tests/common/recordingwindow.h"
#include "tests/common/seededrandom.h"
#include "ui/accessibility.h"
#include "ui/pictures.h"

#include <QAccessible>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

using namespace dovik;

namespace {

// A tile whose every pixel differs, so a shifted or scaled copy shows.
QImage Pattern(int side, qreal ratio = 1.0)
{
    // RGB32 like the board's image, with red following the column and green the row, so a copy off
    // by one pixel compares unequal.
    QImage tile(side, side, QImage::Format_RGB32);
    // At this ratio a tile of qRound(15 x ratio) device pixels covers one 15-pixel logical square.
    tile.setDevicePixelRatio(ratio);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            tile.setPixel(x, y, qRgb(10 * x, 10 * y, 200));
    return tile;
}

} // namespace

// Each private slot is a test; slots with a _data twin run once per row that the twin adds, read
// back through QFETCH.
class TestBoardView : public QObject {
    Q_OBJECT

private slots:
    void copiesTilePixelForPixel_data();
    void copiesTilePixelForPixel();
    void copyOutsideTheBoardChangesNothing();
    void paintsFromItsImage();
    void panelUnderAPoint_data();
    void panelUnderAPoint();
    void anyButtonChoosesThePanelUnderIt_data();
    void anyButtonChoosesThePanelUnderIt();
    void pressOnTheLastFractionalPixelStaysOnTheBoard();
    void pressOffTheImageChoosesNothing();

    void panelsTileExactly_data();
    void panelsTileExactly();
    void pressTurnsThePanelDrawnUnderIt_data();
    void pressTurnsThePanelDrawnUnderIt();
    void newRatioDrawsEveryPanelAgain();
    void accessibleCellAtAPointIsThePanelUnderIt_data();
    void accessibleCellAtAPointIsThePanelUnderIt();

    void keysMoveTheCursor_data();
    void keysMoveTheCursor();
    void cursorShowsOnKeysAndHidesForTheMouse();
    void cursorIsPaintedOverTheImageNotIntoIt_data();
    void cursorIsPaintedOverTheImageNotIntoIt();
    void spaceAndEnterChooseTheCursorPanel_data();
    void spaceAndEnterChooseTheCursorPanel();
    void keyboardTurnsMakeTheSameCallsAsClicks();

private:
    void AddRatios();
};

// Shared by four data slots: ratios 1.0 to 2.0 in steps of 0.25, where the three between 1 and 2
// make a 15-pixel square a fractional number of device pixels.
void TestBoardView::AddRatios()
{
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
        QTest::newRow(qPrintable(QStringLiteral("%1x").arg(ratio))) << ratio;
}

void TestBoardView::copiesTilePixelForPixel_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("panel 0") << 1.0 << QPoint(0, 0);
    // 285, 360 is column 19, row 24 of the 20-column grid of 15-pixel squares, the last panel; 15,
    // 15 is panel 21.
    QTest::newRow("panel 499") << 1.0 << QPoint(285, 360);
    QTest::newRow("panel 21 at 2x") << 2.0 << QPoint(15, 15);
}

void TestBoardView::copiesTilePixelForPixel()
{
    QFETCH(qreal, ratio);
    QFETCH(QPoint, corner);
    BoardView board(ratio);
    QCOMPARE(board.image().size(), QSize(300, 375) * ratio);

    const QImage tile = Pattern(qRound(15 * ratio), ratio);
    const QImage before = board.image().copy();
    board.CopyTile(tile, corner.x(), corner.y());

    // At 2.0 the corner 15, 15 becomes device 30, 30 and the 30-pixel tile fills 30 to 59 both
    // ways.
    const QRect target(corner * ratio, tile.size());
    QCOMPARE(board.image().copy(target), tile);
    // Nothing outside the tile's square changed.
    QImage outside = board.image().copy();
    // Zeroing the tile's square in both copies leaves only the outside pixels to compare.
    QImage expected = before;
    for (int y = target.top(); y <= target.bottom(); ++y)
        for (int x = target.left(); x <= target.right(); ++x) {
            outside.setPixel(x, y, 0);
            expected.setPixel(x, y, 0);
        }
    QCOMPARE(outside, expected);
}

void TestBoardView::copyOutsideTheBoardChangesNothing()
{
    BoardView board(1.0);
    const QImage before = board.image().copy();
    // Three squares wholly off the board: left of 0, at the 375 where rows end, at the 300 where
    // columns end.
    board.CopyTile(Pattern(15), -15, 0);
    board.CopyTile(Pattern(15), 0, 375);
    board.CopyTile(Pattern(15), 300, 0);
    QCOMPARE(board.image(), before);
    // A square half off the board keeps the half that lies on it.
    board.CopyTile(Pattern(15), -5, 0);
    // At -5 tile columns 5 to 14 land on board columns 0 to 9.
    QCOMPARE(board.image().copy(0, 0, 10, 15), Pattern(15).copy(5, 0, 10, 15));
}

void TestBoardView::paintsFromItsImage()
{
    BoardView board(1.0);
    board.CopyTile(Pattern(15), 150, 180);
    // Converting the grab to RGB32 matches formats; equality also requires the grabbed size to
    // equal the image's.
    const QImage painted = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(painted, board.image());
}

void TestBoardView::panelUnderAPoint_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("panel");

    // Panel is row x 20 + column over 15-pixel squares: 15, 0 is column 1 and 0, 15 is row 1,
    // panel 20.
    QTest::newRow("0, 0") << 0.0f << 0.0f << 0;
    QTest::newRow("15, 0") << 15.0f << 0.0f << 1;
    QTest::newRow("0, 15") << 0.0f << 15.0f << 20;
    QTest::newRow("299, 374") << 299.0f << 374.0f << 499;
    // A point inside a panel's last pixel is on that panel, whichever way its
    // coordinate would round.
    QTest::newRow("14.4 in pixel 14") << 14.4f << 0.0f << 0;
    // 14.5 would round to 15, the first pixel of panel 1; the panel must follow the pixel the
    // point lies in.
    QTest::newRow("14.5 in pixel 14") << 14.5f << 0.0f << 0;
    QTest::newRow("14.6 in pixel 14") << 14.6f << 0.0f << 0;
    QTest::newRow("15.5 in pixel 15") << 15.5f << 0.0f << 1;
    QTest::newRow("29.5 in pixel 29") << 29.5f << 0.0f << 1;
    QTest::newRow("28.5 in pixel 28") << 28.5f << 0.0f << 1;
    QTest::newRow("y 29.5 in pixel 29") << 0.0f << 29.5f << 20;
    QTest::newRow("y 44.5 in pixel 44") << 0.0f << 44.5f << 40;
    // In the board's last pixel, short of its far edge: on the last column and row.
    QTest::newRow("299.5, 374.5") << 299.5f << 374.5f << 499;
    // 299.6 lies in pixel 299, column 19 of row 0; 374.6 lies in pixel 374, row 24, so panel 480.
    QTest::newRow("299.6, 0") << 299.6f << 0.0f << 19;
    QTest::newRow("0, 374.6") << 0.0f << 374.6f << 480;
}

void TestBoardView::panelUnderAPoint()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(int, panel);

    BoardView board(1.0);
    // At ratio 1 logical and device pixels coincide, so these points read straight off the grid.
    QCOMPARE(board.PanelUnder(QPointF(x, y)), panel);
}

void TestBoardView::anyButtonChoosesThePanelUnderIt_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("panel");
    using M = Qt::KeyboardModifiers;
    QTest::newRow("left at the origin") << Qt::LeftButton << M() << QPoint(0, 0) << 0;
    QTest::newRow("right") << Qt::RightButton << M() << QPoint(15, 0) << 1;
    QTest::newRow("middle with shift") << Qt::MiddleButton << M(Qt::ShiftModifier) << QPoint(0, 15) << 20;
    QTest::newRow("ctrl alt at the last pixel")
        << Qt::LeftButton << M(Qt::ControlModifier | Qt::AltModifier) << QPoint(299, 374) << 499;
    // 157, 157 is column 10, row 10, panel 210; the three rows at this point show that button and
    // modifiers never change the panel.
    QTest::newRow("left at 157, 157") << Qt::LeftButton << M() << QPoint(157, 157) << 210;
    QTest::newRow("right with shift at 157, 157")
        << Qt::RightButton << M(Qt::ShiftModifier) << QPoint(157, 157) << 210;
    QTest::newRow("middle with every modifier at 157, 157")
        << Qt::MiddleButton << M(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << QPoint(157, 157)
        << 210;
}

void TestBoardView::anyButtonChoosesThePanelUnderIt()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, at);
    QFETCH(int, panel);

    BoardView board(1.0);
    QSignalSpy spy(&board, &BoardView::panelChosen);
    // sendEvent delivers the press directly, so the board need not be shown.
    QMouseEvent press(QEvent::MouseButtonPress, at, board.mapToGlobal(at), button, button, modifiers);
    QCoreApplication::sendEvent(&board, &press);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), panel);
}

void TestBoardView::pressOnTheLastFractionalPixelStaysOnTheBoard()
{
    BoardView board(1.0);
    QSignalSpy spy(&board, &BoardView::panelChosen);
    // Rounding would give 300 and 375, just off the board; the press must still choose panel 499.
    const QPointF at(299.75, 374.5);
    QMouseEvent press(QEvent::MouseButtonPress, at, board.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&board, &press);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 499);
}

// Off the image nothing is chosen, the strip that the widget adds at 1.25 to
// show the image's last fraction of a pixel included.
void TestBoardView::pressOffTheImageChoosesNothing()
{
    // At 1.25 the image is 469 device pixels tall, 375.2 logical, and a widget taller than 375
    // shows that fraction in an extra strip.
    for (qreal ratio : {1.0, 1.25}) {
        BoardView board(ratio);
        QSignalSpy spy(&board, &BoardView::panelChosen);
        // 300 is one past the last column at both ratios, the widget's own height is one past its
        // last row, and -0.25 lies just before the origin.
        QList<QPointF> points = {QPointF(300, 0), QPointF(0, board.height()), QPointF(-0.25, 7), QPointF(7, -0.25)};
        if (board.height() > 375)
            points.append(QPointF(7, board.height() - 0.25));
        for (const QPointF &at : points) {
            // PanelUnder reports -1 for every such point, and the press must then emit nothing.
            QCOMPARE(board.PanelUnder(at), -1);
            QMouseEvent press(QEvent::MouseButtonPress, at, board.mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&board, &press);
            QVERIFY2(spy.isEmpty(), qPrintable(QStringLiteral("at %1,%2 at %3x a press chose panel %4")
                                                   .arg(at.x()).arg(at.y()).arg(ratio)
                                                   .arg(spy.value(0).value(0).toInt())));
        }
    }
}

void TestBoardView::panelsTileExactly_data()
{
    AddRatios();
}

// Every panel's square runs from round(c x 15 x ratio) to round((c + 1) x 15 x
// ratio), and the same for rows: the squares cover the image with no overlap and
// no gap, and each holds its whole tile with single device-pixel edges.
void TestBoardView::panelsTileExactly()
{
    QFETCH(qreal, ratio);
    const Pictures pictures(ratio);
    BoardView board(ratio);
    // pictures is declared before board, so the tile source's reference to it stays valid for the
    // board's life.
    board.setTileSource([&](int tile, QSize pixels) -> const QImage & { return pictures.Tile(tile, pixels); });
    // Face-down and empty panels alternate, so a square that spills over its
    // neighbour shows in the neighbour's edges.
    for (int panel = 0; panel < PanelCount; ++panel)
        board.DrawTile(panel, (panel % BoardColumns + panel / BoardColumns) % 2);
    // At 1.25 the image is 375 by qRound(468.75) = 469 device pixels.
    QCOMPARE(board.image().size(), QSize(qRound(300 * ratio), qRound(375 * ratio)));

    // One bit per device pixel marks coverage by a square.
    QImage covered(board.image().size(), QImage::Format_Mono);
    covered.fill(0);
    for (int panel = 0; panel < PanelCount; ++panel) {
        const int column = panel % BoardColumns;
        const int row = panel / BoardColumns;
        const QRect square = board.DeviceSquare(column * 15, row * 15);
        // At 1.25 column 1 runs from qRound(18.75) = 19 to qRound(37.5) - 1 = 37 and column 2
        // starts at qRound(56.25) = 56, so squares are 19 or 18 pixels wide.
        QCOMPARE(square.left(), qRound(column * 15 * ratio));
        QCOMPARE(square.right() + 1, qRound((column + 1) * 15 * ratio));
        QCOMPARE(square.top(), qRound(row * 15 * ratio));
        QCOMPARE(square.bottom() + 1, qRound((row + 1) * 15 * ratio));
        for (int y = square.top(); y <= square.bottom(); ++y)
            for (int x = square.left(); x <= square.right(); ++x) {
                // A bit already set means two squares share the pixel.
                QVERIFY2(covered.pixelIndex(x, y) == 0, qPrintable(QStringLiteral("panel %1 overlaps at %2,%3").arg(panel).arg(x).arg(y)));
                covered.setPixel(x, y, 1);
            }
        const int tile = (column + row) % 2;
        // Each square holds the tile made for its own device size.
        QCOMPARE(board.image().copy(square), pictures.Tile(tile, square.size()));
    }
    QImage full(covered.size(), QImage::Format_Mono);
    full.fill(1);
    // All bits set means every device pixel belongs to a square.
    QCOMPARE(covered, full);

    // Tile 0 at panel 0: one device pixel of white edge, then the grey face;
    // one device pixel of dark grey edge at the far side.
    const QRect zero = board.DeviceSquare(0, 0);
    const QImage &image = board.image();
    // At 1.0 the square is 15 high, so middle is 7.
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

void TestBoardView::pressTurnsThePanelDrawnUnderIt_data()
{
    AddRatios();
}

// A press anywhere in a panel's drawn square, its first and last device pixel
// included, chooses that panel.
void TestBoardView::pressTurnsThePanelDrawnUnderIt()
{
    QFETCH(qreal, ratio);
    BoardView board(ratio);
    QSignalSpy spy(&board, &BoardView::panelChosen);
    for (int panel = 0; panel < PanelCount; ++panel) {
        const QRect square = board.DeviceSquare(panel % BoardColumns * 15, panel / BoardColumns * 15);
        for (QPoint device : {square.center(), square.topLeft(), square.bottomRight()}) {
            // The 0.5 aims at the device pixel's centre; at 1.25 panel 1's last device pixel gives
            // 37.5 / 1.25 = 30.0, where the logical grid's column 2 begins, yet panel 1 must be
            // chosen.
            const QPointF at = (QPointF(device) + QPointF(0.5, 0.5)) / ratio;
            QMouseEvent press(QEvent::MouseButtonPress, at, board.mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&board, &press);
            // takeFirst consumes this press's one emission so each press is checked alone.
            const QList<QVariant> args = spy.takeFirst();
            QVERIFY2(args.at(0).toInt() == panel,
                     qPrintable(QStringLiteral("panel %1 at device %2,%3").arg(panel).arg(device.x()).arg(device.y())));
        }
    }
}

// Moving to a screen of another ratio draws each panel again with the tile it showed.
void TestBoardView::newRatioDrawsEveryPanelAgain()
{
    Pictures one(1.0);
    Pictures other(1.5);
    // The tile source reads this pointer at each call, so later draws use whichever set it points
    // at.
    const Pictures *pictures = &one;
    BoardView board(1.0);
    board.setTileSource([&](int tile, QSize pixels) -> const QImage & { return pictures->Tile(tile, pixels); });
    for (int panel = 0; panel < PanelCount; ++panel)
        board.DrawTile(panel, 0);
    board.DrawTile(21, 2);

    // Switched before SetRatio, since the redrawn squares are expected to hold tiles of the 1.5
    // set.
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

void TestBoardView::accessibleCellAtAPointIsThePanelUnderIt_data()
{
    AddRatios();
}

// A screen reader's hit test finds the cell that a press at the same point
// turns, also where at a fractional ratio the squares leave the logical grid,
// and nothing where a press turns nothing.
void TestBoardView::accessibleCellAtAPointIsThePanelUnderIt()
{
    QFETCH(qreal, ratio);
    // Runs before the query below, which must find a table interface for the board.
    InstallAccessibleInterfaces();
    BoardView board(ratio);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&board);
    QVERIFY(table && table->tableInterface());
    QSignalSpy spy(&board, &BoardView::panelChosen);
    QList<QPoint> points;
    // Row 7 across and column 7 down, each from one pixel before the widget to one pixel past it,
    // so both off-board sides are probed.
    for (int x = -1; x <= board.width(); ++x)
        points.append(QPoint(x, 7));
    for (int y = -1; y <= board.height(); ++y)
        points.append(QPoint(7, y));
    QSet<int> chosen;
    for (const QPoint &at : points) {
        QMouseEvent press(QEvent::MouseButtonPress, at, board.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&board, &press);
        // -1 stands for a press that chose nothing, the same value used for no cell below.
        const int pressed = spy.isEmpty() ? -1 : spy.takeFirst().at(0).toInt();
        const QPoint global = board.mapToGlobal(at);
        // childAt takes screen coordinates, hence the second mapping to global.
        const QAccessibleInterface *cell = table->childAt(global.x(), global.y());
        // The cell's child index is compared as a panel number, so cells must be ordered as panels
        // are.
        const int found = cell ? table->indexOfChild(cell) : -1;
        QVERIFY2(found == pressed, qPrintable(QStringLiteral("at %1,%2 the cell is %3, a press turns %4")
                                                  .arg(at.x()).arg(at.y()).arg(found).arg(pressed)));
        // Only chosen panels are counted; the scan crosses row 0 and column 0, which share panel
        // 0.
        if (pressed >= 0)
            chosen.insert(pressed);
    }
    // Every panel of row 0 and of column 0 was met on the way.
    QCOMPARE(chosen.size(), BoardColumns + BoardRows - 1);
}

void TestBoardView::keysMoveTheCursor_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("panel");
    using K = QList<int>;
    // The cursor starts on panel 0; moves stop at the edges and never wrap to the next row or
    // column.
    QTest::newRow("none") << K{} << 0;
    QTest::newRow("right") << K{Qt::Key_Right} << 1;
    QTest::newRow("down") << K{Qt::Key_Down} << 20;
    QTest::newRow("left edge stops") << K{Qt::Key_Left} << 0;
    QTest::newRow("top edge stops") << K{Qt::Key_Up} << 0;
    // Home and End reach the ends of the current row, PageUp and PageDown the ends of the current
    // column.
    QTest::newRow("end") << K{Qt::Key_End} << 19;
    QTest::newRow("right edge stops, no wrap") << K{Qt::Key_End, Qt::Key_Right} << 19;
    QTest::newRow("page down") << K{Qt::Key_PageDown} << 480;
    QTest::newRow("bottom edge stops") << K{Qt::Key_PageDown, Qt::Key_Down} << 480;
    QTest::newRow("bottom right corner") << K{Qt::Key_PageDown, Qt::Key_End, Qt::Key_Right, Qt::Key_Down} << 499;
    QTest::newRow("left from the bottom right") << K{Qt::Key_PageDown, Qt::Key_End, Qt::Key_Left} << 498;
    QTest::newRow("home keeps the row") << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Home} << 40;
    QTest::newRow("end keeps the row") << K{Qt::Key_Down, Qt::Key_Right, Qt::Key_End} << 39;
    QTest::newRow("page up keeps the column") << K{Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Right, Qt::Key_PageUp} << 2;
    QTest::newRow("page down keeps the column") << K{Qt::Key_End, Qt::Key_Left, Qt::Key_PageDown} << 498;
    // Letters, Tab and Escape leave the cursor where Right put it.
    QTest::newRow("other keys do nothing") << K{Qt::Key_Right, Qt::Key_A, Qt::Key_Tab, Qt::Key_Escape} << 1;
}

void TestBoardView::keysMoveTheCursor()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, panel);
    BoardView board(1.0);
    QSignalSpy moved(&board, &BoardView::cursorMoved);
    for (int key : keys)
        QTest::keyClick(&board, Qt::Key(key));
    QCOMPARE(board.cursorPanel(), panel);
    // Rows ending on panel 0 may emit nothing, as a move stopped at an edge or no key at all, so
    // the last emission is read only for other panels.
    if (panel != 0)
        QCOMPARE(moved.last().at(0).toInt(), panel);
}

void TestBoardView::cursorShowsOnKeysAndHidesForTheMouse()
{
    BoardView board(1.0);
    QVERIFY(!board.cursorShown());
    // The board starts with the cursor hidden on panel 0; the first key both shows and moves it.
    QTest::keyClick(&board, Qt::Key_Right);
    QVERIFY(board.cursorShown());

    // Moving the mouse over the board hides it where it is.
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 100), board.mapToGlobal(QPointF(100, 100)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&board, &move);
    QVERIFY(!board.cursorShown());
    QCOMPARE(board.cursorPanel(), 1);

    // A click moves it to the clicked panel, still hidden; the next key shows it there.
    QTest::keyClick(&board, Qt::Key_Left);
    QSignalSpy moved(&board, &BoardView::cursorMoved);
    // 108, 69 lies in column 7, row 4 of the 15-pixel grid.
    QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, QPoint(7 * 15 + 3, 4 * 15 + 9));
    QVERIFY(!board.cursorShown());
    QCOMPARE(board.cursorPanel(), 4 * 20 + 7);
    QCOMPARE(moved.count(), 1);
    QTest::keyClick(&board, Qt::Key_Down);
    QVERIFY(board.cursorShown());
    // Down from panel 87 lands on 107 and shows the cursor there.
    QCOMPARE(board.cursorPanel(), 5 * 20 + 7);
}

void TestBoardView::cursorIsPaintedOverTheImageNotIntoIt_data()
{
    AddRatios();
}

// A frame over exactly the panel's square: black outside, red inside, the tile
// within; the kept image and every other square stay as they were.
void TestBoardView::cursorIsPaintedOverTheImageNotIntoIt()
{
    QFETCH(qreal, ratio);
    const Pictures pictures(ratio);
    BoardView board(ratio);
    board.setTileSource([&](int tile, QSize pixels) -> const QImage & { return pictures.Tile(tile, pixels); });
    for (int panel = 0; panel < PanelCount; ++panel)
        board.DrawTile(panel, panel == 21 ? 1 : 0);
    const QImage before = board.image().copy();
    // Right then Down moves the cursor from panel 0 to panel 21.
    QTest::keyClick(&board, Qt::Key_Right);
    QTest::keyClick(&board, Qt::Key_Down);
    // The frame must not change the kept image.
    QCOMPARE(board.image(), before);

    // Rendered at the board's ratio, whatever the screen's.
    QImage painted(board.size() * ratio, QImage::Format_RGB32);
    painted.setDevicePixelRatio(ratio);
    board.render(&painted);
    const QRect square = board.DeviceSquare(15, 15);
    // int() truncates: the frame lines are 1 device pixel wide from 1.0 to 1.75 and 2 at 2.0.
    const int line = std::max(1, int(ratio));
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x) {
            // Depth is the distance to the square's nearest edge; at 2.0, depths 0 and 1 are
            // black, 2 and 3 red, and deeper pixels keep the tile.
            const int depth = std::min({x - square.left(), y - square.top(), square.right() - x,
                                        square.bottom() - y});
            const QRgb expected = depth < line       ? qRgb(0, 0, 0)
                                  : depth < 2 * line ? qRgb(0xFF, 0, 0)
                                                     : before.pixel(x, y);
            QVERIFY2(painted.pixel(x, y) == expected, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    QImage outside = painted.copy(before.rect());
    QImage kept = before;
    for (QImage *image : {&outside, &kept}) {
        QPainter blank(image);
        blank.setCompositionMode(QPainter::CompositionMode_Source);
        // The painter works in logical units on an image with a ratio, hence dividing the square
        // by ratio; Source mode overwrites so both copies get the same blue square before the
        // outside is compared.
        blank.fillRect(QRectF(QPointF(square.topLeft()) / ratio, QSizeF(square.size()) / ratio), Qt::blue);
    }
    QCOMPARE(outside, kept);
}

void TestBoardView::spaceAndEnterChooseTheCursorPanel_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter on the keypad") << int(Qt::Key_Enter);
}

void TestBoardView::spaceAndEnterChooseTheCursorPanel()
{
    QFETCH(int, key);
    BoardView board(1.0);
    QSignalSpy spy(&board, &BoardView::panelChosen);
    // PageDown reaches panel 480 and Right 481; moving the cursor chooses nothing by itself.
    QTest::keyClick(&board, Qt::Key_PageDown);
    QTest::keyClick(&board, Qt::Key_Right);
    QCOMPARE(spy.count(), 0);
    QTest::keyClick(&board, Qt::Key(key));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 481);
}

// Whole games, one played by clicks and one by keys from the same seed: every
// call the rules make is the same, in the same order.
void TestBoardView::keyboardTurnsMakeTheSameCallsAsClicks()
{
    // Panels spread over corners, edges and middle; 137 is row 6, column 17.
    const QList<int> panels = {0, 21, 137, 19, 480, 499, 250, 251, 231};
    QStringList byMouse;
    QStringList byKeys;
    for (bool keys : {false, true}) {
        // Each pass builds fresh state, window, seeded random and records, so both games start
        // alike.
        GameState state;
        state.CaveLevel = 2;
        RecordingWindow window;
        SeededRandom random(2026);
        RecordStore records{QString()};
        Game game(state, window, random, records);
        BoardView board(1.0);
        // The board is the connection's context, so the connection goes with the board; game and
        // window are declared before it and outlive it.
        connect(&board, &BoardView::panelChosen, &board, [&](int panel) { game.TurnPanel(qint16(panel)); });
        game.StartNewGame();
        // Clearing here keeps only the calls made by turns.
        window.calls.clear();
        for (int panel : panels) {
            // Once the board is disabled no further turn is sent, in both passes alike.
            if (!window.boardEnabled)
                break; // the game has ended
            if (keys) {
                // PageUp then Home puts the cursor on panel 0 wherever the last turn left it, so
                // the moves below count from there: 137 takes 6 Downs and 17 Rights.
                QTest::keyClick(&board, Qt::Key_PageUp);
                QTest::keyClick(&board, Qt::Key_Home);
                for (int i = 0; i < panel / 20; ++i)
                    QTest::keyClick(&board, Qt::Key_Down);
                for (int i = 0; i < panel % 20; ++i)
                    QTest::keyClick(&board, Qt::Key_Right);
                QTest::keyClick(&board, Qt::Key_Space);
            } else {
                QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier,
                                  PanelSquare(panel).center());
            }
            // A marker after each turn makes a call that lands in the wrong turn show as a
            // difference.
            window.calls.append(QStringLiteral("-- after %1").arg(panel));
        }
        (keys ? byKeys : byMouse) = window.calls;
    }
    // More than 36 entries, markers included, so equal lists cannot come from games where almost
    // nothing happened.
    QVERIFY(byMouse.size() > 9 * 4);
    QCOMPARE(byKeys, byMouse);
}

QTEST_MAIN(TestBoardView)
#include "tst_boardview.moc"
