#include "ui/form1.h"

#include "scores/form2.h"
#include "scores/form3.h"
#include "scores/highscorefile.h"
#include "scores/japanesefont.h"
#include "scores/rundialog.h"
#include "ui/accessibility.h"
#include "ui/accessiblenames.h"
#include "ui/boardpicture.h"
#include "ui/datafolders.h"
#include "ui/firstframe.h"
#include "ui/picturebox.h"
#include "ui/soundsetting.h"
#include "ui/version.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

namespace dovik {

namespace {

const QColor Grey(0xC0, 0xC0, 0xC0);

struct Caption {
    int valueBox; // the lbl_S it stands beside
    const char *name;
    QRect geometry;
    Qt::Alignment alignment;
    QColor colour;
    const char *text;
};

// The coloured captions beside the value boxes.
const Caption Captions[] = {
    {6, "Label4", {304, 8, 109, 16}, Qt::AlignRight, QColor(0xC0, 0xFF, 0xC0), "スコア"},
    {0, "Label7", {304, 32, 108, 16}, Qt::AlignRight, QColor(0x00, 0x9D, 0x3C), "洞窟のレベル"},
    {3, "Label9", {512, 32, 36, 16}, Qt::AlignLeft, QColor(0x00, 0xFF, 0xFF), "体力"},
    {1, "Label3", {304, 48, 108, 16}, Qt::AlignRight, QColor(0xFF, 0x0F, 0x7B), "めくったパネル"},
    {4, "Label11", {488, 48, 63, 16}, Qt::AlignLeft, QColor(0xFF, 0x00, 0x00), "攻撃Lev"},
    {2, "Label5", {304, 64, 108, 16}, Qt::AlignRight, QColor(0xFF, 0xFF, 0x00), "見つけた金貨"},
    {5, "Label13", {488, 64, 63, 16}, Qt::AlignLeft, QColor(0x00, 0x00, 0xFF), "防御Lev"},
};

// Top-left corners of the value boxes lbl_S(0..6).
const QPoint ValueBoxCorners[7] = {{416, 32}, {416, 48}, {416, 64}, {552, 32},
                                   {552, 48}, {552, 64}, {416, 8}};
const QSize ValueBoxSize(65, 17);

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
    : Form1(nullptr, RecordFilePath(QCoreApplication::applicationDirPath()), 1.0)
{
}

Form1::Form1(RandomSource &random, const QString &recordFile, double pauseScale)
    : Form1(&random, recordFile, pauseScale)
{
}

Form1::Form1(RandomSource *random, const QString &recordFile, double pauseScale)
    : random_(random),
      recordFile_(recordFile),
      pauseScale_(pauseScale),
      pictures_(devicePixelRatioF()),
      cues_(CueFolder(QCoreApplication::applicationDirPath()), CuePlayer::Deferred{})
{
    setWindowTitle(QStringLiteral("Dovik"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFont(DefaultGothic());

    cues_.SetSoundOn(LoadSoundOn());
    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

    BuildControls();
    BuildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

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
    client_->setFixedSize(617, 376);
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
    pic_Main->move(0, 0);
    connect(pic_Main, &BoardPicture::mouseDown, this, &Form1::pic_Main_MouseDown);

    QList<QLabel *> captions;
    for (const Caption &caption : Captions) {
        QLabel *label = MakeLabel(client_, QLatin1String(caption.name), caption.geometry);
        label->setFont(JapaneseGothic(16, true));
        label->setPalette(LabelPalette(caption.colour, Grey));
        label->setAlignment(caption.alignment | Qt::AlignVCenter);
        label->setText(QString::fromUtf8(caption.text));
        captions.append(label);
    }
    for (int i = 0; i < 7; ++i) {
        lbl_S[i] = MakeSunkenBox(client_, QStringLiteral("lbl_S(%1)").arg(i),
                                 QRect(ValueBoxCorners[i], ValueBoxSize), Qt::white, Qt::black);
        lbl_S[i]->setFont(JapaneseGothic(13, true));
        lbl_S[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lbl_S[i]->setIndent(0);
        // Before its first text, which a screen reader may already be reading.
        for (int c = 0; c < 7; ++c)
            if (Captions[c].valueBox == i) {
                captions[c]->setBuddy(lbl_S[i]);
                MakeValueBox(lbl_S[i], captions[c]->text());
            }
        lbl_S[i]->setText(i == 0 ? QStringLiteral("Nomal") : QStringLiteral("0"));
    }

    MakeSunkenBox(client_, QStringLiteral("Label2"), QRect(304, 88, 313, 65), Qt::black, Qt::white);
    for (int i = 0; i < 3; ++i) {
        lbl_Msg[i] = MakeLabel(client_, QStringLiteral("lbl_Msg(%1)").arg(i),
                               QRect(305, 96 + 16 * i, 310, 17));
        lbl_Msg[i]->setPalette(LabelPalette(Qt::black, Qt::white));
        lbl_Msg[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    MakeSunkenBox(client_, QStringLiteral("Label1"), QRect(304, 156, 313, 219), Qt::white, Qt::black);
    pic_Mons[3] = MakePictureBox(client_, QStringLiteral("pic_Mons3(0)"),
                                 QRect(QPoint(312, 160), Pictures::MonsterSize(3)));
    pic_Pimo = MakePictureBox(client_, QStringLiteral("pic_Pimo(0)"), QRect(480, 168, 130, 200));
    pic_Mons[2] = MakePictureBox(client_, QStringLiteral("pic_Mons2(0)"),
                                 QRect(QPoint(312, 182), Pictures::MonsterSize(2)));
    pic_Mons[1] = MakePictureBox(client_, QStringLiteral("pic_Mons1(0)"),
                                 QRect(QPoint(376, 288), Pictures::MonsterSize(1)));
    // The chest is rendered when it is first shown.
    pic_T = MakePictureBox(client_, QStringLiteral("pic_T"), QRect(376, 296, 100, 70));
    pic_T->setAccessibleName(TreasureName());
}

void Form1::BuildMenus()
{
    QMenuBar *bar = menuBar();
    // A disabled menu bar keeps its look, as the rest of the window does.
    QPalette palette = bar->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    bar->setPalette(palette);

    QMenu *mgame = bar->addMenu(QStringLiteral("Game(&G)"));
    mgame->setObjectName(QStringLiteral("mgame"));
    mnew = mgame->addAction(QStringLiteral("New Game(&N)"), this, &Form1::mnew_Click);
    mnew->setObjectName(QStringLiteral("mnew"));
    mnew->setShortcut(QKeySequence(Qt::Key_F5));

    QMenu *mlevels = mgame->addMenu(QStringLiteral("Level(&L)"));
    mlevels->setObjectName(QStringLiteral("mlevels"));
    const char *names[] = {nullptr, "Easy", "Nomal", "Hard"};
    for (qint16 index = 1; index <= 3; ++index) {
        mlevel[index] = mlevels->addAction(QLatin1String(names[index]), this,
                                           [this, index] { mlevel_Click(index); });
        mlevel[index]->setObjectName(QStringLiteral("mlevel(%1)").arg(index));
        mlevel[index]->setCheckable(true);
    }
    mlevel[2]->setChecked(true);

    mhs = mgame->addAction(QStringLiteral("High Score(&H)"), this, &Form1::mhs_Click);
    mhs->setObjectName(QStringLiteral("mhs"));
    msound = mgame->addAction(QStringLiteral("Sound(&S)"));
    msound->setObjectName(QStringLiteral("msound"));
    msound->setCheckable(true);
    msound->setChecked(cues_.SoundOn());
    connect(msound, &QAction::triggered, this, &Form1::msound_Click);
    mgame->addSeparator();
    mend = mgame->addAction(QStringLiteral("End(&X)"), this, &Form1::mend_Click);
    mend->setObjectName(QStringLiteral("mend"));

    mabout = bar->addAction(QStringLiteral("About(&A)"), this, &Form1::mabout_Click);
    mabout->setObjectName(QStringLiteral("mabout"));
}

void Form1::Form_Load()
{
    if (!random_) {
        clockRandom_ = std::make_unique<ClockRandomSource>();
        random_ = clockRandom_.get();
    }
    game_ = std::make_unique<Game>(state_, *this, *random_);
    state_.CaveLevel = 2;
    RemoveStraySaveFiles(recordFile_);
    // A record file that cannot be read or made leaves the empty records and the
    // game starts all the same.
    loadFailure_ = LoadHighScores(state_.Records, recordFile_);
    recordsFromFile_ = !loadFailure_;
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
    if (loadFailure_ && windowHandle())
        windowHandle()->installEventFilter(this);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // The load failure waits until the window is on the screen, so the box comes
    // up over it and not before it.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()
        && loadFailure_) {
        windowHandle()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this, failure = *loadFailure_] {
            ShowFileFailure(QStringLiteral("ハイスコアを読み込めませんでした。"), failure);
        });
        loadFailure_.reset();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::Form_Unload()
{
    if (closing_)
        return;
    // A turn may be suspended in a pause or a dialog below this handler. Each of
    // them returns now, and from here on pauses, dialogs, saves and sounds do
    // nothing, so the turn runs through at once and the program can end.
    closing_ = true;
    Timer1.stop();
    cues_.StopAll();
    if (pauseLoop_)
        pauseLoop_->quit();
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
    Form3 dialog(state_.Records, recordFile_, this);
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
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"), prompt,
                    QMessageBox::Ok, this);
    ShowDialog(box);
}

void Form1::pic_Main_MouseDown(qint16 button, qint16 shift, float x, float y)
{
    game_->pic_Main_MouseDown(button, shift, x, y);
}

void Form1::Timer1_Timer()
{
    Timer1.stop();
    if (pauseLoop_)
        pauseLoop_->quit();
}

void Form1::Pause(qint16 ms)
{
    if (closing_)
        return;
    Timer1.start(std::max(0, qRound(ms * pauseScale_)));
    // Blocks without polling until Timer1's tick, dispatching every event meanwhile.
    QEventLoop loop;
    pauseLoop_ = &loop;
    loop.exec();
    pauseLoop_ = nullptr;
}

void Form1::PlayCue(const QString &cue)
{
    if (!closing_)
        cues_.PlayCue(cue);
}

void Form1::DrawPanel(qint16 index, qint16 kind)
{
    const int x = (index % BoardColumns) * PanelSize;
    const int y = (index / BoardColumns) * PanelSize;
    const int tile = kind > 30 ? 3 : kind;
    if (tile < 0 || tile > 6)
        return; // no tile for this kind
    pic_Main->DrawTile(index, tile);
    pic_Main->Refresh(QRect(x, y, PanelSize, PanelSize));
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

bool Form1::event(QEvent *event)
{
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::ScreenChangeInternal && devicePixelRatioF() != pictures_.ratio())
        RenderForRatio(devicePixelRatioF());
    return result;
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
    Form2 dialog(state_.Records, this);
    dialog.setLabel1Caption(label1Caption);
    dialog.setTag(tag);
    ShowDialog(dialog);
}

void Form1::SaveHighScores()
{
    if (closing_)
        return;
    const std::optional<FileFailure> failure =
        recordsFromFile_ ? dovik::SaveHighScores(state_.Records, recordFile_)
                         : SaveHighScoresOverUnreadFile(state_.Records, recordFile_);
    if (failure)
        ShowFileFailure(QStringLiteral("ハイスコアを保存できませんでした。"), *failure);
    else
        recordsFromFile_ = true;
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
