/*
 * Drives Game::Battle on its own against a logging window and scripted draws, checking the exact
 * order of portrait, monster frame, message, cue and pause calls, the stamina left and how many
 * draws were taken. Each fixture sets stamina, attack level and defence level, scripts one value
 * per round, runs one battle and reads the log back through RecordingWindow::only. The cases cover
 * a fight won in one or two rounds, the per-kind tables of rounds needed and stamina lost, flight
 * once stamina falls below 1, the dodge boundary at one tenth, and how the monster number picks
 * the display.
 */
#include "game/game.h"
#include "tests/common/memoryrecordbook.h"
#include "tests/common/recordingwindow.h"
#include "tests/common/scriptedrandom.h"

#include <QTest>

using namespace dovik;

namespace {

// A draw at or above 0.1, so the monster's blow lands.
constexpr double Hit = 0.5;
// A draw below 0.1, so ピモ dodges the monster's blow.
constexpr double Dodge = 0.05;

// A battle on its own: the figures it reads, and a window that logs.
struct BattleFixture {
    GameState state;
    RecordingWindow window;
    ScriptedRandom random;
    MemoryRecordBook records;
    // Declared last, so the state, window, random source and records it is given are all
    // constructed before it.
    Game game{state, window, random, records};

    // The levels are written after the game is built, but before any test calls Battle.
    BattleFixture(int stamina, int attack, int defense)
    {
        state.Stamina = qint16(stamina);
        state.AttackLevel = qint16(attack);
        state.DefenseLevel = qint16(defense);
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const QString &call : window.only({"msg:"}))
            texts << call.mid(4);
        return texts;
    }
    QStringList pauses() const { return window.only({"pause:"}); }
};

} // namespace

class TestBattle : public QObject {
    Q_OBJECT

private slots:
    void oneRoundWin();
    void twoRoundWinShowsTheMonsterBetweenRounds();
    void tablesAndPauses_data();
    void tablesAndPauses();
    void flight_data();
    void flight();
    void dodgeBelowOneTenth_data();
    void dodgeBelowOneTenth();
    void kindSelectsTheDisplay_data();
    void kindSelectsTheDisplay();
};

void TestBattle::oneRoundWin()
{
    BattleFixture f(100, 3, 1);
    // Attack 3 beats a slime in one round, so one draw is taken; defence 1 costs 15 stamina,
    // taking 100 to 85.
    f.random.script({Hit});

    f.game.Battle(MonsterKind::Slime);

    // The pauses here add up to 500 + 500 + 300 + 500 + 500 + 1000 = 3300.
    const QStringList expected{
        "face:7", "frame:1:1", "monster:1:show", "msg:モンスターが現れた", "pause:500",
        "cue:\\snd\\Atc2.wav", "frame:1:2", "face:10", "msg:モンスターの攻撃",
        "msg:ピモは15のダメージを受けた", "status:3=85", "pause:500", "frame:1:1", "face:7",
        "face:8", "pause:300", "face:9", "frame:1:3", "cue:\\snd\\Atc1.wav", "pause:500",
        "msg:ピモの攻撃", "msg:モンスターにダメージを与えた", "pause:500",
        "monster:1:hide", "face:5", "msg:モンスターを倒した", "pause:1000",
    };
    QCOMPARE(f.window.calls, expected);
    QCOMPARE(f.window.pausedMs, 3300);
    QCOMPARE(f.state.Stamina, qint16(85));
    QCOMPARE(f.random.remaining(), 0);
}

void TestBattle::twoRoundWinShowsTheMonsterBetweenRounds()
{
    // Attack 1 needs two rounds against a slime, and defence 3 cuts each hit to 5. The first draw
    // dodges and the second lands, so stamina ends at 95.
    BattleFixture f(100, 1, 3);
    f.random.script({Dodge, Hit});

    f.game.Battle(MonsterKind::Slime);

    // Between rounds the monster is shown again on frame 1 with portrait 7 and a 500 ms pause;
    // that pause plus the second round's 500, 300, 500 and 500 make the extra 2300.
    const QStringList expected{
        "face:7", "frame:1:1", "monster:1:show", "msg:モンスターが現れた", "pause:500",
        // round 1, dodged
        "cue:\\snd\\Atc2.wav", "frame:1:2", "face:10", "msg:モンスターの攻撃", "msg:ピモは身をかわした",
        "pause:500", "frame:1:1", "face:7", "face:8", "pause:300", "face:9", "frame:1:3",
        "cue:\\snd\\Atc1.wav", "pause:500", "msg:ピモの攻撃", "msg:モンスターにダメージを与えた", "pause:500",
        "face:7", "frame:1:1", "pause:500",
        // round 2, hit
        "cue:\\snd\\Atc2.wav", "frame:1:2", "face:10", "msg:モンスターの攻撃", "msg:ピモは5のダメージを受けた",
        "status:3=95", "pause:500", "frame:1:1", "face:7", "face:8", "pause:300", "face:9", "frame:1:3",
        "cue:\\snd\\Atc1.wav", "pause:500", "msg:ピモの攻撃", "msg:モンスターにダメージを与えた", "pause:500",
        "monster:1:hide", "face:5", "msg:モンスターを倒した", "pause:1000",
    };
    QCOMPARE(f.window.calls, expected);
    QCOMPARE(f.window.pausedMs, 3300 + 2300);
}

