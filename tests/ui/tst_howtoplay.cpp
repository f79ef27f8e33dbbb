// The How to play window: F1 and the menu open it, Esc closes it, it leaves the
// game playable, the keys scroll it, its pictures are the game's own at the
// window's ratio, every number on it is the one in the rules' tables, and it
// names every key the game answers to.
#include "game/battletable.h"
#include "game/effects.h"
#include "game/gamestate.h"
#include "game/leveltable.h"
#include "game/scoretable.h"
#include "game/sensorrings.h"
#include "game/valuebox.h"
#include "ui/boardview.h"
#include "ui/gamekeys.h"
#include "ui/mainwindow.h"
#include "ui/session.h"
#include "ui/howtoplay.h"
#include "ui/wholewords.h"
#include "ui/language.h"
#include "ui/pictures.h"

#include "tests/common/cavescript.h"
#include "tests/common/scriptedrandom.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <limits>
#include <memory>

using namespace dovik;

Q_DECLARE_METATYPE(dovik::Language)

class TestHowToPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void japaneseLinesBreakBetweenWords_data();
    void japaneseLinesBreakBetweenWords();

    void f1OpensEscCloses();
    void menuOpensItAndTheGameGoesOn();
    void keysScroll();
    void numbers_data();
    void numbers();
    void keys_data();
    void keys();
    void menuShortcutsAreTableKeys();
    void picturesAtTheWindowsRatio();
    void followsALanguageSwitch();

private:
    HowToPlay *Window() const { return window_->findChild<HowToPlay *>(); }
    // The page's text under each of its headings, in page order.
    static QStringList Sections(const QTextDocument &document, QStringList *headings = nullptr);

    QTemporaryDir dir_;
    ScriptedRandom random_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainWindow> window_;
};

void TestHowToPlay::initTestCase()
{
    // The Language menu saves the choice: in a private home, before the first QSettings.
    QVERIFY(dir_.isValid());
    qputenv("HOME", QFile::encodeName(dir_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(".config")));
    QStandardPaths::setTestModeEnabled(true);
}

void TestHowToPlay::init()
{
    ApplyLanguage(Language::Japanese);
    CaveScript().AddTo(random_);
    window_.reset();
    session_ = std::make_unique<Session>(random_, dir_.filePath("dovik.dat"));
    window_ = std::make_unique<MainWindow>(*session_, 0.001);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestHowToPlay::cleanup()
{
    window_.reset();
    ApplyLanguage(Language::Japanese);
    QCOMPARE(random_.overdrawn(), 0);
}

QStringList TestHowToPlay::Sections(const QTextDocument &document, QStringList *headings)
{
    QStringList sections;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 2) {
            sections.append(QString());
            if (headings)
                headings->append(block.text().remove(WordJoiner));
        } else if (!sections.isEmpty()) {
            sections.last() += block.text().remove(WordJoiner) + QLatin1Char('\n');
        }
    }
    return sections;
}

void TestHowToPlay::f1OpensEscCloses()
{
    QVERIFY(!Window());
    QTest::keyClick(window_.get(), Qt::Key_F1);
    HowToPlay *window = Window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QCOMPARE(window->windowTitle(), QString("遊び方"));
    // The keys go to the page once the window is active.
    QCOMPARE(window->focusWidget(), window->browser());

    QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());

    // F1 again shows the same window.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QCOMPARE(Window(), window);
    QVERIFY(window->isVisible());
}

void TestHowToPlay::menuOpensItAndTheGameGoesOn()
{
    window_->findChild<QAction *>("howToPlay")->trigger();
    QVERIFY(Window() && Window()->isVisible());
    // Not modal: the board, the menus and F5 still answer.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(window_->board()->input(), BoardInput::Open);
    QVERIFY(window_->findChild<QAction *>("newGame")->isEnabled());
    window_->board()->setFocus();
    QTest::keyClick(window_->board(), Qt::Key_Space);
    QCOMPARE(window_->state().PanelsTurned, qint16(1));
}

