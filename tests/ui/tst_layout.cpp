// Where every control of the three windows stands, and how the main window's
// labels look.
#include "ui/japanesefont.h"
#include "ui/layout.h"
#include "tests/common/cavescript.h"
#include "tests/common/gamewindows.h"
#include "ui/stage.h"
#include "ui/statuspanel.h"
#include "tests/common/scriptedrandom.h"

#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace dovik;

// A control's place in its window's client area, through the panels it stands in.
static QRect InClient(const QWidget *control, const QWidget *client)
{
    // mapTo adds the offsets of every panel between control and client, so a control inside a
    // frame still comes out in client coordinates; client must be an ancestor of control, which
    // geometry checks first.
    return QRect(control->mapTo(client, QPoint(0, 0)), control->size());
}

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void geometry_data();
    void geometry();
    void clientArea();
    void windowFollowsTheLayoutTable();
    void labelLooks_data();
    void labelLooks();
    void stacking();
    void messageLineClipsAndNeverGrows();
    void facesAreJapaneseGothic();

private:
    // Holds the record file for the single GameWindows built in initTestCase.
    QTemporaryDir dir_;
    ScriptedRandom random_;
    // Built once and shared by the tests, which run in declaration order; stacking hides again
    // what it shows, so later tests see the stage as it was.
    std::unique_ptr<GameWindows> windows_;
};

void TestLayout::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    // One cave script is queued before the windows are built; labelLooks expects the figures of
    // that fresh game.
    CaveScript().AddTo(random_);
    windows_ = std::make_unique<GameWindows>(random_, dir_.filePath("dovik.dat"));
}

void TestLayout::geometry_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    // Labels sized to their text may be wider where the stand-in face needs it.
    QTest::addColumn<bool>("sizedToText");

    // Each row gives left, top, width and height in the window's client area: scoreCaption at
    // (304, 8) is 109 px wide, so it ends at x 412, short of scoreBox at 416.
    const struct {
        const char *window, *control;
        int left, top, width, height;
        bool sizedToText;
    } rows[] = {
        {"MainWindow", "board", 0, 0, 300, 375, false},
        {"MainWindow", "scoreCaption", 304, 8, 109, 16, false},
        {"MainWindow", "scoreBox", 416, 8, 65, 17, false},
        {"MainWindow", "levelCaption", 304, 32, 108, 16, false},
        {"MainWindow", "levelBox", 416, 32, 65, 17, false},
        {"MainWindow", "staminaCaption", 512, 32, 36, 16, false},
        {"MainWindow", "staminaBox", 552, 32, 65, 17, false},
        {"MainWindow", "panelsTurnedCaption", 304, 48, 108, 16, false},
        {"MainWindow", "panelsTurnedBox", 416, 48, 65, 17, false},
        {"MainWindow", "attackCaption", 488, 48, 63, 16, false},
        {"MainWindow", "attackBox", 552, 48, 65, 17, false},
        {"MainWindow", "coinsCaption", 304, 64, 108, 16, false},
        {"MainWindow", "coinsBox", 416, 64, 65, 17, false},
        {"MainWindow", "defenseCaption", 488, 64, 63, 16, false},
        {"MainWindow", "defenseBox", 552, 64, 65, 17, false},
        {"MainWindow", "messageFrame", 304, 88, 313, 65, false},
        {"MainWindow", "messageLine(0)", 305, 96, 310, 17, false},
        {"MainWindow", "messageLine(1)", 305, 112, 310, 17, false},
        {"MainWindow", "messageLine(2)", 305, 128, 310, 17, false},
        {"MainWindow", "stage", 304, 156, 313, 219, false},
        {"MainWindow", "monster3", 312, 160, 165, 209, false},
        {"MainWindow", "portrait", 480, 168, 130, 200, false},
        {"MainWindow", "monster2", 312, 182, 165, 190, false},
        {"MainWindow", "monster1", 376, 288, 93, 83, false},
        {"MainWindow", "treasure", 376, 296, 100, 70, false},
        {"NewRecordDialog", "levelLine", 8, 0, 217, 17, false},
        {"NewRecordDialog", "nameCaption", 16, 24, 26, 12, true},
        {"NewRecordDialog", "nameField", 48, 24, 113, 18, false},
        {"NewRecordDialog", "okButton", 168, 24, 57, 17, false},
        {"RecordTableDialog", "nameHeading", 72, 0, 24, 12, true},
        {"RecordTableDialog", "scoreHeading", 240, 0, 32, 12, true},
        {"RecordTableDialog", "easyHeading", 16, 16, 35, 16, true},
        {"RecordTableDialog", "normalHeading", 8, 40, 44, 16, true},
        {"RecordTableDialog", "hardHeading", 16, 64, 35, 16, true},
        {"RecordTableDialog", "name(0)", 64, 16, 121, 17, false},
        {"RecordTableDialog", "name(1)", 64, 40, 121, 17, false},
        {"RecordTableDialog", "name(2)", 64, 64, 121, 17, false},
        {"RecordTableDialog", "points(0)", 224, 16, 65, 17, false},
        {"RecordTableDialog", "points(1)", 224, 40, 65, 17, false},
        {"RecordTableDialog", "points(2)", 224, 64, 65, 17, false},
        {"RecordTableDialog", "resetButton", 8, 96, 81, 25, false},
        {"RecordTableDialog", "okButton", 208, 96, 81, 25, false},
    };
    // Row names join window and control, as in "RecordTableDialog okButton".
    for (const auto &row : rows)
        QTest::addRow("%s %s", row.window, row.control)
            << row.window << row.control << QRect(row.left, row.top, row.width, row.height)
            << row.sizedToText;
}