void TestBattle::tablesAndPauses_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("attack");
    QTest::addColumn<int>("defense");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<int>("lossPerHit");

    // Rounds grow with the kind and shrink with attack; the loss per hit grows with the kind and
    // shrinks with defence. The last row mixes the two for kind 3: attack 1 gives 4 rounds and
    // defence 3 gives 20 per hit.
    QTest::newRow("kind 1, levels 1") << 1 << 1 << 1 << 2 << 15;
    QTest::newRow("kind 1, levels 2") << 1 << 2 << 2 << 1 << 10;
    QTest::newRow("kind 1, levels 3") << 1 << 3 << 3 << 1 << 5;
    QTest::newRow("kind 2, levels 1") << 2 << 1 << 1 << 3 << 30;
    QTest::newRow("kind 2, levels 2") << 2 << 2 << 2 << 2 << 20;
    QTest::newRow("kind 2, levels 3") << 2 << 3 << 3 << 1 << 10;
    QTest::newRow("kind 3, levels 1") << 3 << 1 << 1 << 4 << 50;
    QTest::newRow("kind 3, levels 2") << 3 << 2 << 2 << 3 << 30;
    QTest::newRow("kind 3, levels 3") << 3 << 3 << 3 << 2 << 20;
    QTest::newRow("kind 3, attack 1, defense 3") << 3 << 1 << 3 << 4 << 20;
}

// Each round draws once; a won battle pauses 3300 ms plus 2300 for each further round.
void TestBattle::tablesAndPauses()
{
    QFETCH(int, kind);
    QFETCH(int, attack);
    QFETCH(int, defense);
    QFETCH(int, rounds);
    QFETCH(int, lossPerHit);

    // Stamina 1000 keeps every case far from flight, whatever the kind.
    BattleFixture f(1000, attack, defense);
    // Only the first round hits and the rest dodge, so stamina drops by exactly one loss per hit,
    // and the dodge messages count the rounds after the first.
    QList<double> script{Hit};
    while (script.size() < rounds)
        script << Dodge;
    f.random.script(script);

    f.game.Battle(MonsterNumbered(kind));

    QCOMPARE(f.random.remaining(), 0);
    QCOMPARE(f.messages().count("ピモの攻撃"), rounds);
    QCOMPARE(f.messages().count("ピモは身をかわした"), rounds - 1);
    QVERIFY(f.messages().contains(QStringLiteral("ピモは%1のダメージを受けた").arg(lossPerHit)));
    QCOMPARE(int(f.state.Stamina), 1000 - lossPerHit);
    QCOMPARE(f.window.pausedMs, 3300 + 2300 * (rounds - 1));
    QCOMPARE(f.messages().last(), QString("モンスターを倒した"));
}

void TestBattle::flight_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("stamina");
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<int>("staminaAfter");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("pauses");

    const QString appears = "モンスターが現れた";
    const QString attacks = "モンスターの攻撃";
    const QString flees = "ピモは逃げ出した";
    // When ピモ flees in round 1, only the appearance pause, the pause after the monster's blow and
    // the 1000 ms closing pause remain; ピモ's blow and its 300 ms pause never come.
    const QStringList round1Pauses{"pause:500", "pause:500", "pause:1000"};

    QTest::newRow("round 1, stamina goes negative")
        << 1 << 10 << QList<double>{Hit} << -5
        << QStringList{appears, attacks, "ピモは15のダメージを受けた", flees} << round1Pauses;
    QTest::newRow("round 1, stamina equal to the hit")
        << 2 << 30 << QList<double>{Hit} << 0
        << QStringList{appears, attacks, "ピモは30のダメージを受けた", flees} << round1Pauses;
    // A dodge costs nothing, but stamina already below 1 still makes ピモ flee.
    QTest::newRow("round 1, dodging at stamina 0")
        << 1 << 0 << QList<double>{Dodge} << 0
        << QStringList{appears, attacks, "ピモは身をかわした", flees} << round1Pauses;
    // Kind 3 at defence 1 takes 50 a hit: 100 goes to 50 in round 1, ピモ strikes back, and round 2
    // brings stamina to 0, which is below 1.
    QTest::newRow("round 2, two hits of 50 from 100")
        << 3 << 100 << QList<double>{Hit, Hit} << 0
        << QStringList{appears, attacks, "ピモは50のダメージを受けた", "ピモの攻撃", "モンスターにダメージを与えた",
                       attacks, "ピモは50のダメージを受けた", flees}
        << QStringList{"pause:500", "pause:500", "pause:300", "pause:500", "pause:500", "pause:500",
                       "pause:500", "pause:1000"};
}

