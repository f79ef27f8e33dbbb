// The cue player on a real audio output: a PulseAudio server of the test's own
// whose only outputs are null sinks. What reaches an output is recorded from the
// sink's monitor, so each case checks what was heard, not only that nothing
// failed.
#include "ui/cueplayer.h"

#include "pulseserver.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QtTest>

#include <memory>

using namespace dovik;

namespace {

const QString Sink = QStringLiteral("dovik_test");

// Records the sink's monitor as 16-bit mono samples, while it lives.
class MonitorRecording {
public:
    QString start(const QString &sink)
    {
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] {
            bytes_ += parec_.readAllStandardOutput();
        });
        parec_.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=") + sink + QStringLiteral(".monitor"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                      QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        if (!parec_.waitForStarted(10000))
            return QStringLiteral("parec did not start: ") + parec_.errorString();
        // The monitor of an idle sink still delivers silence: bytes mean it runs.
        if (!QTest::qWaitFor([this] { return bytes_.size() > 4410; }, 10000))
            return QStringLiteral("parec delivered nothing: ") + QString::fromLocal8Bit(parec_.readAllStandardError());
        bytes_.clear();
        return QString();
    }

    ~MonitorRecording()
    {
        parec_.kill();
        parec_.waitForFinished(5000);
    }

    bool heard() const { return span() > 0.0; }

    // Seconds from the first to the last 10 ms block with anything above -60 dBFS.
    double span() const
    {
        const auto *samples = reinterpret_cast<const qint16 *>(bytes_.constData());
        const qsizetype count = bytes_.size() / 2;
        const qsizetype block = 441;
        qsizetype first = -1;
        qsizetype last = -1;
        for (qsizetype from = 0; from < count; from += block) {
            int peak = 0;
            for (qsizetype i = from; i < qMin(count, from + block); ++i)
                peak = qMax(peak, qAbs(int(samples[i])));
            if (peak > 33) {
                if (first < 0)
                    first = from;
                last = from;
            }
        }
        return first < 0 ? 0.0 : double(last - first + block) / 44100.0;
    }

private:
    QProcess parec_;
    QByteArray bytes_;
};

QList<QSoundEffect *> Effects(const CuePlayer &cues)
{
    return cues.findChildren<QSoundEffect *>();
}

int Sounding(const CuePlayer &cues)
{
    int sounding = 0;
    for (const QSoundEffect *effect : Effects(cues))
        sounding += effect->isPlaying() ? 1 : 0;
    return sounding;
}

bool AllReady(const CuePlayer &cues)
{
    const QList<QSoundEffect *> effects = Effects(cues);
    return effects.size() == 10
           && std::all_of(effects.cbegin(), effects.cend(),
                          [](const QSoundEffect *e) { return e->status() == QSoundEffect::Ready; });
}

} // namespace

class TestCueOutput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void outputAppearingAfterStartIsFollowed();
    void wholeCueIsHeard();
    void secondCueCutsOffTheFirst();
    void soundOffCutsOffAndSilences();
    void outputGoingAwayFailsNothing();

private:
    std::unique_ptr<CuePlayer> ReadyPlayer();

    PulseServer server_;
    int module_ = -1;
};

