#include "game/cuefiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>

using namespace dovik;

namespace {

struct Wave {
    bool riffSizeMatches = false;
    quint16 format = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint32 byteRate = 0;
    quint16 blockAlign = 0;
    quint16 bits = 0;
    QList<qint16> samples;
};

// Walks the RIFF chunks, so a file with extra chunks still reads; a missing
// "fmt " or "data" chunk leaves the fields at zero.
Wave readWave(const QByteArray &bytes)
{
    Wave wave;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wave;
    const auto *raw = reinterpret_cast<const uchar *>(bytes.constData());
    wave.riffSizeMatches = qFromLittleEndian<quint32>(raw + 4) == quint32(bytes.size() - 8);
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(raw + at + 4);
        const qsizetype body = at + 8;
        if (body + size > bytes.size())
            break;
        if (id == "fmt " && size >= 16) {
            wave.format = qFromLittleEndian<quint16>(raw + body);
            wave.channels = qFromLittleEndian<quint16>(raw + body + 2);
            wave.rate = qFromLittleEndian<quint32>(raw + body + 4);
            wave.byteRate = qFromLittleEndian<quint32>(raw + body + 8);
            wave.blockAlign = qFromLittleEndian<quint16>(raw + body + 12);
            wave.bits = qFromLittleEndian<quint16>(raw + body + 14);
        } else if (id == "data") {
            for (qsizetype i = 0; i + 1 < size; i += 2)
                wave.samples.append(qFromLittleEndian<qint16>(raw + body + i));
        }
        at = body + size + (size & 1);
    }
    return wave;
}

QByteArray committed(const QString &name)
{
    QFile file(QDir(QStringLiteral(DOVIK_SND_DIR)).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Loudness over the sounding part, in dBFS: the mean square of 10 ms blocks,
// leaving out blocks more than 20 dB below the loudest one.
double gatedLoudness(const QList<qint16> &samples)
{
    const qsizetype block = 441;
    QList<double> blocks;
    for (qsizetype from = 0; from < samples.size(); from += block) {
        const qsizetype to = qMin(samples.size(), from + block);
        double sum = 0.0;
        for (qsizetype i = from; i < to; ++i)
            sum += (samples[i] / 32768.0) * (samples[i] / 32768.0);
        blocks.append(sum / double(to - from));
    }
    const double loudest = *std::max_element(blocks.cbegin(), blocks.cend());
    double sum = 0.0;
    int kept = 0;
    for (double b : blocks) {
        if (10.0 * std::log10(b / loudest) >= -20.0) {
            sum += b;
            ++kept;
        }
    }
    return 10.0 * std::log10(sum / kept);
}

// The number of samples up to the last one that is not zero: the cue without
// its silent tail.
qsizetype soundLength(const QList<qint16> &samples)
{
    qsizetype end = samples.size();
    while (end > 0 && samples[end - 1] == 0)
        --end;
    return end;
}

int largest(const QList<qint16> &samples, qsizetype from, qsizetype count)
{
    int peak = 0;
    for (qsizetype i = from; i < from + count && i < samples.size(); ++i)
        peak = qMax(peak, qAbs(int(samples[i])));
    return peak;
}

} // namespace

class TestSoundCues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void format_data() { cues(); }
    void format();
    void lengthAndPeak_data() { cues(); }
    void lengthAndPeak();
    void fadedEnds_data() { cues(); }
    void fadedEnds();
    void silentTail_data() { cues(); }
    void silentTail();
    void balancedLoudness_data() { cues(); }
    void balancedLoudness();
    void regeneratesIdentically_data() { cues(); }
    void regeneratesIdentically();

private:
    static void cues();

    QTemporaryDir m_generated;
    int m_generatorExit = -1;
    QString m_generatorError;
};

// Every cue the game plays, with the longest it may last: the earthquake's
// crunch is allowed a little more than the rest.
void TestSoundCues::cues()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("maxSeconds");
    for (const Cue cue : Cues) {
        const double limit = cue == Cue::Crunch ? 1.5 : 1.0;
        QTest::newRow(CueFileName(cue)) << QString::fromLatin1(CueFileName(cue)) << limit;
    }
}

