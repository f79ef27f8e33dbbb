/*
 * Drives Game::TurnPanel and Game::NameRecord over a hand-built cave in a TurnFixture.
 * RecordingWindow logs each window call as text. ScriptedRandom hands out exactly the draws a turn
 * needs, and remaining() must end at 0. MemoryRecordBook writes its saves into the same log, so a
 * test can check a whole turn call by call. The tests cover the panel kinds and events, the limits
 * on figures, battles, and a win that leaves a record waiting. That record is stored and then
 * named and saved by a later NameRecord.
 */
#include "game/game.h"
#include "tests/common/memoryrecordbook.h"
#include "tests/common/recordingwindow.h"
#include "tests/common/scriptedrandom.h"
#include "tests/common/seededrandom.h"

#include <QTest>

using namespace dovik;

namespace {

// Going by monsterTurn's rows, each Hit round costs 15 stamina and each Dodge round costs none.
constexpr double Hit = 0.5;
constexpr double Dodge = 0.05;

constexpr int Clicked = 210; // row 10, column 10: far from the treasure at 499
// The closing sensor message every turn expects; a click within range 2 of the treasure would
// change it.
const QString NoReaction = "msg:ピモ「反応なし・・この近くには埋まってないみたいだな」";

// A game just begun at Nomal on a hand-made cave: empty panels, a coin at 5,
// a monster of kind 1 at 6 and the treasure at 499.
struct TurnFixture {
    GameState state;
    RecordingWindow window;
    ScriptedRandom random;
    // Given the window's call list, so saves and save failures appear in order among the window
    // calls.
    MemoryRecordBook records{&window.calls};
    Game game{state, window, random, records};

    TurnFixture()
    {
        // Level 2 is the one the win tests read in the record table; the labels set below match
        // these figures.
        state.CaveLevel = 2;
        state.Stamina = 100;
        state.AttackLevel = 1;
        state.DefenseLevel = 1;
        state.SensorRange = 2;
        for (qint16 level = 1; level <= 3; ++level)
            records.SetPoints(level, 0);
        // Only the board's own indices; the element past the board stays as GameState has it.
        for (int i = 0; i < PanelCount; ++i)
            state.PanelKind[i] = PanelEmpty;
        state.PanelKind[5] = PanelCoin;
        state.PanelKind[6] = PanelMonster1;
        // Through moveTreasure, so TreasurePanel and the kind at 499 agree.
        moveTreasure(499);
        window.labels = {"Nomal", "0", "0", "100", "1", "1", "0"};
    }
    void moveTreasure(int index)
    {
        // The old treasure panel is emptied first, so the cave never holds two treasures.
        state.PanelKind[state.TreasurePanel] = PanelEmpty;
        state.PanelKind[index] = PanelTreasure;
        state.TreasurePanel = qint16(index);
    }
    void click(int index)
    {
        game.TurnPanel(qint16(index));
    }
};

// The four calls each turn begins with; turned is the PanelsTurned figure written to label 1.
QStringList Opening(int index, int kind, int turned = 1)
{
    return {"window:off", "cue:\\snd\\Popen.wav", QStringLiteral("draw:%1:%2").arg(index).arg(kind),
            QStringLiteral("status:1=%1").arg(turned)};
}

// The calls a turn ends with when the game goes on: the score into label 6, the sensor reading for
// the clicked panel, and the window back on.
QStringList Closing(int score)
{
    return {QStringLiteral("status:6=%1").arg(score), "face:4", NoReaction, "window:on"};
}

} // namespace

class TestTurn : public QObject {
    Q_OBJECT

private slots:
    void panelThatTurnsNothing_data();
    void panelThatTurnsNothing();
    void turnScript_data();
    void turnScript();
    void figureChanges_data();
    void figureChanges();
    void hintBands_data();
    void hintBands();
    void earthquakePutsEveryPanelBackInPlay();
    void lightShowsPanelsButNeverTheTreasure();
    void monsterTurn_data();
    void monsterTurn();
    void win_data();
    void win();
    void recordPromptEnds_data();
    void recordPromptEnds();
    void firstTurnWinComparesAFreshScore();
};

