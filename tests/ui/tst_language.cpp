// Which language the game speaks, and switching it while the game runs: every
// text on screen follows at once, the choice is kept, and the records stay as
// they are. The settings live in a private home.
#include "scores/form2.h"
#include "scores/form3.h"
#include "ui/form1.h"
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
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace dovik;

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
    void newLinesInTheNewLanguage();
    void recordsStayAsTheyAre();

private:
    void Open(int games = 1);
    void Switch(Language language);
    QString Shown(const QString &window, const QString &control, const QString &what) const;

    QTemporaryDir home_;
    QTemporaryDir records_;
    ScriptedRandom random_;
    RecordStore store_{records_.filePath("dovik.dat")};
    std::unique_ptr<Form1> form_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;
};

void TestLanguage::initTestCase()
{
    // Before the first QSettings, which fixes its folder for the whole run.
    QVERIFY(home_.isValid() && records_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(".config")));
    QStandardPaths::setTestModeEnabled(true);
}

void TestLanguage::init()
{
    SettingsFile().clear();
    ApplyLanguage(Language::Japanese);
}

void TestLanguage::cleanup()
{
    form2_.reset();
    form3_.reset();
    form_.reset();
    ApplyLanguage(Language::Japanese);
    QCOMPARE(random_.overdrawn(), 0);
}

void TestLanguage::Open(int games)
{
    form_.reset();
    for (int i = 0; i < games; ++i)
        CaveScript().AddTo(random_);
    form_ = std::make_unique<Form1>(random_, records_.filePath("dovik.dat"), 0.001);
}

// As the player does it: the item of the Game menu's Language submenu.
void TestLanguage::Switch(Language language)
{
    QAction *item = form_->findChild<QAction *>(language == Language::English ? "mlanguage(en)"
                                                                             : "mlanguage(ja)");
    QVERIFY(item);
    item->trigger();
    QCoreApplication::processEvents();
}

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
    QCOMPARE(LanguageForUiLanguages(uiLanguages), expected);
}

void TestLanguage::savedChoiceComesFirst()
{
    // This suite runs with LANG=C.UTF-8: no saved choice gives Japanese.
    QVERIFY(!LoadLanguage());
    QCOMPARE(StartLanguage(), Language::Japanese);
    SaveLanguage(Language::English);
    QCOMPARE(LoadLanguage(), std::optional(Language::English));
    QCOMPARE(StartLanguage(), Language::English);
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
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QString("元に戻す(&U)"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("キャンセル"));
    ApplyLanguage(Language::English);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QString("&Undo"));
    QCOMPARE(QCoreApplication::translate("Levels", "Nomal"), QString("Normal"));
    ApplyLanguage(Language::Japanese);
    QCOMPARE(QCoreApplication::translate("Levels", "Nomal"), QString("Nomal"));
}

void TestLanguage::startsInEnglish()
{
    ApplyLanguage(Language::English);
    Open();
    QCOMPARE(Shown("Form1", "Label4", "text"), QString("Score"));
    QCOMPARE(Shown("Form1", "lbl_S(0)", "text"), QString("Normal"));
    QCOMPARE(Shown("Form1", "mgame", "title"), QString("&Game"));
    QCOMPARE(form_->state().MessageLines[1], QString("Pimo: \"Where should I look first?\""));
    QVERIFY(form_->findChild<QAction *>("mlanguage(en)")->isChecked());
}

