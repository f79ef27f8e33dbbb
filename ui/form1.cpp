#include "ui/form1.h"

#include "scores/form2.h"
#include "scores/form3.h"
#include "scores/japanesefont.h"
#include "scores/rundialog.h"
#include "ui/accessibility.h"
#include "ui/accessiblenames.h"
#include "ui/afterexposed.h"
#include "ui/boardgeometry.h"
#include "ui/boardpicture.h"
#include "ui/datafolders.h"
#include "ui/firstframe.h"
#include "ui/howtoplay.h"
#include "ui/language.h"
#include "ui/layout.h"
#include "ui/picturebox.h"
#include "ui/ratiowatcher.h"
#include "ui/soundsetting.h"
#include "ui/version.h"

#include "game/leveltable.h"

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

// One colour for every colour group, so a label looks the same while the
// window is disabled for a turn.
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

Form1::Form1()
    : Form1(nullptr,
            RecordStore::FilePath(QCoreApplication::applicationDirPath(),
                                  !RunsFromBuildFolder(QCoreApplication::applicationDirPath())),
            1.0)
{
}

Form1::Form1(RandomSource &random, const QString &recordFile, double pauseScale)
    : Form1(&random, recordFile, pauseScale)
{
}

Form1::Form1(RandomSource *random, const QString &recordFile, double pauseScale)
    : random_(random),
      records_(recordFile),
      pictures_(devicePixelRatioF()),
      cues_(CueFolder(QCoreApplication::applicationDirPath()), CuePlayer::Deferred{}),
      pause_(pauseScale)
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
    AfterFirstFrame::Run(pic_Main, [this] {
        if (!closing_ && cues_.SoundOn() && !cues_.IsLoaded())
            cues_.Load();
    });

    Form_Load();
    pic_Main->setFocus();
}

Form1::~Form1() = default;

