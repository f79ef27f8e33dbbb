// The pause of a turn, as the rules call it through the main window: it blocks
// in an event loop of its own until its timer fires, and ending it when none
// runs changes nothing.
#include "tests/common/mainwindowsuite.h"

#include <QAbstractEventDispatcher>
#include <QStandardPaths>
#include <QtTest>

using namespace dovik;

class TestBlockingPause : public MainWindowSuite {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pauseBlocksUntilItsTimerFires();
    void endPauseOutsideAPauseChangesNothing();
};

void TestBlockingPause::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestBlockingPause::init()
{
    InitWindow();
}

void TestBlockingPause::cleanup()
{
    CleanupWindow();
}

void TestBlockingPause::pauseBlocksUntilItsTimerFires()
{
    Start({}, 1.0);
    // A polling wait never lets the event dispatcher block; a blocking one
    // blocks and wakes only a few times in 50 ms of an idle program.
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    int blocked = 0, woken = 0;
    bool dispatched = false;
    const auto c1 = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] { ++blocked; });
    const auto c2 = connect(dispatcher, &QAbstractEventDispatcher::awake, [&] { ++woken; });
    QTimer::singleShot(0, this, [&] { dispatched = true; });
    window_->Pause(50);
    disconnect(c1);
    disconnect(c2);
    QVERIFY(dispatched);
    QVERIFY(blocked >= 1);
    QVERIFY2(woken < 100, qPrintable(QString::number(woken)));
}

void TestBlockingPause::endPauseOutsideAPauseChangesNothing()
{
    Start({});
    const QStringList log = Log();
    window_->EndPause();
    QCOMPARE(Log(), log);
    bool dispatched = false;
    QTimer::singleShot(0, this, [&] { dispatched = true; });
    window_->Pause(500);
    QVERIFY(dispatched);
}

QTEST_MAIN(TestBlockingPause)
#include "tst_blockingpause.moc"
