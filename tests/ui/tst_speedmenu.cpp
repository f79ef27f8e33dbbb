// The Speed menu of the Game menu: Normal at first, each choice paces the
// playback of every pause, and the choice outlives the window. The settings
// live in a private home.
#include "tests/common/cavescript.h"
#include "tests/common/scriptedrandom.h"
#include "ui/mainwindow.h"
#include "ui/session.h"
#include "ui/settingsfile.h"
#include "ui/speedsetting.h"

#include <QAction>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace dovik;

namespace {

constexpr double PauseScale = 0.001;
// Item() uses int(speed) as the index here, so the names must follow the order of Speed, Slow then
// Normal then Fast; the Checked() lists use the same order.
const char *const ItemNames[] = {"speed(slow)", "speed(normal)", "speed(fast)"};

} // namespace

// Lets Speed serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(dovik::Speed)

class TestSpeedMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void normalAtFirst();
    void choiceKeptBetweenRuns_data();
    void choiceKeptBetweenRuns();
    void anUnknownKeptSpeedPlaysNormal();

private:
    void Open();
    // findChild gives null when no action has that name, and the callers use the result without a
    // check.
    QAction *Item(Speed speed) const { return window_->findChild<QAction *>(ItemNames[int(speed)]); }
    QList<bool> Checked() const
    {
        return {Item(Speed::Slow)->isChecked(), Item(Speed::Normal)->isChecked(), Item(Speed::Fast)->isChecked()};
    }

    QTemporaryDir home_;
    QTemporaryDir records_;
    // Shared by every Open() of a test, each of which adds one cave script; cleanup() checks that
    // nothing was drawn beyond what the scripts supplied.
    ScriptedRandom random_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainWindow> window_;
};

void TestSpeedMenu::initTestCase()
{
    // Before the first QSettings, which fixes its folder for the whole run.
    QVERIFY(home_.isValid() && records_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(".config")));
    QStandardPaths::setTestModeEnabled(true);
}

void TestSpeedMenu::init()
{
    // Each test starts with no kept speed, so the window falls back to its first-run choice.
    SettingsFile().clear();
}

void TestSpeedMenu::cleanup()
{
    // The window goes first, since it was built on *session_.
    window_.reset();
    session_.reset();
    QCOMPARE(random_.overdrawn(), 0);
}

void TestSpeedMenu::Open()
{
    // The old window is dropped before the session it refers to is replaced.
    window_.reset();
    CaveScript().AddTo(random_);
    session_ = std::make_unique<Session>(random_, records_.filePath("dovik.dat"));
    window_ = std::make_unique<MainWindow>(*session_, PauseScale);
}

void TestSpeedMenu::normalAtFirst()
{
    Open();
    QCOMPARE(Checked(), QList<bool>({false, true, false}));
    QCOMPARE(session_->playback.pace(), PauseScale);
}

void TestSpeedMenu::choiceKeptBetweenRuns_data()
{
    QTest::addColumn<Speed>("speed");
    QTest::addColumn<QList<bool>>("checked");
    QTest::newRow("slow") << Speed::Slow << QList<bool>{true, false, false};
    QTest::newRow("normal") << Speed::Normal << QList<bool>{false, true, false};
    QTest::newRow("fast") << Speed::Fast << QList<bool>{false, false, true};
}

void TestSpeedMenu::choiceKeptBetweenRuns()
{
    QFETCH(Speed, speed);
    QFETCH(QList<bool>, checked);
    Open();
    // From another choice, so that each row changes something.
    Item(speed == Speed::Fast ? Speed::Slow : Speed::Fast)->trigger();
    Item(speed)->trigger();
    QCOMPARE(Checked(), checked);
    QCOMPARE(session_->playback.pace(), PauseFactor(speed) * PauseScale);

    // A second window and session read the setting back, as a new run of the program would.
    Open();
    QCOMPARE(Checked(), checked);
    QCOMPARE(session_->playback.pace(), PauseFactor(speed) * PauseScale);
    QCOMPARE(LoadSpeed(), speed);
}

// A settings file written by another version, or by hand.
void TestSpeedMenu::anUnknownKeptSpeedPlaysNormal()
{
    // "warp" names no speed, so the menu must still show Normal.
    SettingsFile().setValue("play/speed", "warp");
    Open();
    QCOMPARE(Checked(), QList<bool>({false, true, false}));
    QCOMPARE(session_->playback.pace(), PauseScale);
}

QTEST_MAIN(TestSpeedMenu)
#include "tst_speedmenu.moc"