void TestSoundCues::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_generated.isValid());
    QProcess generator;
    generator.start(QStringLiteral(MAKESOUNDS_PATH), {m_generated.path()});
    if (generator.waitForFinished(-1)) {
        m_generatorExit = generator.exitStatus() == QProcess::NormalExit ? generator.exitCode() : -1;
        m_generatorError = QString::fromLocal8Bit(generator.readAllStandardError());
    } else {
        m_generatorError = generator.errorString();
    }
}

void TestSoundCues::format()
{
    QFETCH(QString, name);
    const QByteArray bytes = committed(name);
    QVERIFY2(!bytes.isEmpty(), qPrintable(name + " is missing or empty"));
    const Wave wave = readWave(bytes);
    QVERIFY(wave.riffSizeMatches);
    QCOMPARE(wave.format, quint16(1));
    QCOMPARE(wave.channels, quint16(1));
    QCOMPARE(wave.rate, quint32(44100));
    QCOMPARE(wave.bits, quint16(16));
    QCOMPARE(wave.blockAlign, quint16(2));
    QCOMPARE(wave.byteRate, quint32(88200));
}

void TestSoundCues::lengthAndPeak()
{
    QFETCH(QString, name);
    QFETCH(double, maxSeconds);
    const Wave wave = readWave(committed(name));
    const double seconds = double(soundLength(wave.samples)) / 44100.0;
    QVERIFY2(seconds >= 0.1, qPrintable(QString::number(seconds) + " s"));
    QVERIFY2(seconds <= maxSeconds, qPrintable(QString::number(seconds) + " s"));

    const int peak = largest(wave.samples, 0, wave.samples.size());
    QVERIFY(peak > 0);
    const double dbfs = 20.0 * std::log10(peak / 32768.0);
    QVERIFY2(dbfs >= -3.0 && dbfs <= -1.0, qPrintable(QString::number(dbfs) + " dBFS"));
}

// A cue that starts or stops mid-wave clicks: the very ends of the sound must
// be silent and the first quarter millisecond still far below full level.
void TestSoundCues::fadedEnds()
{
    QFETCH(QString, name);
    const Wave wave = readWave(committed(name));
    const qsizetype end = soundLength(wave.samples);
    QVERIFY(end > 441);
    const int nearSilent = 33; // -60 dBFS
    QVERIFY2(qAbs(int(wave.samples.first())) <= nearSilent, qPrintable(QString::number(wave.samples.first())));
    QVERIFY2(qAbs(int(wave.samples[end - 1])) <= nearSilent, qPrintable(QString::number(wave.samples[end - 1])));

    const int quiet = 3277; // -20 dBFS
    const qsizetype quarterMs = 11;
    const qsizetype oneMs = 44;
    QVERIFY(largest(wave.samples, 0, quarterMs) <= quiet);
    QVERIFY(largest(wave.samples, end - oneMs, oneMs) <= quiet);
}

// The player plays a cue to its last sample, so a cue carries no silence after
// its sound: a silent tail would only keep the output busy.
void TestSoundCues::silentTail()
{
    QFETCH(QString, name);
    const Wave wave = readWave(committed(name));
    const double tail = double(wave.samples.size() - soundLength(wave.samples)) / 44100.0;
    QVERIFY2(tail <= 0.005, qPrintable(QString::number(tail) + " s"));
}

// No cue may stand out from the rest: each lies within 2 dB of one common
// loudness, so the quietest and the loudest differ by 4 dB at most.
void TestSoundCues::balancedLoudness()
{
    QFETCH(QString, name);
    const double target = -12.5;
    const Wave wave = readWave(committed(name));
    QVERIFY(!wave.samples.isEmpty());
    const double loudness = gatedLoudness(wave.samples);
    QVERIFY2(qAbs(loudness - target) <= 2.0, qPrintable(QString::number(loudness) + " dBFS"));
}

void TestSoundCues::regeneratesIdentically()
{
    QFETCH(QString, name);
    QVERIFY2(m_generatorExit == 0, qPrintable(m_generatorError));
    QFile fresh(QDir(m_generated.path()).filePath(name));
    QVERIFY2(fresh.open(QIODevice::ReadOnly), qPrintable(name + " was not generated"));
    const QByteArray generated = fresh.readAll();
    const QByteArray stored = committed(name);
    QCOMPARE(generated.size(), stored.size());
    QVERIFY2(generated == stored, qPrintable(name + " differs from the generator's output"));
}

QTEST_GUILESS_MAIN(TestSoundCues)
#include "tst_soundcues.moc"