void TestCueOutput::initTestCase()
{
    // Before the first use of Qt's audio: Qt 6.4 tries to reach the server once
    // per process, and never finds one started after that try.
    const QString failure = server_.start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestCueOutput::cleanupTestCase()
{
    if (module_ >= 0)
        server_.removeModule(module_);
}

std::unique_ptr<CuePlayer> TestCueOutput::ReadyPlayer()
{
    auto cues = std::make_unique<CuePlayer>(QStringLiteral(DOVIK_ASSETS_DIR));
    if (!QTest::qWaitFor([&] { return AllReady(*cues); }, 10000))
        return nullptr;
    return cues;
}

void TestCueOutput::outputAppearingAfterStartIsFollowed()
{
    CuePlayer cues(QStringLiteral(DOVIK_ASSETS_DIR));
    QVERIFY(cues.IsLoaded());
    QVERIFY(cues.OutputId().isEmpty());
    QVERIFY(Effects(cues).isEmpty());
    cues.PlayCue("\\snd\\Popen.wav");
    QCOMPARE(cues.PlayingCue(), QString());

    // An output turns up, as headphones plugged in would.
    module_ = server_.addNullSink(Sink);
    QVERIFY2(module_ >= 0, qPrintable(server_.log()));
    QTRY_VERIFY_WITH_TIMEOUT(!QMediaDevices::audioOutputs().isEmpty(), 10000);
    MonitorRecording recording;
    const QString failure = recording.start(Sink);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    cues.PlayCue("\\snd\\Sup.wav");
    QCOMPARE(cues.OutputId(), Sink.toUtf8());
    QCOMPARE(Effects(cues).size(), 10);
    QCOMPARE(cues.PlayingCue(), QString("\\snd\\Sup.wav"));
    QTRY_VERIFY_WITH_TIMEOUT(recording.heard(), 5000);
}

// The panel's pop sounds for 0.17 s; an output that lost its end (Qt 6.4 drops
// what is still buffered when a cue ends) let 0.03 s of it through.
void TestCueOutput::wholeCueIsHeard()
{
    QVERIFY(module_ >= 0);
    const std::unique_ptr<CuePlayer> cues = ReadyPlayer();
    QVERIFY(cues);
    MonitorRecording recording;
    const QString failure = recording.start(Sink);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    cues->PlayCue("\\snd\\Popen.wav");
    QTRY_VERIFY_WITH_TIMEOUT(recording.heard(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(cues->PlayingCue().isEmpty(), 5000);
    const double heard = recording.span();
    qInfo("Popen sounded for %.2f s", heard);
    QVERIFY2(heard >= 0.12, qPrintable(QString::number(heard)));
}

void TestCueOutput::secondCueCutsOffTheFirst()
{
    QVERIFY(module_ >= 0);
    const std::unique_ptr<CuePlayer> cues = ReadyPlayer();
    QVERIFY(cues);
    QCOMPARE(cues->OutputId(), Sink.toUtf8());

    // Alone, the earthquake sounds for its whole 1.35 s.
    double alone = 0.0;
    {
        MonitorRecording recording;
        const QString failure = recording.start(Sink);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        cues->PlayCue("\\snd\\Crunch.wav");
        QTRY_VERIFY_WITH_TIMEOUT(recording.heard(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(cues->PlayingCue().isEmpty(), 5000);
        QTest::qWait(300);
        alone = recording.span();
    }
    qInfo("Crunch alone sounded for %.2f s", alone);
    QVERIFY2(alone > 1.0, qPrintable(QString::number(alone)));

    // Cut off 150 ms after it is heard, it gives way to the 0.42 s blow.
    MonitorRecording recording;
    const QString failure = recording.start(Sink);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    cues->PlayCue("\\snd\\Crunch.wav");
    QTRY_VERIFY_WITH_TIMEOUT(recording.heard(), 5000);
    QTest::qWait(150);
    QSoundEffect *crunch = nullptr;
    for (QSoundEffect *effect : Effects(*cues))
        crunch = effect->isPlaying() ? effect : crunch;
    QVERIFY(crunch);
    cues->PlayCue("\\snd\\Atc1.wav");
    QVERIFY(!crunch->isPlaying());
    QCOMPARE(cues->PlayingCue(), QString("\\snd\\Atc1.wav"));
    QCOMPARE(Sounding(*cues), 1);
    QTest::qWait(1800);
    const double cut = recording.span();
    qInfo("Crunch cut off by Atc1 sounded for %.2f s in all", cut);
    QVERIFY2(cut > 0.3 && cut < 0.9, qPrintable(QString::number(cut)));
}

void TestCueOutput::soundOffCutsOffAndSilences()
{
    QVERIFY(module_ >= 0);
    const std::unique_ptr<CuePlayer> cues = ReadyPlayer();
    QVERIFY(cues);
    MonitorRecording recording;
    const QString failure = recording.start(Sink);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    cues->PlayCue("\\snd\\Crunch.wav");
    QTRY_VERIFY_WITH_TIMEOUT(recording.heard(), 5000);
    QTest::qWait(100);
    cues->SetSoundOn(false);
    QCOMPARE(Sounding(*cues), 0);
    cues->PlayCue("\\snd\\Atc1.wav");
    QCOMPARE(cues->PlayingCue(), QString());
    QCOMPARE(cues->LastCue(), QString("\\snd\\Atc1.wav"));
    QTest::qWait(1800);
    const double heard = recording.span();
    qInfo("Crunch turned off after 100 ms sounded for %.2f s", heard);
    QVERIFY2(heard < 0.5, qPrintable(QString::number(heard)));
}

void TestCueOutput::outputGoingAwayFailsNothing()
{
    QVERIFY(module_ >= 0);
    const std::unique_ptr<CuePlayer> cues = ReadyPlayer();
    QVERIFY(cues);
    cues->PlayCue("\\snd\\Crunch.wav");
    QVERIFY(server_.removeModule(module_));
    module_ = -1;
    QTRY_VERIFY_WITH_TIMEOUT(QMediaDevices::audioOutputs().isEmpty(), 10000);
    cues->PlayCue("\\snd\\Atc1.wav");
    QVERIFY(cues->OutputId().isEmpty());
    QVERIFY(Effects(*cues).isEmpty());
    QCOMPARE(cues->PlayingCue(), QString());

    // And back again.
    module_ = server_.addNullSink(Sink);
    QVERIFY(module_ >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(!QMediaDevices::audioOutputs().isEmpty(), 10000);
    MonitorRecording recording;
    const QString failure = recording.start(Sink);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    cues->PlayCue("\\snd\\S2.wav");
    QCOMPARE(cues->PlayingCue(), QString("\\snd\\S2.wav"));
    QTRY_VERIFY_WITH_TIMEOUT(recording.heard(), 5000);
}

QTEST_GUILESS_MAIN(TestCueOutput)
#include "tst_cueoutput.moc"
