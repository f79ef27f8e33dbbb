// Which language the game speaks, and switching it while the game runs: every
// text on screen follows at once, the choice is kept, and the records stay as
// they are. The settings live in a private home.
#include "ui/newrecorddialog.h"
#include "ui/recordtabledialog.h"
#include "ui/mainwindow.h"
#include "ui/session.h"
#include "ui/howtoplay.h"
#include "ui/language.h"
#include "ui/settingsfile.h"

#include "tests/common/cavescript.h"
#include "tests/common/scriptedrandom.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace dovik;

// Registers Language with Qt's meta-type system, so choice_data can declare a Language column and
// choice can QFETCH it.
Q_DECLARE_METATYPE(dovik::Language)

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void choice_data();
    void choice();
    void savedChoiceComesFirst();
    void qtTextsFollow();
    void startsInEnglish();
    void switching_data();
    void switching();
    void menuMarksAndSavesTheChoice();
    void everyEnglishMenuItemHasAnAccessKey();
    void recordTableKeepsAGapAfterEachLevel();
    void newLinesInTheNewLanguage();
    void recordsStayAsTheyAre();

private:
    void Open(int games = 1);
    void Switch(Language language);
    QString Shown(const QString &window, const QString &control, const QString &what) const;

    // initTestCase points HOME and XDG_CONFIG_HOME at this fresh directory, so the saved language
    // and any other settings the tests write go into it and vanish with it when the run ends.
    QTemporaryDir home_;
    // Holds dovik.dat for the whole run, so the record file is not reset between tests; Open's
    // Session and store_ both name it.
    QTemporaryDir records_;
    ScriptedRandom random_;
    // Members are built in declaration order, so records_ exists before store_ asks it for a path;
    // moving store_ above records_ would hand it a path in a directory not yet made.
    RecordStore store_{records_.filePath("dovik.dat")};
    // Declared before window_, so it is destroyed after it; MainWindow is built from *session_, so
    // the session must outlive the window.
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainWindow> window_;
    // Only switching creates these two; while they are null, Shown answers "no window" for them.
    std::unique_ptr<NewRecordDialog> newRecordDialog_;
    std::unique_ptr<RecordTableDialog> recordTableDialog_;
};

void TestLanguage::initTestCase()
{
    // Before the first QSettings, which fixes its folder for the whole run.
    QVERIFY(home_.isValid() && records_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(".config")));
    // Test mode sends QStandardPaths lookups to test-only locations, away from the user's real
    // folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestLanguage::init()
{
    // Wipes the saved settings before each test, so LoadLanguage starts empty;
    // savedChoiceComesFirst and menuMarksAndSavesTheChoice rely on that.
    SettingsFile().clear();
    // Every test starts in Japanese, whatever language the previous test left on screen.
    ApplyLanguage(Language::Japanese);
}

void TestLanguage::cleanup()
{
    // Dialogs go before the window; session_ stays alive until the next Open replaces it.
    newRecordDialog_.reset();
    recordTableDialog_.reset();
    window_.reset();
    // Puts Japanese back, so a test that ended in English cannot carry it into the next test's
    // translation checks.
    ApplyLanguage(Language::Japanese);
    // Requires random_.overdrawn() to be zero after every test; Open queues one CaveScript per
    // game it is asked for, so a test that starts more games passes a larger count, as
    // newLinesInTheNewLanguage does with two.
    QCOMPARE(random_.overdrawn(), 0);
}

void TestLanguage::Open(int games)
{
    // The old window goes first, before session_ is replaced below, because it was built from the
    // old Session.
    window_.reset();
    for (int i = 0; i < games; ++i)
        CaveScript().AddTo(random_);
    window_.reset();
    // Each Open makes a new Session over the same record file, and the new window is built from
    // it.
    session_ = std::make_unique<Session>(random_, records_.filePath("dovik.dat"));
    window_ = std::make_unique<MainWindow>(*session_, 0.001);
}