void TestLayout::geometry()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(bool, sizedToText);

    // findChild searches all descendants, so controls inside panels are found too.
    QWidget *found = windows_->Window(window)->findChild<QWidget *>(control);
    QVERIFY2(found, qPrintable(control));
    // MainWindow's positions are in its client area, below the menu bar.
    const QWidget *client = window == "MainWindow" ? windows_->mainWindow.centralWidget() : windows_->Window(window);
    // Checked before InClient, since mapping to a widget that is not an ancestor gives no
    // meaningful position.
    QVERIFY(client->isAncestorOf(found));
    if (!sizedToText) {
        // Controls not sized to their text must match the rectangle exactly.
        QCOMPARE(InClient(found, client), geometry);
        return;
    }
    const auto *label = qobject_cast<QLabel *>(found);
    QVERIFY(label);
    // A label sized to its text keeps the table's corner and height but may be wider: nameCaption
    // must start at (16, 24), be 12 high, and be at least 26 px wide and wide enough for its text.
    QCOMPARE(InClient(found, client).topLeft(), geometry.topLeft());
    QCOMPARE(found->height(), geometry.height());
    QVERIFY(found->width() >= geometry.width());
    QVERIFY(found->width() >= label->fontMetrics().horizontalAdvance(label->text()));
}

