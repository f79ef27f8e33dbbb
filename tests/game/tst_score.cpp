/*
 * Feeds chosen figures to Game::UpdateScore and checks both the score it stores and its single
 * status call for label 6. The rows fit this rule: 100 per monster beaten, minus 10 per panel
 * turned, 500 per coin, plus stamina, plus 50 each per attack and defense level. The total is
 * worked out wide and then held within qint16.
 */
#include "game/game.h"
#include "tests/common/memoryrecordbook.h"
#include "tests/common/recordingwindow.h"
#include "tests/common/scriptedrandom.h"

#include <QTest>

using namespace dovik;

class TestScore : public QObject {
    Q_OBJECT

private slots:
    void worksOutTheScore_data();
    void worksOutTheScore();
};

void TestScore::worksOutTheScore_data()
{
    QTest::addColumn<int>("monstersBeaten");
    QTest::addColumn<int>("panelsTurned");
    QTest::addColumn<int>("coins");
    QTest::addColumn<int>("stamina");
    QTest::addColumn<int>("attack");
    QTest::addColumn<int>("defense");
    QTest::addColumn<int>("score");

    // Traced: -10 for one panel, +100 stamina, +50 attack and +50 defense gives 190.
    QTest::newRow("first turn, empty panel") << 0 << 1 << 0 << 100 << 1 << 1 << 190;
    QTest::newRow("first turn, coin") << 0 << 1 << 1 << 100 << 1 << 1 << 690;
    QTest::newRow("30 turns of nothing, negative") << 0 << 30 << 0 << 100 << 1 << 1 << -100;
    QTest::newRow("won battle costing 15") << 1 << 2 << 0 << 85 << 1 << 1 << 265;
    QTest::newRow("every figure counts") << 3 << 7 << 2 << 42 << 2 << 3 << 300 - 70 + 1000 + 42 + 100 + 150;
    QTest::newRow("negative stamina after a lost battle") << 0 << 5 << 0 << -5 << 1 << 1 << 45;

    // Worked out wide, then clamped: no step wraps.
    QTest::newRow("exactly the top") << 0 << 0 << 65 << 32767 - 32500 - 100 << 1 << 1 << 32767;
    QTest::newRow("66 coins pass the top") << 0 << 1 << 66 << 100 << 1 << 1 << 32767;
    QTest::newRow("every coin possible") << 32767 << 0 << 32767 << 32767 << 3 << 3 << 32767;
    // The turns term alone is -32770, past the bottom of qint16, yet the total -32770 + 0 + 100 =
    // -32670 fits, so only the sum may be clamped.
    QTest::newRow("3277 turns: a step below the bottom, the sum inside") << 0 << 3277 << 0 << 0 << 1 << 1 << -32670;
    QTest::newRow("far below the bottom") << 0 << 32767 << 0 << -50 << 1 << 1 << -32768;
    // The coins term is 50000, over the top, but -20000 + 50000 + 100 + 100 = 30200 fits.
    QTest::newRow("a step out of range, the sum inside") << 0 << 2000 << 100 << 100 << 1 << 1 << 30200;
}

void TestScore::worksOutTheScore()
{
    QFETCH(int, monstersBeaten);
    QFETCH(int, panelsTurned);
    QFETCH(int, coins);
    QFETCH(int, stamina);
    QFETCH(int, attack);
    QFETCH(int, defense);
    QFETCH(int, score);

    GameState state;
    state.MonstersBeaten = qint16(monstersBeaten);
    state.PanelsTurned = qint16(panelsTurned);
    state.Coins = qint16(coins);
    state.Stamina = qint16(stamina);
    state.AttackLevel = qint16(attack);
    state.DefenseLevel = qint16(defense);
    // A stale score that the result must replace, not add to.
    state.Score = 1234;
    RecordingWindow window;
    ScriptedRandom random;
    MemoryRecordBook records;
    Game game(state, window, random, records);

    game.UpdateScore();

    QCOMPARE(int(state.Score), score);
    QCOMPARE(window.calls, QStringList{"status:6=" + QString::number(score)});
}

QTEST_GUILESS_MAIN(TestScore)
#include "tst_score.moc"