// As the player does it: the item of the Game menu's Language submenu.
void TestLanguage::Switch(Language language)
{
    // Looks the item up by object name and triggers it, the path a menu click takes; QVERIFY here
    // returns only from Switch, so a missing item marks the test failed while the caller's next
    // line still runs.
    QAction *item = window_->findChild<QAction *>(language == Language::English ? "language(en)"
                                                                             : "language(ja)");
    QVERIFY(item);
    item->trigger();
    // Lets any events posted by the switch, such as language-change events, reach the widgets
    // before the caller reads text.
    QCoreApplication::processEvents();
}

// The rows require that the first entry decides: any Japanese form, ja_JP.UTF-8 included, gives
// Japanese; any other language gives English even when ja follows, as in en-GB before ja-JP; C,
// C.UTF-8, POSIX, an empty entry and an empty list all give Japanese.
void TestLanguage::choice_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("expected");
    QTest::newRow("ja") << QStringList{"ja"} << Language::Japanese;
    QTest::newRow("ja-JP first") << QStringList{"ja-JP", "ja-Jpan-JP", "ja", "en-US"} << Language::Japanese;
    QTest::newRow("ja_JP.UTF-8") << QStringList{"ja_JP.UTF-8"} << Language::Japanese;
    QTest::newRow("en-US") << QStringList{"en-US", "en-Latn-US", "en"} << Language::English;
    QTest::newRow("de-DE") << QStringList{"de-DE", "de-Latn-DE", "de"} << Language::English;
    QTest::newRow("fr-FR") << QStringList{"fr-FR", "fr"} << Language::English;
    QTest::newRow("en-GB before ja") << QStringList{"en-GB", "ja-JP"} << Language::English;
    QTest::newRow("zh-CN before ja") << QStringList{"zh-CN", "ja"} << Language::English;
    QTest::newRow("C") << QStringList{"C"} << Language::Japanese;
    QTest::newRow("C.UTF-8") << QStringList{"C.UTF-8"} << Language::Japanese;
    QTest::newRow("POSIX") << QStringList{"POSIX"} << Language::Japanese;
    QTest::newRow("empty entry") << QStringList{""} << Language::Japanese;
    QTest::newRow("no list") << QStringList{} << Language::Japanese;
}

void TestLanguage::choice()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, expected);
    // Only the mapping is checked here, with no settings and no windows involved.
    QCOMPARE(LanguageForUiLanguages(uiLanguages), expected);
}

void TestLanguage::savedChoiceComesFirst()
{
    // This suite runs with LANG=C.UTF-8: no saved choice gives Japanese.
    QVERIFY(!LoadLanguage());
    QCOMPARE(StartLanguage(), Language::Japanese);
    // A saved choice wins over the locale, which alone gives Japanese in this suite.
    SaveLanguage(Language::English);
    QCOMPARE(LoadLanguage(), std::optional(Language::English));
    QCOMPARE(StartLanguage(), Language::English);
    // Saving Japanese overwrites the earlier English rather than adding to it.
    SaveLanguage(Language::Japanese);
    QCOMPARE(StartLanguage(), Language::Japanese);
    // A value this program never wrote counts as no choice.
    SettingsFile().setValue("language", "xx");
    QVERIFY(!LoadLanguage());
}

void TestLanguage::qtTextsFollow()
{
    // Japanese loads Qt's own translation: the name field's context menu and the
    // standard buttons.
    ApplyLanguage(Language::Japanese);
    // Qt's own contexts, such as QLineEdit and QPlatformTheme, are translated only while Japanese
    // is on; English leaves them as their source text.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QString("元に戻す(&U)"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("キャンセル"));
    ApplyLanguage(Language::English);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QString("&Undo"));
    // The game's own texts use the "Levels" context: English turns the source "Nomal" into
    // "Normal", while in Japanese the same lookup returns the source text as written.
    QCOMPARE(QCoreApplication::translate("Levels", "Nomal"), QString("Normal"));
    ApplyLanguage(Language::Japanese);
    QCOMPARE(QCoreApplication::translate("Levels", "Nomal"), QString("Nomal"));
}

