// The main window: its menus, the About box, and whole turns driven through the
// board with a scripted cave, as far as the record file and the end of the
// program.
#include "tests/common/mainwindowsuite.h"

#include "game/cavedealer.h"
#include "game/cavenumber.h"
#include "records/recordfile.h"
#include "tests/common/modalscript.h"
#include "tests/common/testfiles.h"
#include "ui/announcer.h"
#include "ui/boardview.h"
#include "ui/closeonsignal.h"
#include "ui/picturebox.h"
#include "ui/session.h"
#include "ui/stage.h"

#include <QAccessible>
#include <QAction>
#include <QDirIterator>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <unistd.h>

using namespace dovik;

namespace {

// Types the name into the new-record dialog and presses Enter, as a player would.
void EnterName(QWidget *window, const QString &text)
{
    QCOMPARE(window->windowTitle(), QString("Congratulations!"));
    auto *name = window->findChild<QLineEdit *>("nameField");
    QVERIFY(name);
    QTest::keyClicks(name, text);
    // The dialog belongs to the main window, so it counts as active as soon
    // as the main window is; wait until it is the active window itself.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QCOMPARE(QApplication::focusWidget(), name);
    QTest::keyClick(name, Qt::Key_Return); // OK is the default button
}

enum class OpenDialog { About, Records, ResetFailure, NameDialog, SaveFailure, StartupFailure };

} // namespace

Q_DECLARE_METATYPE(OpenDialog)

class TestMainWindow : public MainWindowSuite {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsAFreshNormalGame();
    void menus();
    void levelCheckMarkFollowsTheLevel_data();
    void levelCheckMarkFollowsTheLevel();
    void aboutBox();
    void aboutBoxNamesTheCaveInPlay();
    void recordsItemShowsTheTable();

    void coinTurn();
    void nothingStartsDuringATurn();
    void faceUpPanelStartsNothing();
    void wonGameWithNewRecord_data();
    void wonGameWithNewRecord();
    void lostGameStopsTheBoardUntilNewGame();

    void boardHoldsFocusAtStartAndAfterADialog();
    void everyMenuCommandIsOffDuringATurnAndADialog();
    void keysDoNothingDuringATurnOrAfterTheGameEnds();
    void keyboardTurnTurnsTheCursorPanel();
    void screenReaderNamesAndValues();

    void closingDuringATurnEndsItAtOnce_data();
    void closingDuringATurnEndsItAtOnce();
    void closingDuringTheNameDialogSavesNothing();
    void escapeShowsTheTurnsEndAtOnce();
    void endThroughItsMenuItem();
    void closingWhileADialogIsOpen_data();
    void closingWhileADialogIsOpen();

    void saveAfterAFailedLoad_data();
    void saveAfterAFailedLoad();
    void startupRemovesStraySaveFiles();
};

void TestMainWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestMainWindow::init()
{
    InitWindow();
}

void TestMainWindow::cleanup()
{
    CleanupWindow();
}

void TestMainWindow::startsAFreshNormalGame()
{
    Start({});
    QCOMPARE(window_->state().CaveLevel, qint16(2));
    QCOMPARE(Label("levelBox"), QString("Nomal"));
    QCOMPARE(Log(), QStringList({"ピモ「どこから探そうかな？」", "", ""}));
    // The record file was made beside the records' path, with the empty records.
    QVERIFY(QFile::exists(window_->recordFile()));
    QCOMPARE(window_->records().table().names[2], QString("Nothing"));
    // Every panel face down: the board shows tile 0 everywhere.
    const Pictures pictures(window_->devicePixelRatioF());
    const QImage &board = window_->board()->image();
    const int side = pictures.Tile(0).width();
    for (int panel : {0, 19, 20, 250, 499})
        QCOMPARE(board.copy(panel % 20 * side, panel / 20 * side, side, side), pictures.Tile(0));
    QVERIFY(window_->centralWidget()->findChild<QWidget *>("portrait")->isVisible());
}

