// The sound cues: where each cue's file is looked for, that a missing cue
// plays nothing without disturbing anything, and what the player reports of
// its worker. The tests run on SDL's dummy output (SDL_AUDIODRIVER, set by
// CTest), which keeps a cue's real time; the real servers are audioservers.sh's.
#include "sound/cueplayer.h"

#include "game/cues.h"

#include <QtTest>

using namespace dovik;

class TestCuePlayer : public QObject {
    Q_OBJECT

private slots:
    void cueFile_data();
    void cueFile();
    void missingFolderPlaysNothing();
    void loadsOnTheFirstCue();
    void missingModulePlaysNothing();
    void cueTextsAreTheGamesCues();
    void cueSoundsForItsLength();
    void soundOffCutsOff();
};

void TestCuePlayer::cueFile_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("cue");
    QTest::addColumn<QString>("file");
    QTest::newRow("Popen") << "/opt/dovik" << "\\snd\\Popen.wav" << "/opt/dovik/snd/Popen.wav";
    QTest::newRow("capitals kept") << "/opt/dovik" << "\\snd\\Sdown.wav" << "/opt/dovik/snd/Sdown.wav";
    QTest::newRow("no separator added") << "/opt/dovik" << "snd\\S1.wav" << "/opt/doviksnd/S1.wav";
    QTest::newRow("no folder") << "" << "\\snd\\Popen.wav" << "";
}

void TestCuePlayer::cueFile()
{
    QFETCH(QString, folder);
    QFETCH(QString, cue);
    QFETCH(QString, file);
    CuePlayer cues(folder, CuePlayer::Deferred{});
    QCOMPARE(cues.CueFile(cue), file);
}

void TestCuePlayer::missingFolderPlaysNothing()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    CuePlayer cues(empty.path());
    QCOMPARE(cues.CueTexts().size(), 10);
    for (const QString &cue : cues.CueTexts()) {
        cues.PlayCue(cue);
        QCOMPARE(cues.LastCue(), cue);
    }
    cues.PlayCue("\\snd\\Nothing.wav");
    cues.StopAll();
}

// A deferred player leaves the audio system alone until it is told to load or
// a cue is wanted; that cue then loads them all.
void TestCuePlayer::loadsOnTheFirstCue()
{
    CuePlayer cues(QFINDTESTDATA("../../assets"), CuePlayer::Deferred{});
    QVERIFY(!cues.IsLoaded());
    cues.PlayCue("\\snd\\Popen.wav");
    QVERIFY(cues.IsLoaded());
    QCOMPARE(cues.LastCue(), QString("\\snd\\Popen.wav"));
}

// Without its sound module the player is as silent as without an output, and
// the game goes on.
void TestCuePlayer::missingModulePlaysNothing()
{
    const QString module = CuePlayer::SoundModule();
    QVERIFY(QFileInfo(module).isFile());
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    CuePlayer::SetSoundModule(empty.filePath("dovik-sound.so"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^dovik: no sound: .*dovik-sound"));
    CuePlayer cues(QFINDTESTDATA("../../assets"), CuePlayer::Deferred{});
    cues.PlayCue("\\snd\\Popen.wav");
    CuePlayer::SetSoundModule(module);
    QVERIFY(cues.IsLoaded());
    QVERIFY(!cues.IsReady());
    QVERIFY(cues.OutputName().isEmpty());
    QVERIFY(cues.PlayingCue().isEmpty());
    QVERIFY(cues.children().isEmpty());
    cues.Load();
    cues.SetSoundOn(false);
    cues.SetSoundOn(true);
    cues.PlayCue("\\snd\\Item.wav");
    QCOMPARE(cues.LastCue(), QString("\\snd\\Item.wav"));
    QVERIFY(cues.PlayingCue().isEmpty());
}

void TestCuePlayer::cueTextsAreTheGamesCues()
{
    QCOMPARE(CuePlayer::CueTexts().first(), QString("\\snd\\Popen.wav"));
    QCOMPARE(CuePlayer::CueTexts().last(), QString("\\snd\\S2.wav"));
    QCOMPARE(QSet<QString>(CuePlayer::CueTexts().cbegin(), CuePlayer::CueTexts().cend()).size(), 10);
}

// The pop sounds for 0.17 s: the player reports it from its start to its end,
// and a player made later plays as well.
void TestCuePlayer::cueSoundsForItsLength()
{
    QVERIFY(qEnvironmentVariable("SDL_AUDIODRIVER") == "dummy");
    CuePlayer cues(QStringLiteral(DOVIK_ASSETS_DIR));
    QTRY_VERIFY_WITH_TIMEOUT(cues.IsReady(), 5000);
    QElapsedTimer sounding;
    cues.PlayCue(CueText(Cue::Open));
    QTRY_COMPARE_WITH_TIMEOUT(cues.PlayingCue(), CueText(Cue::Open), 1000);
    sounding.start();
    QTRY_VERIFY_WITH_TIMEOUT(cues.PlayingCue().isEmpty(), 2000);
    QVERIFY2(sounding.elapsed() >= 100 && sounding.elapsed() < 600, qPrintable(QString::number(sounding.elapsed())));
    QVERIFY(!cues.OutputName().isEmpty());
}

// Sound off cuts the earthquake (1.35 s) off, well before its end however
// busy the machine, and a cue asked for while off never starts.
void TestCuePlayer::soundOffCutsOff()
{
    CuePlayer cues(QStringLiteral(DOVIK_ASSETS_DIR));
    QTRY_VERIFY_WITH_TIMEOUT(cues.IsReady(), 5000);
    cues.PlayCue(CueText(Cue::Crunch));
    QTRY_COMPARE_WITH_TIMEOUT(cues.PlayingCue(), CueText(Cue::Crunch), 1000);
    QElapsedTimer cut;
    cut.start();
    cues.SetSoundOn(false);
    QTRY_VERIFY_WITH_TIMEOUT(cues.PlayingCue().isEmpty(), 1000);
    QVERIFY2(cut.elapsed() < 500, qPrintable(QString::number(cut.elapsed())));
    cues.PlayCue(CueText(Cue::PimoStrikes));
    QTest::qWait(200);
    QVERIFY(cues.PlayingCue().isEmpty());
    QCOMPARE(cues.LastCue(), CueText(Cue::PimoStrikes));
    cues.SetSoundOn(true);
    cues.PlayCue(CueText(Cue::PimoStrikes));
    QTRY_COMPARE_WITH_TIMEOUT(cues.PlayingCue(), CueText(Cue::PimoStrikes), 1000);
}

QTEST_MAIN(TestCuePlayer)
#include "tst_cueplayer.moc"
