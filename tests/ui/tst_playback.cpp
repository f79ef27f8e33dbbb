// The playback of a turn: it shows the steps the rules asked for, in their
// order and with their pauses, at the player's speed, and shows a turn's end
// at once when asked.
#include "game/game.h"
#include "game/panelkinds.h"
#include "tests/common/memoryrecordbook.h"
#include "tests/common/recordingwindow.h"
#include "tests/common/scriptedrandom.h"
#include "ui/playback.h"
#include "ui/speedsetting.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace dovik;

namespace {

constexpr qint16 Turned = 210; // row 10, column 10: far from the treasure at 499

// One turn of the rules on a cave of empty panels, the turned panel holding
// kind, over the window given.
struct Rules {
    GameState state;
    ScriptedRandom random;
    MemoryRecordBook records;
    Game game;

    Rules(GameWindow &window, qint16 kind, const QList<double> &draws, qint16 stamina, bool record)
        : game(state, window, random, records)
    {
        state.CaveLevel = NormalLevel;
        state.Stamina = stamina;
        state.AttackLevel = 1;
        state.DefenseLevel = 1;
        state.SensorRange = 2;
        state.Score = 500;
        for (qint16 level = EasyLevel; level <= LevelCount; ++level)
            records.SetPoints(level, record ? 0 : 32767);
        state.PanelKind.fill(PanelEmpty);
        state.PanelKind[Turned] = kind;
        state.TreasurePanel = kind == PanelTreasure ? Turned : 499;
        state.PanelKind[state.TreasurePanel] = PanelTreasure;
        random.script(draws);
    }
};

// The window logs every call, the turn's bounds and the upper log lines too.
void LogAll(RecordingWindow &window)
{
    window.logUpperLines = true;
    window.logTurnBounds = true;
}

int PausedMs(const QStringList &calls)
{
    int ms = 0;
    for (const QString &call : calls)
        if (call.startsWith("pause:"))
            ms += call.mid(6).toInt();
    return ms;
}

} // namespace

Q_DECLARE_METATYPE(dovik::Speed)

class TestPlayback : public QObject {
    Q_OBJECT

private slots:
    void showsTheStepsTheRulesAskedFor_data();
    void showsTheStepsTheRulesAskedFor();
    void speedStretchesEveryPause_data();
    void speedStretchesEveryPause();
    void showEndAppliesTheRestAtOnce_data();
    void showEndAppliesTheRestAtOnce();
    void stopDropsTheRest();
    void stepsWaitForTheirDisplay();
};