void TestMainWindow::menus()
{
    Start({});
    const QList<QAction *> bar = window_->menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar[0]->text(), QString("Game(&G)"));
    QVERIFY(bar[0]->menu());
    // About is a command on the menu bar itself; How to play, with F1, beside it.
    QCOMPARE(bar[1]->text(), QString("About(&A)"));
    QVERIFY(!bar[1]->menu());
    QCOMPARE(bar[2]->text(), QString("遊び方(&H)"));
    QVERIFY(!bar[2]->menu());
    QCOMPARE(bar[2]->shortcut(), QKeySequence(Qt::Key_F1));

    const QList<QAction *> game = bar[0]->menu()->actions();
    QCOMPARE(game.size(), 8);
    QCOMPARE(game[0]->text(), QString("New Game(&N)"));
    QCOMPARE(game[0]->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(game[1]->text(), QString("Level(&L)"));
    QCOMPARE(game[2]->text(), QString("High Score(&H)"));
    QCOMPARE(game[3]->text(), QString("Sound(&S)"));
    QVERIFY(game[3]->isCheckable());
    QCOMPARE(game[4]->text(), QString("速さ(&P)"));
    QVERIFY(game[4]->menu());
    QCOMPARE(game[5]->text(), QString("言語 / Lan&guage"));
    QVERIFY(game[5]->menu());
    QVERIFY(game[6]->isSeparator());
    QCOMPARE(game[7]->text(), QString("End(&X)"));

    // Normal is the game's own pace, and the one a first run plays at.
    const QList<QAction *> speeds = game[4]->menu()->actions();
    QCOMPARE(speeds.size(), 3);
    QCOMPARE(speeds[0]->text(), QString("ゆっくり(&S)"));
    QCOMPARE(speeds[1]->text(), QString("ふつう(&N)"));
    QCOMPARE(speeds[2]->text(), QString("はやい(&F)"));
    QVERIFY(!speeds[0]->isChecked() && speeds[1]->isChecked() && !speeds[2]->isChecked());

    QVERIFY(game[1]->menu());
    const QList<QAction *> levels = game[1]->menu()->actions();
    QCOMPARE(levels.size(), 3);
    QCOMPARE(levels[0]->text(), QString("Easy"));
    QCOMPARE(levels[1]->text(), QString("Nomal"));
    QCOMPARE(levels[2]->text(), QString("Hard"));
    QVERIFY(!levels[0]->isChecked() && levels[1]->isChecked() && !levels[2]->isChecked());
    for (QAction *action : game + levels + speeds + bar)
        QVERIFY(action->isEnabled() && action->isVisible());
}

void TestMainWindow::levelCheckMarkFollowsTheLevel_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("Easy") << 1 << "Easy";
    QTest::newRow("Nomal") << 2 << "Nomal";
    QTest::newRow("Hard") << 3 << "Hard";
}

void TestMainWindow::levelCheckMarkFollowsTheLevel()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    Start({});
    // Nomal's draws serve any level: each names a free panel, and Easy and Hard
    // place fewer.
    CaveScript().AddTo(*random_);
    auto *level = window_->findChild<QAction *>(QString("level(%1)").arg(index));
    QVERIFY(level);
    level->trigger();
    QCOMPARE(window_->state().CaveLevel, qint16(index));
    QCOMPARE(Label("levelBox"), name);
    for (int other = 1; other <= 3; ++other)
        QCOMPARE(window_->findChild<QAction *>(QString("level(%1)").arg(other))->isChecked(),
                 other == index);
}

