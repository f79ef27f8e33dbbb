// The Sound item of the Game menu: on at first, it turns every cue off and on,
// and the choice outlives the window. The settings live in a private home.
#include "ui/form1.h"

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
    QAction *Sound() const { return form_->findChild<QAction *>("msound"); }

    QTemporaryDir home_;
    QTemporaryDir records_;
    ScriptedRandom random_;
    std::unique_ptr<Form1> form_;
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
    form_.reset();
    QCOMPARE(random_.overdrawn(), 0);
}

void TestSoundMenu::Open()
{
    form_.reset();
    CaveScript().AddTo(random_);
    form_ = std::make_unique<Form1>(random_, records_.filePath("dovik.dat"), 0.001);
}

void TestSoundMenu::onAtFirst()
{
    Open();
    QAction *sound = Sound();
    QVERIFY(sound);
    QCOMPARE(sound->text(), QString("Sound(&S)"));
    QVERIFY(sound->isCheckable() && sound->isChecked());
    QVERIFY(form_->cuePlayer().SoundOn());
    // Its access key is its own within the Game menu.
    const QList<QAction *> game = form_->menuBar()->actions().first()->menu()->actions();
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
    QVERIFY(!form_->cuePlayer().SoundOn());
    QCOMPARE(LoadSoundOn(), false);

    Open();
    QVERIFY(!Sound()->isChecked());
    QVERIFY(!form_->cuePlayer().SoundOn());
    Sound()->trigger();
    QVERIFY(Sound()->isChecked());
    QVERIFY(form_->cuePlayer().SoundOn());

    Open();
    QVERIFY(Sound()->isChecked());
    QVERIFY(form_->cuePlayer().SoundOn());
}

// The choice is written under the private home, never the player's own.
void TestSoundMenu::settingsStayInTheirOwnHome()
{
    Open();
    Sound()->trigger();
    form_.reset();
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
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QTest::qWait(300);
    QVERIFY(!form_->cuePlayer().IsLoaded());
    Sound()->trigger();
    QVERIFY(form_->cuePlayer().SoundOn());
    QVERIFY(form_->cuePlayer().IsLoaded());
    QVERIFY(form_->cuePlayer().LastCue().isEmpty());
}

QTEST_MAIN(TestSoundMenu)
#include "tst_soundmenu.moc"
