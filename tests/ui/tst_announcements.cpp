// What a screen reader is told of each kind of turn: each text the
// announcer's notice shows, against what the window then shows. Played by
// keys on the real window over a scripted cave, in both languages. How a
// reader really takes the notice is the AT-SPI and Orca tests' part.

#include "game/effects.h"
#include "game/gamestate.h"
#include "game/panelkinds.h"
#include "game/tiles.h"
#include "tests/common/mainwindowsuite.h"
#include "tests/common/modalscript.h"
#include "ui/accessiblenames.h"
#include "ui/announcer.h"
#include "ui/language.h"
#include "ui/layout.h"

#include <QLineEdit>
#include <QPushButton>

using namespace dovik;
using namespace dovik::layout;

namespace {

struct Heard {
    QStringList said; // the notice's texts, in order
};

Heard heard;

enum class Ending { None, Lost, WonNoRecord, WonRecord };
using Draws = QList<QPair<int, int>>; // choice, out of

} // namespace

Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(Draws)
Q_DECLARE_METATYPE(dovik::Language)

class TestAnnouncements : public MainWindowSuite {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void turns_data();
    void turns();
    void newGameSaysItsLevel_data();
    void newGameSaysItsLevel();
    void keysAfterTheEndSayHowToGoOn();
    void aLanguageSwitchIsNoNews();

private:
    // The window over the cave, shown and active, so the board has the keys.
    void StartActive(const CaveScript &cave);
    void Listen();
    void Play(Qt::Key key);
    QString Joined() const { return heard.said.join(' '); }
    QString Box(const char *name) const { return Label(name); }
};

void TestAnnouncements::cleanupTestCase()
{
    ApplyLanguage(Language::Japanese);
}

void TestAnnouncements::StartActive(const CaveScript &cave)
{
    Start(cave);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

// Every text the window's announcer says from now on.
void TestAnnouncements::Listen()
{
    heard = {};
    connect(window_->announcer(), &Announcer::said, this, [](const QString &text) { heard.said.append(text); });
}

void TestAnnouncements::init()
{
    InitWindow();
    heard = {};
}

void TestAnnouncements::cleanup()
{
    CleanupWindow();
}

// A key on the board, as the focus gets it; returns once the turn and
// everything the reader was to be told of it are over.
void TestAnnouncements::Play(Qt::Key key)
{
    QTest::keyClick(window_->board(), key);
    WaitForTurn();
    QTRY_VERIFY_WITH_TIMEOUT(window_->announcer()->idle(), 10000);
}

void TestAnnouncements::turns_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<qint16>("kind");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<Ending>("ending");

    const struct {
        const char *name;
        qint16 kind;
        Draws draws;
        Ending ending;
    } rows[] = {
        {"nothing", PanelEmpty, {}, Ending::None},
        {"coin", PanelCoin, {}, Ending::None},
        {"food", PanelItem, {{0, 3}}, Ending::None},
        {"sour drink", PanelItem, {{1, 3}}, Ending::None},
        {"sweet drink", PanelItem, {{2, 3}}, Ending::None},
        {"catnip", PanelEvent, {{0, 7}}, Ending::None},
        {"fall", PanelEvent, {{1, 7}}, Ending::None},
        {"earthquake", PanelEvent, {{2, 7}}, Ending::None},
        {"light", PanelEvent, {{3, 7}, {200, PanelCount}, {201, PanelCount}, {202, PanelCount},
                               {203, PanelCount}, {204, PanelCount}, {205, PanelCount}, {206, PanelCount},
                               {207, PanelCount}, {208, PanelCount}, {209, PanelCount}}, Ending::None},
        {"coin shower", PanelEvent, {{4, 7}}, Ending::None},
        {"trap", PanelEvent, {{5, 7}}, Ending::None},
        {"catnip hint", PanelEvent, {{6, 7}}, Ending::None},
        {"battle won", PanelMonster2, {{5, 10}, {0, 10}, {5, 10}}, Ending::None},
        {"battle lost", PanelMonster3, {{5, 10}, {5, 10}}, Ending::Lost},
        {"treasure", PanelTreasure, {}, Ending::WonNoRecord},
        {"treasure, record", PanelTreasure, {}, Ending::WonRecord},
    };
    for (Language language : {Language::Japanese, Language::English})
        for (const auto &row : rows)
            QTest::addRow("%s %s", language == Language::Japanese ? "ja" : "en", row.name)
                << language << row.kind << row.draws << row.ending;
}

