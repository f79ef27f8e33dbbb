#include "ui/mainwindow.h"

#include "ui/accessibility.h"
#include "ui/accessiblenames.h"
#include "ui/afterexposed.h"
#include "ui/boardview.h"
#include "ui/dialoghost.h"
#include "ui/firstframe.h"
#include "ui/gamekeys.h"
#include "ui/gamescreen.h"
#include "ui/howtoplay.h"
#include "ui/japanesefont.h"
#include "ui/language.h"
#include "ui/layout.h"
#include "ui/menubar.h"
#include "ui/newrecorddialog.h"
#include "ui/ratiowatcher.h"
#include "ui/recordtabledialog.h"
#include "ui/soundsetting.h"
#include "ui/stage.h"
#include "ui/statuspanel.h"
#include "ui/version.h"

#include "game/levels.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>

namespace dovik {

MainWindow::MainWindow(Session &session, double pauseScale)
    : session_(session), pauseScale_(pauseScale), tiles_(devicePixelRatioF())
{
    setWindowTitle(QStringLiteral("Dovik"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(DefaultGothic());

    const Speed speed = LoadSpeed();
    BuildControls();
    BuildMenus(speed);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    new RatioWatcher(
        this, [this] { return tiles_.ratio(); }, [this](qreal ratio) { RenderForRatio(ratio); });

    // The first view plays nothing: the audio output and the cues load once it
    // is up, or on demand by a cue asked for earlier, or when sound is turned on.
    AfterFirstFrame::Run(board_, [this] {
        if (session_.cues.SoundOn() && !session_.cues.IsLoaded())
            session_.cues.Load();
    });

    session_.playback.SetPace(PauseFactor(speed) * pauseScale_);
    session_.playback.SetDisplay(screen_);
    session_.game.StartNewGame();
    // A cave asked for by number is played at its own level.
    menus_->CheckLevel(state().CaveLevel);
    // The first game speaks nothing: the reader is saying the new window.
    narrator_->Drop();
    board_->setFocus();
}

MainWindow::~MainWindow()
{
    // The session outlives the window, and its playback must show nothing more.
    session_.playback.Stop();
    session_.playback.SetDisplay(nullptr);
}

void MainWindow::BuildControls()
{
    InstallAccessibleInterfaces();
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(layout::ClientSize);
    QPalette grey;
    grey.setColor(QPalette::Window, layout::Grey);
    client_->setPalette(grey);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    board_ = new BoardView(tiles_.ratio(), client_);
    board_->setObjectName(QStringLiteral("board"));
    board_->setTileSource([this](int tile, QSize pixels) -> const QImage & { return tiles_.Tile(tile, pixels); });
    board_->move(layout::BoardCorner);
    status_ = new StatusPanel(client_);
    stage_ = new Stage(tiles_.ratio(), client_);
    announcer_ = new Announcer(pauseScale_, client_);
    narrator_ = std::make_unique<Narrator>(*announcer_);
    screen_ = new GameScreen(session_.state, *board_, *status_, *stage_, session_.cues, *narrator_, this);
    dialogs_ = new DialogHost(this);

    connect(board_, &BoardView::panelChosen, this, [this](int panel) {
        announcer_->Clear();
        session_.game.TurnPanel(qint16(panel));
    });
    // A key stops the reader, and what it had still to say is old news.
    connect(board_, &BoardView::cursorMoved, announcer_, &Announcer::Clear);
    connect(board_, &BoardView::refused, this, [this] { narrator_->Refused(); });
    connect(screen_, &GameScreen::inputChanged, this, &MainWindow::UpdateInput);
    connect(dialogs_, &DialogHost::openChanged, this, &MainWindow::UpdateInput);
    connect(screen_, &GameScreen::turnEnded, this, &MainWindow::TurnShown);
    connect(screen_, &GameScreen::recordsNotSaved, this, [this](const FileFailure &failure) {
        ShowFileFailure(tr("ハイスコアを保存できませんでした。"), failure);
    });
}

void MainWindow::BuildMenus(Speed speed)
{
    menus_ = std::make_unique<MenuBar>(menuBar(), DefaultLevel, session_.cues.SoundOn(), speed, CurrentLanguage());
    connect(menus_->newGame, &QAction::triggered, this, &MainWindow::StartNewGame);
    for (qint16 level = EasyLevel; level <= LevelCount; ++level)
        connect(menus_->levels[level], &QAction::triggered, this, [this, level] { ChooseLevel(level); });
    connect(menus_->records, &QAction::triggered, this, &MainWindow::ShowRecords);
    connect(menus_->sound, &QAction::triggered, this, &MainWindow::SwitchSound);
    for (const Speed speed : Speeds)
        connect(menus_->speeds[int(speed)], &QAction::triggered, this, [this, speed] { ChooseSpeed(speed); });
    for (Language language : {Language::Japanese, Language::English})
        connect(menus_->languageItem(language), &QAction::triggered, this,
                [language] { ChooseLanguage(language); });
    // The mark follows a language applied from elsewhere too.
    connect(menus_->languageMenu, &QMenu::aboutToShow, this,
            [this] { menus_->CheckLanguage(CurrentLanguage()); });
    connect(menus_->end, &QAction::triggered, this, &MainWindow::Quit);
    connect(menus_->about, &QAction::triggered, this, &MainWindow::ShowAbout);
    connect(menus_->howToPlay, &QAction::triggered, this, &MainWindow::ShowHowToPlay);
    RetranslateUi();
}

void MainWindow::RetranslateUi()
{
    status_->Retranslate();
    if (state().CaveLevel != 0)
        screen_->SetValue(ValueBox::CaveLevel, LevelName(state().CaveLevel));
    // A new language is no news of the game to be read out with the next turn.
    narrator_->Drop();
    board_->setAccessibleName(tr("洞窟"));
    stage_->Retranslate();
    menus_->Retranslate();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && menus_)
        RetranslateUi();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The load failure waits until the window is on the screen.
    if (session_.loadFailure && windowHandle()) {
        AfterExposed::Run(windowHandle(), this, [this, failure = *session_.loadFailure] {
            ShowFileFailure(tr("ハイスコアを読み込めませんでした。"), failure);
        });
        session_.loadFailure.reset();
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // No turn waits below this handler: the rules decided it before its
    // playback began. So the playback and the sound stop, the dialogs close
    // unanswered, and the program can end.
    event->accept();
    session_.playback.Stop();
    session_.cues.StopAll();
    dialogs_->CloseAll();
    emit programEnding();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == KeyOfCommand(KeyCommand::ShowTurnEnd) && turnPlaying())
        ShowTurnEnd();
    else
        QMainWindow::keyPressEvent(event);
}

void MainWindow::StartNewGame()
{
    session_.game.StartNewGame();
    narrator_->NewGame(SpokenLevelName(state().CaveLevel));
}

void MainWindow::ChooseLevel(qint16 level)
{
    session_.game.ChooseLevel(level);
    narrator_->NewGame(SpokenLevelName(state().CaveLevel));
    // The check mark follows the level in play (choosing an item also toggles
    // its own mark, so every item is set).
    menus_->CheckLevel(state().CaveLevel);
}

void MainWindow::ShowRecords()
{
    dialogs_->Open(new RecordTableDialog(session_.records, this));
}

void MainWindow::SwitchSound(bool on)
{
    session_.cues.SetSoundOn(on);
    if (on)
        session_.cues.Load();
    SaveSoundOn(on);
}

void MainWindow::ChooseSpeed(Speed speed)
{
    session_.playback.SetPace(PauseFactor(speed) * pauseScale_);
    menus_->CheckSpeed(speed);
    SaveSpeed(speed);
}

void MainWindow::Quit()
{
    close();
}

void MainWindow::ShowAbout()
{
    QString prompt = QStringLiteral("Dovik Ver.%1.%2%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
    // The number that replays this cave (dovik --cave).
    if (state().CaveNumber != 0)
        prompt += QLatin1Char('\n') + tr("洞窟番号：%1").arg(state().CaveNumber);
    dialogs_->Open(new QMessageBox(QMessageBox::NoIcon, tr("ﾊﾞｰｼﾞｮﾝ情報"), prompt, QMessageBox::Ok, this));
}

void MainWindow::ShowHowToPlay()
{
    // Not modal: it stays open beside the game, and follows a language switch.
    if (!howToPlay_) {
        howToPlay_ = new HowToPlay(this);
        // With no window manager to hand it back, the board takes the keys
        // again when the page closes.
        connect(howToPlay_, &QDialog::finished, this, [this] { activateWindow(); });
    }
    howToPlay_->show();
    howToPlay_->raise();
    howToPlay_->activateWindow();
}

void MainWindow::ShowTurnEnd()
{
    narrator_->ShowingEnd();
    session_.playback.ShowEnd();
}

void MainWindow::RenderForRatio(qreal ratio)
{
    tiles_ = Pictures(ratio);
    board_->SetRatio(ratio);
    stage_->SetRatio(ratio);
}

void MainWindow::UpdateInput()
{
    // MainWindow itself stays enabled, so it goes on painting and can still be
    // closed; the board, the menus and F5 take no input. The board keeps the focus.
    const bool busy = screen_->turnRunning() || dialogs_->anyOpen();
    menus_->SetEnabled(!busy);
    board_->SetInput(busy ? BoardInput::Busy : screen_->gameOpen() ? BoardInput::Open : BoardInput::Finished);
    board_->setFocus();
}

void MainWindow::TurnShown(TurnEnd end)
{
    if (end == TurnEnd::NewRecord)
        AskRecordName();
}

void MainWindow::AskRecordName()
{
    auto *dialog = new NewRecordDialog(this);
    dialog->SetLevel(state().CaveLevel);
    dialog->SetScore(state().Score);
    dialogs_->Open(dialog, [this, dialog](int result) {
        if (result == QDialog::Accepted)
            session_.game.NameRecord(dialog->Name());
        narrator_->GameOver();
    });
}

void MainWindow::ShowFileFailure(const QString &what, const FileFailure &failure)
{
    dialogs_->Open(new QMessageBox(QMessageBox::Warning, QStringLiteral("Dovik"), FailureMessage(what, failure),
                                   QMessageBox::Ok, this));
}

} // namespace dovik