void TestLanguage::startsInEnglish()
{
    // Applied before Open, so the window is built in English from the start rather than switched
    // later.
    ApplyLanguage(Language::English);
    Open();
    QCOMPARE(Shown("MainWindow", "scoreCaption", "text"), QString("Score"));
    QCOMPARE(Shown("MainWindow", "levelBox", "text"), QString("Normal"));
    QCOMPARE(Shown("MainWindow", "gameMenu", "title"), QString("&Game"));
    // MessageLines[1] holds the opening line of the new game, which must already be in English.
    QCOMPARE(window_->state().MessageLines[1], QString("Pimo: \"Where should I look first?\""));
    // The check mark must match the language the window was built in, not only one set by a
    // switch.
    QVERIFY(window_->findChild<QAction *>("language(en)")->isChecked());
}

// Returns a "no ..." text instead of failing, so a missing window or control shows in the QCOMPARE
// output beside the expected text; an empty control gives the window title, otherwise what picks a
// menu title, accessible name, single Label relation, first board cell, or the text of an action,
// QLabel or button.
QString TestLanguage::Shown(const QString &window, const QString &control, const QString &what) const
{
    // Any window name other than the three listed means the How to Play window, found only after
    // its menu item has been triggered; a null pointer from a dialog not yet made falls to the
    // check below.
    QWidget *top = window == "MainWindow"       ? static_cast<QWidget *>(window_.get())
                   : window == "NewRecordDialog"     ? static_cast<QWidget *>(newRecordDialog_.get())
                   : window == "RecordTableDialog"     ? static_cast<QWidget *>(recordTableDialog_.get())
                                           : window_->findChild<HowToPlay *>();
    if (!top)
        return "no window " + window;
    if (control.isEmpty())
        return top->windowTitle();
    if (what == "title") {
        auto *menu = top->findChild<QMenu *>(control);
        return menu ? menu->title() : "no menu " + control;
    }
    // Actions are looked up before widgets, so for an action name what is ignored and its text
    // comes back.
    if (auto *action = top->findChild<QAction *>(control))
        return action->text();
    QWidget *widget = top->findChild<QWidget *>(control);
    if (!widget)
        return "no control " + control;
    if (what == "name")
        return widget->accessibleName();
    if (what == "label") {
        // The name of what labels it for a screen reader.
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(widget);
        const auto labels = control->relations(QAccessible::Label);
        // Zero labels and several labels both give the same failure text, so the row fails rather
        // than picking one.
        return labels.size() == 1 ? labels.first().first->text(QAccessible::Name) : "no single label";
    }
    if (what == "cell") {
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(widget);
        // Only child 0 of the board is read; a board with no accessible interface or no children
        // gives "no cell".
        return board && board->child(0) ? board->child(0)->text(QAccessible::Name) : "no cell";
    }
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    return "no text on " + control;
}

