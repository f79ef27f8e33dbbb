// The Sound item of the Game menu: on at first, it turns every cue off and on,
// and the choice outlives the window. The settings live in a private home.
#include "ui/mainwindow.h"
#include "ui/session.h"

#include "tests/common/cavescript.h"
#include "tests/common/scriptedrandom.h"
#include "ui/settingsfile.h"
#include "ui/soundsetting.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace dovik;

class TestSoundMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void onAtFirst();
    void choiceKeptBetweenRuns();
    void settingsStayInTheirOwnHome();
    void turnedOnLoadsTheCues();

private:
    void Open();
    QAction *Sound() const { return window_->findChild<QAction *>("sound"); }

    QTemporaryDir home_;
    QTemporaryDir records_;
    ScriptedRandom random_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainWindow> window_;
};

void TestSoundMenu::initTestCase()
{
    // Before the first QSettings, which fixes its folder for the whole run.
    QVERIFY(home_.isValid() && records_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(".config")));
    QStandardPaths::setTestModeEnabled(true);
}

void TestSoundMenu::init()
{
    SettingsFile().clear();
}

void TestSoundMenu::cleanup()
{
    window_.reset();
    QCOMPARE(random_.overdrawn(), 0);
}

void TestSoundMenu::Open()
{
    window_.reset();
    CaveScript().AddTo(random_);
    session_ = std::make_unique<Session>(random_, records_.filePath("dovik.dat"));
    window_ = std::make_unique<MainWindow>(*session_, 0.001);
}

void TestSoundMenu::onAtFirst()
{
    Open();
    QAction *sound = Sound();
    QVERIFY(sound);
    QCOMPARE(sound->text(), QString("Sound(&S)"));
    QVERIFY(sound->isCheckable() && sound->isChecked());
    QVERIFY(window_->cuePlayer().SoundOn());
    // Its access key is its own within the Game menu.
    const QList<QAction *> game = window_->menuBar()->actions().first()->menu()->actions();
    QVERIFY(game.contains(sound));
    for (QAction *other : game) {
        if (other != sound && !other->isSeparator())
            QVERIFY(QKeySequence::mnemonic(other->text()) != QKeySequence::mnemonic(sound->text()));
    }
}

void TestSoundMenu::choiceKeptBetweenRuns()
{
    Open();
    Sound()->trigger();
    QVERIFY(!Sound()->isChecked());
    QVERIFY(!window_->cuePlayer().SoundOn());
    QCOMPARE(LoadSoundOn(), false);

    Open();
    QVERIFY(!Sound()->isChecked());
    QVERIFY(!window_->cuePlayer().SoundOn());
    Sound()->trigger();
    QVERIFY(Sound()->isChecked());
    QVERIFY(window_->cuePlayer().SoundOn());

    Open();
    QVERIFY(Sound()->isChecked());
    QVERIFY(window_->cuePlayer().SoundOn());
}

// The choice is written under the private home, never the player's own.
void TestSoundMenu::settingsStayInTheirOwnHome()
{
    Open();
    Sound()->trigger();
    window_.reset();
    const SettingsFile settings;
    QVERIFY2(settings.fileName().startsWith(home_.path() + '/'), qPrintable(settings.fileName()));
    QVERIFY(QFile::exists(settings.fileName()));
    QCOMPARE(settings.value("sound/on").toBool(), false);
}

// Off from the start, the first view loads nothing; turned on, the cues load
// then, not with the first cue.
void TestSoundMenu::turnedOnLoadsTheCues()
{
    SaveSoundOn(false);
    Open();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTest::qWait(300);
    QVERIFY(!window_->cuePlayer().IsLoaded());
    Sound()->trigger();
    QVERIFY(window_->cuePlayer().SoundOn());
    QVERIFY(window_->cuePlayer().IsLoaded());
    QVERIFY(window_->cuePlayer().LastCue().isEmpty());
}

QTEST_MAIN(TestSoundMenu)
#include "tst_soundmenu.moc"
