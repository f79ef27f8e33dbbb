#include "ui/howtoplay.h"

#include "game/battletable.h"
#include "game/effects.h"
#include "game/gamestate.h"
#include "game/leveltable.h"
#include "game/scoretable.h"
#include "game/sensorrings.h"
#include "game/tiles.h"
#include "ui/japanesefont.h"
#include "ui/accessiblenames.h"
#include "ui/boardgeometry.h"
#include "ui/pictures.h"
#include "ui/ratiowatcher.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <span>

namespace dovik {

namespace {

QString Number(qint64 n)
{
    return QString::number(n);
}

QString Heading(const QString &title)
{
    return QStringLiteral("<h2>") + title.toHtmlEscaped() + QStringLiteral("</h2>");
}

QString Paragraph(const QString &text)
{
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString Cell(const QString &text, bool header = false)
{
    return header ? QStringLiteral("<th align=\"left\">%1</th>").arg(text.toHtmlEscaped())
                  : QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
}

// A picture of the page at its logical size; the document holds it at the
// window's pixel ratio.
QString Image(const QString &name, QSize logical, const QString &alt)
{
    return QStringLiteral("<img src=\"dovik:%1\" width=\"%2\" height=\"%3\" alt=\"%4\">")
        .arg(name)
        .arg(logical.width())
        .arg(logical.height())
        .arg(alt.toHtmlEscaped());
}

// The levels' counts in the order of their rows on the page.
qint16 Count(const LevelCounts &counts, int row)
{
    const qint16 values[] = {counts.coins, counts.monsters1, counts.monsters2,
                             counts.monsters3, counts.items, counts.events};
    return values[row];
}

// A ring of radius n has 8 × n panels.
int RingRadius(std::span<const qint16> ring)
{
    return int(ring.size()) / 8;
}

int EmptyPanels(const LevelCounts &c)
{
    return PanelCount - 1 - c.coins - c.monsters1 - c.monsters2 - c.monsters3 - c.items - c.events;
}

} // namespace

HowToPlay::HowToPlay(QWidget *parent)
    : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HowToPlay"));
    setModal(false);
    setFont(DefaultGothic());
    resize(560, 520);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HowToPlayPage"));
    // Nothing is fetched: links and pictures are the page's own.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    setFocusProxy(browser_);
    BuildPage();
    new RatioWatcher(this, [this] { return ratio_; }, [this](qreal) { BuildPage(); });
}

void HowToPlay::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        BuildPage();
}

// The page was made before the window had a screen of its own; the keys
// scroll it from the moment it opens.
void HowToPlay::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (devicePixelRatioF() != ratio_)
        BuildPage();
    browser_->setFocus();
}