// Each row names a window, a control, what Shown reads from it, and the text it must show in
// Japanese and in English; several Japanese texts stay in Latin letters, such as "Game(&G)" and
// "Nomal", and the language menu and its two items read alike in both languages.
void TestLanguage::switching_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("english");
    const struct {
        const char *window, *control, *what, *japanese, *english;
    } rows[] = {
        {"MainWindow", "scoreCaption", "text", "スコア", "Score"},
        {"MainWindow", "levelCaption", "text", "洞窟のレベル", "Cave level"},
        {"MainWindow", "staminaCaption", "text", "体力", "HP"},
        {"MainWindow", "panelsTurnedCaption", "text", "めくったパネル", "Panels turned"},
        {"MainWindow", "attackCaption", "text", "攻撃Lev", "Attack"},
        {"MainWindow", "coinsCaption", "text", "見つけた金貨", "Coins found"},
        {"MainWindow", "defenseCaption", "text", "防御Lev", "Defense"},
        {"MainWindow", "levelBox", "text", "Nomal", "Normal"},
        {"MainWindow", "scoreBox", "label", "スコア", "Score"},
        {"MainWindow", "staminaBox", "label", "体力", "HP"},
        {"MainWindow", "defenseBox", "label", "防御Lev", "Defense"},
        {"MainWindow", "levelBox", "name", "ノーマル", "Normal"},
        {"MainWindow", "portrait", "name", "ピモ、立っている", "Pimo, standing"},
        {"MainWindow", "treasure", "name", "お宝の箱、金貨と宝石がいっぱい", "Treasure chest full of gold and jewels"},
        {"MainWindow", "board", "name", "洞窟", "Cave"},
        {"MainWindow", "board", "cell", "ふせたパネル", "Face-down panel"},
        {"MainWindow", "gameMenu", "title", "Game(&G)", "&Game"},
        {"MainWindow", "newGame", "text", "New Game(&N)", "&New Game"},
        {"MainWindow", "levelMenu", "title", "Level(&L)", "&Level"},
        {"MainWindow", "level(1)", "text", "Easy", "&Easy"},
        {"MainWindow", "level(2)", "text", "Nomal", "&Normal"},
        {"MainWindow", "level(3)", "text", "Hard", "&Hard"},
        {"MainWindow", "records", "text", "High Score(&H)", "&High Score"},
        {"MainWindow", "sound", "text", "Sound(&S)", "&Sound"},
        {"MainWindow", "speedMenu", "title", "速さ(&P)", "S&peed"},
        {"MainWindow", "speed(slow)", "text", "ゆっくり(&S)", "&Slow"},
        {"MainWindow", "speed(normal)", "text", "ふつう(&N)", "&Normal"},
        {"MainWindow", "speed(fast)", "text", "はやい(&F)", "&Fast"},
        {"MainWindow", "languageMenu", "title", "言語 / Lan&guage", "言語 / Lan&guage"},
        {"MainWindow", "language(ja)", "text", "日本語(&J)", "日本語(&J)"},
        {"MainWindow", "language(en)", "text", "&English", "&English"},
        {"MainWindow", "end", "text", "End(&X)", "E&xit"},
        {"MainWindow", "about", "text", "About(&A)", "&About"},
        {"MainWindow", "howToPlay", "text", "遊び方(&H)", "&How to Play"},
        {"MainWindow", "", "", "Dovik", "Dovik"},
        {"HowToPlay", "", "", "遊び方", "How to Play"},
        {"HowToPlay", "HowToPlayPage", "name", "遊び方", "How to Play"},
        {"NewRecordDialog", "", "", "Congratulations!", "Congratulations!"},
        {"NewRecordDialog", "nameCaption", "text", "名前:", "Name:"},
        {"NewRecordDialog", "levelLine", "text", "Nomalのハイスコアです", "New high score on Normal!"},
        {"NewRecordDialog", "okButton", "text", "OK", "OK"},
        {"RecordTableDialog", "", "", "High Score", "High Score"},
        {"RecordTableDialog", "nameHeading", "text", "名前", "Name"},
        {"RecordTableDialog", "scoreHeading", "text", "スコア", "Score"},
        {"RecordTableDialog", "normalHeading", "text", "Nomal:", "Normal"},
        {"RecordTableDialog", "resetButton", "text", "RESET", "Reset"},
    };
    // The row name joins window, control and what, as in "MainWindow board cell";
    // QString::fromUtf8 is needed because the literals are UTF-8 char strings.
    for (const auto &row : rows)
        QTest::addRow("%s %s %s", row.window, row.control, row.what)
            << row.window << row.control << row.what << QString::fromUtf8(row.japanese)
            << QString::fromUtf8(row.english);
}