void TestMainWindow::aboutBox()
{
    Start({});
    ModalScript modal;
    QString text, title;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::Critical;
    modal.Add([&](QWidget *window) {
        auto *box = qobject_cast<QMessageBox *>(window);
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        buttons = box->standardButtons();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    window_->findChild<QAction *>("about")->trigger();
    QTRY_VERIFY(modal.done());
    QCOMPARE(text, QString("Dovik Ver.1.10"));
    QCOMPARE(title, QString("ﾊﾞｰｼﾞｮﾝ情報"));
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(icon, QMessageBox::NoIcon);
}

// The text of the About box, closed with its OK button.
static QString AboutText(MainWindow &window)
{
    ModalScript modal;
    QString text;
    modal.Add([&](QWidget *shown) {
        auto *box = qobject_cast<QMessageBox *>(shown);
        QVERIFY(box);
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    window.findChild<QAction *>("about")->trigger();
    return QTest::qWaitFor([&] { return modal.done(); }, 5000) ? text : QStringLiteral("(no About box came up)");
}

// A cave asked for by number (dovik --cave) is played at its level, and the
// About box gives the number of the cave in play, after New Game a new one.
void TestMainWindow::aboutBoxNamesTheCaveInPlay()
{
    CaveDealer dealer(3000000007);
    Session session(dealer, recordPath_);
    MainWindow window(session, 0.001);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.centralWidget()->findChild<QLabel *>("levelBox")->text(), QString("Hard"));
    QVERIFY(window.findChild<QAction *>("level(3)")->isChecked());
    QVERIFY(!window.findChild<QAction *>("level(2)")->isChecked());
    QCOMPARE(AboutText(window), QString("Dovik Ver.1.10\n洞窟番号：3000000007"));

    window.findChild<QAction *>("newGame")->trigger();
    const quint32 next = window.state().CaveNumber;
    QVERIFY(next != 3000000007);
    QCOMPARE(CaveNumberLevel(next), HardLevel);
    QCOMPARE(AboutText(window), QString("Dovik Ver.1.10\n洞窟番号：%1").arg(next));
}

void TestMainWindow::recordsItemShowsTheTable()
{
    Start({});
    window_->records().SetName(3, "ピモ");
    window_->records().SetPoints(3, -5);
    ModalScript modal;
    QStringList shown;
    modal.Add([&](QWidget *window) {
        QCOMPARE(window->windowTitle(), QString("High Score"));
        shown << window->findChild<QLabel *>("name(2)")->text()
              << window->findChild<QLabel *>("points(2)")->text();
        window->findChild<QPushButton *>("okButton")->click();
    });
    window_->findChild<QAction *>("records")->trigger();
    QTRY_VERIFY(modal.done());
    QCOMPARE(shown, QStringList({"ピモ", "-5"}));
}

void TestMainWindow::coinTurn()
{
    CaveScript cave;
    cave.treasure = 300;
    cave.placed[PanelCoin] = {0};
    Start(cave);

    const Pictures pictures(window_->devicePixelRatioF());
    bool disabledDuringTurn = false;
    QImage portraitDuringTurn;
    QTimer::singleShot(0, this, [&] {
        disabledDuringTurn = window_->board()->input() == BoardInput::Busy && !window_->menuBar()->isEnabled();
        portraitDuringTurn = window_->centralWidget()->findChild<QWidget *>("portrait")->grab().toImage();
    });
    Click(0);
    QVERIFY(disabledDuringTurn);
    // The disabled window shows its pictures unchanged: portrait 3 for the coin.
    QCOMPARE(portraitDuringTurn.convertToFormat(QImage::Format_RGB32),
             pictures.Portrait(Portrait::Pleased).toImage().convertToFormat(QImage::Format_RGB32));

    const QImage coin = pictures.Tile(2);
    QCOMPARE(window_->board()->image().copy(QRect(QPoint(0, 0), coin.size())), coin);
    // What is on the screen is painted from that image.
    const QImage painted = window_->board()->grab(QRect(0, 0, 15, 15)).toImage();
    QCOMPARE(painted.convertToFormat(QImage::Format_RGB32), coin);

    QCOMPARE(Label("panelsTurnedBox"), QString("1"));
    QCOMPARE(Label("coinsBox"), QString("1"));
    QCOMPARE(Label("scoreBox"), QString("690"));
    QCOMPARE(Log(), QStringList({"ピモ「何か落ちてるぞ・・金貨だ！」", "金貨を見つけた！",
                                 "ピモ「反応なし・・この近くには埋まってないみたいだな」"}));
    QVERIFY(window_->menuBar()->isEnabled());
    QCOMPARE(window_->board()->input(), BoardInput::Open);
}

void TestMainWindow::nothingStartsDuringATurn()
{
    CaveScript cave;
    cave.treasure = 300;
    cave.placed[PanelCoin] = {0, 1};
    Start(cave);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));

    // Inside the coin's pause: a click on another panel and F5.
    QTimer::singleShot(0, this, [&] {
        Press(1);
        QTest::keyClick(window_.get(), Qt::Key_F5);
    });
    Click(0);
    QCOMPARE(window_->state().PanelTurned[1], qint16(0));
    QCOMPARE(window_->state().PanelTurned[0], qint16(1)); // no new game
    QCOMPARE(Label("coinsBox"), QString("1"));

    // Once the turn is over both work again: F5 starts a new game.
    cave.AddTo(*random_);
    QTest::keyClick(window_.get(), Qt::Key_F5);
    QCOMPARE(window_->state().PanelTurned[0], qint16(0));
    QCOMPARE(Label("coinsBox"), QString("0"));
}

void TestMainWindow::faceUpPanelStartsNothing()
{
    CaveScript cave;
    cave.treasure = 300;
    cave.placed[PanelCoin] = {0};
    Start(cave);
    Click(0);
    const QStringList log = Log();
    const QImage board = window_->board()->image().copy();
    Click(0);
    QTest::mouseClick(window_->board(), Qt::RightButton, Qt::NoModifier, QPoint(14, 14));
    QCOMPARE(Log(), log);
    QCOMPARE(Label("panelsTurnedBox"), QString("1"));
    QCOMPARE(Label("coinsBox"), QString("1"));
    QCOMPARE(window_->board()->image(), board);
    QCOMPARE(window_->board()->input(), BoardInput::Open);
}

void TestMainWindow::wonGameWithNewRecord_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<QByteArray>("file"); // as saved
    QTest::newRow("Easy") << 1 << false
                          << QByteArray("Pimo\r\n 690 \r\nNothing\r\n 0 \r\nNothing\r\n 0 \r\n");
    QTest::newRow("Nomal") << 2 << false
                           << QByteArray("Nothing\r\n 0 \r\nPimo\r\n 690 \r\nNothing\r\n 0 \r\n");
    QTest::newRow("Hard") << 3 << false
                          << QByteArray("Nothing\r\n 0 \r\nNothing\r\n 0 \r\nPimo\r\n 690 \r\n");
    QTest::newRow("Nomal, save fails") << 2 << true << QByteArray();
}

