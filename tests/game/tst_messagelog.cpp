/*
 * Pushes lines through Game::PushMessage and checks the scrolling log. MessageLines 1 to 3 act as
 * a three-line queue with the newest at 3, and slot 0 stays empty. Every push rewrites all three
 * window lines in order.
 */
#include "game/game.h"
#include "tests/common/memoryrecordbook.h"
#include "tests/common/recordingwindow.h"
#include "tests/common/scriptedrandom.h"

#include <QTest>

using namespace dovik;

class TestMessageLog : public QObject {
    Q_OBJECT

private slots:
    void pushScrollsTheLogAndRewritesEveryLine_data();
    void pushScrollsTheLogAndRewritesEveryLine();
};

void TestMessageLog::pushScrollsTheLogAndRewritesEveryLine_data()
{
    QTest::addColumn<QStringList>("pushed");
    QTest::addColumn<QStringList>("lines"); // MessageLines(1..3) afterwards

    QTest::newRow("one line onto an empty log") << QStringList{"a"} << QStringList{"", "", "a"};
    QTest::newRow("three lines fill it") << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"};
    QTest::newRow("a fourth drops the oldest") << QStringList{"a", "b", "c", "d"} << QStringList{"b", "c", "d"};
    // Empty text scrolls like any other: a, b and c followed by two empties leaves c at the top.
    QTest::newRow("empty lines scroll too") << QStringList{"a", "b", "c", "", ""} << QStringList{"c", "", ""};
}

void TestMessageLog::pushScrollsTheLogAndRewritesEveryLine()
{
    QFETCH(QStringList, pushed);
    QFETCH(QStringList, lines);

    GameState state;
    RecordingWindow window;
    // Makes the recording window log writes to its upper two lines as calls, which the tail check
    // below needs.
    window.logUpperLines = true;
    ScriptedRandom random;
    MemoryRecordBook records;
    Game game(state, window, random, records);

    for (const QString &text : pushed)
        game.PushMessage(text);

    QCOMPARE((QStringList{state.MessageLines[1], state.MessageLines[2], state.MessageLines[3]}), lines);
    QVERIFY(state.MessageLines[0].isEmpty());
    // Each push rewrites lines 0, 1 and 2 in that order, top line oldest.
    QCOMPARE(window.calls.mid(window.calls.size() - 3),
             (QStringList{"line0:" + lines[0], "line1:" + lines[1], "msg:" + lines[2]}));
    // Three calls per push and no others.
    QCOMPARE(window.calls.size(), pushed.size() * 3);
}

QTEST_GUILESS_MAIN(TestMessageLog)
#include "tst_messagelog.moc"