void TestTurn::panelThatTurnsNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("face up already") << 5;
    // Besides a face-up panel, indices off the board, both ends of qint16 included.
    QTest::newRow("-1") << -1;
    QTest::newRow("500, the element past the board") << 500;
    QTest::newRow("32767") << 32767;
    QTest::newRow("-32768") << -32768;
}

// A face-up panel, or an index off the board, turns nothing: no call, no draw.
void TestTurn::panelThatTurnsNothing()
{
    QFETCH(int, index);
    TurnFixture f;
    f.state.PanelTurned[5] = 1;
    // A count of 3, so a stray increment would show against before.
    f.state.PanelsTurned = 3;
    const GameState before = f.state;

    f.game.TurnPanel(qint16(index));

    QCOMPARE(f.window.calls, QStringList{});
    QCOMPARE(f.state.PanelsTurned, before.PanelsTurned);
    QCOMPARE(f.state.Coins, before.Coins);
    QCOMPARE(f.state.PanelTurned, before.PanelTurned);
    QCOMPARE(f.state.MessageLines, before.MessageLines);
    // A refused click draws no random number either.
    QCOMPARE(f.random.consumed(), 0);
}

void TestTurn::turnScript_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<QStringList>("steps"); // between the opening and the closing
    QTest::addColumn<int>("score");

    const QString itemCue = "cue:\\snd\\Item.wav";
    const QString upCue = "cue:\\snd\\Sup.wav";

    // The scores in this table fit stamina, plus 50 for each attack and defense level, less 10 per
    // turned panel, plus 500 per coin: 100 + 50 + 50 - 10 = 190, and a coin gives 690.
    QTest::newRow("empty") << int(PanelEmpty) << QList<double>{} << QStringList{} << 190;
    QTest::newRow("coin") << int(PanelCoin) << QList<double>{}
                          << QStringList{itemCue, "face:3", "msg:ピモ「何か落ちてるぞ・・金貨だ！」", "msg:金貨を見つけた！",
                                         "status:2=1", "pause:1000"}
                          << 690;
    // An item takes one draw over three choices: food, sour drink or sweet drink.
    QTest::newRow("item: food") << int(PanelItem) << QList<double>{Pick(0, 3)}
                                << QStringList{itemCue, "face:11", "msg:ピモ「いっただきまーす！・・モグモグ」",
                                               "msg:ちょっと元気が出た", "status:3=200", "pause:1000"}
                                << 290;
    QTest::newRow("item: sour drink") << int(PanelItem) << QList<double>{Pick(1, 3)}
                                      << QStringList{itemCue, "face:12", "msg:ピモ「ゴクゴク・・うーん、すっぱい！」",
                                                     "msg:力が強くなった", "status:4=2", "pause:1000"}
                                      << 240;
    QTest::newRow("item: sweet drink") << int(PanelItem) << QList<double>{Pick(2, 3)}
                                       << QStringList{itemCue, "face:12", "msg:ピモ「ゴクゴク・・うーん、あまい！」",
                                                      "msg:体が丈夫になった", "status:5=2", "pause:1000"}
                                       << 240;
    // An event takes one draw over seven choices; the rows below cover choices 0 to 6 in order.
    QTest::newRow("event: catnip, wider sensor")
        << int(PanelEvent) << QList<double>{Pick(0, 7)}
        << QStringList{upCue, "face:3", "msg:マタタビをひろった", "msg:『ニャニャー！』",
                       "msg:センサーの探知範囲が広くなった", "pause:2000"}
        << 190;
    QTest::newRow("event: fall") << int(PanelEvent) << QList<double>{Pick(1, 7)}
                                 << QStringList{"cue:\\snd\\Sdown.wav", "face:10", "msg:ピモ「あいて！」",
                                                "msg:こけた拍子にヘルメットをぶつけた",
                                                "msg:センサーの探知範囲が狭くなった", "pause:2000"}
                                 << 190;
    QTest::newRow("event: earthquake")
        << int(PanelEvent) << QList<double>{Pick(2, 7)}
        << QStringList{"cue:\\snd\\Crunch.wav", "face:10", "msg:ピモ「わっ！地震だ！！」",
                       "msg:地震で洞窟があちこち壊れた", "msg:今まで探索した範囲が元に戻ってしまった", "covered",
                       "pause:2000"}
        << 190;
    // Light then makes ten draws over the 500 panels. The treasure at 499 is drawn but not shown,
    // so the ten draws yield nine draw calls.
    QTest::newRow("event: light")
        << int(PanelEvent) << QList<double>{Pick(3, 7), Pick(5, 500), Pick(6, 500), Pick(499, 500), Pick(7, 500),
                                            Pick(8, 500), Pick(9, 500), Pick(10, 500), Pick(11, 500),
                                            Pick(12, 500), Pick(13, 500)}
        << QStringList{upCue, "face:3", "msg:どこからか光が差し込んだ", "draw:5:2", "draw:6:31", "draw:7:1",
                       "draw:8:1", "draw:9:1", "draw:10:1", "draw:11:1", "draw:12:1", "draw:13:1", "pause:2000"}
        << 190;
    // Ten coins at 500 each: 190 + 5000 = 5190.
    QTest::newRow("event: coin shower")
        << int(PanelEvent) << QList<double>{Pick(4, 7)}
        << QStringList{itemCue, "face:5", "msg:ピモ「金貨がたくさん落ちてるぞ！」", "msg:金貨を10枚手に入れた",
                       "status:2=10", "pause:2000"}
        << 5190;
    // The trap halves stamina from 100 to 50, so the score drops by 50 to 140.
    QTest::newRow("event: trap") << int(PanelEvent) << QList<double>{Pick(5, 7)}
                                 << QStringList{"cue:\\snd\\Atc3.wav", "face:10", "msg:ピモ「うわっ！」",
                                                "msg:トラップにひっかかった", "msg:体力が半分になってしまった",
                                                "status:3=50", "pause:2000"}
                                 << 140;
    QTest::newRow("event: catnip, hint") << int(PanelEvent) << QList<double>{Pick(6, 7)}
                                         << QStringList{upCue, "face:3", "msg:マタタビをひろった",
                                                        "msg:『お宝は洞窟の下のほうにありそうだニャ！』", "pause:2000"}
                                         << 190;
    // A draw just below 1 must still land on the last of the three items, not past it.
    QTest::newRow("item drawn at r just below 1") << int(PanelItem) << QList<double>{0.9999999999}
                                                  << QStringList{itemCue, "face:12",
                                                                 "msg:ピモ「ゴクゴク・・うーん、あまい！」",
                                                                 "msg:体が丈夫になった", "status:5=2", "pause:1000"}
                                                  << 240;
    // 7 matches no kind this file uses; such a panel gets no steps of its own.
    QTest::newRow("unknown kind 7 turns like an empty panel") << 7 << QList<double>{} << QStringList{} << 190;
}