void TestMainWindow::wonGameWithNewRecord()
{
    QFETCH(int, level);
    QFETCH(bool, saveFails);
    QFETCH(QByteArray, file);
    CaveScript cave;
    cave.treasure = 100;
    cave.placed[PanelCoin] = {0};
    Start(cave);
    if (level != 2) {
        // The coin and the treasure are the first draws, so they stand where
        // they are on every level.
        cave.AddTo(*random_);
        window_->findChild<QAction *>(QString("level(%1)").arg(level))->trigger();
    }
    Click(0); // 690 points, no sensor reading: the treasure is 5 rows down

    const QString path = window_->recordFile();
    if (saveFails)
        QVERIFY(PutFolderAt(path));

    ModalScript modal;
    QString caption;
    modal.Add([&](QWidget *window) {
        caption = window->findChild<QLabel *>("levelLine")->text();
        EnterName(window, "Pimo");
    });
    QString failure;
    if (saveFails)
        modal.Add([&](QWidget *window) {
            failure = FailureText(window);
            qobject_cast<QMessageBox *>(window)->button(QMessageBox::Ok)->click();
        });

    Click(100);
    QTRY_VERIFY(modal.done());
    const QString levelName = QStringList{"Easy", "Nomal", "Hard"}[level - 1];
    QCOMPARE(caption, levelName + "のハイスコアです");
    QCOMPARE(window_->records().table().names[level], QString("Pimo"));
    QCOMPARE(window_->records().table().points[level], qint16(690));

    if (saveFails) {
        QVERIFY2(failure.startsWith(SaveFailed), qPrintable(failure));
        QVERIFY2(failure.contains(QDir::toNativeSeparators(path)), qPrintable(failure));
    } else {
        QCOMPARE(ReadBytes(path), file);
    }

    // The game is over: the treasure stays in view, the menus work, the board takes no click.
    const auto *chest = window_->centralWidget()->findChild<PictureBox *>("treasure");
    QVERIFY(chest->isVisible());
    QCOMPARE(chest->pixmap().toImage(), Pictures(window_->devicePixelRatioF()).Treasure().toImage());
    QVERIFY(window_->menuBar()->isEnabled());
    QCOMPARE(window_->board()->input(), BoardInput::Finished);
    Click(1);
    QCOMPARE(window_->state().PanelTurned[1], qint16(0));
}

void TestMainWindow::lostGameStopsTheBoardUntilNewGame()
{
    CaveScript cave;
    cave.treasure = 300;
    cave.placed[PanelMonster1] = {1};
    Start(cave);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->state().Stamina = 1;
    random_->AddChoice(5, 10); // the monster hits: 1 - 15

    Click(1);
    QCOMPARE(Label("staminaBox"), QString("-14"));
    QCOMPARE(Log().mid(1), QStringList({"ピモ「もうヘトヘト・・今日は帰ろう」", "トレジャーハントは失敗した"}));
    QVERIFY(!window_->centralWidget()->findChild<QWidget *>("monster1")->isVisible());
    QCOMPARE(window_->board()->input(), BoardInput::Finished);
    Click(2);
    QCOMPARE(window_->state().PanelTurned[2], qint16(0));

    cave.AddTo(*random_);
    QTest::keyClick(window_.get(), Qt::Key_F5);
    QCOMPARE(window_->board()->input(), BoardInput::Open);
    QCOMPARE(Label("staminaBox"), QString("100"));
    Click(2);
    QCOMPARE(window_->state().PanelTurned[2], qint16(1));
}

namespace {

// Every action of the menu bar and of its menus, nested ones included.
QList<QAction *> AllActions(const QList<QAction *> &actions)
{
    QList<QAction *> all;
    for (QAction *action : actions) {
        all.append(action);
        if (action->menu())
            all += AllActions(action->menu()->actions());
    }
    return all;
}

} // namespace

void TestMainWindow::boardHoldsFocusAtStartAndAfterADialog()
{
    Start({});
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QVERIFY(window_->board()->hasFocus());

    ModalScript modal;
    modal.Add([](QWidget *window) { qobject_cast<QMessageBox *>(window)->button(QMessageBox::Ok)->click(); });
    window_->findChild<QAction *>("about")->trigger();
    QTRY_VERIFY(modal.done());
    QTRY_VERIFY(window_->isActiveWindow());
    QVERIFY(window_->board()->hasFocus());
}