void TestHowToPlay::keysScroll()
{
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QTextBrowser *page = Window()->browser();
    QScrollBar *bar = page->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    // The caret goes down a line at a time, and the page follows it.
    const int top = page->cursorRect().top();
    QTest::keyClick(page, Qt::Key_Down);
    QVERIFY(page->cursorRect().top() > top);
    QTest::keyClick(page, Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
    const int paged = bar->value();
    for (int line = 0; line < 40 && bar->value() == paged; ++line)
        QTest::keyClick(page, Qt::Key_Down);
    QVERIFY(bar->value() > paged);
    QVERIFY(page->viewport()->rect().contains(page->cursorRect()));
    // Ctrl+End goes to the last line, and shows it; Ctrl+Home back to the top.
    QTest::keyClick(page, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(page->textCursor().atEnd());
    QVERIFY(bar->value() > bar->maximum() - 40);
    QVERIFY(page->viewport()->rect().contains(page->cursorRect()));
    QTest::keyClick(page, Qt::Key_Home, Qt::ControlModifier);
    QVERIFY(bar->value() <= page->document()->documentMargin());
    QVERIFY(page->viewport()->rect().contains(page->cursorRect()));
}

void TestHowToPlay::numbers_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("section");
    QTest::addColumn<QList<qint64>>("expected");

    // Rows of the board counted from 1 on the page.
    const qint64 upperRows = UpperBandEnd / BoardColumns;
    const qint64 middleRows = MiddleBandEnd / BoardColumns;
    QList<qint64> battle = {DodgeOneIn, LowestStamina, 1, 2, 3};
    for (const auto &row : RoundsNeeded)
        for (qint16 rounds : row)
            battle << rounds;
    battle << 1 << 2 << 3;
    for (const auto &row : StaminaLostPerHit)
        for (qint16 loss : row)
            battle << loss;
    QList<qint64> levels;
    const LevelCounts *counts[] = {&EasyCounts, &NormalCounts, &HardCounts};
    for (qint16 LevelCounts::*count : {&LevelCounts::coins, &LevelCounts::monsters1, &LevelCounts::monsters2,
                                       &LevelCounts::monsters3, &LevelCounts::items, &LevelCounts::events})
        for (const LevelCounts *level : counts)
            levels << level->*count;
    // One treasure on each level, and the empty panels as the level table of the rules has them.
    levels << TreasuresPerCave << TreasuresPerCave << TreasuresPerCave << 319 << 304 << 314;
    // A battle of the first level against the beast, then the dragon.
    const qint64 beastRounds = RoundsNeeded[1][0], beastLoss = StaminaLostPerHit[1][0];
    const qint64 dragonRounds = RoundsNeeded[2][0], dragonLoss = StaminaLostPerHit[2][0];
    battle << StartStamina << beastRounds << beastLoss << beastRounds * beastLoss
           << StartStamina - beastRounds * beastLoss << dragonRounds << dragonLoss << dragonRounds * dragonLoss;

    const struct {
        const char *name;
        QList<qint64> numbers;
    } sections[] = {
        {"goal", {BoardColumns, BoardRows, LowestStamina, StartStamina, StartLevel, StartLevel}},
        // The figures in the order of their captions: score, level, HP, panels, attack, coins, defense.
        {"screen and keys", {ValueBoxCount, LowestStamina, StartLevel, TopLevel, StartLevel, TopLevel}},
        {"panels", {CoinsPerPanel}},
        {"items", {FoodStamina, DrinkLevels, TopLevel, DrinkLevels, TopLevel}},
        {"events",
         {WideSensorRange, NarrowSensorRange, LightDraws, CoinShowerCoins, 1, upperRows, upperRows + 1,
          middleRows, middleRows + 1, BoardRows}},
        {"monsters and battle", battle},
        {"sensor",
         {3, StartSensorRange, qint64(NearRing.size()), 1, qint64(MiddleRing.size()), 2,
          qint64(WideRing.size()), 3}},
        {"score",
         {PointsPerMonster, PointsPerPanel, PointsPerCoin, PointsPerStamina, PointsPerAttackLevel,
          PointsPerDefenseLevel, std::numeric_limits<qint16>::max()}},
        {"levels", levels},
        {"records", {}},
        {"tips", {FoodStamina}},
    };
    for (Language language : {Language::Japanese, Language::English})
        for (int i = 0; i < int(std::size(sections)); ++i)
            QTest::addRow("%s %s", language == Language::English ? "en" : "ja", sections[i].name)
                << language << i << sections[i].numbers;
}

// Every number under a heading, in page order, against the tables; the keys'
// names (F1, F5) are no numbers.
void TestHowToPlay::numbers()
{
    QFETCH(Language, language);
    QFETCH(int, section);
    QFETCH(QList<qint64>, expected);

    ApplyLanguage(language);
    HowToPlay window;
    const QStringList sections = Sections(*window.browser()->document());
    QCOMPARE(sections.size(), 11);
    QString text = sections[section];
    for (const GameKey &gameKey : GameKeys)
        text.replace(QKeySequence(gameKey.key).toString(QKeySequence::NativeText), QStringLiteral(" "));
    QList<qint64> found;
    // Thousands may be grouped: 32,767.
    const QRegularExpression digits(QStringLiteral("\\d+(?:,\\d{3})*"));
    for (const QRegularExpressionMatch &match : digits.globalMatch(text))
        found << match.captured().remove(QLatin1Char(',')).toLongLong();
    QCOMPARE(found, expected);
}

void TestHowToPlay::keys_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("key");
    for (Language language : {Language::Japanese, Language::English})
        for (const GameKey &gameKey : GameKeys)
            QTest::addRow("%s %s", language == Language::English ? "en" : "ja",
                          qPrintable(QKeySequence(gameKey.key).toString(QKeySequence::PortableText)))
                << language << int(gameKey.key);
}

