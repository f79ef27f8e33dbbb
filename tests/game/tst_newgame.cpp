/*
 * Checks StartNewGame and ChooseLevel. A first game must make its window calls in one fixed order
 * and lay a Nomal cave. A new game after a lost one must reset every figure and the board, while
 * leaving the record book and the window's enabled state alone. A level item chosen mid-game must
 * deal a fresh cave with that level's counts and keep that level for later new games.
 */
#include "game/game.h"
#include "tests/common/memoryrecordbook.h"
#include "tests/common/kindcounts.h"
#include "tests/common/recordingwindow.h"
#include "tests/common/scriptedrandom.h"
#include "tests/common/seededrandom.h"

#include <QTest>

using namespace dovik;

class TestNewGame : public QObject {
    Q_OBJECT

private slots:
    void startsAGameInOrder();
    void resetsAFinishedGame();
    void levelItemStartsThatLevel_data();
    void levelItemStartsThatLevel();
};

// The first game of a run, as the window starts it: level Nomal, fresh state.
void TestNewGame::startsAGameInOrder()
{
    GameState state;
    state.CaveLevel = 2;
    RecordingWindow window;
    SeededRandom random(7);
    MemoryRecordBook records;
    Game game(state, window, random, records);

    game.StartNewGame();

    // The order is checked: the seven status values come first (level name, panels turned, coins,
    // stamina 100, attack 1, defense 1, score 0), then the board, then the pictures, then the
    // three message lines.
    const QStringList expected{
        "status:0=Nomal", "status:1=0", "status:2=0", "status:3=100", "status:4=1", "status:5=1",
        "status:6=0", "board:on", "covered", "face:1", "treasure:hide", "portrait:show",
        "monster:1:hide", "monster:2:hide", "monster:3:hide",
        "msg:ピモ「どこから探そうかな？」", "msg:", "msg:",
    };
    QCOMPARE(window.calls, expected);
    QCOMPARE(window.lines, (std::array<QString, 3>{"ピモ「どこから探そうかな？」", "", ""}));
    // 304 empty panels matches the Nomal level's counts.
    QCOMPARE(CountKind(state, PanelEmpty), 304);
    // SensorRange begins at 2, not at the 1 or 3 it can reach in play.
    QCOMPARE(state.SensorRange, qint16(2));
}

// A new game after a lost one on a long game: every figure back to its start,
// Score included, so a first-turn win cannot offer the old score as a record.
void TestNewGame::resetsAFinishedGame()
{
    GameState state;
    state.CaveLevel = 1;
    state.Score = 5190;
    state.PanelsTurned = 40;
    state.Coins = 9;
    // Negative stamina, as a lost battle can leave it.
    state.Stamina = -5;
    state.AttackLevel = 3;
    state.DefenseLevel = 2;
    state.MonstersBeaten = 6;
    state.SensorRange = 1;
    state.MessageLines = {"", "x", "y", "z"};
    state.PanelTurned.fill(1);
    // Every panel face up except the slot past the board, which must also read 0 afterwards.
    state.PanelTurned[PanelCount] = 0;
    RecordingWindow window;
    window.boardEnabled = false;
    window.treasureVisible = true;
    SeededRandom random(11);
    MemoryRecordBook records;
    const QStringList names{"Ann", "Bob", "Cy"};
    for (qint16 level = 1; level <= 3; ++level) {
        records.SetName(level, names[level - 1]);
        // Records of 900, 800 and 700 for levels 1 to 3 must come through the new game unchanged.
        records.SetPoints(level, qint16(1000 - 100 * level));
    }
    Game game(state, window, random, records);

    game.StartNewGame();

    QCOMPARE(state.Score, qint16(0));
    QCOMPARE(window.Value(ValueBox::Score), QString("0"));
    QCOMPARE(state.PanelsTurned, qint16(0));
    QCOMPARE(state.Coins, qint16(0));
    QCOMPARE(state.Stamina, qint16(100));
    QCOMPARE(state.AttackLevel, qint16(1));
    QCOMPARE(state.DefenseLevel, qint16(1));
    QCOMPARE(state.MonstersBeaten, qint16(0));
    QCOMPARE(state.SensorRange, qint16(2));
    QCOMPARE(state.CaveLevel, qint16(1));
    QCOMPARE(records.table.names, (std::array<QString, 4>{"", "Ann", "Bob", "Cy"}));
    QCOMPARE(records.table.points, (std::array<qint16, 4>{0, 900, 800, 700}));
    QCOMPARE(state.MessageLines, (std::array<QString, 4>{"", "ピモ「どこから探そうかな？」", "", ""}));
    QVERIFY(window.boardEnabled);
    QVERIFY(!window.treasureVisible);
    QCOMPARE(window.only({"window:"}), QStringList{}); // MainWindow's enabled state is not touched
    for (int i = 0; i < PanelCount; ++i)
        QCOMPARE(state.PanelTurned[i], qint16(0));
    QCOMPARE(state.PanelKind[PanelCount], qint16(0));
    QCOMPARE(state.PanelTurned[PanelCount], qint16(0));
}

