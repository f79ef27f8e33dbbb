// The board: pixel copies into its persistent image, painting from that image,
// and mouse-downs reported in board pixels.
#include "ui/boardpicture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace dovik;

namespace {

// A tile whose every pixel differs, so a shifted or scaled copy shows.
QImage Pattern(int side, qreal ratio = 1.0)
{
    QImage tile(side, side, QImage::Format_RGB32);
    tile.setDevicePixelRatio(ratio);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            tile.setPixel(x, y, qRgb(10 * x, 10 * y, 200));
    return tile;
}

} // namespace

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
};

void TestBoardPicture::copiesTilePixelForPixel_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("panel 0") << 1.0 << QPoint(0, 0);
    QTest::newRow("panel 499") << 1.0 << QPoint(285, 360);
    QTest::newRow("panel 21 at 2x") << 2.0 << QPoint(15, 15);
}

void TestBoardPicture::copiesTilePixelForPixel()
{
    QFETCH(qreal, ratio);
    QFETCH(QPoint, corner);
    BoardPicture board(ratio);
    QCOMPARE(board.image().size(), QSize(300, 375) * ratio);

    const QImage tile = Pattern(qRound(15 * ratio), ratio);
    const QImage before = board.image().copy();
    board.CopyTile(tile, corner.x(), corner.y());

    const QRect target(corner * ratio, tile.size());
    QCOMPARE(board.image().copy(target), tile);
    // Nothing outside the tile's square changed.
    QImage outside = board.image().copy();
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
    board.CopyTile(Pattern(15), -15, 0);
    board.CopyTile(Pattern(15), 0, 375);
    board.CopyTile(Pattern(15), 300, 0);
    QCOMPARE(board.image(), before);
    // A square half off the board keeps the half that lies on it.
    board.CopyTile(Pattern(15), -5, 0);
    QCOMPARE(board.image().copy(0, 0, 10, 15), Pattern(15).copy(5, 0, 10, 15));
}

void TestBoardPicture::paintsFromItsImage()
{
    BoardPicture board(1.0);
    board.CopyTile(Pattern(15), 150, 180);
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
    QSignalSpy spy(&board, &BoardPicture::mouseDown);
    QMouseEvent press(QEvent::MouseButtonPress, at, board.mapToGlobal(at), button, button, modifiers);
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
    const QPointF at(299.75, 374.5);
    QMouseEvent press(QEvent::MouseButtonPress, at, board.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&board, &press);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(2).toFloat(), 299.0f);
    QCOMPARE(spy.at(0).at(3).toFloat(), 374.0f);
}

QTEST_MAIN(TestBoardPicture)
#include "tst_boardpicture.moc"