// Each key of the game's table is named in the keys' section, in the player's
// keyboard's words; Qt's Return is the big Enter key.
void TestHowToPlay::keys()
{
    QFETCH(Language, language);
    QFETCH(int, key);

    ApplyLanguage(language);
    HowToPlay window;
    const QStringList sections = Sections(*window.browser()->document());
    const int shown = key == Qt::Key_Return ? int(Qt::Key_Enter) : key;
    const QString name = QKeySequence(shown).toString(QKeySequence::NativeText);
    QVERIFY(!name.isEmpty());
    const QStringList names = sections.value(1).split(QRegularExpression(QStringLiteral("[\\s/]+")));
    QVERIFY2(names.contains(name), qPrintable(QStringLiteral("%1 not in: %2").arg(name, sections.value(1))));
}

// The window's shortcuts are keys of the table, so the page names them too.
void TestHowToPlay::menuShortcutsAreTableKeys()
{
    int shortcuts = 0;
    for (const QAction *action : window_->findChildren<QAction *>()) {
        for (const QKeySequence &shortcut : action->shortcuts()) {
            ++shortcuts;
            const bool inTable = std::any_of(std::begin(GameKeys), std::end(GameKeys), [&](const GameKey &gameKey) {
                return QKeySequence(gameKey.key) == shortcut;
            });
            QVERIFY2(inTable, qPrintable(action->objectName() + QLatin1Char(' ') + shortcut.toString()));
        }
    }
    // New Game and How to play.
    QCOMPARE(shortcuts, 2);
}