// The main window with How to play and both record dialogs open, switched
// there and back and there again from the menu.
void TestLanguage::switching()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, what);
    QFETCH(QString, japanese);
    QFETCH(QString, english);

    // Every window is opened before the first check, so the later switches must update windows
    // already on screen, not only new ones.
    Open();
    window_->show();
    window_->findChild<QAction *>("howToPlay")->trigger();
    newRecordDialog_ = std::make_unique<NewRecordDialog>();
    // Fixes the level the congratulation line names, which the levelLine row expects as Nomal or
    // Normal.
    newRecordDialog_->SetLevel(NormalLevel);
    newRecordDialog_->show();
    // Reads store_, which names the same dovik.dat as the session.
    recordTableDialog_ = std::make_unique<RecordTableDialog>(store_);
    recordTableDialog_->show();
    // Japanese is what init applied, so the first check needs no switch.
    QCOMPARE(Shown(window, control, what), japanese);

    // There and back and there again: each direction is checked, and a second switch to English
    // must work as the first did.
    Switch(Language::English);
    QCOMPARE(Shown(window, control, what), english);
    Switch(Language::Japanese);
    QCOMPARE(Shown(window, control, what), japanese);
    Switch(Language::English);
    QCOMPARE(Shown(window, control, what), english);
}

void TestLanguage::menuMarksAndSavesTheChoice()
{
    Open();
    QAction *japanese = window_->findChild<QAction *>("language(ja)");
    QAction *english = window_->findChild<QAction *>("language(en)");
    // Both items must be checkable, so the menu can show which one is on.
    QVERIFY(japanese->isCheckable() && english->isCheckable());
    QVERIFY(japanese->isChecked() && !english->isChecked());
    // Opening the window alone must not save a choice; only a switch does.
    QVERIFY(!LoadLanguage());

    Switch(Language::English);
    QVERIFY(!japanese->isChecked() && english->isChecked());
    // The running language and the saved value both follow the menu item.
    QCOMPARE(CurrentLanguage(), Language::English);
    QCOMPARE(LoadLanguage(), std::optional(Language::English));
    // Choosing the language already on screen keeps it, checked.
    Switch(Language::English);
    QVERIFY(!japanese->isChecked() && english->isChecked());

    // Switching back moves the check mark and overwrites the saved value.
    Switch(Language::Japanese);
    QVERIFY(japanese->isChecked() && !english->isChecked());
    QCOMPARE(LoadLanguage(), std::optional(Language::Japanese));
}

void TestLanguage::newLinesInTheNewLanguage()
{
    // Two cave scripts are queued because StartNewGame below begins a second game.
    Open(2);
    // The first game's opening line is Japanese, since that game began before the switch.
    QCOMPARE(window_->state().MessageLines[1], QString("ピモ「どこから探そうかな？」"));
    Switch(Language::English);
    // A game started after the switch writes its opening line in the new language, and the level
    // box reads Normal too.
    window_->StartNewGame();
    QCOMPARE(window_->state().MessageLines[1], QString("Pimo: \"Where should I look first?\""));
    // On screen the opening line stands in messageLine(0), while the state holds it at
    // MessageLines[1].
    QCOMPARE(Shown("MainWindow", "messageLine(0)", "text"), QString("Pimo: \"Where should I look first?\""));
    QCOMPARE(Shown("MainWindow", "levelBox", "text"), QString("Normal"));
}