void HowToPlay::BuildPage()
{
    ratio_ = devicePixelRatioF();
    const Pictures pictures(ratio_);
    QTextDocument *document = browser_->document();
    const int scrolled = browser_->verticalScrollBar()->value();

    setWindowTitle(tr("遊び方"));
    browser_->setAccessibleName(tr("遊び方"));

    // Every picture the page shows, rendered at the window's ratio.
    for (int tile = 0; tile < TileCount; ++tile)
        document->addResource(QTextDocument::ImageResource,
                              QUrl(QStringLiteral("dovik:tile%1").arg(tile)), pictures.Tile(tile));
    for (const MonsterKind kind : MonsterKinds)
        document->addResource(QTextDocument::ImageResource,
                              QUrl(QStringLiteral("dovik:monster%1").arg(dovik::Number(kind))),
                              pictures.MonsterFrame(kind, 1).toImage());
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("dovik:pimo")),
                          pictures.Portrait(Portrait::Standing).toImage());
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("dovik:treasure")),
                          pictures.Treasure().toImage());

    QString page;
    const QSize tileSize(PanelSize, PanelSize);

    // The goal.
    page += Heading(tr("目的"));
    page += QStringLiteral("<p>") + Image(QStringLiteral("pimo"), {65, 100}, PortraitName(Portrait::Standing))
            + QStringLiteral(" ") + Image(QStringLiteral("treasure"), {100, 70}, TreasureName())
            + QStringLiteral("</p>");
    page += Paragraph(tr("ピモと一緒に洞窟のお宝を探そう。洞窟には%1×%2枚のパネルがふせてある。"
                         "パネルをクリックするとめくれる。キーボードなら矢印キーで選んで、"
                         "SpaceかEnterでめくる。")
                          .arg(BoardColumns)
                          .arg(BoardRows));
    page += Paragraph(tr("お宝を見つけたら勝ち。戦いで体力が%1より少なくなったら負け。"
                         "はじめは体力%2、攻撃Lev %3、防御Lev %3。")
                          .arg(LowestStamina)
                          .arg(StartStamina)
                          .arg(StartLevel));

    // The panels, each with its tile.
    page += Heading(tr("パネル"));
    page += QStringLiteral("<table cellspacing=\"4\">");
    const struct {
        Tile tile;
        const char *text;
    } panels[] = {
        {Tile::FaceDown, QT_TR_NOOP("まだめくっていないパネル。")},
        {Tile::Empty, QT_TR_NOOP("何もない。")},
        {Tile::Coin, QT_TR_NOOP("金貨が%1枚。")},
        {Tile::Item, QT_TR_NOOP("アイテム。何が出るかはめくってのお楽しみ。")},
        {Tile::Event, QT_TR_NOOP("イベントが起こる。")},
        {Tile::Monster, QT_TR_NOOP("モンスターが出て、戦いになる。")},
        {Tile::Treasure, QT_TR_NOOP("お宝。見つけたら勝ち！")},
    };
    for (const auto &panel : panels) {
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
    page += Paragraph(tr("アイテムのパネルをめくると、次のどれかが同じ確率で出る。"));
    page += QStringLiteral("<ul>");
    page += QStringLiteral("<li>") + tr("おにぎり：体力が%1増える。上限はない。").arg(FoodStamina).toHtmlEscaped()
            + QStringLiteral("</li>");
    page += QStringLiteral("<li>")
            + tr("すっぱいジュース：攻撃Levが%1上がる（最高%2）。").arg(DrinkLevels).arg(TopLevel).toHtmlEscaped()
            + QStringLiteral("</li>");
    page += QStringLiteral("<li>")
            + tr("あまいジュース：防御Levが%1上がる（最高%2）。").arg(DrinkLevels).arg(TopLevel).toHtmlEscaped()
            + QStringLiteral("</li>");
    page += QStringLiteral("</ul>");

    // The seven events.
    page += Heading(tr("イベント"));
    page += Paragraph(tr("イベントのパネルをめくると、次のどれかが同じ確率で起こる。"));
    const int upperRows = UpperBandEnd / BoardColumns;
    const int middleRows = MiddleBandEnd / BoardColumns;
    const QString events[] = {
        tr("マタタビ：センサーが%1周まで探すようになる。").arg(WideSensorRange),
        tr("転ぶ：センサーが%1周しか探さなくなる。").arg(NarrowSensorRange),
        tr("地震：めくったパネルがすべてふせた状態に戻る。中身はそのまま残る。"),
        tr("光：ランダムに最大%1枚のパネルが見える。お宝は見えない。見えたパネルの中身はもらえない。")
            .arg(LightDraws),
        tr("金貨の山：金貨が%1枚増える。").arg(CoinShowerCoins),
        tr("トラップ：体力が半分になる。"),
        tr("マタタビのヒント：お宝が上（%1〜%2段目）、まん中（%3〜%4段目）、下（%5〜%6段目）のどこにあるか教えてくれる。")
            .arg(1)
            .arg(upperRows)
            .arg(upperRows + 1)
            .arg(middleRows)
            .arg(middleRows + 1)
            .arg(BoardRows),
    };
    page += QStringLiteral("<ul>");
    for (const QString &event : events)
        page += QStringLiteral("<li>") + event.toHtmlEscaped() + QStringLiteral("</li>");
    page += QStringLiteral("</ul>");

    // The monsters and the battle.
    page += Heading(tr("モンスターと戦い"));
    page += QStringLiteral("<p>");
    for (const MonsterKind kind : MonsterKinds)
        page += Image(QStringLiteral("monster%1").arg(dovik::Number(kind)), Pictures::MonsterSize(kind),
                      MonsterName(kind, 1))
                + QStringLiteral(" ");
    page += QStringLiteral("</p>");
    page += Paragraph(tr("モンスターのパネルをめくると戦いになる。戦いは自動で進む。"
                         "毎回モンスターが先に攻撃し、次にピモが攻撃する。"
                         "ピモはモンスターの攻撃を%1回に一度かわす。")
                          .arg(DodgeOneIn));
    page += Paragraph(tr("ピモの攻撃は必ず当たる。下の回数だけ攻撃するとモンスターを倒せる。"
                         "体力が%1より少なくなると、ピモは逃げ出してゲームオーバー。")
                          .arg(LowestStamina));
    const QString kinds[] = {tr("スライム"), tr("獣"), tr("ドラゴン")};
    const auto battleTable = [&](const QString &caption, const QString &levelName,
                                 const qint16 (&table)[3][3]) {
        QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                       + Cell(caption, true);
        for (int level = StartLevel; level <= TopLevel; ++level)
            html += Cell(levelName.arg(level), true);
        html += QStringLiteral("</tr>");
        for (int kind = 0; kind < 3; ++kind) {
            html += QStringLiteral("<tr>") + Cell(kinds[kind], true);
            for (int level = 0; level < 3; ++level)
                html += Cell(Number(table[kind][level]));
            html += QStringLiteral("</tr>");
        }
        return html + QStringLiteral("</table>");
    };
    page += Paragraph(tr("倒すのに必要な攻撃の回数："));
    page += battleTable(tr("モンスター"), tr("攻撃Lev %1"), RoundsNeeded);
    page += Paragraph(tr("モンスターの攻撃が当たるたびに減る体力："));
    page += battleTable(tr("モンスター"), tr("防御Lev %1"), StaminaLostPerHit);

    // The sensor.
    page += Heading(tr("お宝センサー"));
    page += Paragraph(tr("ふつうのターンのあと、センサーがめくったパネルのまわりのお宝のニオイをかぐ。"
                         "まわりは%1周あり、はじめは内側の%2周を探す。")
                          .arg(WideSensorRange)
                          .arg(StartSensorRange));
    page += QStringLiteral("<ul>");
    page += QStringLiteral("<li>")
            + tr("すぐまわりの%1枚（%2周目）：「すごく」ニオイがする。").arg(NearRing.size()).arg(RingRadius(NearRing)).toHtmlEscaped()
            + QStringLiteral("</li>");
    page += QStringLiteral("<li>")
            + tr("その外の%1枚（%2周目）：「ちょっと」ニオイがする。").arg(MiddleRing.size()).arg(RingRadius(MiddleRing)).toHtmlEscaped()
            + QStringLiteral("</li>");
    page += QStringLiteral("<li>")
            + tr("いちばん外の%1枚（%2周目）：「かすかに」ニオイがする。マタタビのあとだけ探す。")
                  .arg(WideRing.size())
                  .arg(RingRadius(WideRing))
                  .toHtmlEscaped()
            + QStringLiteral("</li>");
    page += QStringLiteral("</ul>");
    page += Paragraph(tr("どこにもなければ「反応なし」。"));

    // The score.
    page += Heading(tr("スコア"));
    page += Paragraph(tr("スコアはターンごとにそのときの数字から計算しなおす。"));
    // The lines carry their own signs.
    page += QStringLiteral("<ul style=\"list-style-type: none\">");
    const QString scoreLines[] = {
        tr("＋ 倒したモンスターの数 × %1").arg(PointsPerMonster),
        tr("− めくったパネルの数 × %1").arg(PointsPerPanel),
        tr("＋ 見つけた金貨の数 × %1").arg(PointsPerCoin),
        tr("＋ 体力 × %1").arg(PointsPerStamina),
        tr("＋ 攻撃Lev × %1").arg(PointsPerAttackLevel),
        tr("＋ 防御Lev × %1").arg(PointsPerDefenseLevel),
    };
    for (const QString &line : scoreLines)
        page += QStringLiteral("<li>") + line.toHtmlEscaped() + QStringLiteral("</li>");
    page += QStringLiteral("</ul>");

    // The levels.
    page += Heading(tr("洞窟のレベル"));
    page += Paragraph(tr("Gameメニューの「Level」で選ぶ。選ぶとすぐ新しいゲームになる。"
                         "レベルごとのパネルの数："));
    page += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
            + Cell(tr("パネル"), true);
    const LevelCounts *levels[] = {&EasyCounts, &NormalCounts, &HardCounts};
    for (qint16 level = EasyLevel; level <= LevelCount; ++level)
        page += Cell(LevelName(level), true);
    page += QStringLiteral("</tr>");
    const QString rows[] = {PanelName(Index(Tile::Coin)), kinds[0], kinds[1], kinds[2],
                            PanelName(Index(Tile::Item)), PanelName(Index(Tile::Event))};
    for (int row = 0; row < 6; ++row) {
        page += QStringLiteral("<tr>") + Cell(rows[row], true);
        for (const LevelCounts *counts : levels)
            page += Cell(Number(Count(*counts, row)));
        page += QStringLiteral("</tr>");
    }
    page += QStringLiteral("<tr>") + Cell(PanelName(Index(Tile::Empty)), true);
    for (const LevelCounts *counts : levels)
        page += Cell(Number(EmptyPanels(*counts)));
    page += QStringLiteral("</tr></table>");

    // The records.
    page += Heading(tr("記録"));
    page += Paragraph(tr("レベルごとに、いちばん高いスコアとその人の名前を記録する。"
                         "お宝を見つけたときのスコアが記録をこえたら、名前を聞かれる。"
                         "記録はGameメニューの「High Score」で見られる。RESETを押すと全部消える。"));

    document->setDefaultFont(font());
    browser_->setHtml(page);
    browser_->verticalScrollBar()->setValue(scrolled);
}

} // namespace dovik
