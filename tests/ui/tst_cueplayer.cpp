// The sound cues: where each cue's file is looked for, and that a missing cue
// plays nothing without disturbing anything.
#include "ui/cueplayer.h"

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
};

void TestCuePlayer::cueFile_data()
{
    QTest::addColumn<QString>("cue");
    QTest::addColumn<QString>("file");
    QTest::newRow("Popen") << "\\snd\\Popen.wav" << "/opt/dovik/snd/Popen.wav";
    QTest::newRow("capitals kept") << "\\snd\\Sdown.wav" << "/opt/dovik/snd/Sdown.wav";
    QTest::newRow("no separator added") << "snd\\S1.wav" << "/opt/doviksnd/S1.wav";
}

void TestCuePlayer::cueFile()
{
    QFETCH(QString, cue);
    QFETCH(QString, file);
    CuePlayer cues("/opt/dovik");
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
    QVERIFY(cues.OutputId().isEmpty());
    QVERIFY(cues.PlayingCue().isEmpty());
    QVERIFY(cues.children().isEmpty());
    cues.Load();
    cues.SetSoundOn(false);
    cues.SetSoundOn(true);
    cues.PlayCue("\\snd\\Item.wav");
    QCOMPARE(cues.LastCue(), QString("\\snd\\Item.wav"));
    QVERIFY(cues.PlayingCue().isEmpty());
}

QTEST_MAIN(TestCuePlayer)
#include "tst_cueplayer.moc"