void TestLanguage::recordsStayAsTheyAre()
{
    // Written by hand, with CRLF line ends and spaces around the points, so the exact bytes can be
    // compared at the end.
    QFile file(records_.filePath("dovik.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Three records as a name line and a points line each: "ピモ" with 120, "Nothing" with 0, "Ann"
    // with -5; the table must show " 120 " as 120.
    file.write("ピモ\r\n 120 \r\nNothing\r\n 0 \r\nAnn\r\n-5 \r\n");
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    // These bytes are what the file must still hold after the switches.
    const QByteArray before = file.readAll();
    file.close();

    Open();
    // Builds a fresh dialog on each call from window_->records(), so each call shows the records
    // in the language running at that moment.
    const auto shown = [this] {
        RecordTableDialog dialog(window_->records());
        QStringList texts;
        for (const char *name : {"name(0)", "points(0)", "name(1)", "points(1)", "name(2)", "points(2)"})
            texts << dialog.findChild<QLabel *>(name)->text();
        return texts;
    };
    const QStringList japanese = shown();
    // In Japanese every stored text is shown as stored, "Nothing" included.
    QCOMPARE(japanese, QStringList({"ピモ", "120", "Nothing", "0", "Ann", "-5"}));
    // English shows the empty record as a dash; the file keeps its own text.
    Switch(Language::English);
    // Only the "Nothing" name changes; the other names and all points read the same in both
    // languages.
    QCOMPARE(shown(), QStringList({"ピモ", "120", "\u2014", "0", "Ann", "-5"}));
    Switch(Language::Japanese);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Switching there and back must leave the file byte for byte as it was.
    QCOMPARE(file.readAll(), before);
}

void TestLanguage::everyEnglishMenuItemHasAnAccessKey()
{
    Open();
    Switch(Language::English);
    // Each menu of the bar and below, with the bar itself first.
    QList<QList<QAction *>> menus = {window_->menuBar()->actions()};
    int items = 0;
    // An index loop rather than a range-for, because menus grows while it is walked: each
    // submenu's items are appended and visited later.
    for (int m = 0; m < menus.size(); ++m) {
        // Keys are compared within one menu only; the same letter may serve in different menus.
        QSet<QChar> keys;
        for (QAction *action : menus[m]) {
            if (action->isSeparator())
                continue;
            ++items;
            if (action->menu())
                menus.append(action->menu()->actions());
            // Takes the first & followed by any character but &; the letter is lowered so &N and
            // &n count as the same key.
            const QRegularExpressionMatch key = QRegularExpression(QStringLiteral("&([^&])")).match(action->text());
            // The failure message names the item by its text.
            QVERIFY2(key.hasMatch(), qPrintable(action->text()));
            const QChar letter = key.captured(1).at(0).toLower();
            QVERIFY2(!keys.contains(letter), qPrintable(QStringLiteral("%1: %2 twice").arg(action->text(), letter)));
            keys.insert(letter);
        }
    }
    // Game, About, How to Play; New Game, Level, High Score, Sound, Speed,
    // Language, Exit; three levels; three speeds; two languages.
    QCOMPARE(items, 18);
}

// A level's name never runs into its holder's, in either language; English
// moves the names right where its level names need the room.
void TestLanguage::recordTableKeepsAGapAfterEachLevel()
{
    Open();
    // One dialog stays open through both languages, so the positions checked after each switch are
    // those of a live dialog.
    RecordTableDialog dialog(window_->records());
    dialog.show();
    for (Language language : {Language::Japanese, Language::English}) {
        Switch(language);
        const char *headings[] = {"easyHeading", "normalHeading", "hardHeading"};
        for (int i = 0; i < 3; ++i) {
            const QLabel *level = dialog.findChild<QLabel *>(headings[i]);
            const QLabel *name = dialog.findChild<QLabel *>(QStringLiteral("name(%1)").arg(i));
            // The right edge is where the text ends, not where the label ends, because a label can
            // be wider than its text.
            const int textRight = level->x() + level->fontMetrics().horizontalAdvance(level->text());
            // In the layout table normalHeading stands at x 8 and name(1) at x 64, so a 44 px text
            // ends at 52 and leaves a 12 px gap.
            const int gap = name->x() - textRight;
            // English must keep at least 8 px between level and name, Japanese at least 1.
            QVERIFY2(gap >= (language == Language::English ? 8 : 1),
                     qPrintable(QStringLiteral("%1 px between %2 and the name").arg(gap).arg(level->text())));
            // nameHeading stands at 72 and each name at 64 in the table; in both languages the
            // heading must move with the names and keep that 8 px offset.
            QCOMPARE(dialog.findChild<QLabel *>("nameHeading")->x() - name->x(), 8);
        }
    }
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