QString TestLanguage::Shown(const QString &window, const QString &control, const QString &what) const
{
    QWidget *top = window == "Form1"       ? static_cast<QWidget *>(form_.get())
                   : window == "Form2"     ? static_cast<QWidget *>(form2_.get())
                   : window == "Form3"     ? static_cast<QWidget *>(form3_.get())
                                           : form_->findChild<HowToPlay *>();
    if (!top)
        return "no window " + window;
    if (control.isEmpty())
        return top->windowTitle();
    if (what == "title") {
        auto *menu = top->findChild<QMenu *>(control);
        return menu ? menu->title() : "no menu " + control;
    }
    if (auto *action = top->findChild<QAction *>(control))
        return action->text();
    QWidget *widget = top->findChild<QWidget *>(control);
    if (!widget)
        return "no control " + control;
    if (what == "name")
        return widget->accessibleName();
    if (what == "cell") {
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(widget);
        return board && board->child(0) ? board->child(0)->text(QAccessible::Name) : "no cell";
    }
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    return "no text on " + control;
}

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
        {"Form1", "Label4", "text", "スコア", "Score"},
        {"Form1", "Label7", "text", "洞窟のレベル", "Cave level"},
        {"Form1", "Label9", "text", "体力", "HP"},
        {"Form1", "Label3", "text", "めくったパネル", "Panels turned"},
        {"Form1", "Label11", "text", "攻撃Lev", "Attack"},
        {"Form1", "Label5", "text", "見つけた金貨", "Coins found"},
        {"Form1", "Label13", "text", "防御Lev", "Defense"},
        {"Form1", "lbl_S(0)", "text", "Nomal", "Normal"},
        {"Form1", "lbl_S(6)", "name", "スコア", "Score"},
        {"Form1", "lbl_S(3)", "name", "体力", "HP"},
        {"Form1", "lbl_S(5)", "name", "防御Lev", "Defense"},
        {"Form1", "pic_Pimo(0)", "name", "ピモ、立っている", "Pimo, standing"},
        {"Form1", "pic_T", "name", "お宝の箱、金貨と宝石がいっぱい", "Treasure chest full of gold and jewels"},
        {"Form1", "pic_Main", "name", "洞窟", "Cave"},
        {"Form1", "pic_Main", "cell", "ふせたパネル", "Face-down panel"},
        {"Form1", "mgame", "title", "Game(&G)", "&Game"},
        {"Form1", "mnew", "text", "New Game(&N)", "&New Game"},
        {"Form1", "mlevels", "title", "Level(&L)", "&Level"},
        {"Form1", "mlevel(1)", "text", "Easy", "Easy"},
        {"Form1", "mlevel(2)", "text", "Nomal", "Normal"},
        {"Form1", "mlevel(3)", "text", "Hard", "Hard"},
        {"Form1", "mhs", "text", "High Score(&H)", "&High Score"},
        {"Form1", "msound", "text", "Sound(&S)", "&Sound"},
        {"Form1", "mlanguage", "title", "言語 / Language", "言語 / Language"},
        {"Form1", "mlanguage(ja)", "text", "日本語", "日本語"},
        {"Form1", "mlanguage(en)", "text", "English", "English"},
        {"Form1", "mend", "text", "End(&X)", "E&xit"},
        {"Form1", "mabout", "text", "About(&A)", "&About"},
        {"Form1", "mhowto", "text", "遊び方(&H)", "&How to play"},
        {"Form1", "", "", "Dovik", "Dovik"},
        {"HowToPlay", "", "", "遊び方", "How to play"},
        {"HowToPlay", "HowToPlayPage", "name", "遊び方", "How to play"},
        {"Form2", "", "", "Congratulations!", "Congratulations!"},
        {"Form2", "Label2", "text", "名前:", "Hero:"},
        {"Form2", "Command1", "text", "OK", "OK"},
        {"Form3", "", "", "High Score", "High Score"},
        {"Form3", "Label4", "text", "名前", "Name"},
        {"Form3", "Label5", "text", "スコア", "Score"},
        {"Form3", "Label2", "text", "Nomal:", "Normal"},
        {"Form3", "Command2", "text", "RESET", "RESET"},
    };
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

    Open();
    form_->show();
    form_->findChild<QAction *>("mhowto")->trigger();
    form2_ = std::make_unique<Form2>(store_);
    form2_->show();
    form3_ = std::make_unique<Form3>(store_);
    form3_->show();
    QCOMPARE(Shown(window, control, what), japanese);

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
    QAction *japanese = form_->findChild<QAction *>("mlanguage(ja)");
    QAction *english = form_->findChild<QAction *>("mlanguage(en)");
    QVERIFY(japanese->isCheckable() && english->isCheckable());
    QVERIFY(japanese->isChecked() && !english->isChecked());
    QVERIFY(!LoadLanguage());

    Switch(Language::English);
    QVERIFY(!japanese->isChecked() && english->isChecked());
    QCOMPARE(CurrentLanguage(), Language::English);
    QCOMPARE(LoadLanguage(), std::optional(Language::English));
    // Choosing the language already on screen keeps it, checked.
    Switch(Language::English);
    QVERIFY(!japanese->isChecked() && english->isChecked());

    Switch(Language::Japanese);
    QVERIFY(japanese->isChecked() && !english->isChecked());
    QCOMPARE(LoadLanguage(), std::optional(Language::Japanese));
}

void TestLanguage::newLinesInTheNewLanguage()
{
    Open(2);
    QCOMPARE(form_->state().MessageLines[1], QString("ピモ「どこから探そうかな？」"));
    Switch(Language::English);
    form_->mnew_Click();
    QCOMPARE(form_->state().MessageLines[1], QString("Pimo: \"Where should I look first?\""));
    QCOMPARE(Shown("Form1", "lbl_Msg(0)", "text"), QString("Pimo: \"Where should I look first?\""));
    QCOMPARE(Shown("Form1", "lbl_S(0)", "text"), QString("Normal"));
}

void TestLanguage::recordsStayAsTheyAre()
{
    QFile file(records_.filePath("dovik.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("ピモ\r\n 120 \r\nNothing\r\n 0 \r\nAnn\r\n-5 \r\n");
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    Open();
    const auto shown = [this] {
        Form3 dialog(form_->records());
        QStringList texts;
        for (const char *name : {"lbl_N(0)", "lbl_P(0)", "lbl_N(1)", "lbl_P(1)", "lbl_N(2)", "lbl_P(2)"})
            texts << dialog.findChild<QLabel *>(name)->text();
        return texts;
    };
    const QStringList japanese = shown();
    QCOMPARE(japanese, QStringList({"ピモ", "120", "Nothing", "0", "Ann", "-5"}));
    Switch(Language::English);
    QCOMPARE(shown(), japanese);
    Switch(Language::Japanese);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