// One whole turn, call by call: opening, the kind's own steps, score and sensor, window back on.
void TestTurn::turnScript()
{
    QFETCH(int, kind);
    QFETCH(QList<double>, script);
    QFETCH(QStringList, steps);
    QFETCH(int, score);
    TurnFixture f;
    f.state.PanelKind[Clicked] = qint16(kind);
    f.random.script(script);

    f.click(Clicked);

    QCOMPARE(f.window.calls, Opening(Clicked, kind) + steps + Closing(score));
    QCOMPARE(f.random.remaining(), 0);
    // Turning shows a panel but keeps its kind.
    QCOMPARE(f.state.PanelKind[Clicked], qint16(kind));
    QCOMPARE(int(f.state.Score), score);
    QVERIFY(f.window.windowEnabled);
    QVERIFY(f.window.boardEnabled);
}

void TestTurn::figureChanges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<QList<int>>("before"); // PanelsTurned, Coins, Stamina, AttackLevel, DefenseLevel
    QTest::addColumn<QList<int>>("after");

    const QList<int> fresh{0, 0, 100, 1, 1};
    // At level 3 a drink leaves attack or defense at 3; food adds 100 and stops only at the 16-bit
    // limit.
    QTest::newRow("sour drink at attack 3 stays 3") << int(PanelItem) << QList<double>{Pick(1, 3)}
                                                    << QList<int>{0, 0, 100, 3, 1} << QList<int>{1, 0, 100, 3, 1};
    QTest::newRow("sweet drink at defense 3 stays 3") << int(PanelItem) << QList<double>{Pick(2, 3)}
                                                      << QList<int>{0, 0, 100, 1, 3} << QList<int>{1, 0, 100, 1, 3};
    QTest::newRow("food has no cap") << int(PanelItem) << QList<double>{Pick(0, 3)}
                                     << QList<int>{0, 0, 900, 1, 1} << QList<int>{1, 0, 1000, 1, 1};
    QTest::newRow("trap 100") << int(PanelEvent) << QList<double>{Pick(5, 7)} << fresh << QList<int>{1, 0, 50, 1, 1};
    // Halving 75 rounds down to 37.
    QTest::newRow("trap 75") << int(PanelEvent) << QList<double>{Pick(5, 7)} << QList<int>{0, 0, 75, 1, 1}
                             << QList<int>{1, 0, 37, 1, 1};
    // A trap that leaves 0 stamina does not end the game; in monsterTurn only a lost fight does.
    QTest::newRow("trap 1 leaves 0, game goes on") << int(PanelEvent) << QList<double>{Pick(5, 7)}
                                                   << QList<int>{0, 0, 1, 1, 1} << QList<int>{1, 0, 0, 1, 1};
    QTest::newRow("trap 0") << int(PanelEvent) << QList<double>{Pick(5, 7)} << QList<int>{0, 0, 0, 1, 1}
                            << QList<int>{1, 0, 0, 1, 1};
    // Saturation: earthquakes can keep a game going past any 16-bit figure.
    QTest::newRow("panels turned stop at 32767") << int(PanelEmpty) << QList<double>{}
                                                 << QList<int>{32767, 0, 100, 1, 1}
                                                 << QList<int>{32767, 0, 100, 1, 1};
    QTest::newRow("coins stop at 32767") << int(PanelCoin) << QList<double>{} << QList<int>{0, 32767, 100, 1, 1}
                                         << QList<int>{1, 32767, 100, 1, 1};
    // 32760 + 10 would pass 32767, so the coins stop there.
    QTest::newRow("coin shower stops at 32767") << int(PanelEvent) << QList<double>{Pick(4, 7)}
                                                << QList<int>{0, 32760, 100, 1, 1}
                                                << QList<int>{1, 32767, 100, 1, 1};
    QTest::newRow("food stops at 32767") << int(PanelItem) << QList<double>{Pick(0, 3)}
                                         << QList<int>{0, 0, 32700, 1, 1} << QList<int>{1, 0, 32767, 1, 1};
}