// Where the desktop shows the menu bar outside the window, its commands run
// the actions themselves: each one is off, About and the submenus' included.
void TestMainWindow::everyMenuCommandIsOffDuringATurnAndADialog()
{
    CaveScript cave;
    cave.treasure = 300;
    cave.placed[PanelCoin] = {0};
    Start(cave);
    const QList<QAction *> actions = AllActions(window_->menuBar()->actions());
    QVERIFY(actions.size() >= 10);
    const auto anyEnabled = [&] {
        QStringList on;
        for (QAction *action : actions)
            if (action->isEnabled())
                on.append(action->text());
        return on;
    };

    QStringList onDuringTurn = {"not checked"};
    QTimer::singleShot(0, this, [&] { onDuringTurn = anyEnabled(); });
    Click(0);
    QCOMPARE(onDuringTurn, QStringList());
    QCOMPARE(anyEnabled().size(), actions.size());

    ModalScript modal;
    QStringList onDuringDialog = {"not checked"};
    modal.Add([&](QWidget *window) {
        onDuringDialog = anyEnabled();
        qobject_cast<QMessageBox *>(window)->button(QMessageBox::Ok)->click();
    });
    window_->findChild<QAction *>("about")->trigger();
    QTRY_VERIFY(modal.done());
    QCOMPARE(onDuringDialog, QStringList());
    QCOMPARE(anyEnabled().size(), actions.size());
}

void TestMainWindow::keysDoNothingDuringATurnOrAfterTheGameEnds()
{
    CaveScript cave;
    cave.treasure = 300;
    cave.placed[PanelCoin] = {0};
    cave.placed[PanelMonster1] = {2};
    Start(cave);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    BoardView *board = window_->board();

    // Inside the coin's pause: arrows and Space, sent as the focus would get them.
    int cursorDuringTurn = -1;
    QTimer::singleShot(0, this, [&] {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
        QTest::keyClick(target, Qt::Key_Right);
        QTest::keyClick(target, Qt::Key_Space);
        QTest::keyClick(board, Qt::Key_Right);
        QTest::keyClick(board, Qt::Key_Space);
        cursorDuringTurn = board->cursorPanel();
    });
    QTest::keyClick(board, Qt::Key_Space);
    WaitForTurn();
    QCOMPARE(cursorDuringTurn, 0);
    QCOMPARE(window_->state().PanelsTurned, qint16(1));
    QCOMPARE(window_->state().PanelTurned[1], qint16(0));
    QVERIFY(board->hasFocus());

    // A lost battle ends the game: the board takes no key until a new game.
    window_->state().Stamina = 1;
    random_->AddChoice(5, 10);
    QTest::keyClick(board, Qt::Key_Right);
    QTest::keyClick(board, Qt::Key_Right);
    QTest::keyClick(board, Qt::Key_Enter);
    WaitForTurn();
    QCOMPARE(window_->state().PanelTurned[2], qint16(1));
    QCOMPARE(board->input(), BoardInput::Finished);
    QVERIFY(board->hasFocus());
    QTest::keyClick(board, Qt::Key_Left);
    QTest::keyClick(board, Qt::Key_Space);
    QCOMPARE(board->cursorPanel(), 2);
    QCOMPARE(window_->state().PanelTurned[1], qint16(0));

    cave.AddTo(*random_);
    QTest::keyClick(window_.get(), Qt::Key_F5);
    QCOMPARE(board->input(), BoardInput::Open);
    QVERIFY(board->hasFocus());
}

// Played by keys alone: the cursor's panel turns and the figures follow.
void TestMainWindow::keyboardTurnTurnsTheCursorPanel()
{
    CaveScript cave;
    cave.treasure = 300;
    cave.placed[PanelCoin] = {41};
    Start(cave);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QWidget *focus = QApplication::focusWidget();
    QCOMPARE(focus, window_->board());
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return})
        QTest::keyClick(focus, key);
    WaitForTurn();
    QCOMPARE(window_->state().PanelTurned[41], qint16(1));
    QCOMPARE(Label("coinsBox"), QString("1"));
    QCOMPARE(Log().at(1), QString("金貨を見つけた！"));
    // The cursor's frame lies over the kept image, which holds the coin tile alone.
    const Pictures pictures(window_->devicePixelRatioF());
    QCOMPARE(window_->board()->image().copy(window_->board()->DeviceSquare(15, 30)), pictures.Tile(2));
}

