/*
 * Plays 1000 whole games per level, each with its own seed, clicking random face-down panels until
 * the board is disabled. One GameState, window and record book carry across all the games, so
 * StartNewGame must reset them each time. After each generation, the kind counts must match the
 * level table with one treasure. After each turn, the cave must be unchanged and the status labels
 * must match the figures. A game may end only on the treasure, or on a monster that leaves stamina
 * below 1.
 */
#include "game/game.h"
#include "game/leveltable.h"
#include "tests/common/memoryrecordbook.h"
#include "tests/common/kindcounts.h"
#include "tests/common/recordingwindow.h"
#include "tests/common/seededrandom.h"

#include <QTest>

#include <random>

using namespace dovik;

class TestGame : public QObject {
    Q_OBJECT

private slots:
    void seededGamesKeepTheirInvariants_data();
    void seededGamesKeepTheirInvariants();
};

void TestGame::seededGamesKeepTheirInvariants_data()
{
    QTest::addColumn<int>("level");

    QTest::newRow("Easy") << 1;
    QTest::newRow("Nomal") << 2;
    QTest::newRow("Hard") << 3;
}

// Whole games of clicks on random face-down panels, with pauses that take no time.
// After every turn: the cave is the one generated, the labels show the figures,
// and a game ends only by finding the treasure or losing a battle.
void TestGame::seededGamesKeepTheirInvariants()
{
    QFETCH(int, level);
    constexpr int Games = 1000;
    constexpr int TurnLimit = 20000;

    GameState state;
    state.CaveLevel = qint16(level);
    RecordingWindow window;
    // Call recording is off; the checks below read only labels, lines and flags, which are still
    // kept.
    window.recording = false;
    MemoryRecordBook records;
    const LevelCounts &counts = CountsForLevel(state.CaveLevel);
    int wins = 0;
    int losses = 0;

    for (int g = 0; g < Games; ++g) {
        // Levels lie 100000 seeds apart and g stays under 1000, so no two games in the run share a
        // seed.
        const unsigned seed = unsigned(level * 100000 + g);
        SeededRandom random(seed);
        // Clicks come from a separate generator on the same seed, so choosing a panel never uses a
        // draw from the game's own random source.
        std::mt19937 clicks(seed);
        Game game(state, window, random, records);
        game.StartNewGame();

        // A copy of the fresh cave; any later change to a panel's kind fails the game.
        const auto cave = state.PanelKind;
        QCOMPARE(CountKind(state, PanelCoin), int(counts.coins));
        QCOMPARE(CountKind(state, PanelMonster1), int(counts.monsters1));
        QCOMPARE(CountKind(state, PanelMonster2), int(counts.monsters2));
        QCOMPARE(CountKind(state, PanelMonster3), int(counts.monsters3));
        QCOMPARE(CountKind(state, PanelItem), int(counts.items));
        QCOMPARE(CountKind(state, PanelEvent), int(counts.events));
        QCOMPARE(CountKind(state, PanelTreasure), 1);
        QCOMPARE(cave[state.TreasurePanel], PanelTreasure);

        bool over = false;
        for (int turn = 0; !over; ++turn) {
            if (turn == TurnLimit)
                QFAIL(qPrintable(QStringLiteral("seed %1: no end after %2 turns").arg(seed).arg(turn)));

            std::vector<int> faceDown;
            for (int i = 0; i < PanelCount; ++i) {
                if (state.PanelTurned[i] == 0)
                    faceDown.push_back(i);
            }
            // The treasure is never shown by the light, so a face-down panel always remains.
            QVERIFY(!faceDown.empty());
            const int index = faceDown[clicks() % faceDown.size()];
            const qint16 turnedBefore = state.PanelsTurned;

            game.TurnPanel(qint16(index));

            if (state.PanelKind != cave)
                QFAIL(qPrintable(QStringLiteral("seed %1, turn %2: the cave changed").arg(seed).arg(turn)));
            QCOMPARE(state.PanelTurned[PanelCount], qint16(0));
            // PanelsTurned rises by exactly one per turn but stops at 32767 instead of wrapping.
            QCOMPARE(state.PanelsTurned, qint16(std::min(turnedBefore + 1, 32767)));
            QCOMPARE(window.labels[1], QString::number(state.PanelsTurned));
            QCOMPARE(window.labels[2], QString::number(state.Coins));
            QCOMPARE(window.labels[3], QString::number(state.Stamina));
            QCOMPARE(window.labels[4], QString::number(state.AttackLevel));
            QCOMPARE(window.labels[5], QString::number(state.DefenseLevel));
            QCOMPARE(window.labels[6], QString::number(state.Score));
            QVERIFY(state.AttackLevel >= 1 && state.AttackLevel <= 3);
            QVERIFY(state.DefenseLevel >= 1 && state.DefenseLevel <= 3);
            QVERIFY(state.SensorRange >= 1 && state.SensorRange <= 3);
            QVERIFY(window.windowEnabled);
            QVERIFY(!window.monsterVisible[1] && !window.monsterVisible[2] && !window.monsterVisible[3]);

            const qint16 kind = cave[index];
            const bool won = kind == PanelTreasure;
            // A loss needs the turned panel to hold a monster kind and stamina to be under 1
            // afterwards; any other turn must keep the board enabled.
            const bool lost = kind >= PanelMonster1 && state.Stamina < 1;
            over = !window.boardEnabled;
            QCOMPARE(over, won || lost);
            QCOMPARE(window.treasureVisible, won);
            if (won) {
                ++wins;
                // A win must leave the level's best points at least as high as the final score.
                QVERIFY(records.Points(qint16(level)) >= state.Score);
            } else if (lost) {
                ++losses;
                QCOMPARE(window.lines[2], QString("トレジャーハントは失敗した"));
            }
        }
    }
    // Every game ended in exactly one win or one loss.
    QCOMPARE(wins + losses, Games);
    // Both endings must have been reached for the run to say anything about them.
    QVERIFY(wins > 0);
    QVERIFY(losses > 0);
}

QTEST_GUILESS_MAIN(TestGame)
#include "tst_game.moc"