// The figures after one turn, with every changed one written into its label.
void TestTurn::figureChanges()
{
    QFETCH(int, kind);
    QFETCH(QList<double>, script);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    TurnFixture f;
    f.state.PanelKind[Clicked] = qint16(kind);
    f.state.PanelsTurned = qint16(before[0]);
    f.state.Coins = qint16(before[1]);
    f.state.Stamina = qint16(before[2]);
    f.state.AttackLevel = qint16(before[3]);
    f.state.DefenseLevel = qint16(before[4]);
    // Labels 1 to 5 hold the five figures in the order of before; label 0 holds the level name.
    for (int i = 0; i < 5; ++i)
        f.window.labels[i + 1] = QString::number(before[i]);
    f.random.script(script);

    f.click(Clicked);

    const QList<int> figures{f.state.PanelsTurned, f.state.Coins, f.state.Stamina, f.state.AttackLevel,
                             f.state.DefenseLevel};
    QCOMPARE(figures, after);
    // A changed figure must reach its label through a status call; an unchanged one must keep its
    // label.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.window.labels[i + 1], QString::number(after[i]));
    QCOMPARE(f.window.calls.last(), QString("window:on"));
    QVERIFY(f.window.boardEnabled);
    QCOMPARE(f.random.remaining(), 0);
}

void TestTurn::hintBands_data()
{
    QTest::addColumn<int>("treasure");
    QTest::addColumn<QString>("hint");

    const QString upper = "『お宝は洞窟の上のほうにありそうだニャ！』";
    const QString middle = "『お宝は洞窟のまん中にありそうだニャ！』";
    const QString lower = "『お宝は洞窟の下のほうにありそうだニャ！』";
    // Both ends of each band: 0 to 159 upper, 160 to 359 middle, 360 to 499 lower.
    QTest::newRow("0") << 0 << upper;
    QTest::newRow("159") << 159 << upper;
    QTest::newRow("160") << 160 << middle;
    QTest::newRow("359") << 359 << middle;
    QTest::newRow("360") << 360 << lower;
    QTest::newRow("499") << 499 << lower;
}