// What a screen reader is given, read in-process: the value boxes by caption
// and value, the board's table, the stage's pictures by what they show.
void TestMainWindow::screenReaderNamesAndValues()
{
    CaveScript cave;
    cave.treasure = 300;
    cave.placed[PanelCoin] = {0};
    Start(cave);
    const auto box = [&](const char *name) {
        return QAccessible::queryAccessibleInterface(window_->centralWidget()->findChild<QLabel *>(name));
    };
    const auto named = [&](const char *name) {
        return window_->centralWidget()->findChild<QWidget *>(name)->accessibleName();
    };
    // A figure is read with its caption, which labels it.
    const auto label = [&](const char *name) {
        const auto labels = box(name)->relations(QAccessible::Label);
        return labels.size() == 1 ? labels.first().first->text(QAccessible::Name) : QString("no single label");
    };
    QCOMPARE(box("scoreBox")->text(QAccessible::Name), QString("0"));
    QCOMPARE(label("scoreBox"), QString("スコア"));
    QCOMPARE(label("levelBox"), QString("洞窟のレベル"));
    QCOMPARE(box("levelBox")->text(QAccessible::Value), QString("Nomal"));
    QCOMPARE(box("levelBox")->text(QAccessible::Name), QString("ノーマル"));
    QCOMPARE(box("staminaBox")->textInterface()->text(0, -1), QString("100"));
    QCOMPARE(named("portrait"), QString("ピモ、立っている"));
    QCOMPARE(named("treasure"), QString("お宝の箱、金貨と宝石がいっぱい"));

    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(window_->board());
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->tableInterface()->rowCount(), 25);
    QCOMPARE(board->tableInterface()->columnCount(), 20);
    QCOMPARE(board->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QString("ふせたパネル"));

    Click(0);
    QCOMPARE(board->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QString("金貨"));
    QCOMPARE(board->child(0)->tableCellInterface()->rowIndex(), 0);
    QCOMPARE(board->indexOfChild(board->tableInterface()->cellAt(3, 7)), 67);
    QCOMPARE(box("coinsBox")->text(QAccessible::Value), QString("1"));
    // The sensor found nothing near: portrait 4.
    QCOMPARE(named("portrait"), QString("ピモ、あごに手を当てて首をかしげる"));

    window_->stage()->ShowMonsterFrame(MonsterKind::Beast, 2);
    QCOMPARE(named("monster2"), QString("毛むくじゃらの獣、おそいかかる"));
    window_->stage()->ShowMonsterFrame(MonsterKind::Dragon, 3);
    QCOMPARE(named("monster3"), QString("赤いドラゴン、やられた"));
}

void TestMainWindow::closingDuringATurnEndsItAtOnce_data()
{
    QTest::addColumn<qint16>("kind");
    QTest::newRow("in the coin's pause") << qint16(PanelCoin);
    QTest::newRow("in a battle") << qint16(PanelMonster1);
}

// The turn was decided when it began: closing stops its playback where it
// is, and nothing of it is left to run or to save.
void TestMainWindow::closingDuringATurnEndsItAtOnce()
{
    QFETCH(qint16, kind);
    CaveScript cave;
    cave.treasure = 300;
    cave.placed[kind] = {1};
    // Pauses of minutes: the turn's steps can only be over if closing ends them.
    Start(cave, 1000.0);
    random_->AddChoice(5, 10);
    random_->AddChoice(5, 10);
    QSignalSpy ending(window_.get(), &MainWindow::programEnding);
    const QMap<QString, QByteArray> before = Snapshot(dir_->path());

    Press(1);
    QVERIFY(window_->turnPlaying());
    window_->close();
    QCOMPARE(ending.count(), 1);
    QVERIFY(!window_->turnPlaying());
    QVERIFY(!window_->isVisible());
    QCOMPARE(Snapshot(dir_->path()), before);
}

void TestMainWindow::closingDuringTheNameDialogSavesNothing()
{
    CaveScript cave;
    cave.treasure = 100;
    cave.placed[PanelCoin] = {0};
    Start(cave);
    Click(0);
    QSignalSpy ending(window_.get(), &MainWindow::programEnding);

    ModalScript modal;
    modal.Add([&](QWidget *window) {
        QTest::keyClicks(window->findChild<QLineEdit *>("nameField"), "half typed");
        window_->close();
    });
    Click(100);
    QTRY_VERIFY(modal.done());
    QCOMPARE(ending.count(), 1);
    QCOMPARE(window_->records().table().names[2], QString("Nothing"));
    RecordTable file;
    QVERIFY(!LoadRecords(file, window_->recordFile()));
    QCOMPARE(file.names[2], QString("Nothing"));
    QCOMPARE(file.points[2], qint16(0));
}