void Form1::BuildControls()
{
    InstallAccessibleInterfaces();
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Form1"));
    client_->setFixedSize(ClientSize);
    QPalette grey;
    grey.setColor(QPalette::Window, Grey);
    client_->setPalette(grey);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    // Created in stacking order: what comes later lies above.
    pic_Main = new BoardPicture(pictures_.ratio(), client_);
    pic_Main->setObjectName(QStringLiteral("pic_Main"));
    pic_Main->setTileSource([this](int tile, QSize pixels) -> const QImage & {
        return pictures_.Tile(tile, pixels);
    });
    pic_Main->move(BoardCorner);
    connect(pic_Main, &BoardPicture::mouseDown, this, &Form1::pic_Main_MouseDown);

    for (int c = 0; c < 7; ++c) {
        const Caption &caption = Captions[c];
        QLabel *label = MakeLabel(client_, QLatin1String(caption.name), caption.geometry);
        label->setFont(JapaneseGothic(CaptionPixels, true));
        label->setPalette(LabelPalette(caption.colour, Grey));
        label->setAlignment(caption.alignment | Qt::AlignVCenter);
        label->setText(tr(caption.text));
        captions_[c] = label;
    }
    for (int i = 0; i < 7; ++i) {
        lbl_S[i] = MakeSunkenBox(client_, QStringLiteral("lbl_S(%1)").arg(i),
                                 QRect(ValueBoxCorners[i], ValueBoxSize), ValueBoxText, ValueBoxGround);
        lbl_S[i]->setFont(JapaneseGothic(ValueBoxPixels, true));
        lbl_S[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lbl_S[i]->setIndent(0);
        // Before its first text, which a screen reader may already be reading.
        for (int c = 0; c < 7; ++c)
            if (Captions[c].valueBox == i) {
                captions_[c]->setBuddy(lbl_S[i]);
                MakeValueBox(lbl_S[i], captions_[c]->text());
            }
        lbl_S[i]->setText(i == 0 ? LevelName(2) : QStringLiteral("0"));
    }

    MakeSunkenBox(client_, QStringLiteral("Label2"), MessageFrame, MessageText, MessageGround);
    for (int i = 0; i < 3; ++i) {
        lbl_Msg[i] = MakeLabel(client_, QStringLiteral("lbl_Msg(%1)").arg(i), MessageLine(i));
        lbl_Msg[i]->setPalette(LabelPalette(MessageText, MessageGround));
        lbl_Msg[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    MakeSunkenBox(client_, QStringLiteral("Label1"), Stage, StageText, StageGround);
    pic_Mons[3] = MakePictureBox(client_, QStringLiteral("pic_Mons3(0)"),
                                 QRect(MonsterCorners[3], Pictures::MonsterSize(3)));
    pic_Pimo = MakePictureBox(client_, QStringLiteral("pic_Pimo(0)"), PortraitArea);
    pic_Mons[2] = MakePictureBox(client_, QStringLiteral("pic_Mons2(0)"),
                                 QRect(MonsterCorners[2], Pictures::MonsterSize(2)));
    pic_Mons[1] = MakePictureBox(client_, QStringLiteral("pic_Mons1(0)"),
                                 QRect(MonsterCorners[1], Pictures::MonsterSize(1)));
    // The chest is rendered when it is first shown.
    pic_T = MakePictureBox(client_, QStringLiteral("pic_T"), TreasureArea);
}

void Form1::BuildMenus()
{
    QMenuBar *bar = menuBar();
    // A disabled menu bar keeps its look, as the rest of the window does.
    QPalette palette = bar->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    bar->setPalette(palette);

    mgame = bar->addMenu(QString());
    mgame->setObjectName(QStringLiteral("mgame"));
    mnew = mgame->addAction(QString(), this, &Form1::mnew_Click);
    mnew->setObjectName(QStringLiteral("mnew"));
    mnew->setShortcut(QKeySequence(Qt::Key_F5));

    mlevels = mgame->addMenu(QString());
    mlevels->setObjectName(QStringLiteral("mlevels"));
    for (qint16 index = 1; index <= 3; ++index) {
        mlevel[index] = mlevels->addAction(QString(), this,
                                           [this, index] { mlevel_Click(index); });
        mlevel[index]->setObjectName(QStringLiteral("mlevel(%1)").arg(index));
        mlevel[index]->setCheckable(true);
    }
    mlevel[2]->setChecked(true);

    mhs = mgame->addAction(QString(), this, &Form1::mhs_Click);
    mhs->setObjectName(QStringLiteral("mhs"));
    msound = mgame->addAction(QString());
    msound->setObjectName(QStringLiteral("msound"));
    msound->setCheckable(true);
    msound->setChecked(cues_.SoundOn());
    connect(msound, &QAction::triggered, this, &Form1::msound_Click);
    mgame->addMenu(MakeLanguageMenu(mgame));
    mgame->addSeparator();
    mend = mgame->addAction(QString(), this, &Form1::mend_Click);
    mend->setObjectName(QStringLiteral("mend"));

    mabout = bar->addAction(QString(), this, &Form1::mabout_Click);
    mabout->setObjectName(QStringLiteral("mabout"));
    // About(&A) stays a command of its own; How to play stands beside it.
    mhowto = bar->addAction(QString(), this, &Form1::mhowto_Click);
    mhowto->setObjectName(QStringLiteral("mhowto"));
    mhowto->setShortcut(QKeySequence(Qt::Key_F1));
    RetranslateUi();
}

void Form1::RetranslateUi()
{
    for (int c = 0; c < 7; ++c) {
        captions_[c]->setText(tr(Captions[c].text));
        MakeValueBox(lbl_S[Captions[c].valueBox], captions_[c]->text());
    }
    if (state_.CaveLevel != 0)
        SetStatus(0, LevelName(state_.CaveLevel));
    pic_Main->setAccessibleName(tr("洞窟"));
    if (portrait_ != 0)
        pic_Pimo->setAccessibleName(PortraitName(portrait_));
    for (int kind = 1; kind <= 3; ++kind)
        if (monsterFrame_[kind] != 0)
            pic_Mons[kind]->setAccessibleName(MonsterName(kind, monsterFrame_[kind]));
    pic_T->setAccessibleName(TreasureName());

    mgame->setTitle(tr("Game(&G)"));
    mnew->setText(tr("New Game(&N)"));
    mlevels->setTitle(tr("Level(&L)"));
    for (qint16 index = 1; index <= 3; ++index)
        mlevel[index]->setText(LevelName(index));
    mhs->setText(tr("High Score(&H)"));
    msound->setText(tr("Sound(&S)"));
    mend->setText(tr("End(&X)"));
    mabout->setText(tr("About(&A)"));
    mhowto->setText(tr("遊び方(&H)"));
}

void Form1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && mgame)
        RetranslateUi();
}

void Form1::Form_Load()
{
    if (!random_) {
        clockRandom_ = std::make_unique<ClockRandomSource>();
        random_ = clockRandom_.get();
    }
    game_ = std::make_unique<Game>(state_, *this, *random_, records_);
    state_.CaveLevel = 2;
    // A record file that cannot be read or made leaves the empty records and the
    // game starts all the same.
    loadFailure_ = records_.Load();
    game_->mnew_Click();
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    Form_Unload();
}

void Form1::showEvent(QShowEvent *event)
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

void Form1::Form_Unload()
{
    if (closing_)
        return;
    // A turn may be suspended in a pause or a dialog below this handler. Each of
    // them returns now, and from here on pauses, dialogs, saves and sounds do
    // nothing, so the turn runs through at once and the program can end.
    closing_ = true;
    pause_.Timer1_Timer();
    cues_.StopAll();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *dialog = qobject_cast<QDialog *>(window);
        if (dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    }
    emit programEnding();
}

void Form1::mnew_Click()
{
    game_->mnew_Click();
}

void Form1::mlevel_Click(qint16 index)
{
    game_->mlevel_Click(index);
    // The check mark follows the level in play (choosing an item also toggles
    // its own mark, so every item is set).
    for (int level = 1; level <= 3; ++level)
        mlevel[level]->setChecked(level == state_.CaveLevel);
}

void Form1::mhs_Click()
{
    Form3 dialog(records_, this);
    ShowDialog(dialog);
}

void Form1::msound_Click(bool on)
{
    cues_.SetSoundOn(on);
    if (on)
        cues_.Load();
    SaveSoundOn(on);
}

void Form1::mend_Click()
{
    close();
}

void Form1::mabout_Click()
{
    const QString prompt = QStringLiteral("Dovik Ver.%1.%2%3")
                               .arg(VersionMajor)
                               .arg(VersionMinor)
                               .arg(VersionRevision);
    QMessageBox box(QMessageBox::NoIcon, tr("ﾊﾞｰｼﾞｮﾝ情報"), prompt,
                    QMessageBox::Ok, this);
    ShowDialog(box);
}

void Form1::mhowto_Click()
{
    // Not modal: it stays open beside the game, and follows a language switch.
    if (!howToPlay_)
        howToPlay_ = new HowToPlay(this);
    howToPlay_->show();
    howToPlay_->raise();
    howToPlay_->activateWindow();
}

void Form1::pic_Main_MouseDown(qint16 button, qint16 shift, float x, float y)
{
    game_->pic_Main_MouseDown(button, shift, x, y);
}

void Form1::Timer1_Timer()
{
    pause_.Timer1_Timer();
}

void Form1::Pause(qint16 ms)
{
    if (!closing_)
        pause_.Wait(ms);
}

void Form1::PlayCue(const QString &cue)
{
    if (!closing_)
        cues_.PlayCue(cue);
}

void Form1::DrawPanel(qint16 index, qint16 kind)
{
    const int tile = kind > 30 ? 3 : kind;
    if (tile < 0 || tile > 6)
        return; // no tile for this kind
    pic_Main->DrawTile(index, tile);
    pic_Main->Refresh(PanelSquare(index));
}

void Form1::DrawCoveredCave()
{
    for (int i = 0; i < PanelCount; ++i)
        pic_Main->DrawTile(i, 0);
    pic_Main->Refresh(pic_Main->rect());
}

void Form1::ShowFace(qint16 portrait)
{
    if (portrait == 1 || (portrait >= 3 && portrait <= 12)) {
        portrait_ = portrait;
        pic_Pimo->setPixmap(pictures_.Portrait(portrait));
        pic_Pimo->setAccessibleName(PortraitName(portrait));
    }
}

void Form1::RenderForRatio(qreal ratio)
{
    pictures_ = Pictures(ratio);
    pic_Main->SetRatio(ratio);
    if (portrait_ != 0)
        pic_Pimo->setPixmap(pictures_.Portrait(portrait_));
    for (int kind = 1; kind <= 3; ++kind)
        if (monsterFrame_[kind] != 0)
            pic_Mons[kind]->setPixmap(pictures_.MonsterFrame(kind, monsterFrame_[kind]));
    if (!pic_T->pixmap().isNull())
        pic_T->setPixmap(pictures_.Treasure());
}

void Form1::SetMessageLine(int line, const QString &text)
{
    if (line >= 0 && line < 3)
        lbl_Msg[line]->setText(text);
}

void Form1::SetStatus(int index, const QString &caption)
{
    if (index >= 0 && index < 7) {
        lbl_S[index]->setText(caption);
        ValueBoxChanged(lbl_S[index]);
    }
}

QString Form1::Status(int index) const
{
    return index >= 0 && index < 7 ? lbl_S[index]->text() : QString();
}

void Form1::SetPortraitVisible(bool visible)
{
    pic_Pimo->setVisible(visible);
}

namespace {

// Kinds other than 1 and 2 use the display of kind 3, as the battle does.
int MonsterDisplay(int kind)
{
    return kind == 1 || kind == 2 ? kind : 3;
}

} // namespace

void Form1::SetMonsterVisible(int kind, bool visible)
{
    pic_Mons[MonsterDisplay(kind)]->setVisible(visible);
}

void Form1::ShowMonsterFrame(int kind, int frame)
{
    if (frame >= 1 && frame <= 3) {
        const int display = MonsterDisplay(kind);
        monsterFrame_[display] = frame;
        pic_Mons[display]->setPixmap(pictures_.MonsterFrame(display, frame));
        pic_Mons[display]->setAccessibleName(MonsterName(display, frame));
    }
}

void Form1::SetTreasureVisible(bool visible)
{
    if (visible)
        pic_T->setPixmap(pictures_.Treasure());
    pic_T->setVisible(visible);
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

void Form1::SetWindowEnabled(bool enabled)
{
    // Form1 itself stays enabled, so it goes on painting and can still be closed;
    // its contents, its menus and F5 take no input.
    client_->setEnabled(enabled);
    menuBar()->setEnabled(enabled);
    SetActionsEnabled(menuBar()->actions(), enabled);
    if (enabled)
        pic_Main->setFocus();
}

void Form1::SetBoardEnabled(bool enabled)
{
    pic_Main->setEnabled(enabled);
    if (enabled)
        pic_Main->setFocus();
}

void Form1::ShowNewRecordDialog(const QString &label1Caption, const QString &tag)
{
    if (closing_)
        return;
    Form2 dialog(records_, this);
    dialog.setLabel1Caption(label1Caption);
    dialog.setTag(tag);
    ShowDialog(dialog);
}

void Form1::SaveHighScores()
{
    if (closing_)
        return;
    if (const std::optional<FileFailure> failure = records_.Save())
        ShowFileFailure(tr("ハイスコアを保存できませんでした。"), *failure);
}

void Form1::ShowFileFailure(const QString &what, const FileFailure &failure)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Dovik"), FailureMessage(what, failure),
                    QMessageBox::Ok, this);
    ShowDialog(box);
}

void Form1::ShowDialog(QDialog &dialog)
{
    if (closing_)
        return;
    // The window takes no input while the dialog runs, as during a turn; a
    // dialog of the winning turn finds it disabled already and leaves it so.
    const bool wasEnabled = client_->isEnabled();
    SetWindowEnabled(false);
    RunDialog(dialog);
    if (!closing_) {
        SetWindowEnabled(wasEnabled);
        // The keys go back to the board, also where no window manager hands
        // the activation back from a closed dialog.
        activateWindow();
    }
}

} // namespace dovik