void TestTurn::hintBands()
{
    QFETCH(int, treasure);
    QFETCH(QString, hint);
    TurnFixture f;
    f.moveTreasure(treasure);
    f.state.PanelKind[Clicked] = PanelEvent;
    // Choice 6 of 7 is the catnip hint.
    f.random.script({Pick(6, 7)});

    f.click(Clicked);

    const QStringList messages = f.window.only({"msg:"});
    // Only the first two messages; the closing sensor message follows them.
    QCOMPARE(messages.mid(0, 2), QStringList({"msg:マタタビをひろった", "msg:" + hint}));
}

// Every panel goes face down again, the event's own included; kinds and figures stay.
void TestTurn::earthquakePutsEveryPanelBackInPlay()
{
    TurnFixture f;
    f.state.PanelKind[Clicked] = PanelEvent;
    // The earthquake now, then the coin shower when the same panel is clicked again after the
    // quake.
    f.random.script({Pick(2, 7), Pick(4, 7)});
    // The coin turned first leaves PanelsTurned 2 and Coins 1 to check after the quake.
    f.click(5);
    f.click(Clicked);

    for (int i = 0; i < PanelCount; ++i)
        QCOMPARE(f.state.PanelTurned[i], qint16(0));
    QCOMPARE(f.state.PanelsTurned, qint16(2));
    QCOMPARE(f.state.Coins, qint16(1));
    QCOMPARE(f.state.PanelKind[Clicked], PanelEvent);
    QCOMPARE(f.state.PanelKind[5], PanelCoin);

    // The same panels work again: another event is drawn, another coin found.
    f.click(Clicked);
    f.click(5);

    QCOMPARE(f.state.PanelsTurned, qint16(4));
    QCOMPARE(f.state.Coins, qint16(12));
    QCOMPARE(f.window.Value(ValueBox::Coins), QString("12"));
    QCOMPARE(f.random.remaining(), 0);
}

void TestTurn::lightShowsPanelsButNeverTheTreasure()
{
    TurnFixture f;
    f.state.PanelKind[Clicked] = PanelEvent;
    // The treasure twice, the event's own panel, a repeat: four new panels shown.
    f.random.script({Pick(3, 7), Pick(499, 500), Pick(Clicked, 500), Pick(6, 500), Pick(6, 500), Pick(499, 500),
                     Pick(5, 500), Pick(0, 500), Pick(Clicked, 500), Pick(5, 500), Pick(300, 500)});

    f.click(Clicked);

    // The first draw:210:5 is the opening's own. The light then shows eight panels: both treasure
    // draws are skipped, and repeated panels are drawn again.
    QCOMPARE(f.window.only({"draw:"}),
             QStringList({"draw:210:5", "draw:210:5", "draw:6:31", "draw:6:31", "draw:5:2", "draw:0:1", "draw:210:5",
                          "draw:5:2", "draw:300:1"}));
    QCOMPARE(f.state.PanelTurned[499], qint16(0));
    // Five panels face up: the clicked one plus 6, 5, 0 and 300.
    QCOMPARE(std::count(f.state.PanelTurned.begin(), f.state.PanelTurned.end(), 1), 5);
    // Panels shown by the light are not counted as turned.
    QCOMPARE(f.state.PanelsTurned, qint16(1));
    QCOMPARE(f.window.Value(ValueBox::PanelsTurned), QString("1"));
    QCOMPARE(f.random.remaining(), 0);

    // A monster shown by the light is never fought.
    f.window.calls.clear();
    // Panel 6 is face up now, so the click turns nothing and no fight starts.
    f.click(6);
    QCOMPARE(f.window.calls, QStringList{});
}