void TestNewGame::levelItemStartsThatLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("empty");
    QTest::addColumn<int>("items");
    QTest::addColumn<QList<int>>("monsters"); // kinds 1..3

    QTest::newRow("Easy") << 1 << "Easy" << 319 << 35 << QList<int>{35, 20, 10};
    QTest::newRow("Nomal") << 2 << "Nomal" << 304 << 30 << QList<int>{40, 30, 15};
    QTest::newRow("Hard") << 3 << "Hard" << 314 << 25 << QList<int>{20, 30, 30};
}

// A Level item in the middle of a game on another level starts its own cave at once.
void TestNewGame::levelItemStartsThatLevel()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    QFETCH(int, empty);
    QFETCH(int, items);
    QFETCH(QList<int>, monsters);

    GameState state;
    // Starts on a level other than the one chosen (Hard when Easy is chosen, Easy otherwise), so
    // the level really changes.
    state.CaveLevel = qint16(level == 1 ? 3 : 1);
    RecordingWindow window;
    SeededRandom random{quint32(level)};
    MemoryRecordBook records;
    Game game(state, window, random, records);
    game.StartNewGame();
    // Marks one non-treasure panel face up by hand, so the check below shows that ChooseLevel
    // clears it.
    state.PanelTurned[state.TreasurePanel == 0 ? 1 : 0] = 1;
    // Cleared so that the first call seen is ChooseLevel's own, the level name.
    window.calls.clear();

    game.ChooseLevel(qint16(level));

    QCOMPARE(int(state.CaveLevel), level);
    QCOMPARE(window.calls.first(), "status:0=" + name);
    QCOMPARE(CountKind(state, PanelEmpty), empty);
    QCOMPARE(CountKind(state, PanelItem), items);
    // Coins and events are 30 and 50 at every level; only items and monsters differ, and the empty
    // count with them.
    QCOMPARE(CountKind(state, PanelCoin), 30);
    QCOMPARE(CountKind(state, PanelEvent), 50);
    QCOMPARE(CountKind(state, PanelTreasure), 1);
    QCOMPARE((QList<int>{CountKind(state, PanelMonster1), CountKind(state, PanelMonster2),
                         CountKind(state, PanelMonster3)}),
             monsters);
    QCOMPARE(std::count(state.PanelTurned.begin(), state.PanelTurned.end(), 1), 0);

    // New Game keeps the level it was given.
    game.StartNewGame();
    QCOMPARE(int(state.CaveLevel), level);
    QCOMPARE(window.Value(ValueBox::CaveLevel), name);
}

QTEST_GUILESS_MAIN(TestNewGame)
#include "tst_newgame.moc"