void TestLayout::clientArea()
{
    // The central widget is 617 by 376 and starts just below the menu bar, so client coordinates
    // count from under the menu.
    QCOMPARE(windows_->mainWindow.centralWidget()->size(), QSize(617, 376));
    QCOMPARE(windows_->mainWindow.centralWidget()->y(), windows_->mainWindow.menuBar()->height());
    QCOMPARE(windows_->mainWindow.windowTitle(), QString("Dovik"));
    QCOMPARE(windows_->newRecordDialog.size(), QSize(233, 45));
    QCOMPARE(windows_->newRecordDialog.windowTitle(), QString("Congratulations!"));
    QCOMPARE(windows_->recordTableDialog.size(), QSize(297, 129));
    QCOMPARE(windows_->recordTableDialog.windowTitle(), QString("High Score"));

    for (QWidget *window : {windows_->Window("MainWindow"), windows_->Window("NewRecordDialog"), windows_->Window("RecordTableDialog")}) {
        // Equal minimum and maximum sizes fix each window's size; each window must also lack
        // minimize and maximize buttons.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    }
    // The main window keeps its close button; the new record dialog has none.
    QVERIFY(windows_->mainWindow.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(windows_->newRecordDialog.windowFlags() & Qt::WindowCloseButtonHint));

    const QPalette &client = windows_->mainWindow.centralWidget()->palette();
    QCOMPARE(client.color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    // The grey is painted only with autoFillBackground on; the palette colour alone would not fill
    // the area.
    QVERIFY(windows_->mainWindow.centralWidget()->autoFillBackground());
}

// The table the benchmark's floor window is built from is the window's own: every
// control it places stands there, in its face and colours.
void TestLayout::windowFollowsTheLayoutTable()
{
    const QWidget *client = windows_->mainWindow.centralWidget();
    // Compares against the layout namespace's constants rather than literals, so the table and the
    // window can only change together.
    QCOMPARE(client->size(), layout::ClientSize);
    QCOMPARE(client->palette().color(QPalette::Window), layout::Grey);
    QCOMPARE(client->findChild<QWidget *>("board")->pos(), layout::BoardCorner);
    for (const layout::Caption &caption : layout::Captions) {
        const auto *label = client->findChild<QLabel *>(caption.name);
        QVERIFY2(label, caption.name);
        QCOMPARE(InClient(label, client), caption.geometry);
        QCOMPARE(label->text(), QString::fromUtf8(caption.text));
        QCOMPARE(label->font().pixelSize(), layout::CaptionPixels);
        QCOMPARE(label->palette().color(QPalette::WindowText), caption.colour);
        // Each caption's buddy must be the value box its table entry names, found through
        // ValueBoxNames at Index of that box.
        QCOMPARE(label->buddy(), client->findChild<QWidget *>(QString(layout::ValueBoxNames[Index(caption.valueBox)])));
    }
    // Seven value boxes, each at its corner from ValueBoxCorners, all of the one ValueBoxSize.
    for (int i = 0; i < 7; ++i) {
        const auto *box = client->findChild<QLabel *>(QString(layout::ValueBoxNames[i]));
        QCOMPARE(InClient(box, client), QRect(layout::ValueBoxCorners[i], layout::ValueBoxSize));
        QCOMPARE(box->font().pixelSize(), layout::ValueBoxPixels);
        QCOMPARE(box->palette().color(QPalette::WindowText), QColor(layout::ValueBoxText));
        QCOMPARE(box->palette().color(QPalette::Window), QColor(layout::ValueBoxGround));
    }
    QCOMPARE(InClient(client->findChild<QWidget *>("messageFrame"), client), layout::MessageFrame);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(InClient(client->findChild<QWidget *>(QString("messageLine(%1)").arg(i)), client), layout::MessageLine(i));
    // geometry() is relative to the parent, so this holds only while the stage sits directly in
    // the client area.
    QCOMPARE(client->findChild<QWidget *>("stage")->geometry(), layout::Stage);
    // MonsterCorners is read at kinds 1 to 3, matching monster1 to monster3; only corners are
    // compared, not sizes.
    for (int kind = 1; kind <= 3; ++kind)
        QCOMPARE(InClient(client->findChild<QWidget *>(QString("monster%1").arg(kind)), client).topLeft(), layout::MonsterCorners[kind]);
    QCOMPARE(InClient(client->findChild<QWidget *>("portrait"), client), layout::PortraitArea);
    QCOMPARE(InClient(client->findChild<QWidget *>("treasure"), client), layout::TreasureArea);
}

void TestLayout::labelLooks_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QColor>("background"); // invalid: transparent
    QTest::addColumn<bool>("sunken");

    // A default QColor is invalid, which the rows use for no background.
    const QColor none;
    // Alignments travel in an int column and are compared after masking to the horizontal bits.
    const int right = Qt::AlignRight, left = Qt::AlignLeft;
    QTest::newRow("scoreCaption") << "scoreCaption" << "スコア" << 16 << true << QColor("#C0FFC0") << right << none << false;
    QTest::newRow("levelCaption") << "levelCaption" << "洞窟のレベル" << 16 << true << QColor("#009D3C") << right << none << false;
    QTest::newRow("staminaCaption") << "staminaCaption" << "体力" << 16 << true << QColor("#00FFFF") << left << none << false;
    QTest::newRow("panelsTurnedCaption") << "panelsTurnedCaption" << "めくったパネル" << 16 << true << QColor("#FF0F7B") << right << none << false;
    QTest::newRow("attackCaption") << "attackCaption" << "攻撃Lev" << 16 << true << QColor("#FF0000") << left << none << false;
    QTest::newRow("coinsCaption") << "coinsCaption" << "見つけた金貨" << 16 << true << QColor("#FFFF00") << right << none << false;
    QTest::newRow("defenseCaption") << "defenseCaption" << "防御Lev" << 16 << true << QColor("#0000FF") << left << none << false;
    // One row per value box, texts[i] being the text of the box named ValueBoxNames[i]; all are 13
    // px bold white on black and sunken.
    for (int i = 0; i < 7; ++i) {
        const QString name = QString(layout::ValueBoxNames[i]);
        // A new game has written the figures of a fresh game; the score stays 0.
        const char *texts[] = {"Nomal", "0", "0", "100", "1", "1", "0"};
        QTest::newRow(qPrintable(name)) << name << texts[i] << 13 << true << QColor(Qt::white)
                                        << right << QColor(Qt::black) << true;
    }
    // The message line, the frame and the stage use 12 px plain text; the frame and stage have no
    // text and are checked for background and sunken edge.
    QTest::newRow("messageLine(0)") << "messageLine(0)" << "ピモ「どこから探そうかな？」" << 12 << false
                                << QColor(Qt::black) << left << none << false;
    QTest::newRow("messageFrame") << "messageFrame" << "" << 12 << false << QColor(Qt::black) << left
                            << QColor(Qt::white) << true;
    QTest::newRow("stage") << "stage" << "" << 12 << false << QColor(Qt::white) << left
                            << QColor(Qt::black) << true;
}

void TestLayout::labelLooks()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(int, alignment);
    QFETCH(QColor, background);
    QFETCH(bool, sunken);

    const auto *label = windows_->mainWindow.centralWidget()->findChild<QLabel *>(control);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    // Only the horizontal bits are kept, so a vertical alignment on the label does not change the
    // result.
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    // The same in every colour group: a turn disables the window without greying it.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(label->palette().color(group, QPalette::WindowText), colour);
    // A label fills its background exactly when the row gives a valid colour, and then the fill
    // must be that colour.
    QCOMPARE(label->autoFillBackground(), background.isValid());
    if (background.isValid())
        QCOMPARE(label->palette().color(QPalette::Window), background);
    // Sunken needs both a sunken shadow and a frame width above zero; a sunken shadow with no
    // width counts as flat.
    QCOMPARE(label->frameShadow() == QFrame::Sunken && label->frameWidth() > 0, sunken);
}

