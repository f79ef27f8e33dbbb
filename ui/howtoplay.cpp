/*
 * Builds the How to play page as one HTML string and shows it in a text browser, taking every
 * figure from the game's rule tables and every picture from resources registered under "dovik:"
 * URLs at the window's current pixel ratio. Small helpers escape each text and wrap it in a
 * heading, paragraph, list item or table cell, and static tables pair key commands and value boxes
 * with their translatable texts. BuildPage registers the pictures first, then writes the sections
 * in order, replaces the document and restores the scroll position. The constructor builds the
 * page once, and it is built again on a language change, when the window is shown at a ratio other
 * than the last one, and whenever the RatioWatcher calls its second function.
 */
#include "ui/howtoplay.h"

#include "game/battletable.h"
#include "game/effects.h"
#include "game/gamestate.h"
#include "game/leveltable.h"
#include "game/scoretable.h"
#include "game/sensorreadings.h"
#include "game/sensorrings.h"
#include "game/tiles.h"
#include "ui/japanesefont.h"
#include "ui/accessiblenames.h"
#include "ui/boardgeometry.h"
#include "ui/gamekeys.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/ratiowatcher.h"
#include "ui/wholewords.h"

#include <QLocale>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <span>

namespace dovik {

namespace {

// Plain digits with no grouping, so 12345 gives "12345"; used for table cells and resource names.
QString Number(qint64 n)
{
    return QString::number(n);
}

// A number past 9999, with its thousands grouped.
QString LargeNumber(qint64 n)
{
    // A fixed US English locale groups digits the same way in either game language, so 32767 gives
    // "32,767".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(n);
}

QString Heading(const QString &title)
{
    // Every text helper passes the text through KeepWordsWhole first and escapes it afterwards, so
    // markup characters in a translation show as text and never become tags.
    return QStringLiteral("<h2>") + KeepWordsWhole(title).toHtmlEscaped() + QStringLiteral("</h2>");
}

QString Paragraph(const QString &text)
{
    return QStringLiteral("<p>") + KeepWordsWhole(text).toHtmlEscaped() + QStringLiteral("</p>");
}

QString Item(const QString &text)
{
    return QStringLiteral("<li>") + KeepWordsWhole(text).toHtmlEscaped() + QStringLiteral("</li>");
}

// Header cells are left-aligned; data cells keep the table's default alignment.
QString Cell(const QString &text, bool header = false)
{
    const QString words = KeepWordsWhole(text).toHtmlEscaped();
    return header ? QStringLiteral("<th align=\"left\">%1</th>").arg(words)
                  : QStringLiteral("<td>%1</td>").arg(words);
}

// Figures line up on their last digit.
QString NumberCell(qint64 n)
{
    // Not escaped, since it holds only digits and perhaps a minus sign.
    return QStringLiteral("<td align=\"right\">%1</td>").arg(Number(n));
}

QString TableStart()
{
    // One-pixel cell borders with no gap between cells; the picture tables start their own
    // borderless tables instead.
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");
}

// A picture of the page at its logical size; the document holds it at the
// window's pixel ratio.
QString Image(const QString &name, QSize logical, const QString &alt)
{
    // The "dovik:" prefix must match the URLs BuildPage gives addResource, so the name "tile3"
    // finds the resource "dovik:tile3"; width and height are logical pixels.
    return QStringLiteral("<img src=\"dovik:%1\" width=\"%2\" height=\"%3\" alt=\"%4\">")
        .arg(name)
        .arg(logical.width())
        .arg(logical.height())
        .arg(alt.toHtmlEscaped());
}

// The levels' counts in the order of their rows on the page.
qint16 Count(const LevelCounts &counts, int row)
{
    // The order coins, the three monster kinds, items, events must match the row names BuildPage
    // puts in rows[]; row must be 0 to 5.
    const qint16 values[] = {counts.coins, counts.monsters1, counts.monsters2,
                             counts.monsters3, counts.items, counts.events};
    return values[row];
}

// A ring of radius n has 8 × n panels.
int RingRadius(std::span<const qint16> ring)
{
    // Worked: a ring of 8 panels gives radius 1, and one of 24 panels gives 3.
    return int(ring.size()) / 8;
}

int EmptyPanels(const LevelCounts &c)
{
    // The panels left after the treasure and every counted kind, so each level's column on the
    // page adds up to PanelCount.
    return PanelCount - TreasuresPerCave - c.coins - c.monsters1 - c.monsters2 - c.monsters3 - c.items
           - c.events;
}

// The page shows ピモ and the monsters at half their size on the stage.
constexpr int PictureScale = 2;

// Room between the page's text and the window's edge.
constexpr int PageMargin = 14;

// The keys that do one thing, as one row of the keys' table, and what they do.
const struct {
    // All the commands shown on one row; KeyNames turns them into the names of the keys bound to
    // them.
    std::initializer_list<KeyCommand> commands;
    // Only marked for translation here; BuildPage translates it with tr under the same
    // "dovik::HowToPlay" context.
    const char *does;
} KeyRows[] = {
    {{KeyCommand::CursorLeft, KeyCommand::CursorRight, KeyCommand::CursorUp, KeyCommand::CursorDown},
     QT_TRANSLATE_NOOP("dovik::HowToPlay", "パネルを選ぶ枠を動かす。")},
    {{KeyCommand::RowStart, KeyCommand::RowEnd}, QT_TRANSLATE_NOOP("dovik::HowToPlay", "枠を行のいちばん左・右へ。")},
    {{KeyCommand::TopRow, KeyCommand::BottomRow}, QT_TRANSLATE_NOOP("dovik::HowToPlay", "枠をいちばん上・下の行へ。")},
    {{KeyCommand::TurnPanel}, QT_TRANSLATE_NOOP("dovik::HowToPlay", "枠のパネルをめくる。")},
    {{KeyCommand::NewGame}, QT_TRANSLATE_NOOP("dovik::HowToPlay", "新しいゲーム。")},
    {{KeyCommand::HowToPlay}, QT_TRANSLATE_NOOP("dovik::HowToPlay", "この「遊び方」を開く。")},
    {{KeyCommand::CloseWindow, KeyCommand::ShowTurnEnd},
     QT_TRANSLATE_NOOP("dovik::HowToPlay",
                       "「遊び方」やHigh Scoreを閉じる。ターンの途中なら、待たずにターンの終わりまで見せる。")},
};

// The names of a row's keys, each once, in the order of the keys' table.
QString KeyNames(std::initializer_list<KeyCommand> commands)
{
    // Walking GameKeys rather than the row's commands keeps the names in the key table's order.
    QStringList names;
    for (const GameKey &gameKey : GameKeys) {
        const QString name = KeyName(gameKey.key);
        // A key name is added the first time it is seen, so a key bound to two of the row's
        // commands shows once.
        if (std::find(commands.begin(), commands.end(), gameKey.command) != commands.end()
            && !names.contains(name))
            names << name;
    }
    // An empty string when none of the row's commands has a key.
    return names.join(QStringLiteral(" / "));
}

// What each figure on the right of the window tells, by its value box.
const struct {
    // Matched against each caption's valueBox, so the texts can be listed in any order.
    ValueBox valueBox;
    // Some texts hold %1 or %2, which BuildPage fills with the stamina or level limits.
    const char *tells;
} FigureTexts[] = {
    {ValueBox::Score, QT_TRANSLATE_NOOP("dovik::HowToPlay", "いまのスコア。")},
    {ValueBox::CaveLevel, QT_TRANSLATE_NOOP("dovik::HowToPlay", "このゲームの洞窟のレベル。")},
    {ValueBox::Stamina, QT_TRANSLATE_NOOP("dovik::HowToPlay", "ピモの体力。戦いで%1未満になると負け。")},
    {ValueBox::PanelsTurned, QT_TRANSLATE_NOOP("dovik::HowToPlay", "このゲームでめくったパネルの数。")},
    {ValueBox::AttackLevel,
     QT_TRANSLATE_NOOP("dovik::HowToPlay", "攻撃Lev（%1〜%2）。高いほど少ない攻撃でモンスターを倒せる。")},
    {ValueBox::Coins, QT_TRANSLATE_NOOP("dovik::HowToPlay", "見つけた金貨の数。")},
    {ValueBox::DefenseLevel,
     QT_TRANSLATE_NOOP("dovik::HowToPlay", "防御Lev（%1〜%2）。高いほどモンスターの攻撃で減る体力が少ない。")},
};

} // namespace

// Qt::Window makes it a separate top-level window, and setModal(false) leaves the main window
// usable while it is open.
HowToPlay::HowToPlay(QWidget *parent)
    : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HowToPlay"));
    setModal(false);
    setFont(DefaultGothic());
    resize(560, 520);
    // A child of the dialog, so the dialog deletes it.
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HowToPlayPage"));
    // Nothing is fetched: links and pictures are the page's own.
    browser_->setOpenLinks(false);
    // With both flags off, clicking a link never loads anything into the browser.
    browser_->setOpenExternalLinks(false);
    // A caret, so the arrow keys move through the page line by line and a
    // screen reader reads each line it reaches.
    browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // Giving the dialog focus passes it on to the page.
    setFocusProxy(browser_);
    // BuildPage needs browser_ to exist, and it sets ratio_ before the watcher, which reads
    // ratio_, is made.
    BuildPage();
    new RatioWatcher(this, [this] { return ratio_; }, [this](qreal) { BuildPage(); });
}