void TestHowToPlay::picturesAtTheWindowsRatio()
{
    HowToPlay window;
    window.show();
    const qreal ratio = window.devicePixelRatioF();
    const Pictures pictures(ratio);
    QTextDocument *document = window.browser()->document();
    for (int tile = 0; tile <= 6; ++tile) {
        const QImage shown = document->resource(QTextDocument::ImageResource,
                                                QUrl(QStringLiteral("dovik:tile%1").arg(tile)))
                                 .value<QImage>();
        QCOMPARE(shown, pictures.Tile(tile));
    }
    for (const MonsterKind kind : MonsterKinds) {
        const QImage shown = document->resource(QTextDocument::ImageResource,
                                                QUrl(QStringLiteral("dovik:monster%1").arg(Number(kind))))
                                 .value<QImage>();
        QCOMPARE(shown, pictures.MonsterFrame(kind, 1).toImage());
    }
    // Every picture on the page is one of these; nothing is fetched.
    QVERIFY(!window.browser()->openLinks() && !window.browser()->openExternalLinks());
    const QString html = document->toHtml();
    const QRegularExpression source(QStringLiteral("<img src=\"([^\"]*)\""));
    int images = 0;
    for (const QRegularExpressionMatch &match : source.globalMatch(html)) {
        ++images;
        QVERIFY2(match.captured(1).startsWith(QLatin1String("dovik:")), qPrintable(match.captured(1)));
        QVERIFY(!document->resource(QTextDocument::ImageResource, QUrl(match.captured(1))).isNull());
    }
    // The portrait, the chest, seven tiles and three monsters.
    QCOMPARE(images, 12);
}

void TestHowToPlay::followsALanguageSwitch()
{
    QTest::keyClick(window_.get(), Qt::Key_F1);
    HowToPlay *window = Window();
    QStringList headings;
    Sections(*window->browser()->document(), &headings);
    QCOMPARE(headings.first(), QString("目的"));
    QCOMPARE(headings.last(), QString("コツ"));

    window_->findChild<QAction *>("language(en)")->trigger();
    QCoreApplication::processEvents();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QString("How to Play"));
    headings.clear();
    const QStringList sections = Sections(*window->browser()->document(), &headings);
    QCOMPARE(headings, QStringList({"Goal", "Screen and keys", "Panels", "Items", "Events", "Monsters and battles",
                                    "Treasure sensor", "Score", "Cave levels", "Records", "Tips"}));
    QVERIFY(sections[2].contains("Gold coin"));
    QVERIFY(sections[8].contains("Normal"));
    // No Japanese is left on the English page.
    const QString text = window->browser()->document()->toPlainText();
    const QRegularExpression kana(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
    QVERIFY2(!kana.match(text).hasMatch(), qPrintable(kana.match(text).captured()));

    window_->findChild<QAction *>("language(ja)")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(window->windowTitle(), QString("遊び方"));
}

void TestHowToPlay::japaneseLinesBreakBetweenWords_data()
{
    QTest::addColumn<int>("width");
    for (int width : {300, 380, 460, 560})
        QTest::addRow("%d px", width) << width;
}

// Read line by line, as a screen reader does with the arrow keys, the
// Japanese page never ends a line inside a word.
void TestHowToPlay::japaneseLinesBreakBetweenWords()
{
    QFETCH(int, width);
    HowToPlay window;
    window.resize(width, 520);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList words = {"教えて", "お宝", "洞窟", "パネル", "モンスター", "アイテム", "イベント", "めくる",
                               "めくれる", "見つけ", "探そう", "ふせて", "センサー", "ニオイ", "スコア", "記録",
                               "戦い", "体力", "攻撃", "防御", "金貨", "地震", "ドラゴン", "スライム"};
    QTextDocument *document = window.browser()->document();
    int breaks = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QTextLayout *layout = block.layout();
        for (int line = 1; line < layout->lineCount(); ++line) {
            const int at = layout->lineAt(line).textStart();
            const QString before = text.left(at).remove(WordJoiner);
            const QString plain = before + text.mid(at).remove(WordJoiner);
            ++breaks;
            for (const QString &word : words)
                for (qsizetype start = plain.indexOf(word); start >= 0; start = plain.indexOf(word, start + 1))
                    QVERIFY2(start >= before.size() || start + word.size() <= before.size(),
                             qPrintable(word + " split: " + before.right(12) + " / " + plain.mid(before.size(), 12)));
        }
    }
    QVERIFY2(breaks > 5, qPrintable(QString::number(breaks)));
}

QTEST_MAIN(TestHowToPlay)
#include "tst_howtoplay.moc"