// The monster strikes first; below 1 stamina ピモ runs before his own blow.
void TestBattle::flight()
{
    QFETCH(int, kind);
    QFETCH(int, stamina);
    QFETCH(QList<double>, script);
    QFETCH(int, staminaAfter);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, pauses);

    BattleFixture f(stamina, 1, 1);
    // The stamina box, index 3 as the "status:3=" calls show, is preset so the label check after
    // the battle also holds in the dodging case, where no new value is written.
    f.window.labels[3] = QString::number(stamina);
    f.random.script(script);

    f.game.Battle(MonsterNumbered(kind));

    QCOMPARE(f.random.remaining(), 0);
    QCOMPARE(int(f.state.Stamina), staminaAfter);
    QCOMPARE(f.messages(), messages);
    QCOMPARE(f.pauses(), pauses);
    QCOMPARE(f.window.Value(ValueBox::Stamina), QString::number(staminaAfter));
    // The flight: display hidden on frame 1, portrait 6, then the closing line.
    const QStringList tail = f.window.calls.mid(f.window.calls.size() - 6);
    // These are the last six calls of the log.
    QCOMPARE(tail.mid(0, 2), QStringList({QStringLiteral("frame:%1:1").arg(kind), "face:7"}));
    QCOMPARE(tail.mid(2), QStringList({QStringLiteral("monster:%1:hide").arg(kind), "face:6", "msg:ピモは逃げ出した", "pause:1000"}));
}

void TestBattle::dodgeBelowOneTenth_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<bool>("dodged");

    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("just below 0.1") << 0.0999999 << true;
    // Exactly 0.1 is not a dodge, so the rule is a strict r < 0.1.
    QTest::newRow("0.1") << 0.1 << false;
    QTest::newRow("0.5") << 0.5 << false;
    QTest::newRow("just below 1") << 0.9999999 << false;
}

void TestBattle::dodgeBelowOneTenth()
{
    QFETCH(double, r);
    QFETCH(bool, dodged);

    BattleFixture f(100, 3, 1);
    f.random.script({r});

    f.game.Battle(MonsterKind::Slime);

    QCOMPARE(f.messages().contains("ピモは身をかわした"), dodged);
    // A dodge writes no stamina value, while a hit writes one.
    QCOMPARE(f.window.only({"status:3="}).isEmpty(), dodged);
    QCOMPARE(int(f.state.Stamina), dodged ? 100 : 85);
    // Dodged or not, the round goes on to ピモ's blow.
    QVERIFY(f.messages().contains("ピモの攻撃"));
}

void TestBattle::kindSelectsTheDisplay_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("lossPerHit");

    QTest::newRow("1") << 1 << 1 << 15;
    QTest::newRow("2") << 2 << 2 << 30;
    QTest::newRow("3") << 3 << 3 << 50;
    // Kinds outside 1 to 3 are expected to fight with kind 3's display and loss.
    QTest::newRow("0 fights as 3") << 0 << 3 << 50;
    QTest::newRow("4 fights as 3") << 4 << 3 << 50;
    QTest::newRow("-1 fights as 3") << -1 << 3 << 50;
}

void TestBattle::kindSelectsTheDisplay()
{
    QFETCH(int, kind);
    QFETCH(int, display);
    QFETCH(int, lossPerHit);

    BattleFixture f(1000, 3, 1);
    // With attack 3, kinds 1 and 2 fall in one round and kind 3 in two, so the second value is
    // drawn only for kind 3; a value left undrawn does not fail the test.
    f.random.script({Hit, Hit});

    f.game.Battle(MonsterNumbered(kind));

    for (const QString &call : f.window.only({"frame:", "monster:"}))
        QVERIFY2(call.startsWith(QStringLiteral("frame:%1:").arg(display))
                     || call.startsWith(QStringLiteral("monster:%1:").arg(display)),
                 qPrintable(call));
    QCOMPARE(f.window.only({"monster:"}),
             QStringList({QStringLiteral("monster:%1:show").arg(display), QStringLiteral("monster:%1:hide").arg(display)}));
    // Each round draws once and every draw here lands, so the number of draws taken is the number
    // of hits.
    QCOMPARE(int(f.state.Stamina), 1000 - lossPerHit * int(f.random.consumed()));
}

QTEST_GUILESS_MAIN(TestBattle)
#include "tst_battle.moc"
