#include "ui/mainwindow.h"

#include "ui/accessibility.h"
#include "ui/accessiblenames.h"
#include "ui/afterexposed.h"
#include "ui/announcer.h"
#include "ui/boardgeometry.h"
#include "ui/boardview.h"
#include "ui/firstframe.h"
#include "ui/howtoplay.h"
#include "ui/japanesefont.h"
#include "ui/language.h"
#include "ui/layout.h"
#include "ui/menubar.h"
#include "ui/newrecorddialog.h"
#include "ui/picturebox.h"
#include "ui/ratiowatcher.h"
#include "ui/recordtabledialog.h"
#include "ui/rundialog.h"
#include "ui/soundsetting.h"
#include "ui/version.h"

#include "game/cues.h"
#include "game/leveltable.h"
#include "game/tiles.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

namespace dovik {

namespace {

using namespace layout;

// One colour for every colour group, so a label looks the same in a window
// that is not the active one.
QPalette LabelPalette(const QColor &text, const QColor &background)
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    // The sunken single border: dark grey and black above and left, white and
    // light grey below and right.
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, Grey);
    return palette;
}

QLabel *MakeLabel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *MakeSunkenBox(QWidget *parent, const QString &name, const QRect &geometry,
                      const QColor &text, const QColor &background)
{
    QLabel *box = MakeLabel(parent, name, geometry);
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    box->setPalette(LabelPalette(text, background));
    box->setAutoFillBackground(true);
    return box;
}

PictureBox *MakePictureBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *box = new PictureBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->hide();
    return box;
}

} // namespace