void TestLayout::stacking()
{
    QWidget *client = windows_->mainWindow.centralWidget();
    // The message lines stand on the white frame, the pictures on the stage.
    QCOMPARE(client->childAt(400, 100)->objectName(), QString("messageLine(0)"));
    QCOMPARE(client->childAt(400, 140)->objectName(), QString("messageLine(2)"));
    QCOMPARE(client->childAt(540, 260)->objectName(), QString("portrait"));
    // (340, 200) also lies in monster3's area, but with no monster shown the stage is the topmost
    // child there.
    QCOMPARE(client->childAt(340, 200)->objectName(), QString("stage"));
    windows_->mainWindow.stage()->SetTreasureVisible(true);
    // The treasure spans x 376 to 475 and y 296 to 365, which overlaps monster1; (420, 330) must
    // hit the treasure while monster1 stays hidden.
    QCOMPARE(client->childAt(420, 330)->objectName(), QString("treasure"));
    windows_->mainWindow.stage()->SetTreasureVisible(false);
    windows_->mainWindow.stage()->SetMonsterVisible(MonsterKind::Dragon, true);
    // Showing the Dragon must put monster3 over the stage at the same point; both are hidden again
    // afterwards.
    QCOMPARE(client->childAt(340, 200)->objectName(), QString("monster3"));
    windows_->mainWindow.stage()->SetMonsterVisible(MonsterKind::Dragon, false);
}

void TestLayout::messageLineClipsAndNeverGrows()
{
    auto *line = windows_->mainWindow.centralWidget()->findChild<QLabel *>("messageLine(1)");
    // Three copies of a long line, checked just below to be wider than the 310 px label.
    const QString text = QString("ピモ「反応なし・・この近くには埋まってないみたいだな」").repeated(3);
    QVERIFY(line->fontMetrics().horizontalAdvance(text) > line->width());
    // After setting, the label holds the whole text yet keeps its table rectangle and does not
    // wrap, so it does not grow to fit.
    windows_->mainWindow.statusPanel()->SetMessageLine(1, text);
    QCOMPARE(line->text(), text);
    QCOMPARE(InClient(line, windows_->mainWindow.centralWidget()), QRect(305, 112, 310, 17));
    QVERIFY(!line->wordWrap());
    // The face fits the 17 px line.
    QVERIFY(line->fontMetrics().height() <= 17);
}

void TestLayout::facesAreJapaneseGothic()
{
    // Asks for a 16 px bold gothic face; the request's first family must be the Japanese name
    // written below.
    const QFont font = JapaneseGothic(16, true);
    QCOMPARE(font.families().value(0), QString("ＭＳ Ｐゴシック"));
    QCOMPARE(font.pixelSize(), 16);
    const QStringList gothics = {"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "IPA Pゴシック",
                                 "VL PGothic", "Noto Sans CJK JP"};
    // Whichever face the machine resolves to must be one of them (make installs IPAPGothic).
    QVERIFY2(gothics.contains(QFontInfo(font).family()), qPrintable(QFontInfo(font).family()));
    // Every label of the record table dialog must resolve to one of the same faces.
    for (const QLabel *label : windows_->recordTableDialog.findChildren<QLabel *>())
        QVERIFY(gothics.contains(QFontInfo(label->font()).family()));
    // The level headings are 16 px and plain, while the names are bold.
    QCOMPARE(windows_->recordTableDialog.findChild<QLabel *>("normalHeading")->font().pixelSize(), 16);
    QVERIFY(!windows_->recordTableDialog.findChild<QLabel *>("normalHeading")->font().bold());
    QVERIFY(windows_->recordTableDialog.findChild<QLabel *>("name(0)")->font().bold());
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
