// The program's chance: a cave number deals its cave at its own level, and the
// same number and the same clicks play the same game.
#include "game/cavedealer.h"
#include "game/cavenumber.h"
#include "game/game.h"
#include "game/leveltable.h"
#include "tests/common/kindcounts.h"
#include "tests/common/memoryrecordbook.h"
#include "tests/common/recordingwindow.h"

#include <QTest>

#include <memory>

using namespace dovik;

namespace {

// One game over a CaveDealer, every call to its window kept.
struct DealtGame {
    explicit DealtGame(std::optional<quint32> firstCave, qint16 level = DefaultLevel)
        : dealer(firstCave), game(state, window, dealer, records)
    {
        state.CaveLevel = level;
        game.StartNewGame();
    }

    // Turns each panel in order; false when one of them was face up already
    // or the game had ended before it.
    bool Turn(const QList<int> &panels)
    {
        for (const int panel : panels) {
            if (state.PanelTurned.at(panel) != 0 || !window.boardEnabled)
                return false;
            game.TurnPanel(qint16(panel));
        }
        return true;
    }

    GameState state;
    RecordingWindow window;
    MemoryRecordBook records;
    CaveDealer dealer;
    Game game;
};

// A run of turns that meets items, events and battles: every panel whose index
// is a multiple of 7, while the game lasts.
QList<int> EverySeventhPanel()
{
    QList<int> panels;
    for (int panel = 0; panel < PanelCount; panel += 7)
        panels << panel;
    return panels;
}

void TurnWhileTheGameLasts(DealtGame &dealt, const QList<int> &panels)
{
    for (const int panel : panels)
        if (dealt.window.boardEnabled && dealt.state.PanelTurned.at(panel) == 0)
            dealt.game.TurnPanel(qint16(panel));
}

// The cave the tests of the real program play (tests/CMakeLists.txt).
constexpr quint32 ProgramTestCave = DOVIK_TEST_CAVE;

} // namespace

class TestCaveDealer : public QObject {
    Q_OBJECT

private slots:
    void sameNumberPlaysTheSameGame_data();
    void sameNumberPlaysTheSameGame();
    void numberNamesItsLevel_data();
    void numberNamesItsLevel();
    void eachNewGameDealsANumberThatReplaysIt();
    void parsesOnlyCaveNumbers_data();
    void parsesOnlyCaveNumbers();
    void programTestCaveHoldsWhatItsScriptsTurn_data();
    void programTestCaveHoldsWhatItsScriptsTurn();
};

void TestCaveDealer::sameNumberPlaysTheSameGame_data()
{
    QTest::addColumn<quint32>("number");
    QTest::addColumn<quint32>("other");

    QTest::newRow("Easy, the next number") << quint32(1000000000) << quint32(1000000001);
    QTest::newRow("Nomal, the last number") << quint32(2999999999) << quint32(2999999998);
    QTest::newRow("Hard, another level") << quint32(3141592653) << quint32(2141592653);
}

// Every call the rules make to the window, draws, pauses, cues and lines, is
// the same in two games of one number; a game of another number goes otherwise.
void TestCaveDealer::sameNumberPlaysTheSameGame()
{
    QFETCH(quint32, number);
    QFETCH(quint32, other);

    DealtGame first(number), again(number), another(other);
    for (DealtGame *dealt : {&first, &again, &another})
        TurnWhileTheGameLasts(*dealt, EverySeventhPanel());

    QVERIFY(first.state.PanelsTurned > 1);
    QCOMPARE(again.window.calls, first.window.calls);
    QCOMPARE(again.state.PanelKind, first.state.PanelKind);
    QCOMPARE(again.state.Score, first.state.Score);
    QVERIFY(another.state.PanelKind != first.state.PanelKind);
    QVERIFY(another.window.calls != first.window.calls);
}

void TestCaveDealer::numberNamesItsLevel_data()
{
    QTest::addColumn<quint32>("number");
    QTest::addColumn<qint16>("level");

    QTest::newRow("Easy") << quint32(1000000000) << EasyLevel;
    QTest::newRow("Nomal") << quint32(2999999999) << NormalLevel;
    QTest::newRow("Hard") << quint32(3000000007) << HardLevel;
}

// Asked for at start-up, where the level in play is Nomal, a cave is played at
// the level its number names, with that level's counts.
void TestCaveDealer::numberNamesItsLevel()
{
    QFETCH(quint32, number);
    QFETCH(qint16, level);

    DealtGame dealt(number, NormalLevel);

    QCOMPARE(dealt.state.CaveNumber, number);
    QCOMPARE(dealt.state.CaveLevel, level);
    QCOMPARE(dealt.window.Value(ValueBox::CaveLevel), LevelName(level));
    const LevelCounts &counts = CountsForLevel(level);
    QCOMPARE(CountKind(dealt.state, PanelMonster3), int(counts.monsters3));
    QCOMPARE(CountKind(dealt.state, PanelItem), int(counts.items));
}