void HowToPlay::changeEvent(QEvent *event)
{
    // The base handler runs first; a LanguageChange comes once the new translators are installed,
    // so every tr call in BuildPage gives the new language.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        BuildPage();
}

// The page was made before the window had a screen of its own; the keys
// scroll it from the moment it opens.
void HowToPlay::showEvent(QShowEvent *event)
{
    // ratio_ holds the ratio of the last build, so the page is rebuilt only when the screen now
    // differs.
    QDialog::showEvent(event);
    if (devicePixelRatioF() != ratio_)
        BuildPage();
    // Focus goes to the browser, not the dialog, so the arrow keys scroll the page at once.
    browser_->setFocus();
}

void HowToPlay::BuildPage()
{
    // Stored first, so showEvent and the watcher compare against the ratio these pictures are made
    // at.
    ratio_ = devicePixelRatioF();
    const Pictures pictures(ratio_);
    QTextDocument *document = browser_->document();
    // Saved before setHtml replaces the content and restored at the end, so a rebuild for language
    // or ratio keeps the reader's place.
    const int scrolled = browser_->verticalScrollBar()->value();

    // Set here rather than in the constructor, so a language switch renames the window and its
    // accessible name too.
    setWindowTitle(tr("遊び方"));
    browser_->setAccessibleName(tr("遊び方"));

    // Every picture the page shows, rendered at the window's ratio.
    for (int tile = 0; tile < TileCount; ++tile)
        document->addResource(QTextDocument::ImageResource,
                              QUrl(QStringLiteral("dovik:tile%1").arg(tile)), pictures.Tile(tile));
    // Frame 1 of each monster; the URL suffix uses the same dovik::Number(kind) as the Image calls
    // below, so each picture finds its resource.
    for (const MonsterKind kind : MonsterKinds)
        document->addResource(QTextDocument::ImageResource,
                              QUrl(QStringLiteral("dovik:monster%1").arg(dovik::Number(kind))),
                              pictures.MonsterFrame(kind, 1).toImage());
    // The names "pimo" and "treasure" must match the Image calls on the page.
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("dovik:pimo")),
                          pictures.Portrait(Portrait::Standing).toImage());
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("dovik:treasure")),
                          pictures.Treasure().toImage());

    // The whole page is gathered in this string and given to the browser in one setHtml call.
    QString page;
    // Tile pictures are shown square at the panel's size on the board.
    const QSize tileSize(PanelSize, PanelSize);
    // Indexed 0 to 2 in the same order as the first index of the battle tables and as monsters1 to
    // monsters3 in the level counts.
    const QString kinds[] = {tr("スライム"), tr("獣"), tr("ドラゴン")};

    // The goal.
    page += Heading(tr("目的"));
    // Each picture with its name under it, which a screen reader reads on the
    // line after the picture.
    page += QStringLiteral("<table cellspacing=\"4\"><tr><td align=\"center\" valign=\"bottom\">")
            + Image(QStringLiteral("pimo"), layout::PortraitArea.size() / PictureScale,
                    PortraitName(Portrait::Standing))
            + QStringLiteral("</td><td align=\"center\" valign=\"bottom\">")
            + Image(QStringLiteral("treasure"), {100, 70}, TreasureName())
            + QStringLiteral("</td></tr><tr><td align=\"center\">%1</td><td align=\"center\">%2</td></tr></table>")
                  .arg(KeepWordsWhole(tr("ピモ")).toHtmlEscaped(),
                       KeepWordsWhole(PanelName(Index(Tile::Treasure))).toHtmlEscaped());
    // %1 is the columns and %2 the rows of the board.
    page += Paragraph(tr("ピモといっしょに洞窟のお宝を探そう。洞窟には%1×%2枚のパネルがふせてある。"
                         "パネルをクリックするとめくれる。")
                          .arg(BoardColumns)
                          .arg(BoardRows));
    // arg replaces every occurrence of the lowest-numbered placeholder, so the one StartLevel
    // fills both %3s, for attack and for defense.
    page += Paragraph(tr("お宝を見つけたら勝ち。戦いで体力が%1未満になったら負け。"
                         "はじめは体力%2、攻撃Lev %3、防御Lev %3。")
                          .arg(LowestStamina)
                          .arg(StartStamina)
                          .arg(StartLevel));

    // The screen: the seven figures, the log, and every key.
    page += Heading(tr("画面とキー"));
    // The count comes from ValueBoxCount, not from the length of FigureTexts.
    page += Paragraph(tr("右側の%1つの数字が、いまのピモのようす：").arg(ValueBoxCount));
    page += TableStart();
    // Rows follow the order of the main window's captions; a caption with no entry in FigureTexts
    // gets an empty second cell.
    for (const layout::Caption &caption : layout::Captions) {
        QString tells;
        for (const auto &figure : FigureTexts)
            if (figure.valueBox == caption.valueBox)
                tells = tr(figure.tells);
        // arg is called only on the texts that hold placeholders: one for stamina, two for the
        // attack and defense levels.
        if (caption.valueBox == ValueBox::Stamina)
            tells = tells.arg(LowestStamina);
        else if (caption.valueBox == ValueBox::AttackLevel || caption.valueBox == ValueBox::DefenseLevel)
            tells = tells.arg(StartLevel).arg(TopLevel);
        // Translated under the main window's context, so the names match the captions on the main
        // window.
        page += QStringLiteral("<tr>") + Cell(QCoreApplication::translate("dovik::MainWindow", caption.text), true)
                + Cell(tells) + QStringLiteral("</tr>");
    }
    page += QStringLiteral("</table>");
    page += Paragraph(tr("その下の白い枠がメッセージ。いちばん下の行がいちばん新しい。"
                         "ピモ「……」はピモのせりふ、『……』はピモのお宝センサーの声。"
                         "センサーはネコのように鼻がきいて、「ニャー」と鳴く。"));
    page += Paragraph(tr("マウスがなくても、キーボードだけで遊べる："));
    page += TableStart();
    // One row per entry of KeyRows: the key names as header cell, then what they do.
    for (const auto &row : KeyRows)
        page += QStringLiteral("<tr>") + Cell(KeyNames(row.commands), true) + Cell(tr(row.does))
                + QStringLiteral("</tr>");
    page += QStringLiteral("</table>");

    // The panels, each with its tile.
    page += Heading(tr("パネル"));
    // Borderless, so the tile pictures stand without cell borders.
    page += QStringLiteral("<table cellspacing=\"4\">");
    const struct {
        Tile tile;
        const char *text;
    } panels[] = {
        {Tile::FaceDown, QT_TR_NOOP("まだめくっていないパネル。")},
        {Tile::Empty, QT_TR_NOOP("何も起こらない。パネルの多くはこれ。")},
        {Tile::Coin, QT_TR_NOOP("金貨が%1枚。")},
        {Tile::Item, QT_TR_NOOP("アイテム。何が出るかはめくってのお楽しみ。")},
        {Tile::Event, QT_TR_NOOP("イベントが起こる。")},
        {Tile::Monster, QT_TR_NOOP("モンスターが出て、戦いになる。")},
        {Tile::Treasure, QT_TR_NOOP("お宝。見つけたら勝ち！")},
    };
    // QT_TR_NOOP in a member function marks the texts under this class's context, which tr then
    // uses.
    for (const auto &panel : panels) {
        // PanelName(tile) serves both as the picture's alt text and as the header cell.
        const int tile = Index(panel.tile);
        page += QStringLiteral("<tr><td>")
                + Image(QStringLiteral("tile%1").arg(tile), tileSize, PanelName(tile))
                + QStringLiteral("</td>") + Cell(PanelName(tile), true)
                + Cell(panel.tile == Tile::Coin ? tr(panel.text).arg(CoinsPerPanel) : tr(panel.text))
                + QStringLiteral("</tr>");
    }
    page += QStringLiteral("</table>");

    // The three items.
    page += Heading(tr("アイテム"));
    // The three items, then every number filled from the rules' tables.
    page += Paragraph(tr("アイテムのパネルをめくると、次のどれかが同じ確率で出る。"));
    page += QStringLiteral("<ul>");
    page += Item(tr("おにぎり：体力が%1増える。上限はない。").arg(FoodStamina));
    page += Item(tr("すっぱいジュース：攻撃Levが%1上がる（最高%2）。").arg(DrinkLevels).arg(TopLevel));
    page += Item(tr("あまいジュース：防御Levが%1上がる（最高%2）。").arg(DrinkLevels).arg(TopLevel));
    page += QStringLiteral("</ul>");

    // The seven events.
    page += Heading(tr("イベント"));
    page += Paragraph(tr("イベントのパネルをめくると、次のどれかが同じ確率で起こる。"));
    // The band ends count panels, so dividing by BoardColumns gives a row: if UpperBandEnd were 40
    // on a 10-column board, the upper band would be rows 1 to 4 and the middle would start at row
    // 5.
    const int upperRows = UpperBandEnd / BoardColumns;
    const int middleRows = MiddleBandEnd / BoardColumns;
    // Each event's numbers are filled here, before Item escapes the text.
    const QString events[] = {
        tr("マタタビ：センサーが%1周まで探すようになる。転ぶか、新しいゲームになるまで続く。")
            .arg(WideSensorRange),
        tr("転ぶ：センサーが%1周しか探さなくなる。マタタビでまた広がるか、新しいゲームになるまで続く。")
            .arg(NarrowSensorRange),
        tr("地震：めくったパネルがすべてふせた状態に戻る。中身はそのまま残る。"),
        tr("光：ランダムに最大%1枚のパネルが見える。お宝は見えない。見えたパネルの中身はもらえない。")
            .arg(LightDraws),
        tr("金貨の山：金貨が%1枚増える。").arg(CoinShowerCoins),
        tr("トラップ：体力が半分になる（端数は切り捨て）。トラップだけで負けになることはない。"),
        tr("マタタビのヒント：お宝が上（%1〜%2段目）、まん中（%3〜%4段目）、下（%5〜%6段目）のどこにあるか教えてくれる。")
            .arg(1)
            .arg(upperRows)
            .arg(upperRows + 1)
            .arg(middleRows)
            .arg(middleRows + 1)
            .arg(BoardRows),
    };
    // One list item per event, in the order of events[].
    page += QStringLiteral("<ul>");
    for (const QString &event : events)
        page += Item(event);
    page += QStringLiteral("</ul>");

    // The monsters, at ピモ's size with their names, and the battle.
    page += Heading(tr("モンスターと戦い"));
    // A row of monster pictures and, below it, a row of their names; kinds[] must follow
    // MonsterKinds so each name stands under its picture.
    page += QStringLiteral("<table cellspacing=\"4\"><tr>");
    // Each monster is shown at half its stage size, the scale of ピモ in the goal section.
    for (const MonsterKind kind : MonsterKinds)
        page += QStringLiteral("<td align=\"center\" valign=\"bottom\">")
                + Image(QStringLiteral("monster%1").arg(dovik::Number(kind)),
                        Pictures::MonsterSize(kind) / PictureScale, MonsterName(kind, 1))
                + QStringLiteral("</td>");
    page += QStringLiteral("</tr><tr>");
    for (const QString &name : kinds)
        page += QStringLiteral("<td align=\"center\">%1</td>").arg(KeepWordsWhole(name).toHtmlEscaped());
    page += QStringLiteral("</tr></table>");
    page += Paragraph(tr("モンスターのパネルをめくると戦いになる。戦いは自動で進む。"
                         "毎回モンスターが先に攻撃し、次にピモが攻撃する。"
                         "モンスターは倒されるまで毎回攻撃してくる。"
                         "ピモがその攻撃をかわせるかは運しだいで、確率は%1回に一度。")
                          .arg(DodgeOneIn));
    // The key's name is looked up from the key table, so the page follows the keys the game binds.
    page += Paragraph(tr("戦いもイベントも、一歩ずつ間をおいて見せる。その速さはGameメニューの「速さ」で"
                         "「ゆっくり」「ふつう」「はやい」から選べる。ターンの途中で%1キーを押すと、"
                         "待たずにそのターンの終わりまで見せる。")
                          .arg(KeyName(KeyOfCommand(KeyCommand::ShowTurnEnd)).toHtmlEscaped()));
    page += Paragraph(tr("ピモの攻撃は必ず当たる。下の回数だけ攻撃するとモンスターを倒せる。"
                         "体力が%1未満になると、ピモは逃げ出してゲームオーバー。")
                          .arg(LowestStamina));
    // A header row of one column per level from StartLevel to TopLevel, then one row per monster
    // kind, reading table[kind][level] with both indices counted from 0.
    const auto battleTable = [&](const QString &levelName, const qint16 (&table)[3][3]) {
        QString html = TableStart() + QStringLiteral("<tr>") + Cell(tr("モンスター"), true);
        for (int level = StartLevel; level <= TopLevel; ++level)
            html += Cell(levelName.arg(level), true);
        html += QStringLiteral("</tr>");
        for (int kind = 0; kind < 3; ++kind) {
            html += QStringLiteral("<tr>") + Cell(kinds[kind], true);
            for (int level = 0; level < 3; ++level)
                html += NumberCell(table[kind][level]);
            html += QStringLiteral("</tr>");
        }
        return html + QStringLiteral("</table>");
    };
    page += Paragraph(tr("倒すのに必要な攻撃の回数："));
    page += battleTable(tr("攻撃Lev %1"), RoundsNeeded);
    page += Paragraph(tr("モンスターの攻撃が当たるたびに減る体力："));
    page += battleTable(tr("防御Lev %1"), StaminaLostPerHit);
    // A battle at the start of a game: the beast, then the dragon.
    const int beast = Number(MonsterKind::Beast) - 1;
    const int dragon = Number(MonsterKind::Dragon) - 1;
    const int first = StartLevel - 1;
    // The monster attacks once before each of ピモ's attacks, so it attacks as many times as ピモ
    // needs rounds; with no dodge the loss is rounds times the loss per hit, e.g. 3 rounds at 5
    // each would lose 15.
    const int beastLoss = RoundsNeeded[beast][first] * StaminaLostPerHit[beast][first];
    const int dragonLoss = RoundsNeeded[dragon][first] * StaminaLostPerHit[dragon][first];
    page += Paragraph(tr("たとえば、はじめの体力%1のピモが獣と戦うと、獣の攻撃は%2回、一回に体力%3。"
                         "一度もかわせなければ体力は%4減って、残りは%5。"
                         "同じピモがドラゴンと戦うと、%6回 × %7で%8減る。"
                         "体力が足りないので、ほとんどの場合そこで負けになる。")
                          .arg(StartStamina)
                          .arg(RoundsNeeded[beast][first])
                          .arg(StaminaLostPerHit[beast][first])
                          .arg(beastLoss)
                          .arg(StartStamina - beastLoss)
                          .arg(RoundsNeeded[dragon][first])
                          .arg(StaminaLostPerHit[dragon][first])
                          .arg(dragonLoss));

    // The sensor, with the log's own words.
    page += Heading(tr("お宝センサー"));
    // %1 is the number of rings and %2 the rings searched at the start.
    page += Paragraph(tr("ゲームが終わらなかったターンのあと、センサーがめくったパネルのまわりのお宝のニオイをかぐ。"
                         "まわりは%1周あり、はじめは内側の%2周を探す。見つけたら、メッセージでこう言う。")
                          .arg(WideSensorRange)
                          .arg(StartSensorRange));
    page += QStringLiteral("<ul>");
    // Each ring's panel count is its span's size and its radius comes from RingRadius, so a
    // NearRing of 8 panels shows as ring 1.
    page += Item(tr("すぐまわりの%1枚（%2周目）にあれば：%3")
                     .arg(NearRing.size())
                     .arg(RingRadius(NearRing))
                     .arg(ReadingText(StrongReading)));
    page += Item(tr("その外の%1枚（%2周目）にあれば：%3")
                     .arg(MiddleRing.size())
                     .arg(RingRadius(MiddleRing))
                     .arg(ReadingText(SomeReading)));
    page += Item(tr("いちばん外の%1枚（%2周目、マタタビのあとだけ探す）にあれば：%3")
                     .arg(WideRing.size())
                     .arg(RingRadius(WideRing))
                     .arg(ReadingText(FaintReading)));
    page += QStringLiteral("</ul>");
    // The reading given when no searched ring holds the treasure.
    page += Paragraph(tr("探したどの周にもなければ：%1　お宝は、探していないもっと遠くにあるかもしれない。")
                          .arg(ReadingText(NoReaction)));

    // The score.
    page += Heading(tr("スコア"));
    page += Paragraph(tr("スコアはターンごとに、そのときの数字から計算しなおす。"));
    // The lines carry their own signs.
    page += QStringLiteral("<ul style=\"list-style-type: none\">");
    // Each line's multiplier comes from the score table.
    const QString scoreLines[] = {
        tr("＋ 倒したモンスターの数 × %1").arg(PointsPerMonster),
        tr("− めくったパネルの数 × %1").arg(PointsPerPanel),
        tr("＋ 見つけた金貨の数 × %1").arg(PointsPerCoin),
        tr("＋ 体力 × %1").arg(PointsPerStamina),
        tr("＋ 攻撃Lev × %1").arg(PointsPerAttackLevel),
        tr("＋ 防御Lev × %1").arg(PointsPerDefenseLevel),
    };
    for (const QString &line : scoreLines)
        page += Item(line);
    page += QStringLiteral("</ul>");
    page += Paragraph(tr("お宝を見つけたターンは計算しなおさない。記録になるのは、お宝をめくる前に出ていたスコア。"
                         "スコアは%1で止まり、それより上がらない。")
                          .arg(LargeNumber(std::numeric_limits<qint16>::max())));

    // The levels.
    page += Heading(tr("洞窟のレベル"));
    page += Paragraph(tr("Gameメニューの「Level」で選ぶ。選ぶとすぐ新しいゲームになる。"
                         "レベルで変わるのは、モンスターとアイテムの数。レベルごとのパネルの数："));
    page += TableStart() + QStringLiteral("<tr>") + Cell(tr("パネル"), true);
    // The columns' order must match the header loop from EasyLevel to LevelCount.
    const LevelCounts *levels[] = {&EasyCounts, &NormalCounts, &HardCounts};
    // A qint16 loop index, as LevelName takes it.
    for (qint16 level = EasyLevel; level <= LevelCount; ++level)
        page += Cell(LevelName(level), true);
    page += QStringLiteral("</tr>");
    // These names must follow the order of Count's values, as row indexes both.
    const QString rows[] = {PanelName(Index(Tile::Coin)), kinds[0], kinds[1], kinds[2],
                            PanelName(Index(Tile::Item)), PanelName(Index(Tile::Event))};
    // Six rows, one per value in Count.
    for (int row = 0; row < 6; ++row) {
        page += QStringLiteral("<tr>") + Cell(rows[row], true);
        for (const LevelCounts *counts : levels)
            page += NumberCell(Count(*counts, row));
        page += QStringLiteral("</tr>");
    }
    // Every level has the same number of treasures, so this row repeats TreasuresPerCave.
    page += QStringLiteral("<tr>") + Cell(PanelName(Index(Tile::Treasure)), true);
    for (int level = EasyLevel; level <= LevelCount; ++level)
        page += NumberCell(TreasuresPerCave);
    // The empty panels come last, computed as what the counted kinds leave over.
    page += QStringLiteral("</tr><tr>") + Cell(PanelName(Index(Tile::Empty)), true);
    for (const LevelCounts *counts : levels)
        page += NumberCell(EmptyPanels(*counts));
    page += QStringLiteral("</tr></table>");

    // The records.
    page += Heading(tr("記録"));
    page += Paragraph(tr("レベルごとに、いちばん高いスコアとその人の名前を記録する。"
                         "お宝を見つけたときのスコアが記録をこえたら、名前を聞かれる。"
                         "記録はGameメニューの「High Score」で見られる。RESETを押すと全部消える。"));

    // How to last.
    page += Heading(tr("コツ"));
    page += QStringLiteral("<ul>");
    page += Item(tr("こわいのは戦い。負けるのは戦いのときだけ。攻撃Levと防御Levが低いうちに"
                    "ドラゴンに出会うと、ほとんど勝てない。"));
    page += Item(tr("ピモを支えるのは食べ物と飲み物。おにぎりで体力が%1増え、"
                    "ジュースで攻撃Levか防御Levが上がると、そのあとの戦いが楽になる。")
                     .arg(FoodStamina));
    page += QStringLiteral("</ul>");

    // The font and margin are set on the document before setHtml, so the new page is laid out with
    // them.
    document->setDefaultFont(font());
    document->setDocumentMargin(PageMargin);
    browser_->setHtml(page);
    // QScrollBar clamps the value to the new range, so a shorter page after a switch scrolls as
    // far as it can.
    browser_->verticalScrollBar()->setValue(scrolled);
}

} // namespace dovik
