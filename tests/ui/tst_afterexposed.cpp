// What waits until the window is on the screen: the sound cues load once the
// first view is up (AfterFirstFrame), unless a cue is wanted before, and a
// record file that failed to load is reported over the shown window
// (AfterExposed).
#include "tests/common/mainwindowsuite.h"

#include "tests/common/modalscript.h"
#include "tests/common/testfiles.h"
#include "ui/afterexposed.h"
#include "ui/boardview.h"
#include "ui/picturebox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace dovik;

class TestAfterExposed : public MainWindowSuite {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runsOnceWhenTheWindowIsFirstExposed_data();
    void runsOnceWhenTheWindowIsFirstExposed();
    void soundLoadsOnceTheFirstViewIsUp();
    void clickBeforeTheFirstViewIsUp();
    void startupLoadFailureIsShown_data();
    void startupLoadFailureIsShown();
};

void TestAfterExposed::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestAfterExposed::init()
{
    InitWindow();
}

void TestAfterExposed::cleanup()
{
    CleanupWindow();
}

namespace {

// Returns once what the event loop had queued before the call has run.
void DispatchPosted()
{
    QObject here;
    bool reached = false;
    QTimer::singleShot(0, &here, [&] { reached = true; });
    QTRY_VERIFY(reached);
}

} // namespace

void TestAfterExposed::runsOnceWhenTheWindowIsFirstExposed_data()
{
    QTest::addColumn<bool>("contextKept");
    QTest::newRow("context kept") << true;
    QTest::newRow("context gone") << false;
}

// The work waits for the window's first exposure and runs once, from the event
// loop; once its context is gone it never runs.
void TestAfterExposed::runsOnceWhenTheWindowIsFirstExposed()
{
    QFETCH(bool, contextKept);
    QWidget window;
    window.resize(100, 100);
    window.winId(); // makes its QWindow, not yet shown
    auto context = std::make_unique<QObject>();
    int runs = 0;
    bool exposedWhenRun = false;
    AfterExposed::Run(window.windowHandle(), context.get(), [&] {
        ++runs;
        exposedWhenRun = window.windowHandle()->isExposed();
    });
    if (!contextKept)
        context.reset();
    DispatchPosted();
    QCOMPARE(runs, 0);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DispatchPosted();
    QCOMPARE(runs, contextKept ? 1 : 0);
    QCOMPARE(exposedWhenRun, contextKept);

    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DispatchPosted();
    QCOMPARE(runs, contextKept ? 1 : 0);
}

void TestAfterExposed::soundLoadsOnceTheFirstViewIsUp()
{
    Create({});
    QVERIFY(!window_->cuePlayer().IsLoaded());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTRY_VERIFY(window_->cuePlayer().IsLoaded());
}

// A click that comes before the window has loaded what its first view does not
// need turns the panel, sounds its cues and shows its portraits as any other
// (the coin's 3, then 4 for the sensor's empty reading).
void TestAfterExposed::clickBeforeTheFirstViewIsUp()
{
    CaveScript cave;
    cave.treasure = 300;
    cave.placed[PanelCoin] = {0};
    Create(cave);
    QVERIFY(!window_->cuePlayer().IsLoaded());
    Click(0);

    QVERIFY(window_->cuePlayer().IsLoaded());
    QCOMPARE(window_->cuePlayer().LastCue(), QString("\\snd\\Item.wav"));
    const Pictures pictures(window_->devicePixelRatioF());
    QCOMPARE(window_->board()->image().copy(QRect(QPoint(0, 0), pictures.Tile(2).size())),
             pictures.Tile(2));
    const auto *portrait = window_->centralWidget()->findChild<PictureBox *>("portrait");
    QCOMPARE(portrait->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             pictures.Portrait(Portrait::Puzzled).toImage().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(Label("scoreBox"), QString("690"));
    QCOMPARE(window_->board()->input(), BoardInput::Open);
}

void TestAfterExposed::startupLoadFailureIsShown_data()
{
    QTest::addColumn<QString>("file");    // what stands in the way, relative to the folder
    QTest::addColumn<QString>("failing"); // the path the message names

    // Each fails for root too.
    QTest::newRow("unreadable: a folder") << "dovik.dat" << "dovik.dat";
    QTest::newRow("uncreatable: folder is a regular file") << "plain/dovik.dat" << "plain/dovik.dat";
    QTest::newRow("unreadable, backup impossible") << "dovik.dat.bak" << "dovik.dat.bak";
}

// The game starts all the same, and once the window is up a box tells what
// failed, the file and the system's reason.
void TestAfterExposed::startupLoadFailureIsShown()
{
    QFETCH(QString, file);
    QFETCH(QString, failing);
    QVERIFY(WriteBytes(dir_->filePath("plain"), "a regular file"));
    if (file == "plain/dovik.dat") {
        recordPath_ = dir_->filePath(file);
    } else {
        QVERIFY(WriteBytes(recordPath_, "Aki\r\n 120 \r\n")); // too short to read
        QVERIFY(PutFolderAt(dir_->filePath(file)));
    }
    const QMap<QString, QByteArray> before = Snapshot(dir_->path());

    ModalScript modal;
    QString text;
    bool windowShown = false;
    modal.Add([&](QWidget *window) {
        windowShown = window_->isVisible() && window_->windowHandle()->isExposed();
        text = FailureText(window);
        qobject_cast<QMessageBox *>(window)->button(QMessageBox::Ok)->click();
    });
    Start({});
    QTRY_VERIFY(modal.done());

    QVERIFY(windowShown);
    const QStringList lines = text.split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], LoadFailed);
    QCOMPARE(lines[1], QString());
    QCOMPARE(lines[2], QDir::toNativeSeparators(dir_->filePath(failing)));
    QVERIFY(!lines[3].isEmpty());
    QCOMPARE(Snapshot(dir_->path()), before);
    // The game goes on.
    QCOMPARE(Label("levelBox"), QString("Nomal"));
    QCOMPARE(window_->board()->input(), BoardInput::Open);
    for (int level = 1; level <= 3; ++level)
        QCOMPARE(window_->records().table().names[level], QString("Nothing"));
}

QTEST_MAIN(TestAfterExposed)
#include "tst_afterexposed.moc"