// Escape in the battle's first pause: the rest of the turn is shown at once,
// the sensor's cue after the battle still sounds, and the reader is told the
// turn's end once. At the game's own pace, which the key cuts short.
void TestMainWindow::escapeShowsTheTurnsEndAtOnce()
{
    CaveScript cave;
    cave.treasure = 2; // beside the slime: the sensor's strong reading
    cave.placed[PanelMonster1] = {1};
    Start(cave, 1.0);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    random_->AddChoice(0, 10); // the slime's two rounds: a dodge, then a hit
    random_->AddChoice(5, 10);
    QStringList said;
    connect(window_->announcer(), &Announcer::said, this, [&](const QString &text) { said << text; });
    const auto seen = qScopeGuard([&] {
        if (QTest::currentTestFailed())
            qWarning().noquote() << "said:" << said << "\nshown:" << Log();
    });

    Press(1);
    QVERIFY(window_->turnPlaying());
    auto *slime = window_->centralWidget()->findChild<QWidget *>("monster1");
    QVERIFY(slime->isVisible());
    const qsizetype saidBefore = said.size();
    // No event runs in between: the end is shown by the key itself.
    QTest::keyClick(window_->board(), Qt::Key_Escape);
    QVERIFY(!window_->turnPlaying());

    QVERIFY(slime->isHidden());
    QCOMPARE(Log().mid(1), QStringList({"モンスターを倒した", "『すごく、お宝のニオイがするニャー』"}));
    QCOMPARE(Label("staminaBox"), QString("85"));
    QCOMPARE(window_->cuePlayer().LastCue(), QString("\\snd\\S2.wav"));
    QCOMPARE(window_->board()->input(), BoardInput::Open);
    QVERIFY(window_->menuBar()->isEnabled());

    // Once what the reader was saying is over, the end comes in one notice.
    QTRY_VERIFY_WITH_TIMEOUT(window_->announcer()->idle(), 20000);
    const QStringList after = said.mid(saidBefore);
    QCOMPARE(after.size(), 1);
    QVERIFY2(after[0].contains(Log().at(2)) && after[0].contains("スコア " + Label("scoreBox")), qPrintable(after[0]));
}

// Through the keyboard, as a player would: Alt+G opens the Game menu, X is End's
// access key.
void TestMainWindow::endThroughItsMenuItem()
{
    Start({});
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QSignalSpy ending(window_.get(), &MainWindow::programEnding);
    QTest::keyClick(window_.get(), Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QString("gameMenu"));
    QTest::keyClick(menu, Qt::Key_X);
    QTRY_COMPARE(ending.count(), 1);
    QVERIFY(!window_->isVisible());
}

void TestMainWindow::closingWhileADialogIsOpen_data()
{
    QTest::addColumn<OpenDialog>("dialog");
    QTest::addColumn<bool>("sigterm");
    const std::pair<const char *, OpenDialog> dialogs[] = {
        {"About box", OpenDialog::About},
        {"High Score", OpenDialog::Records},
        {"RESET's failure box", OpenDialog::ResetFailure},
        {"name dialog", OpenDialog::NameDialog},
        {"save's failure box", OpenDialog::SaveFailure},
        {"start-up failure box", OpenDialog::StartupFailure},
    };
    for (const auto &[name, dialog] : dialogs) {
        QTest::addRow("%s, close button", name) << dialog << false;
        QTest::addRow("%s, SIGTERM", name) << dialog << true;
    }
}

// The close button or the system's request ends the program from inside any of
// the window's dialogs, and nothing is saved on the way out.
void TestMainWindow::closingWhileADialogIsOpen()
{
    QFETCH(OpenDialog, dialog);
    QFETCH(bool, sigterm);
    CaveScript cave;
    cave.treasure = 100;
    cave.placed[PanelCoin] = {0};
    if (dialog == OpenDialog::StartupFailure)
        QVERIFY(PutFolderAt(recordPath_));
    Create(cave);
    new CloseOnSignal(window_.get());
    QSignalSpy ending(window_.get(), &MainWindow::programEnding);
    QMap<QString, QByteArray> before = Snapshot(dir_->path());

    const auto end = [&] {
        if (sigterm)
            QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        else
            window_->close();
    };
    ModalScript modal;
    switch (dialog) {
    case OpenDialog::ResetFailure:
        modal.Add([](QWidget *window) {
            QCOMPARE(window->windowTitle(), QString("High Score"));
            QTimer::singleShot(0, window->findChild<QPushButton *>("resetButton"), &QPushButton::click);
        });
        modal.Add([&](QWidget *window) {
            QVERIFY(qobject_cast<QMessageBox *>(window));
            end();
        });
        break;
    case OpenDialog::NameDialog:
        modal.Add([&](QWidget *window) {
            QTest::keyClicks(window->findChild<QLineEdit *>("nameField"), "half typed");
            end();
        });
        break;
    case OpenDialog::SaveFailure:
        modal.Add([](QWidget *window) { EnterName(window, "Pimo"); });
        modal.Add([&](QWidget *window) {
            QVERIFY(FailureText(window).startsWith(SaveFailed));
            end();
        });
        break;
    case OpenDialog::StartupFailure:
        modal.Add([&](QWidget *window) {
            QVERIFY(FailureText(window).startsWith(LoadFailed));
            end();
        });
        break;
    default:
        modal.Add([&](QWidget *) { end(); });
    }

    window_->show();
    if (dialog != OpenDialog::StartupFailure)
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    switch (dialog) {
    case OpenDialog::About:
        window_->findChild<QAction *>("about")->trigger();
        break;
    case OpenDialog::Records:
        window_->findChild<QAction *>("records")->trigger();
        break;
    case OpenDialog::ResetFailure:
        QVERIFY(PutFolderAt(recordPath_));
        before = Snapshot(dir_->path());
        window_->findChild<QAction *>("records")->trigger();
        break;
    case OpenDialog::NameDialog:
    case OpenDialog::SaveFailure:
        Click(0);
        if (dialog == OpenDialog::SaveFailure) {
            QVERIFY(PutFolderAt(recordPath_));
            before = Snapshot(dir_->path());
        }
        Click(100);
        break;
    case OpenDialog::StartupFailure:
        break;
    }

    QTRY_COMPARE(ending.count(), 1);
    QTRY_VERIFY(modal.done());
    QVERIFY(!window_->isVisible());
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->windowTitle()));
    QCOMPARE(Snapshot(dir_->path()), before);
}