void TestTurn::monsterTurn_data()
{
    QTest::addColumn<int>("stamina");
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<QStringList>("ending"); // from the battle's closing line on
    QTest::addColumn<int>("staminaAfter");
    QTest::addColumn<int>("beaten");

    // Kind 1 at attack level 1: two rounds, 15 a hit.
    QTest::newRow("beaten") << 100 << QList<double>{Hit, Hit}
                            << QStringList{"msg:モンスターを倒した", "pause:1000"} + Closing(100 - 10 + 70 + 100) << 70
                            << 1;
    // 16 - 15 leaves 1 after the hit; the dodge costs nothing, and the monster falls in the second
    // round.
    QTest::newRow("beaten with 1 stamina left") << 16 << QList<double>{Hit, Dodge}
                                                << QStringList{"msg:モンスターを倒した", "pause:1000"} + Closing(100 - 10 + 1 + 100)
                                                << 1 << 1;
    // 10 - 15 = -5 after one hit: the fight is lost, and the stamina label shows the negative
    // figure.
    QTest::newRow("lost, stamina negative")
        << 10 << QList<double>{Hit}
        << QStringList{"msg:ピモは逃げ出した", "pause:1000", "face:6", "msg:ピモ「もうヘトヘト・・今日は帰ろう」",
                       "msg:トレジャーハントは失敗した", "window:on", "board:off"}
        << -5 << 0;
    // Starting from 0 stamina, a single dodge round already loses the fight.
    QTest::newRow("lost after a trap left 0, dodging")
        << 0 << QList<double>{Dodge}
        << QStringList{"msg:ピモは逃げ出した", "pause:1000", "face:6", "msg:ピモ「もうヘトヘト・・今日は帰ろう」",
                       "msg:トレジャーハントは失敗した", "window:on", "board:off"}
        << 0 << 0;
}

void TestTurn::monsterTurn()
{
    QFETCH(int, stamina);
    QFETCH(QList<double>, script);
    QFETCH(QStringList, ending);
    QFETCH(int, staminaAfter);
    QFETCH(int, beaten);
    TurnFixture f;
    f.state.Stamina = qint16(stamina);
    f.window.labels[3] = QString::number(stamina);
    f.random.script(script);

    f.click(6);

    // The opening, then the battle's face and frame calls.
    QCOMPARE(f.window.calls.mid(0, 6), Opening(6, PanelMonster1) + QStringList({"face:7", "frame:1:1"}));
    // Only the tail is compared, as long as ending.
    QCOMPARE(f.window.calls.mid(f.window.calls.size() - ending.size()), ending);
    QCOMPARE(int(f.state.Stamina), staminaAfter);
    QCOMPARE(f.window.Value(ValueBox::Stamina), QString::number(staminaAfter));
    QCOMPARE(int(f.state.MonstersBeaten), beaten);
    QVERIFY(f.window.windowEnabled);
    // A fight won leaves the board on; a fight lost turns it off.
    QCOMPARE(f.window.boardEnabled, beaten == 1);
    QCOMPARE(f.window.lastEnd, std::optional(beaten == 1 ? TurnEnd::GameGoesOn : TurnEnd::Lost));
    // A lost game works out no score: the label keeps the last one.
    QCOMPARE(f.window.only({"status:6="}).isEmpty(), beaten == 0);
    QCOMPARE(f.random.remaining(), 0);
}

void TestTurn::win_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("newRecord");

    // The winning turn compares the Score set before the click, strictly: 191 beats 190, and an
    // equal score does not.
    QTest::newRow("Easy record beaten") << 1 << 190 << 191 << true;
    QTest::newRow("Nomal record beaten") << 2 << -100 << 0 << true;
    QTest::newRow("Hard record beaten") << 3 << 0 << 32767 << true;
    QTest::newRow("equal score: no record") << 2 << 690 << 690 << false;
    QTest::newRow("first win of a run: 0 against a fresh 0") << 2 << 0 << 0 << false;
    QTest::newRow("lower score") << 3 << 500 << -20 << false;
}