MainWindow::MainWindow(RandomSource &random, const QString &recordFile, double pauseScale,
                       const QString &cueFolder)
    : random_(random),
      records_(recordFile),
      pictures_(devicePixelRatioF()),
      cues_(cueFolder, CuePlayer::Deferred{}),
      pause_(pauseScale),
      pauseScale_(pauseScale)
{
    setWindowTitle(QStringLiteral("Dovik"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFont(DefaultGothic());

    cues_.SetSoundOn(LoadSoundOn());

    BuildControls();
    BuildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    new RatioWatcher(
        this, [this] { return pictures_.ratio(); }, [this](qreal ratio) { RenderForRatio(ratio); });

    // The first view plays nothing: the audio output and the cues load once it
    // is up, or on demand by a cue asked for earlier, or when sound is turned on.
    AfterFirstFrame::Run(board_, [this] {
        if (!closing_ && cues_.SoundOn() && !cues_.IsLoaded())
            cues_.Load();
    });

    StartFirstGame();
    // The first game speaks nothing: the reader is saying the new window.
    narration_.Drop();
    board_->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls()
{
    InstallAccessibleInterfaces();
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(ClientSize);
    QPalette grey;
    grey.setColor(QPalette::Window, Grey);
    client_->setPalette(grey);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    // Created in stacking order: what comes later lies above.
    board_ = new BoardView(pictures_.ratio(), client_);
    board_->setObjectName(QStringLiteral("board"));
    board_->setTileSource([this](int tile, QSize pixels) -> const QImage & {
        return pictures_.Tile(tile, pixels);
    });
    board_->move(BoardCorner);
    connect(board_, &BoardView::panelChosen, this, [this](int panel) {
        announcer_->Clear();
        game_->TurnPanel(qint16(panel));
    });
    // A key stops the reader, and what it had still to say is old news.
    connect(board_, &BoardView::cursorMoved, this, [this] { announcer_->Clear(); });
    connect(board_, &BoardView::refused, this, [this] {
        announcer_->Clear();
        announcer_->Say(GameOverText());
    });
    announcer_ = new Announcer(pauseScale_, client_);

    for (int c = 0; c < ValueBoxCount; ++c) {
        const Caption &caption = Captions[c];
        QLabel *label = MakeLabel(client_, QLatin1String(caption.name), caption.geometry);
        label->setFont(JapaneseGothic(CaptionPixels, true));
        label->setPalette(LabelPalette(caption.colour, Grey));
        label->setAlignment(caption.alignment | Qt::AlignVCenter);
        label->setText(tr(caption.text));
        captions_[c] = label;
    }
    for (int i = 0; i < ValueBoxCount; ++i) {
        valueBoxes_[i] = MakeSunkenBox(client_, QLatin1String(ValueBoxNames[i]),
                                       QRect(ValueBoxCorners[i], ValueBoxSize), ValueBoxText, ValueBoxGround);
        valueBoxes_[i]->setFont(JapaneseGothic(ValueBoxPixels, true));
        valueBoxes_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valueBoxes_[i]->setIndent(0);
        // Before its first text, which a screen reader may already be reading.
        MakeValueBox(valueBoxes_[i]);
        for (int c = 0; c < ValueBoxCount; ++c)
            if (Index(Captions[c].valueBox) == i)
                captions_[c]->setBuddy(valueBoxes_[i]);
        valueBoxes_[i]->setText(i == Index(ValueBox::CaveLevel) ? LevelName(DefaultLevel) : QStringLiteral("0"));
    }

    MakeSunkenBox(client_, QStringLiteral("messageFrame"), MessageFrame, MessageText, MessageGround);
    for (int i = 0; i < 3; ++i) {
        messageLines_[i] = MakeLabel(client_, QStringLiteral("messageLine(%1)").arg(i), MessageLine(i));
        messageLines_[i]->setPalette(LabelPalette(MessageText, MessageGround));
        messageLines_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    MakeSunkenBox(client_, QStringLiteral("stage"), Stage, StageText, StageGround);
    const auto monsterBox = [this](MonsterKind kind) {
        monsterBoxes_[Number(kind)] =
            MakePictureBox(client_, QStringLiteral("monster%1").arg(Number(kind)),
                           QRect(MonsterCorners[Number(kind)], Pictures::MonsterSize(kind)));
    };
    // The dragon stands behind ピモ, the slime and the beast before him.
    monsterBox(MonsterKind::Dragon);
    portraitBox_ = MakePictureBox(client_, QStringLiteral("portrait"), PortraitArea);
    monsterBox(MonsterKind::Beast);
    monsterBox(MonsterKind::Slime);
    // The chest is rendered when it is first shown.
    treasureBox_ = MakePictureBox(client_, QStringLiteral("treasure"), TreasureArea);
}

void MainWindow::BuildMenus()
{
    QMenuBar *bar = menuBar();
    // A disabled menu bar keeps its look, as the rest of the window does.
    QPalette palette = bar->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    bar->setPalette(palette);

    menus_ = std::make_unique<MenuBar>(bar, DefaultLevel, cues_.SoundOn(), CurrentLanguage());
    connect(menus_->newGame, &QAction::triggered, this, &MainWindow::StartNewGame);
    for (qint16 level = EasyLevel; level <= LevelCount; ++level)
        connect(menus_->levels[level], &QAction::triggered, this, [this, level] { ChooseLevel(level); });
    connect(menus_->records, &QAction::triggered, this, &MainWindow::ShowRecords);
    connect(menus_->sound, &QAction::triggered, this, &MainWindow::SwitchSound);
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
    for (int c = 0; c < ValueBoxCount; ++c)
        captions_[c]->setText(tr(Captions[c].text));
    if (state_.CaveLevel != 0)
        SetValue(ValueBox::CaveLevel, LevelName(state_.CaveLevel));
    // A new language is no news of the game to be read out with the next turn.
    narration_.Drop();
    board_->setAccessibleName(tr("洞窟"));
    if (portrait_)
        portraitBox_->setAccessibleName(PortraitName(*portrait_));
    for (const MonsterKind kind : MonsterKinds)
        if (monsterFrame_[Number(kind)] != 0)
            monsterBoxes_[Number(kind)]->setAccessibleName(MonsterName(kind, monsterFrame_[Number(kind)]));
    treasureBox_->setAccessibleName(TreasureName());
    menus_->Retranslate();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && menus_)
        RetranslateUi();
}

void MainWindow::StartFirstGame()
{
    game_ = std::make_unique<Game>(state_, *this, random_, records_);
    state_.CaveLevel = DefaultLevel;
    // A record file that cannot be read or made leaves the empty records and the
    // game starts all the same.
    loadFailure_ = records_.Load();
    game_->StartNewGame();
    // A cave asked for by number is played at its own level.
    menus_->CheckLevel(state_.CaveLevel);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Shutdown();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The load failure waits until the window is on the screen.
    if (loadFailure_ && windowHandle()) {
        AfterExposed::Run(windowHandle(), this, [this, failure = *loadFailure_] {
            ShowFileFailure(tr("ハイスコアを読み込めませんでした。"), failure);
        });
        loadFailure_.reset();
    }
}

void MainWindow::Shutdown()
{
    if (closing_)
        return;
    // A turn may be suspended in a pause or a dialog below this handler. Each of
    // them returns now, and from here on pauses, dialogs, saves and sounds do
    // nothing, so the turn runs through at once and the program can end.
    closing_ = true;
    pause_.EndPause();
    cues_.StopAll();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *dialog = qobject_cast<QDialog *>(window);
        if (dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    }
    emit programEnding();
}

void MainWindow::StartNewGame()
{
    game_->StartNewGame();
    SpeakNewGame();
}

void MainWindow::ChooseLevel(qint16 level)
{
    game_->ChooseLevel(level);
    SpeakNewGame();
    // The check mark follows the level in play (choosing an item also toggles
    // its own mark, so every item is set).
    menus_->CheckLevel(state_.CaveLevel);
}

void MainWindow::ShowRecords()
{
    RecordTableDialog dialog(records_, this);
    ShowDialog(dialog);
}

void MainWindow::SwitchSound(bool on)
{
    cues_.SetSoundOn(on);
    if (on)
        cues_.Load();
    SaveSoundOn(on);
}

void MainWindow::Quit()
{
    close();
}

void MainWindow::ShowAbout()
{
    QString prompt = QStringLiteral("Dovik Ver.%1.%2%3")
                         .arg(VersionMajor)
                         .arg(VersionMinor)
                         .arg(VersionRevision);
    // The number that replays this cave (dovik --cave).
    if (state_.CaveNumber != 0)
        prompt += QLatin1Char('\n') + tr("洞窟番号：%1").arg(state_.CaveNumber);
    QMessageBox box(QMessageBox::NoIcon, tr("ﾊﾞｰｼﾞｮﾝ情報"), prompt,
                    QMessageBox::Ok, this);
    ShowDialog(box);
}

void MainWindow::ShowHowToPlay()
{
    // Not modal: it stays open beside the game, and follows a language switch.
    if (!howToPlay_) {
        howToPlay_ = new HowToPlay(this);
        // With no window manager to hand it back, the board takes the keys
        // again when the page closes.
        connect(howToPlay_, &QDialog::finished, this, [this] {
            if (!closing_)
                activateWindow();
        });
    }
    howToPlay_->show();
    howToPlay_->raise();
    howToPlay_->activateWindow();
}

void MainWindow::EndPause()
{
    pause_.EndPause();
}

void MainWindow::Pause(qint16 ms)
{
    if (closing_)
        return;
    // A battle is read a step at a time, as it is shown.
    Speak();
    pause_.Wait(ms);
}

void MainWindow::Speak()
{
    announcer_->Say(narration_.Take());
}

void MainWindow::SpeakNewGame()
{
    narration_.Drop();
    announcer_->Clear();
    //: Said when a new game starts: its level, then its opening log line.
    announcer_->Say(tr("新しいゲーム、洞窟のレベルは%1。%2")
                        .arg(SpokenLevelName(state_.CaveLevel), messageLines_[0]->text()));
}

QString MainWindow::GameOverText() const
{
    const QString score = valueBoxes_[Index(ValueBox::Score)]->text();
    return !treasureBox_->isHidden()
               ? tr("お宝を見つけた！スコアは%1。F5キーで新しいゲームを始めます。").arg(score)
               : tr("ゲームオーバー。スコアは%1。F5キーで新しいゲームを始めます。").arg(score);
}

void MainWindow::PlayCue(Cue cue)
{
    if (!closing_)
        cues_.PlayCue(CueText(cue));
}

void MainWindow::DrawPanel(qint16 index, qint16 kind)
{
    const std::optional<Tile> tile = TileFor(kind);
    if (!tile)
        return;
    // The panel the turn shows first is the one turned.
    if (windowLocked_ && !panelNamed_) {
        narration_.Panel(PanelName(Index(*tile)));
        panelNamed_ = true;
    }
    board_->DrawTile(index, Index(*tile));
    board_->Refresh(PanelSquare(index));
}

void MainWindow::DrawCoveredCave()
{
    for (int i = 0; i < PanelCount; ++i)
        board_->DrawTile(i, Index(Tile::FaceDown));
    board_->Refresh(board_->rect());
}

void MainWindow::ShowPortrait(Portrait portrait)
{
    portrait_ = portrait;
    portraitBox_->setPixmap(pictures_.Portrait(portrait));
    portraitBox_->setAccessibleName(PortraitName(portrait));
}

void MainWindow::RenderForRatio(qreal ratio)
{
    pictures_ = Pictures(ratio);
    board_->SetRatio(ratio);
    if (portrait_)
        portraitBox_->setPixmap(pictures_.Portrait(*portrait_));
    for (const MonsterKind kind : MonsterKinds)
        if (monsterFrame_[Number(kind)] != 0)
            monsterBoxes_[Number(kind)]->setPixmap(pictures_.MonsterFrame(kind, monsterFrame_[Number(kind)]));
    if (!treasureBox_->pixmap().isNull())
        treasureBox_->setPixmap(pictures_.Treasure());
}

void MainWindow::SetMessageLine(int line, const QString &text)
{
    if (line < 0 || line >= 3)
        return;
    messageLines_[line]->setText(text);
    // Every new line comes in at the bottom; the lines above only move up.
    if (line == 2 && !text.isEmpty())
        narration_.Line(text);
}

void MainWindow::SetValue(ValueBox box, const QString &text)
{
    QLabel *label = valueBoxes_[Index(box)];
    const bool changed = label->text() != text;
    label->setText(text);
    if (box == ValueBox::CaveLevel)
        label->setAccessibleName(SpokenLevelName(state_.CaveLevel));
    if (!changed)
        return;
    const QString spoken = label->accessibleName().isEmpty() ? text : label->accessibleName();
    for (int c = 0; c < ValueBoxCount; ++c)
        if (Captions[c].valueBox == box)
            narration_.Figure(c, captions_[c]->text(), spoken);
}

void MainWindow::SetPortraitVisible(bool visible)
{
    portraitBox_->setVisible(visible);
}

void MainWindow::SetMonsterVisible(MonsterKind kind, bool visible)
{
    monsterBoxes_[Number(kind)]->setVisible(visible);
}

void MainWindow::ShowMonsterFrame(MonsterKind kind, int frame)
{
    if (frame >= 1 && frame <= MonsterFrameCount) {
        monsterFrame_[Number(kind)] = frame;
        monsterBoxes_[Number(kind)]->setPixmap(pictures_.MonsterFrame(kind, frame));
        monsterBoxes_[Number(kind)]->setAccessibleName(MonsterName(kind, frame));
    }
}

void MainWindow::SetTreasureVisible(bool visible)
{
    if (visible)
        treasureBox_->setPixmap(pictures_.Treasure());
    treasureBox_->setVisible(visible);
}

namespace {

// Every command of a menu and of its submenus. A menu bar that the desktop
// shows outside the window runs the actions themselves, so disabling the
// QMenuBar alone would leave them working.
void SetActionsEnabled(const QList<QAction *> &actions, bool enabled)
{
    for (QAction *action : actions) {
        action->setEnabled(enabled);
        if (QMenu *menu = action->menu())
            SetActionsEnabled(menu->actions(), enabled);
    }
}

} // namespace

void MainWindow::SetWindowEnabled(bool enabled)
{
    // MainWindow itself stays enabled, so it goes on painting and can still be closed;
    // the board, the menus and F5 take no input. The board keeps the focus.
    if (!enabled && !windowLocked_)
        panelNamed_ = false;
    windowLocked_ = !enabled;
    menuBar()->setEnabled(enabled);
    SetActionsEnabled(menuBar()->actions(), enabled);
    UpdateBoardInput();
    if (enabled)
        Speak();
}

void MainWindow::SetBoardEnabled(bool enabled)
{
    const bool ended = gameOpen_ && !enabled;
    gameOpen_ = enabled;
    UpdateBoardInput();
    if (ended) {
        Speak();
        announcer_->Say(GameOverText());
    }
}

void MainWindow::UpdateBoardInput()
{
    board_->SetInput(windowLocked_ ? BoardInput::Busy : gameOpen_ ? BoardInput::Open : BoardInput::Finished);
    board_->setFocus();
}

std::optional<QString> MainWindow::AskRecordName(qint16 level)
{
    Speak();
    NewRecordDialog dialog(this);
    dialog.SetLevel(level);
    dialog.SetScore(state_.Score);
    if (ShowDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Name();
}

void MainWindow::ShowRecordsNotSaved(const FileFailure &failure)
{
    ShowFileFailure(tr("ハイスコアを保存できませんでした。"), failure);
}

void MainWindow::ShowFileFailure(const QString &what, const FileFailure &failure)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Dovik"), FailureMessage(what, failure),
                    QMessageBox::Ok, this);
    ShowDialog(box);
}

int MainWindow::ShowDialog(QDialog &dialog)
{
    if (closing_)
        return QDialog::Rejected;
    // The window takes no input while the dialog runs, as during a turn; a
    // dialog of the winning turn finds it disabled already and leaves it so.
    const bool wasEnabled = !windowLocked_;
    SetWindowEnabled(false);
    const int result = RunDialog(dialog);
    if (!closing_) {
        SetWindowEnabled(wasEnabled);
        // The keys go back to the board, also where no window manager hands
        // the activation back from a closed dialog.
        activateWindow();
    }
    return result;
}

} // namespace dovik
