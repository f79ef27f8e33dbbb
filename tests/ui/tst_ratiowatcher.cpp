// A window that moves to a screen of another pixel ratio: RatioWatcher tells
// it, and the main window draws its board and pictures again at the new ratio.
#include "tests/common/mainwindowsuite.h"

#include "ui/boardview.h"
#include "ui/picturebox.h"
#include "ui/pictures.h"
#include "ui/ratiowatcher.h"

#include <QStandardPaths>
#include <QtTest>

using namespace dovik;

class TestRatioWatcher : public MainWindowSuite {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rendersForAScreenOfAnotherRatio_data();
    void rendersForAScreenOfAnotherRatio();
    void anotherRatioRendersBoardAndPicturesAgain();
};

void TestRatioWatcher::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestRatioWatcher::init()
{
    InitWindow();
}

void TestRatioWatcher::cleanup()
{
    CleanupWindow();
}

void TestRatioWatcher::rendersForAScreenOfAnotherRatio_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<qreal>("drawnAbove"); // the pictures' ratio less the window's
    QTest::addColumn<bool>("renders");
    QTest::newRow("screen of another ratio") << int(QEvent::ScreenChangeInternal) << 0.5 << true;
    QTest::newRow("screen of the same ratio") << int(QEvent::ScreenChangeInternal) << 0.0 << false;
    QTest::newRow("no screen change") << int(QEvent::WindowTitleChange) << 0.5 << false;
}

// Only a new screen whose ratio differs from the one the pictures are drawn at
// has them drawn again, at the window's ratio.
void TestRatioWatcher::rendersForAScreenOfAnotherRatio()
{
    QFETCH(int, event);
    QFETCH(qreal, drawnAbove);
    QFETCH(bool, renders);
    QWidget window;
    const qreal drawn = window.devicePixelRatioF() + drawnAbove;
    QList<qreal> rendered;
    new RatioWatcher(&window, [&] { return drawn; }, [&](qreal ratio) { rendered.append(ratio); });
    QEvent change(static_cast<QEvent::Type>(event));
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(rendered, renders ? QList<qreal>{window.devicePixelRatioF()} : QList<qreal>());
}

// As when the window moves to a screen of another scale: the board keeps what
// it shows, drawn at the new ratio, and so does the stage.
void TestRatioWatcher::anotherRatioRendersBoardAndPicturesAgain()
{
    CaveScript cave;
    cave.treasure = 300;
    cave.placed[PanelCoin] = {21};
    Start(cave);
    Click(21);
    window_->RenderForRatio(1.5);

    const Pictures pictures(1.5);
    BoardView *board = window_->board();
    QCOMPARE(board->image().size(), QSize(450, 563));
    const QRect coin = board->DeviceSquare(15, 15);
    QCOMPARE(board->image().copy(coin), pictures.Tile(2, coin.size()));
    const QRect covered = board->DeviceSquare(30, 15);
    QCOMPARE(board->image().copy(covered), pictures.Tile(0, covered.size()));
    const QPixmap portrait = window_->centralWidget()->findChild<PictureBox *>("portrait")->pixmap();
    QCOMPARE(portrait.devicePixelRatio(), 1.5);
    QCOMPARE(portrait.size(), QSize(195, 300));
}

QTEST_MAIN(TestRatioWatcher)
#include "tst_ratiowatcher.moc"
