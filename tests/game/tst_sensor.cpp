/*
 * Checks what Game::RunSensor reports for a clicked panel. Each test builds a SensorFixture: a
 * cave of empty panels with at most one treasure, and a chosen SensorRange. It then compares the
 * window calls from one RunSensor run with one of four readings. The reading depends on the square
 * ring between panel and treasure, meaning the larger of the row and column distances. A ring
 * beyond the range reads nothing. Rings do not wrap across a row's ends and never reach the
 * element past the board. A reading draws no random number and changes no state.
 */
#include "game/game.h"
#include "tests/common/memoryrecordbook.h"
#include "tests/common/recordingwindow.h"
#include "tests/common/scriptedrandom.h"

#include <QTest>

#include <cstdlib>

using namespace dovik;

namespace {

// The Faint and Some readings share one sound cue and Strong has its own; Nothing has no cue and
// shows a different face.
const QStringList Faint{"cue:\\snd\\S1.wav", "face:3", "msg:『かすかに、お宝のニオイがするニャー』"};
const QStringList Some{"cue:\\snd\\S1.wav", "face:3", "msg:『ちょっと、お宝のニオイがするニャー』"};
const QStringList Strong{"cue:\\snd\\S2.wav", "face:3", "msg:『すごく、お宝のニオイがするニャー』"};
const QStringList Nothing{"face:4", "msg:ピモ「反応なし・・この近くには埋まってないみたいだな」"};

// A cave of empty panels with the treasure at one index (or none, for -1).
struct SensorFixture {
    GameState state;
    RecordingWindow window;
    ScriptedRandom random; // nothing scripted: the sensor must not draw
    MemoryRecordBook records;
    // Declared last, so the state, window, random source and record book it is given are already
    // built when it is constructed.
    Game game{state, window, random, records};

    SensorFixture(int treasure, int range)
    {
        state.PanelKind.fill(PanelEmpty);
        // fill also covers the element at PanelCount, past the board; it is set to 0 here, apart
        // from the panel kinds.
        state.PanelKind[PanelCount] = 0;
        // A treasure of -1 leaves every panel empty and TreasurePanel as GameState starts it.
        if (treasure >= 0) {
            state.PanelKind[treasure] = PanelTreasure;
            state.TreasurePanel = qint16(treasure);
        }
        state.SensorRange = qint16(range);
    }
    QStringList read(int panel)
    {
        // Cleared first, so each read returns only this run's calls, even when one fixture is read
        // twice.
        window.calls.clear();
        game.RunSensor(qint16(panel));
        return window.calls;
    }
};

int At(int row, int column)
{
    return row * BoardColumns + column;
}

} // namespace

class TestSensor : public QObject {
    Q_OBJECT

private slots:
    void readings_data();
    void readings();
    void matchesTheRingsOnScreenEverywhere();
    void neverExaminesIndex500();
    void readsWithoutDrawingOrChanging();
};

void TestSensor::readings_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("treasure");
    QTest::addColumn<int>("range");
    QTest::addColumn<QStringList>("reading");

    // centre is row 12, column 10. Offset -63 lands three rows up and three columns left, the
    // corner of ring 3. +37 is two rows down and three left, which is still ring 3 because the
    // larger distance counts.
    const int centre = At(12, 10);
    // The wide ring: only range 3 reaches it.
    QTest::newRow("-63, range 3") << centre << centre - 63 << 3 << Faint;
    QTest::newRow("-63, range 2") << centre << centre - 63 << 2 << Nothing;
    QTest::newRow("-63, range 1") << centre << centre - 63 << 1 << Nothing;
    QTest::newRow("+63, range 3") << centre << centre + 63 << 3 << Faint;
    QTest::newRow("3 left, 2 down, range 3") << centre << centre + 37 << 3 << Faint;
    QTest::newRow("3 right, same row, range 3") << centre << centre + 3 << 3 << Faint;
    // The middle ring: range 2 and 3.
    QTest::newRow("+2, range 3") << centre << centre + 2 << 3 << Some;
    QTest::newRow("+2, range 2") << centre << centre + 2 << 2 << Some;
    QTest::newRow("+2, range 1") << centre << centre + 2 << 1 << Nothing;
    // -42 is two rows up and two left; +18 is one row down and two left; both are ring 2.
    QTest::newRow("-42, range 2") << centre << centre - 42 << 2 << Some;
    QTest::newRow("+18, range 2") << centre << centre + 18 << 2 << Some;
    // The near ring: every range.
    for (int offset : {-21, -20, -19, -1, 1, 19, 20, 21}) {
        for (int range : {1, 2, 3})
            QTest::addRow("%+d, range %d", offset, range) << centre << centre + offset << range << Strong;
    }
    // Four rows away is outside every ring, as is the panel itself.
    QTest::newRow("4 rows down, range 3") << centre << centre + 80 << 3 << Nothing;
    QTest::newRow("4 columns right, range 3") << centre << centre + 4 << 3 << Nothing;
    QTest::newRow("the panel itself") << centre << centre << 3 << Nothing;

    // Top and bottom cut the rings short.
    QTest::newRow("panel 0, treasure 21") << 0 << 21 << 1 << Strong;
    QTest::newRow("panel 0, treasure 1") << 0 << 1 << 1 << Strong;
    QTest::newRow("top row, wide ring below") << At(0, 5) << At(3, 8) << 3 << Faint;
    QTest::newRow("panel 499, treasure 498") << 499 << 498 << 1 << Strong;
    QTest::newRow("panel 499, treasure 478") << 499 << 478 << 1 << Strong;
    QTest::newRow("bottom row, wide ring above") << At(24, 0) << At(21, 3) << 3 << Faint;

    // Left and right edges: no wrap into the neighbouring row.
    QTest::newRow("panel 0, treasure 19 (row 0, column 19)") << 0 << 19 << 1 << Nothing;
    // At(5, 0) and At(4, 19) are neighbouring indices, offset -1, yet nineteen columns apart.
    QTest::newRow("column 0, treasure column 19 of the row above") << At(5, 0) << At(4, 19) << 3 << Nothing;
    QTest::newRow("column 19, treasure column 0 of the row below") << At(5, 19) << At(6, 0) << 3 << Nothing;
    // Offsets -3 and +2 fit the ring as index offsets but cross a row end; the columns here differ
    // by 17 and 18.
    QTest::newRow("column 1, offset -3 into column 18 above") << At(5, 1) << At(4, 18) << 3 << Nothing;
    QTest::newRow("column 18, offset +2 into column 0 below") << At(5, 18) << At(6, 0) << 3 << Nothing;
    QTest::newRow("panel 499, treasure 480 (row 24, column 0)") << 499 << 480 << 3 << Nothing;
    QTest::newRow("column 0, its own row's column 1") << At(5, 0) << At(5, 1) << 1 << Strong;
    QTest::newRow("column 19, 3 left 3 up") << At(5, 19) << At(2, 16) << 3 << Faint;
    QTest::newRow("column 0, 3 right 3 down") << At(5, 0) << At(8, 3) << 3 << Faint;
}