void TestMainWindow::saveAfterAFailedLoad_data()
{
    QTest::addColumn<bool>("readableAgain");
    QTest::newRow("file still unreadable") << false;
    QTest::newRow("file readable again") << true;
}

// The records in memory did not come from the file, so a won record never simply
// replaces it: the save reads the file first, and keeps the records it holds.
void TestMainWindow::saveAfterAFailedLoad()
{
    QFETCH(bool, readableAgain);
    // Unreadable at start-up: cut short, with no way to back it up.
    const QByteArray cutShort = "Aki\r\n 120 \r\nBo\r\n";
    QVERIFY(WriteBytes(recordPath_, cutShort));
    QVERIFY(PutFolderAt(recordPath_ + ".bak"));
    CaveScript cave;
    cave.treasure = 100;
    cave.placed[PanelCoin] = {0};

    ModalScript modal;
    modal.Add([](QWidget *window) {
        QVERIFY(FailureText(window).startsWith(LoadFailed));
        qobject_cast<QMessageBox *>(window)->button(QMessageBox::Ok)->click();
    });
    modal.Add([](QWidget *window) { EnterName(window, "Pimo"); });
    QString failure;
    if (!readableAgain)
        modal.Add([&](QWidget *window) {
            failure = FailureText(window);
            qobject_cast<QMessageBox *>(window)->button(QMessageBox::Ok)->click();
        });
    Start(cave);
    const QByteArray records = "Aki\r\n 120 \r\nBo\r\n 100 \r\nChi\r\n-7 \r\n";
    if (readableAgain)
        QVERIFY(WriteBytes(recordPath_, records));
    const QMap<QString, QByteArray> before = Snapshot(dir_->path());

    Click(0);
    Click(100);
    QTRY_VERIFY(modal.done());

    if (readableAgain) {
        QCOMPARE(ReadBytes(recordPath_), QByteArray("Aki\r\n 120 \r\nPimo\r\n 690 \r\nChi\r\n-7 \r\n"));
        QCOMPARE(window_->records().table().names[1], QString("Aki"));
        QCOMPARE(window_->records().table().points[3], qint16(-7));
    } else {
        QVERIFY2(failure.startsWith(SaveFailed), qPrintable(failure));
        QVERIFY2(failure.contains(QDir::toNativeSeparators(recordPath_ + ".bak")), qPrintable(failure));
        QCOMPARE(Snapshot(dir_->path()), before);
        QCOMPARE(ReadBytes(recordPath_), cutShort);
    }
}

void TestMainWindow::startupRemovesStraySaveFiles()
{
    QVERIFY(WriteBytes(recordPath_, "Aki\r\n 120 \r\nBo\r\n 100 \r\nChi\r\n-7 \r\n"));
    QVERIFY(WriteBytes(recordPath_ + ".bak", "an older backup"));
    QVERIFY(WriteBytes(recordPath_ + ".XyZabc", "Aki\r\n 120 \r\nBo"));
    QVERIFY(WriteBytes(dir_->filePath("notes.txt"), "the player's own"));
    QMap<QString, QByteArray> expected = Snapshot(dir_->path());
    expected.remove(recordPath_ + ".XyZabc");
    Start({});
    QCOMPARE(Snapshot(dir_->path()), expected);
    QCOMPARE(window_->records().table().names[1], QString("Aki"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
