// The main window's board at the screen's scale factor, as painted: CTest runs
// this suite once for each of QT_SCALE_FACTOR 1, 1.25, 1.5, 1.75 and 2.
#include "ui/mainwindow.h"
#include "ui/session.h"

#include "tests/common/cavescript.h"
#include "tests/common/scriptedrandom.h"
#include "ui/boardview.h"
#include "ui/pictures.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace dovik;

class TestScaleFactor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void boardIsPaintedDevicePixelForDevicePixel();
    void pressAtADrawnCentreTurnsThatPanel_data();
    void pressAtADrawnCentreTurnsThatPanel();
    void screenChangeRendersAtTheWindowsRatio();

private:
    void Start();

    QTemporaryDir dir_;
    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainWindow> window_;
};

void TestScaleFactor::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    const qreal expected = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QCOMPARE(qApp->devicePixelRatio(), expected);
}

void TestScaleFactor::cleanup()
{
    window_.reset();
    if (random_)
        QCOMPARE(random_->overdrawn(), 0);
}

void TestScaleFactor::Start()
{
    random_ = std::make_unique<ScriptedRandom>();
    CaveScript cave;
    cave.treasure = 499;
    cave.AddTo(*random_);
    window_.reset();
    session_ = std::make_unique<Session>(*random_, dir_.filePath("dovik.dat"));
    window_ = std::make_unique<MainWindow>(*session_, 0.0);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

// What is on the screen is the board's image unchanged, and that image tiles
// exactly with single device-pixel edges (the board's own test checks each
// square); here the painting at the screen's ratio is checked against it.
void TestScaleFactor::boardIsPaintedDevicePixelForDevicePixel()
{
    Start();
    BoardView *board = window_->board();
    const qreal ratio = window_->devicePixelRatioF();
    QCOMPARE(board->image().devicePixelRatio(), ratio);

    // At 1.25 the image's last row reaches into a logical pixel of its own, which
    // the widget takes in whole.
    const QImage painted = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(QRect(QPoint(0, 0), painted.size()).intersected(board->image().rect()), board->image().rect());
    QCOMPARE(painted.copy(board->image().rect()), board->image());

    const Pictures pictures(ratio);
    for (int panel : {0, 1, 20, 21, 250, 499}) {
        const QRect square = board->DeviceSquare(PanelSquare(panel).x(), PanelSquare(panel).y());
        QCOMPARE(painted.copy(square), pictures.Tile(0, square.size()));
    }
    // Tile 0's edges are one device pixel wide.
    const QRect zero = board->DeviceSquare(0, 0);
    const int middle = zero.height() / 2;
    QCOMPARE(painted.pixel(0, middle), qRgb(0xFF, 0xFF, 0xFF));
    QCOMPARE(painted.pixel(1, middle), qRgb(0xC0, 0xC0, 0xC0));
    QCOMPARE(painted.pixel(zero.right(), middle), qRgb(0x80, 0x80, 0x80));
    QCOMPARE(painted.pixel(zero.right() - 1, middle), qRgb(0xC0, 0xC0, 0xC0));
}

void TestScaleFactor::pressAtADrawnCentreTurnsThatPanel_data()
{
    QTest::addColumn<int>("panel");
    // Columns and rows whose squares are the narrow and the wide ones at 1.25 and 1.75.
    for (int panel : {0, 1, 2, 3, 22, 43, 19, 139, 162})
        QTest::newRow(qPrintable(QString::number(panel))) << panel;
}

void TestScaleFactor::pressAtADrawnCentreTurnsThatPanel()
{
    QFETCH(int, panel);
    Start();
    BoardView *board = window_->board();
    const qreal ratio = board->ratio();
    const QRect square = board->DeviceSquare(PanelSquare(panel).x(), PanelSquare(panel).y());
    const QPointF at = (QPointF(square.center()) + QPointF(0.5, 0.5)) / ratio;
    QMouseEvent press(QEvent::MouseButtonPress, at, board->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(board, &press);
    for (int other = 0; other < PanelCount; ++other)
        QCOMPARE(window_->state().PanelTurned[other], qint16(other == panel));
    const QImage painted = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Pictures pictures(ratio);
    QCOMPARE(painted.copy(square), pictures.Tile(1, square.size()));
}

// A screen change whose ratio differs from the one the pictures were drawn at
// draws them again at the window's.
void TestScaleFactor::screenChangeRendersAtTheWindowsRatio()
{
    Start();
    const qreal ratio = window_->devicePixelRatioF();
    const qreal other = ratio == 1.0 ? 2.0 : 1.0;
    window_->RenderForRatio(other);
    QCOMPARE(window_->board()->image().devicePixelRatio(), other);

    QEvent change(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(window_.get(), &change);

    QCOMPARE(window_->board()->image().devicePixelRatio(), ratio);
    QCOMPARE(window_->board()->image().size(), QSize(qRound(300 * ratio), qRound(375 * ratio)));
}

QTEST_MAIN(TestScaleFactor)
#include "tst_scalefactor.moc"