void TestSensor::readings()
{
    QFETCH(int, panel);
    QFETCH(int, treasure);
    QFETCH(int, range);
    QFETCH(QStringList, reading);

    SensorFixture f(treasure, range);

    QCOMPARE(f.read(panel), reading);
}

// Every panel against every treasure position and range: the reading is the
// ring on screen (rows and columns both within n, one of them exactly n).
void TestSensor::matchesTheRingsOnScreenEverywhere()
{
    SensorFixture f(-1, 3);
    f.window.recording = false;
    // mid(4) drops the "msg:" prefix, leaving the text that the check finds in window.lines.
    const QString faint = Faint.last().mid(4);
    const QString some = Some.last().mid(4);
    const QString strong = Strong.last().mid(4);
    const QString nothing = Nothing.last().mid(4);

    for (int treasure = 0; treasure < PanelCount; ++treasure) {
        f.state.PanelKind[treasure] = PanelTreasure;
        for (int panel = 0; panel < PanelCount; ++panel) {
            // Panel 250 against treasure 187: rows 12 and 9 differ by 3, columns 10 and 7 by 3, so
            // ring 3.
            const int ring = std::max(std::abs(panel / 20 - treasure / 20), std::abs(panel % 20 - treasure % 20));
            for (int range = 1; range <= 3; ++range) {
                f.state.SensorRange = qint16(range);
                f.game.RunSensor(qint16(panel));
                const QString expected = ring == 0 || ring > range ? nothing
                                         : ring == 3               ? faint
                                         : ring == 2               ? some
                                                                   : strong;
                // A failure names its case, since 750,000 runs in one loop have no data-row tags.
                if (f.window.lines[2] != expected)
                    QFAIL(qPrintable(QStringLiteral("panel %1, treasure %2, range %3: %4")
                                         .arg(panel)
                                         .arg(treasure)
                                         .arg(range)
                                         .arg(f.window.lines[2])));
            }
        }
        // Emptied again, so the next treasure is the only one in the cave.
        f.state.PanelKind[treasure] = PanelEmpty;
    }
}

void TestSensor::neverExaminesIndex500()
{
    // Only the element past the board holds kind 6; no panel may smell it.
    SensorFixture f(-1, 3);
    f.state.PanelKind[PanelCount] = PanelTreasure;

    // Rows 21 to 24: only from these can an index offset of up to +63 reach index 500, for example
    // 437 + 63.
    for (int panel = At(21, 0); panel < PanelCount; ++panel)
        QCOMPARE(f.read(panel), Nothing);
}

void TestSensor::readsWithoutDrawingOrChanging()
{
    SensorFixture f(At(10, 10), 2);
    const GameState before = f.state;

    // At(11, 11) is diagonal to At(10, 10), ring 1, so range 2 reads Strong.
    const QStringList first = f.read(At(11, 11));
    const QStringList second = f.read(At(11, 11));

    QCOMPARE(first, Strong);
    QCOMPARE(second, first);
    QCOMPARE(f.state.PanelKind, before.PanelKind);
    QCOMPARE(f.state.SensorRange, before.SensorRange);
    QCOMPARE(f.random.consumed(), 0);
}

QTEST_GUILESS_MAIN(TestSensor)
#include "tst_sensor.moc"