// The winning turn compares the score of the turn before. A record is stored
// and the turn ends with it waiting for a name; once named it is saved.
void TestTurn::win()
{
    QFETCH(int, level);
    QFETCH(int, record);
    QFETCH(int, score);
    QFETCH(bool, newRecord);
    TurnFixture f;
    f.state.CaveLevel = qint16(level);
    f.state.Score = qint16(score);
    f.records.SetPoints(qint16(level), qint16(record));
    f.records.SetName(qint16(level), "Old");
    // The treasure moves to the clicked panel, so the click wins.
    f.moveTreasure(Clicked);

    f.click(Clicked);

    // A win ends with the board off and makes no score or sensor call.
    const QStringList turn = Opening(Clicked, PanelTreasure)
                             + QStringList{"cue:\\snd\\Sup.wav", "face:5", "treasure:show", "msg:『お宝発見ニャー』",
                                           "msg:ピモ「やったー！」", "pause:2000", "window:on", "board:off"};
    QCOMPARE(f.window.calls, turn);
    QCOMPARE(f.window.lastEnd, std::optional(newRecord ? TurnEnd::NewRecord : TurnEnd::Won));
    QCOMPARE(f.game.RecordWaiting(), newRecord);
    // Stored before the prompt, under the old name until it is given.
    QCOMPARE(int(f.records.table.points[level]), newRecord ? score : record);
    QCOMPARE(f.records.table.names[level], QString("Old"));

    // NameRecord saves only while a record waits; otherwise it adds no call.
    f.game.NameRecord("ピモ");
    QCOMPARE(f.window.calls, turn + (newRecord ? QStringList{"save"} : QStringList{}));
    QCOMPARE(f.records.table.names[level], newRecord ? QString("ピモ") : QString("Old"));
    QCOMPARE(f.records.saves, newRecord ? 1 : 0);
    QVERIFY(!f.game.RecordWaiting());
    QCOMPARE(int(f.state.Score), score);
    QVERIFY(f.window.treasureVisible);
    // A winning turn draws no random number.
    QCOMPARE(f.random.consumed(), 0);
}

void TestTurn::recordPromptEnds_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<QStringList>("afterPrompt");

    // Without NameRecord the prompt stays open; the named rows add the save and, when it fails,
    // its reason.
    QTest::newRow("cut short by the program's end") << false << false << QStringList{};
    QTest::newRow("named") << true << false << QStringList{"save"};
    QTest::newRow("named, save fails") << true << true
                                       << QStringList{"save", "not saved:No space left on device"};
}

// A prompt cut short keeps the new points in memory only: no name, no save.
// A save that fails is shown. Either way the game ends as after any win, and
// a second name changes nothing.
void TestTurn::recordPromptEnds()
{
    QFETCH(bool, named);
    QFETCH(bool, saveFails);
    QFETCH(QStringList, afterPrompt);
    TurnFixture f;
    // 500 beats the fixture's record of 0 at Nomal, so the win leaves a record waiting.
    f.state.Score = 500;
    f.records.SetName(2, "Old");
    f.moveTreasure(Clicked);
    if (saveFails)
        f.records.saveFailure = FileFailure{"/cave/dovik.dat", "No space left on device"};

    f.click(Clicked);
    if (named) {
        f.game.NameRecord("ピモ");
        // A second name after the save is ignored: one save, and the first name is kept.
        f.game.NameRecord("Again");
    }

    const QStringList expected = QStringList{"window:off", "window:on", "board:off"} + afterPrompt;
    // Only saves and window and board switches are compared, so the order shows the save coming
    // after the turn.
    QCOMPARE(f.window.only({"save", "not saved:", "window:", "board:"}), expected);
    QCOMPARE(f.records.table.points[2], qint16(500));
    QCOMPARE(f.records.table.names[2], named ? QString("ピモ") : QString("Old"));
    QCOMPARE(f.records.saves, named ? 1 : 0);
}

// After a long game, a new game and a win on its first click offer 0, not the old score.
void TestTurn::firstTurnWinComparesAFreshScore()
{
    GameState state;
    state.CaveLevel = 2;
    // An earlier game's high score, with a record of 100 lying between 0 and 5190.
    state.Score = 5190;
    MemoryRecordBook records;
    records.SetPoints(2, 100);
    RecordingWindow window;
    SeededRandom random(3);
    Game game(state, window, random, records);
    // StartNewGame must reset Score: 5190 would beat the record of 100, and a fresh 0 does not.
    game.StartNewGame();
    // Drops the new game's own calls, so last() belongs to the winning turn.
    window.calls.clear();

    const int t = state.TreasurePanel;
    game.TurnPanel(qint16(t));

    QCOMPARE(window.lastEnd, std::optional(TurnEnd::Won));
    QVERIFY(!game.RecordWaiting());
    // The record stays 100, so nothing was stored.
    QCOMPARE(records.table.points[2], qint16(100));
    QCOMPARE(window.calls.last(), QString("board:off"));
}

QTEST_GUILESS_MAIN(TestTurn)
#include "tst_turn.moc"
