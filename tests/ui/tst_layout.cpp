// Where every control of the three windows stands, and how the main window's
// labels look.
#include "scores/japanesefont.h"
#include "ui/layout.h"
#include "tests/common/cavescript.h"
#include "tests/common/gamewindows.h"
#include "tests/common/scriptedrandom.h"

#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace dovik;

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
    QTemporaryDir dir_;
    ScriptedRandom random_;
    std::unique_ptr<GameWindows> windows_;
};

void TestLayout::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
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

    const struct {
        const char *window, *control;
        int left, top, width, height;
        bool sizedToText;
    } rows[] = {
        {"Form1", "pic_Main", 0, 0, 300, 375, false},
        {"Form1", "Label4", 304, 8, 109, 16, false},
        {"Form1", "lbl_S(6)", 416, 8, 65, 17, false},
        {"Form1", "Label7", 304, 32, 108, 16, false},
        {"Form1", "lbl_S(0)", 416, 32, 65, 17, false},
        {"Form1", "Label9", 512, 32, 36, 16, false},
        {"Form1", "lbl_S(3)", 552, 32, 65, 17, false},
        {"Form1", "Label3", 304, 48, 108, 16, false},
        {"Form1", "lbl_S(1)", 416, 48, 65, 17, false},
        {"Form1", "Label11", 488, 48, 63, 16, false},
        {"Form1", "lbl_S(4)", 552, 48, 65, 17, false},
        {"Form1", "Label5", 304, 64, 108, 16, false},
        {"Form1", "lbl_S(2)", 416, 64, 65, 17, false},
        {"Form1", "Label13", 488, 64, 63, 16, false},
        {"Form1", "lbl_S(5)", 552, 64, 65, 17, false},
        {"Form1", "Label2", 304, 88, 313, 65, false},
        {"Form1", "lbl_Msg(0)", 305, 96, 310, 17, false},
        {"Form1", "lbl_Msg(1)", 305, 112, 310, 17, false},
        {"Form1", "lbl_Msg(2)", 305, 128, 310, 17, false},
        {"Form1", "Label1", 304, 156, 313, 219, false},
        {"Form1", "pic_Mons3(0)", 312, 160, 165, 209, false},
        {"Form1", "pic_Pimo(0)", 480, 168, 130, 200, false},
        {"Form1", "pic_Mons2(0)", 312, 182, 165, 190, false},
        {"Form1", "pic_Mons1(0)", 376, 288, 93, 83, false},
        {"Form1", "pic_T", 376, 296, 100, 70, false},
        {"Form2", "Label1", 8, 0, 217, 17, false},
        {"Form2", "Label2", 16, 24, 26, 12, true},
        {"Form2", "Text1", 48, 24, 113, 18, false},
        {"Form2", "Command1", 168, 24, 57, 17, false},
        {"Form3", "Label4", 72, 0, 24, 12, true},
        {"Form3", "Label5", 240, 0, 32, 12, true},
        {"Form3", "Label1", 16, 16, 35, 16, true},
        {"Form3", "Label2", 8, 40, 44, 16, true},
        {"Form3", "Label3", 16, 64, 35, 16, true},
        {"Form3", "lbl_N(0)", 64, 16, 121, 17, false},
        {"Form3", "lbl_N(1)", 64, 40, 121, 17, false},
        {"Form3", "lbl_N(2)", 64, 64, 121, 17, false},
        {"Form3", "lbl_P(0)", 224, 16, 65, 17, false},
        {"Form3", "lbl_P(1)", 224, 40, 65, 17, false},
        {"Form3", "lbl_P(2)", 224, 64, 65, 17, false},
        {"Form3", "Command2", 8, 96, 81, 25, false},
        {"Form3", "Command1", 208, 96, 81, 25, false},
    };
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

    QWidget *found = windows_->Window(window)->findChild<QWidget *>(control);
    QVERIFY2(found, qPrintable(control));
    // Form1's positions are in its client area, below the menu bar.
    const QWidget *client = window == "Form1" ? windows_->form1.centralWidget() : windows_->Window(window);
    QCOMPARE(found->parentWidget(), client);
    if (!sizedToText) {
        QCOMPARE(found->geometry(), geometry);
        return;
    }
    const auto *label = qobject_cast<QLabel *>(found);
    QVERIFY(label);
    QCOMPARE(found->pos(), geometry.topLeft());
    QCOMPARE(found->height(), geometry.height());
    QVERIFY(found->width() >= geometry.width());
    QVERIFY(found->width() >= label->fontMetrics().horizontalAdvance(label->text()));
}

