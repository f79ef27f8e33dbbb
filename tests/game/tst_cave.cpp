/*
 * Checks GenerateCave in two ways. Over 300 seeds per level, it must lay the expected count of
 * each kind across the board, leave every panel face down, record where the single treasure went,
 * leave the slot past the board alone and make no window call. With ScriptedRandom supplying
 * chosen values, it must use exactly one value per draw. It places the treasure first, then each
 * kind in argument order, and draws again whenever a value lands on an occupied panel.
 */
#include "game/game.h"
#include "game/leveltable.h"
#include "tests/common/memoryrecordbook.h"
#include "tests/common/recordingwindow.h"
#include "tests/common/scriptedrandom.h"
#include "tests/common/seededrandom.h"

#include <QTest>

#include <map>

using namespace dovik;

using KindCounts = std::map<qint16, int>;
// Declared so QTest data columns can carry the map from kind to expected panel count.
Q_DECLARE_METATYPE(KindCounts)

using Placement = std::map<int, qint16>; // panel index -> kind
Q_DECLARE_METATYPE(Placement)

class TestCave : public QObject {
    Q_OBJECT

private slots:
    void levelCountsOverManySeeds_data();
    void levelCountsOverManySeeds();
    void everyDrawConsumesOneValue_data();
    void everyDrawConsumesOneValue();
};

void TestCave::levelCountsOverManySeeds_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<KindCounts>("counts");

    // Each row's counts sum to 500, the size of the board, and PanelEmpty takes the rest: for
    // Easy, 500 - (30+35+50+1+35+20+10) = 319.
    QTest::newRow("Easy") << 1
                          << KindCounts{{PanelEmpty, 319}, {PanelCoin, 30}, {PanelItem, 35}, {PanelEvent, 50},
                                        {PanelTreasure, 1}, {PanelMonster1, 35}, {PanelMonster2, 20},
                                        {PanelMonster3, 10}};
    QTest::newRow("Nomal") << 2
                           << KindCounts{{PanelEmpty, 304}, {PanelCoin, 30}, {PanelItem, 30}, {PanelEvent, 50},
                                         {PanelTreasure, 1}, {PanelMonster1, 40}, {PanelMonster2, 30},
                                         {PanelMonster3, 15}};
    QTest::newRow("Hard") << 3
                          << KindCounts{{PanelEmpty, 314}, {PanelCoin, 30}, {PanelItem, 25}, {PanelEvent, 50},
                                        {PanelTreasure, 1}, {PanelMonster1, 20}, {PanelMonster2, 30},
                                        {PanelMonster3, 30}};
}

void TestCave::levelCountsOverManySeeds()
{
    QFETCH(int, level);
    QFETCH(KindCounts, counts);

    const LevelCounts &c = CountsForLevel(qint16(level));
    for (unsigned seed = 1; seed <= 300; ++seed) {
        GameState state;
        // Leftovers of a played game, all of which generation must clear.
        state.PanelKind.fill(PanelMonster3);
        state.PanelTurned.fill(1);
        // Index PanelCount lies past the board; generation must leave these odd values as they
        // are.
        state.PanelKind[PanelCount] = 77;
        state.PanelTurned[PanelCount] = 88;
        RecordingWindow window;
        SeededRandom random(seed);
        MemoryRecordBook records;
        Game game(state, window, random, records);

        game.GenerateCave(c.coins, c.monsters1, c.monsters2, c.monsters3, c.items, c.events);

        KindCounts found;
        for (int i = 0; i < PanelCount; ++i) {
            ++found[state.PanelKind[i]];
            if (state.PanelTurned[i] != 0)
                QFAIL(qPrintable(QStringLiteral("seed %1: panel %2 is face up").arg(seed).arg(i)));
        }
        QCOMPARE(found, counts);
        QVERIFY(state.TreasurePanel >= 0 && state.TreasurePanel < PanelCount);
        QCOMPARE(state.PanelKind[state.TreasurePanel], PanelTreasure);
        QCOMPARE(state.PanelKind[PanelCount], qint16(77));
        QCOMPARE(state.PanelTurned[PanelCount], qint16(88));
        // Generation only fills state and must make no call to the window.
        QVERIFY(window.calls.isEmpty());
    }
}

void TestCave::everyDrawConsumesOneValue_data()
{
    QTest::addColumn<QList<int>>("counts"); // coins, monsters 1..3, items, events
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<Placement>("placed");
    QTest::addColumn<int>("treasure");

    const double top = 0.0;          // panel 0
    const double last = 0.999999999; // panel 499

    // Draws go treasure, coins, monsters 1 to 3, items, events; each value here lands on a free
    // panel, so seven values place seven kinds.
    QTest::newRow("every draw lands on an empty panel")
        << QList<int>{1, 1, 1, 1, 1, 1}
        << QList<double>{Pick(7, 500), top, Pick(1, 500), Pick(2, 500), Pick(3, 500), Pick(4, 500), last}
        << Placement{{7, PanelTreasure}, {0, PanelCoin}, {1, PanelMonster1}, {2, PanelMonster2},
                     {3, PanelMonster3}, {4, PanelItem}, {499, PanelEvent}}
        << 7;
    // The treasure takes panel 0, the coin's next two draws of top hit it and are thrown away, and
    // the fourth value puts the coin on 250.
    QTest::newRow("a coin drawn onto the treasure draws again")
        << QList<int>{1, 0, 0, 0, 0, 0}
        << QList<double>{top, top, top, Pick(250, 500)}
        << Placement{{0, PanelTreasure}, {250, PanelCoin}} << 0;
    // Traced: last puts the treasure on 499; coin one misses on last and lands on 10; coin two
    // misses on 10 and lands on 11; the item misses on 499, 10 and 11, then lands on 0, using all
    // nine values.
    QTest::newRow("failed draws across kinds")
        << QList<int>{2, 0, 0, 0, 1, 0}
        << QList<double>{last, last, Pick(10, 500), Pick(10, 500), Pick(11, 500), last, Pick(10, 500), Pick(11, 500), top}
        << Placement{{499, PanelTreasure}, {10, PanelCoin}, {11, PanelCoin}, {0, PanelItem}} << 499;
    // Counts of zero or below, down to -32768, use no value, so only the treasure and the single
    // event draw.
    QTest::newRow("counts below 1 place nothing")
        << QList<int>{0, -1, 0, -32768, 0, 1}
        << QList<double>{Pick(42, 500), Pick(42, 500), Pick(43, 500)}
        << Placement{{42, PanelTreasure}, {43, PanelEvent}} << 42;
}

void TestCave::everyDrawConsumesOneValue()
{
    QFETCH(QList<int>, counts);
    QFETCH(QList<double>, script);
    QFETCH(Placement, placed);
    QFETCH(int, treasure);

    GameState state;
    RecordingWindow window;
    ScriptedRandom random(script);
    MemoryRecordBook records;
    Game game(state, window, random, records);
    QList<qint16> n;
    for (int count : counts)
        n << qint16(count);

    game.GenerateCave(n[0], n[1], n[2], n[3], n[4], n[5]);

    // Every scripted value was used, so each draw, failed or not, took exactly one.
    QCOMPARE(random.remaining(), 0);
    for (int i = 0; i < PanelCount; ++i) {
        const auto expected = placed.find(i);
        QCOMPARE(state.PanelKind[i], expected == placed.end() ? PanelEmpty : expected->second);
    }
    QCOMPARE(int(state.TreasurePanel), treasure);
}

QTEST_GUILESS_MAIN(TestCave)
#include "tst_cave.moc"