void TestPlayback::showsTheStepsTheRulesAskedFor_data()
{
    QTest::addColumn<qint16>("kind");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<qint16>("stamina");
    QTest::addColumn<bool>("record");

    QList<double> light = {Pick(3, 7)};
    for (int panel = 0; panel < 10; ++panel)
        light << Pick(panel, PanelCount);
    const struct {
        const char *name;
        qint16 kind;
        QList<double> draws;
        qint16 stamina = 100;
        bool record = false;
    } rows[] = {
        {"empty", PanelEmpty, {}},
        {"coin", PanelCoin, {}},
        {"food", PanelItem, {Pick(0, 3)}},
        {"sour drink", PanelItem, {Pick(1, 3)}},
        {"sweet drink", PanelItem, {Pick(2, 3)}},
        {"catnip", PanelEvent, {Pick(0, 7)}},
        {"fall", PanelEvent, {Pick(1, 7)}},
        {"earthquake", PanelEvent, {Pick(2, 7)}},
        {"light", PanelEvent, light},
        {"coin shower", PanelEvent, {Pick(4, 7)}},
        {"trap", PanelEvent, {Pick(5, 7)}},
        {"catnip hint", PanelEvent, {Pick(6, 7)}},
        {"battle won", PanelMonster2, {Pick(5, 10), Pick(0, 10), Pick(5, 10)}},
        {"battle lost", PanelMonster3, {Pick(5, 10), Pick(5, 10)}, 60},
        {"treasure", PanelTreasure, {}},
        {"treasure with a record", PanelTreasure, {}, 100, true},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.kind << row.draws << row.stamina << row.record;
}

// The rules' calls straight to a window are the expected steps; through the
// playback the same window gets the same calls in the same order, each pause's
// steps after it no sooner than its time.
void TestPlayback::showsTheStepsTheRulesAskedFor()
{
    QFETCH(qint16, kind);
    QFETCH(QList<double>, draws);
    QFETCH(qint16, stamina);
    QFETCH(bool, record);

    RecordingWindow direct;

    LogAll(direct);
    Rules(direct, kind, draws, stamina, record).game.TurnPanel(Turned);

    RecordingWindow shown;

    LogAll(shown);
    Playback playback;
    playback.SetPace(0.01);
    playback.SetDisplay(&shown);
    QSignalSpy pauses(&playback, &Playback::pauseEnded);
    Rules rules(playback, kind, draws, stamina, record);
    QElapsedTimer clock;
    clock.start();
    rules.game.TurnPanel(Turned);
    // The rules have decided the whole turn; what is shown so far runs up to its first pause.
    QCOMPARE(rules.random.remaining(), 0);
    const qsizetype firstPause = direct.calls.indexOf(QRegularExpression("pause:.*"));
    QCOMPARE(shown.calls, firstPause < 0 ? direct.calls : direct.calls.mid(0, firstPause + 1));

    QTRY_VERIFY_WITH_TIMEOUT(!playback.playing(), 10000);
    const auto seen = qScopeGuard([&] {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "asked:" << direct.calls << "\nshown:" << shown.calls;
    });
    QCOMPARE(shown.calls, direct.calls);
    QVERIFY(shown.calls.first().startsWith("turn:") && shown.calls.last().startsWith("end:"));
    QCOMPARE(pauses.count(), int(direct.calls.filter(QRegularExpression("^pause:")).size()));
    for (const QList<QVariant> &pause : pauses)
        QVERIFY2(pause.at(0).toDouble() >= 0, "steps shown before their pause was over");
    QVERIFY(clock.nsecsElapsed() >= qint64(PausedMs(direct.calls) * 0.01 * 1e6));
}

void TestPlayback::speedStretchesEveryPause_data()
{
    QTest::addColumn<Speed>("speed");
    QTest::addColumn<int>("ms");
    const std::pair<const char *, Speed> speeds[] = {
        {"slow", Speed::Slow}, {"normal", Speed::Normal}, {"fast", Speed::Fast}};
    for (const auto &[name, speed] : speeds)
        for (int ms : {300, 500, 1000, 2000})
            QTest::addRow("%s, %d ms", name, ms) << speed << ms;
}

// Each pause lasts its length times the speed's factor: 1.5 slow, 1 normal,
// 0.5 fast (here a tenth of that, to keep the suite short).
void TestPlayback::speedStretchesEveryPause()
{
    QFETCH(Speed, speed);
    QFETCH(int, ms);
    constexpr double Scale = 0.1;
    RecordingWindow window;
    Playback playback;
    playback.SetDisplay(&window);
    playback.SetPace(PauseFactor(speed) * Scale);
    QElapsedTimer clock;
    double ended = -1, late = 0; // ms from the pause's start, and how late it was due
    connect(&playback, &Playback::pauseEnded, this, [&](double lateMs) {
        ended = double(clock.nsecsElapsed()) / 1e6;
        late = lateMs;
    });

    clock.start();
    playback.Pause(qint16(ms));
    playback.SetValue(ValueBox::Score, "1");
    QCOMPARE(window.Value(ValueBox::Score), QString());
    QTRY_COMPARE(window.Value(ValueBox::Score), QString("1"));
    const double planned = ms * PauseFactor(speed) * Scale;
    QVERIFY2(ended >= planned, qPrintable(QString("over after %1 ms, planned %2 ms").arg(ended).arg(planned)));
    // It was due at the planned time from when the pause began (the few
    // steps between the clock's start and the pause's may be preempted).
    QVERIFY2(qAbs(ended - late - planned) < 5.0,
             qPrintable(QString("due after %1 ms, planned %2 ms").arg(ended - late).arg(planned)));
}

void TestPlayback::showEndAppliesTheRestAtOnce_data()
{
    QTest::addColumn<qint16>("kind");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<qint16>("stamina");
    QTest::newRow("battle won") << qint16(PanelMonster2) << QList<double>{Pick(5, 10), Pick(0, 10), Pick(5, 10)}
                                << qint16(100);
    QTest::newRow("battle lost") << qint16(PanelMonster3) << QList<double>{Pick(5, 10), Pick(5, 10)} << qint16(60);
    QTest::newRow("coin") << qint16(PanelCoin) << QList<double>{} << qint16(100);
}

// Asked in the first pause, the playback shows every step left at once: the
// turn's end state, as the rules left it. Of the cues left, only those after
// the turn's last pause sound.
void TestPlayback::showEndAppliesTheRestAtOnce()
{
    QFETCH(qint16, kind);
    QFETCH(QList<double>, draws);
    QFETCH(qint16, stamina);
    RecordingWindow direct;
    LogAll(direct);
    Rules(direct, kind, draws, stamina, false).game.TurnPanel(Turned);

    RecordingWindow shown;

    LogAll(shown);
    Playback playback;
    playback.SetPace(100.0); // pauses of minutes
    playback.SetDisplay(&shown);
    Rules rules(playback, kind, draws, stamina, false);
    rules.game.TurnPanel(Turned);
    QVERIFY(playback.playing());
    const qsizetype before = shown.calls.size();

    playback.ShowEnd();
    QVERIFY(!playback.playing());
    // The same steps but the pauses and the cues before the last pause.
    const qsizetype lastPause = direct.calls.lastIndexOf(QRegularExpression("pause:.*"));
    QStringList expected = direct.calls.mid(0, before);
    for (qsizetype i = before; i < direct.calls.size(); ++i) {
        const QString &call = direct.calls[i];
        if (call.startsWith("pause:") || (call.startsWith("cue:") && i < lastPause))
            continue;
        expected << call;
    }
    QCOMPARE(shown.calls, expected);
    QCOMPARE(shown.labels, direct.labels);
    QCOMPARE(shown.lines, direct.lines);
    QCOMPARE(shown.monsterVisible, direct.monsterVisible);
    QCOMPARE(shown.lastEnd, direct.lastEnd);
}

void TestPlayback::stopDropsTheRest()
{
    RecordingWindow shown;
    LogAll(shown);
    Playback playback;
    playback.SetPace(100.0);
    playback.SetDisplay(&shown);
    Rules rules(playback, PanelCoin, {}, 100, false);
    rules.game.TurnPanel(Turned);
    const QStringList before = shown.calls;
    QVERIFY(playback.playing());
    playback.Stop();
    QVERIFY(!playback.playing());
    playback.ShowEnd();
    QCOMPARE(shown.calls, before);
}

// Calls made before there is a display are shown, in order, once it is set.
void TestPlayback::stepsWaitForTheirDisplay()
{
    Playback playback;
    playback.SetValue(ValueBox::Score, "7");
    playback.PlayCue(Cue::Item);
    RecordingWindow window;
    QVERIFY(window.calls.isEmpty());
    playback.SetDisplay(&window);
    QCOMPARE(window.calls, QStringList({"status:6=7", "cue:\\snd\\Item.wav"}));
}

QTEST_GUILESS_MAIN(TestPlayback)
#include "tst_playback.moc"