void TestLayout::clientArea()
{
    QCOMPARE(windows_->form1.centralWidget()->size(), QSize(617, 376));
    QCOMPARE(windows_->form1.centralWidget()->y(), windows_->form1.menuBar()->height());
    QCOMPARE(windows_->form1.windowTitle(), QString("Dovik"));
    QCOMPARE(windows_->form2.size(), QSize(233, 45));
    QCOMPARE(windows_->form2.windowTitle(), QString("Congratulations!"));
    QCOMPARE(windows_->form3.size(), QSize(297, 129));
    QCOMPARE(windows_->form3.windowTitle(), QString("High Score"));

    for (QWidget *window : {windows_->Window("Form1"), windows_->Window("Form2"), windows_->Window("Form3")}) {
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    }
    QVERIFY(windows_->form1.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(windows_->form2.windowFlags() & Qt::WindowCloseButtonHint));

    const QPalette &client = windows_->form1.centralWidget()->palette();
    QCOMPARE(client.color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(windows_->form1.centralWidget()->autoFillBackground());
}

// The table the benchmark's floor window is built from is the window's own: every
// control it places stands there, in its face and colours.
void TestLayout::windowFollowsTheLayoutTable()
{
    const QWidget *client = windows_->form1.centralWidget();
    QCOMPARE(client->size(), layout::ClientSize);
    QCOMPARE(client->palette().color(QPalette::Window), layout::Grey);
    QCOMPARE(client->findChild<QWidget *>("pic_Main")->pos(), layout::BoardCorner);
    for (const layout::Caption &caption : layout::Captions) {
        const auto *label = client->findChild<QLabel *>(caption.name);
        QVERIFY2(label, caption.name);
        QCOMPARE(label->geometry(), caption.geometry);
        QCOMPARE(label->text(), QString::fromUtf8(caption.text));
        QCOMPARE(label->font().pixelSize(), layout::CaptionPixels);
        QCOMPARE(label->palette().color(QPalette::WindowText), caption.colour);
        QCOMPARE(label->buddy(), client->findChild<QWidget *>(QString("lbl_S(%1)").arg(caption.valueBox)));
    }
    for (int i = 0; i < 7; ++i) {
        const auto *box = client->findChild<QLabel *>(QString("lbl_S(%1)").arg(i));
        QCOMPARE(box->geometry(), QRect(layout::ValueBoxCorners[i], layout::ValueBoxSize));
        QCOMPARE(box->font().pixelSize(), layout::ValueBoxPixels);
        QCOMPARE(box->palette().color(QPalette::WindowText), QColor(layout::ValueBoxText));
        QCOMPARE(box->palette().color(QPalette::Window), QColor(layout::ValueBoxGround));
    }
    QCOMPARE(client->findChild<QWidget *>("Label2")->geometry(), layout::MessageFrame);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(client->findChild<QWidget *>(QString("lbl_Msg(%1)").arg(i))->geometry(), layout::MessageLine(i));
    QCOMPARE(client->findChild<QWidget *>("Label1")->geometry(), layout::Stage);
    for (int kind = 1; kind <= 3; ++kind)
        QCOMPARE(client->findChild<QWidget *>(QString("pic_Mons%1(0)").arg(kind))->pos(), layout::MonsterCorners[kind]);
    QCOMPARE(client->findChild<QWidget *>("pic_Pimo(0)")->geometry(), layout::PortraitArea);
    QCOMPARE(client->findChild<QWidget *>("pic_T")->geometry(), layout::TreasureArea);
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

    const QColor none;
    const int right = Qt::AlignRight, left = Qt::AlignLeft;
    QTest::newRow("Label4") << "Label4" << "スコア" << 16 << true << QColor("#C0FFC0") << right << none << false;
    QTest::newRow("Label7") << "Label7" << "洞窟のレベル" << 16 << true << QColor("#009D3C") << right << none << false;
    QTest::newRow("Label9") << "Label9" << "体力" << 16 << true << QColor("#00FFFF") << left << none << false;
    QTest::newRow("Label3") << "Label3" << "めくったパネル" << 16 << true << QColor("#FF0F7B") << right << none << false;
    QTest::newRow("Label11") << "Label11" << "攻撃Lev" << 16 << true << QColor("#FF0000") << left << none << false;
    QTest::newRow("Label5") << "Label5" << "見つけた金貨" << 16 << true << QColor("#FFFF00") << right << none << false;
    QTest::newRow("Label13") << "Label13" << "防御Lev" << 16 << true << QColor("#0000FF") << left << none << false;
    for (int i = 0; i < 7; ++i) {
        const QString name = QString("lbl_S(%1)").arg(i);
        // A new game has written the figures of a fresh game; the score stays 0.
        const char *texts[] = {"Nomal", "0", "0", "100", "1", "1", "0"};
        QTest::newRow(qPrintable(name)) << name << texts[i] << 13 << true << QColor(Qt::white)
                                        << right << QColor(Qt::black) << true;
    }
    QTest::newRow("lbl_Msg(0)") << "lbl_Msg(0)" << "ピモ「どこから探そうかな？」" << 12 << false
                                << QColor(Qt::black) << left << none << false;
    QTest::newRow("Label2") << "Label2" << "" << 12 << false << QColor(Qt::black) << left
                            << QColor(Qt::white) << true;
    QTest::newRow("Label1") << "Label1" << "" << 12 << false << QColor(Qt::white) << left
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

    const auto *label = windows_->form1.centralWidget()->findChild<QLabel *>(control);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    // The same in every colour group: a turn disables the window without greying it.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(label->palette().color(group, QPalette::WindowText), colour);
    QCOMPARE(label->autoFillBackground(), background.isValid());
    if (background.isValid())
        QCOMPARE(label->palette().color(QPalette::Window), background);
    QCOMPARE(label->frameShadow() == QFrame::Sunken && label->frameWidth() > 0, sunken);
}

void TestLayout::stacking()
{
    QWidget *client = windows_->form1.centralWidget();
    // The message lines stand on the white frame, the pictures on the stage.
    QCOMPARE(client->childAt(400, 100)->objectName(), QString("lbl_Msg(0)"));
    QCOMPARE(client->childAt(400, 140)->objectName(), QString("lbl_Msg(2)"));
    QCOMPARE(client->childAt(540, 260)->objectName(), QString("pic_Pimo(0)"));
    QCOMPARE(client->childAt(340, 200)->objectName(), QString("Label1"));
    windows_->form1.SetTreasureVisible(true);
    QCOMPARE(client->childAt(420, 330)->objectName(), QString("pic_T"));
    windows_->form1.SetTreasureVisible(false);
    windows_->form1.SetMonsterVisible(3, true);
    QCOMPARE(client->childAt(340, 200)->objectName(), QString("pic_Mons3(0)"));
    windows_->form1.SetMonsterVisible(3, false);
}

void TestLayout::messageLineClipsAndNeverGrows()
{
    auto *line = windows_->form1.centralWidget()->findChild<QLabel *>("lbl_Msg(1)");
    const QString text = QString("ピモ「反応なし・・この近くには埋まってないみたいだな」").repeated(3);
    QVERIFY(line->fontMetrics().horizontalAdvance(text) > line->width());
    windows_->form1.SetMessageLine(1, text);
    QCOMPARE(line->text(), text);
    QCOMPARE(line->geometry(), QRect(305, 112, 310, 17));
    QVERIFY(!line->wordWrap());
    // The face fits the 17 px line.
    QVERIFY(line->fontMetrics().height() <= 17);
}

void TestLayout::facesAreJapaneseGothic()
{
    const QFont font = JapaneseGothic(16, true);
    QCOMPARE(font.families().value(0), QString("ＭＳ Ｐゴシック"));
    QCOMPARE(font.pixelSize(), 16);
    const QStringList gothics = {"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "IPA Pゴシック",
                                 "VL PGothic", "Noto Sans CJK JP"};
    // Whichever face the machine resolves to must be one of them (make installs IPAPGothic).
    QVERIFY2(gothics.contains(QFontInfo(font).family()), qPrintable(QFontInfo(font).family()));
    for (const QLabel *label : windows_->form3.findChildren<QLabel *>())
        QVERIFY(gothics.contains(QFontInfo(label->font()).family()));
    QCOMPARE(windows_->form3.findChild<QLabel *>("Label2")->font().pixelSize(), 16);
    QVERIFY(!windows_->form3.findChild<QLabel *>("Label2")->font().bold());
    QVERIFY(windows_->form3.findChild<QLabel *>("lbl_N(0)")->font().bold());
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