void TestAnnouncements::turns()
{
    QFETCH(Language, language);
    QFETCH(qint16, kind);
    QFETCH(Draws, draws);
    QFETCH(Ending, ending);
    ApplyLanguage(language);

    CaveScript cave;
    cave.treasure = kind == PanelTreasure ? 0 : 300;
    if (kind != PanelTreasure && kind != PanelEmpty)
        cave.placed[kind] = {0};
    StartActive(cave);
    for (const auto &[choice, of] : draws)
        random_->AddChoice(choice, of);
    if (ending == Ending::Lost)
        window_->state().Stamina = 60; // the dragon's second blow of 50
    if (ending == Ending::WonRecord)
        window_->state().Score = 500;
    ModalScript modal;
    if (ending == Ending::WonRecord)
        modal.Add([](QWidget *dialog) {
            heard.said.append(dialog->findChild<QLabel *>("levelLine")->accessibleName());
            dialog->findChild<QLineEdit *>("nameField")->setText("Pimo");
            dialog->findChild<QPushButton *>("okButton")->click();
        });

    QStringList before;
    for (const char *box : ValueBoxNames)
        before.append(Box(box));
    Listen();
    // Where the focus went, but to the board or to another window (a dialog).
    QStringList strayFocus;
    QObject listening; // goes before the list
    connect(qApp, &QApplication::focusChanged, &listening, [&](QWidget *, QWidget *now) {
        if (now != window_->board() && !(now && now->window() != window_.get()) && !(!now && ending == Ending::WonRecord))
            strayFocus.append(now ? now->objectName() : QString("none"));
    });
    Play(Qt::Key_Space);
    QVERIFY(modal.done());
    const QString all = Joined();
    const auto seen = qScopeGuard([&] {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "said:" << heard.said << "\nshown:" << Log();
    });

    // It starts with the panel the turn showed.
    const Tile tile = *TileFor(kind);
    QVERIFY(!heard.said.isEmpty());
    QVERIFY2(heard.said.first().startsWith(PanelName(Index(tile))), qPrintable(heard.said.first()));

    // The lines the screen ends on, in their order, each said once as often
    // as it came.
    QStringList shown = Log();
    shown.removeAll(QString());
    QVERIFY(!shown.isEmpty());
    qsizetype from = 0;
    for (const QString &line : std::as_const(shown)) {
        const qsizetype at = all.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable("not said in order: " + line));
        from = at + line.size();
        if (kind < PanelMonster1)
            QCOMPARE(all.count(line), shown.count(line));
    }

    // Each figure that changed, with its caption and its value at the end.
    for (int i = 0; i < ValueBoxCount; ++i) {
        if (i == Index(ValueBox::CaveLevel) || Box(ValueBoxNames[i]) == before[i])
            continue;
        QLabel *box = window_->centralWidget()->findChild<QLabel *>(ValueBoxNames[i]);
        QString caption;
        for (const Caption &c : Captions)
            if (Index(c.valueBox) == i)
                caption = window_->centralWidget()->findChild<QLabel *>(c.name)->text();
        const QString figure = caption + ' ' + box->text();
        QVERIFY2(all.contains(figure), qPrintable("not said: " + figure));
    }

    // A battle is told blow by blow: each blow in a notice of its own, as
    // each pause of the battle shows it. (The reader speaks more slowly than
    // the stage moves, so the last notices come after the monster has gone.)
    if (kind >= PanelMonster1) {
        const qsizetype blows = all.count(QCoreApplication::translate("Battle", "モンスターの攻撃"));
        QCOMPARE(blows, qsizetype(ending == Ending::Lost ? 2 : 3));
        const QString attack = QCoreApplication::translate("Battle", "モンスターの攻撃");
        QCOMPARE(std::count_if(heard.said.begin(), heard.said.end(),
                               [&](const QString &text) { return text.contains(attack); }),
                 blows);
    }

    // The end: the outcome, the score and how to go on.
    const QString score = Box("scoreBox");
    switch (ending) {
    case Ending::None:
        QVERIFY(!heard.said.last().contains("F5"));
        break;
    case Ending::Lost:
    case Ending::WonNoRecord:
    case Ending::WonRecord:
        QVERIFY2(heard.said.last().contains(score) && heard.said.last().contains("F5"),
                 qPrintable(heard.said.last()));
        break;
    }
    if (ending == Ending::WonRecord)
        QVERIFY(all.contains(QStringLiteral("500")));

    // The focus never leaves the board but for the record dialog, and comes
    // back to it.
    QWidget *board = window_->board();
    QTRY_VERIFY(board->hasFocus());
    QCOMPARE(strayFocus, QStringList());
}

void TestAnnouncements::newGameSaysItsLevel_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("level");
    QTest::newRow("ja") << Language::Japanese << QString("ノーマル");
    QTest::newRow("en") << Language::English << QString("Normal");
}

void TestAnnouncements::newGameSaysItsLevel()
{
    QFETCH(Language, language);
    QFETCH(QString, level);
    ApplyLanguage(language);
    CaveScript cave;
    cave.treasure = 300;
    Start(cave);
    Listen();
    QTRY_VERIFY(window_->announcer()->idle());
    QVERIFY2(heard.said.isEmpty(), qPrintable(heard.said.join('|'))); // the first game is the window's

    cave.AddTo(*random_);
    QTest::keyClick(window_.get(), Qt::Key_F5);
    QTRY_VERIFY(window_->announcer()->idle());
    QCOMPARE(heard.said.size(), 1);
    QVERIFY2(heard.said[0].contains(level) && heard.said[0].endsWith(Label("messageLine(0)")),
             qPrintable(heard.said[0]));
}

void TestAnnouncements::keysAfterTheEndSayHowToGoOn()
{
    CaveScript cave;
    cave.treasure = 0;
    StartActive(cave);
    Listen();
    Play(Qt::Key_Space);
    const QString end = heard.said.last();
    QVERIFY(end.contains("F5"));

    heard.said.clear();
    Play(Qt::Key_Right);
    QCOMPARE(heard.said, QStringList({end}));
    QCOMPARE(window_->board()->cursorPanel(), 0);
}

// The level box shows its name anew in the other language; the next turn
// tells of the turn alone.
void TestAnnouncements::aLanguageSwitchIsNoNews()
{
    CaveScript cave;
    cave.treasure = 300;
    StartActive(cave);
    Listen();
    ApplyLanguage(Language::English);
    QTRY_COMPARE(Label("levelBox"), QCoreApplication::translate("Levels", "Nomal"));
    Play(Qt::Key_Space);
    QVERIFY(!heard.said.isEmpty());
    QVERIFY2(!Joined().contains(Label("levelCaption")), qPrintable(Joined()));
    QVERIFY2(heard.said.first().startsWith(PanelName(Index(Tile::Empty))), qPrintable(Joined()));
}

QTEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