// New Game and a level item deal new caves, each numbered with the level it
// is played at; started with its number, each one is dealt again, and the game
// played in it goes the same.
void TestCaveDealer::eachNewGameDealsANumberThatReplaysIt()
{
    DealtGame played(ProgramTestCave);
    QCOMPARE(played.state.CaveNumber, ProgramTestCave);
    played.game.StartNewGame();
    const quint32 second = played.state.CaveNumber;
    QVERIFY(second != ProgramTestCave);
    QCOMPARE(CaveNumberLevel(second), NormalLevel);
    played.game.ChooseLevel(HardLevel);
    const quint32 third = played.state.CaveNumber;
    QCOMPARE(CaveNumberLevel(third), HardLevel);
    QVERIFY(third != second);
    played.window.calls.clear();
    TurnWhileTheGameLasts(played, EverySeventhPanel());

    DealtGame replayed(third);
    QCOMPARE(replayed.state.CaveLevel, HardLevel);
    replayed.window.calls.clear();
    TurnWhileTheGameLasts(replayed, EverySeventhPanel());
    QCOMPARE(replayed.window.calls, played.window.calls);
    QCOMPARE(replayed.state.PanelKind, played.state.PanelKind);
}

void TestCaveDealer::parsesOnlyCaveNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("number"); // 0: no cave number

    QTest::newRow("the first Easy cave") << "1000000000" << quint32(1000000000);
    QTest::newRow("a Nomal cave") << "2000000094" << quint32(2000000094);
    QTest::newRow("the last Hard cave") << "3999999999" << quint32(3999999999);
    QTest::newRow("level 0") << "0999999999" << quint32(0);
    QTest::newRow("level 4") << "4000000000" << quint32(0);
    QTest::newRow("too short") << "200000009" << quint32(0);
    QTest::newRow("too long") << "20000000940" << quint32(0);
    QTest::newRow("a sign") << "+200000009" << quint32(0);
    QTest::newRow("a blank") << " 200000009" << quint32(0);
    QTest::newRow("full-width digits") << QString::fromUtf8("２０００００００９４") << quint32(0);
    QTest::newRow("hexadecimal") << "0x77359400" << quint32(0);
    QTest::newRow("empty") << "" << quint32(0);
}

void TestCaveDealer::parsesOnlyCaveNumbers()
{
    QFETCH(QString, text);
    QFETCH(quint32, number);

    const std::optional<quint32> parsed = ParseCaveNumber(text);
    QCOMPARE(parsed.value_or(0), number);
}

void TestCaveDealer::programTestCaveHoldsWhatItsScriptsTurn_data()
{
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<QList<int>>("panels");
    QTest::addColumn<QList<int>>("kinds");

    QTest::newRow("realwindow.sh: panels 0 and 1 hold nothing")
        << QList<int>{0, 1} << QList<int>{0, 1} << QList<int>{PanelEmpty, PanelEmpty};
    // A slime at 2 whose battle the game outlives; 4 and 5 hold nothing, a
    // beast stands at 6.
    QTest::newRow("realwindow.sh: a battle at 2, then 5; a beast at 6")
        << QList<int>{2, 5} << QList<int>{2, 4, 5, 6}
        << QList<int>{PanelMonster1, PanelEmpty, PanelEmpty, PanelMonster2};
    QTest::newRow("realwindow.sh: an event at 10")
        << QList<int>{10} << QList<int>{10} << QList<int>{PanelEvent};
    QTest::newRow("realwindow.sh: nothing at 0, then the treasure at 427")
        << QList<int>{0} << QList<int>{0, 427} << QList<int>{PanelEmpty, PanelTreasure};
    QTest::newRow("atspi.sh: a coin at 21")
        << QList<int>{21} << QList<int>{21} << QList<int>{PanelCoin};
    QTest::newRow("replay.sh: an event, an item, a battle and a coin")
        << QList<int>{10, 8, 2, 21} << QList<int>{10, 8, 2, 21}
        << QList<int>{PanelEvent, PanelItem, PanelMonster1, PanelCoin};
}

// The scripts that run the program count on this cave: each panel they turn
// holds what they expect, and the game lasts through their turns.
void TestCaveDealer::programTestCaveHoldsWhatItsScriptsTurn()
{
    QFETCH(QList<int>, turns);
    QFETCH(QList<int>, panels);
    QFETCH(QList<int>, kinds);

    DealtGame dealt(ProgramTestCave);
    QCOMPARE(dealt.state.CaveLevel, NormalLevel);
    for (int i = 0; i < panels.size(); ++i)
        QCOMPARE(int(dealt.state.PanelKind.at(panels[i])), kinds[i]);
    QVERIFY(dealt.Turn(turns));
    QVERIFY(dealt.window.boardEnabled);
    QVERIFY(dealt.state.Stamina >= 1);
    QVERIFY(dealt.state.Score != 0);
}

QTEST_GUILESS_MAIN(TestCaveDealer)
#include "tst_cavedealer.moc"
