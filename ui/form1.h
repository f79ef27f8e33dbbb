#pragma once

#include "game/game.h"
#include "game/gamestate.h"
#include "game/gamewindow.h"
#include "game/randomsource.h"
#include "scores/recordstore.h"
#include "ui/blockingpause.h"
#include "ui/cueplayer.h"
#include "ui/pictures.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QMenu;

class QDialog;

namespace dovik {

class BoardPicture;
class HowToPlay;
class PictureBox;

// The main window: the board, the status figures, the message log and the stage,
// and the menu bar; it pauses through BlockingPause and plays through CuePlayer.
// The game's rules reach it only through GameWindow.
class Form1 : public QMainWindow, public GameWindow {
    Q_OBJECT

public:
    // The program's window: chance seeded from the clock, the record file and
    // the sound cues beside the program, pauses of their real length.
    Form1();
    // For tests: their own chance and record file, and the pause clock scaled by
    // pauseScale (0.01 makes a pause of 2000 ms last 20 ms).
    Form1(RandomSource &random, const QString &recordFile, double pauseScale);
    ~Form1() override;

    Game &game() { return *game_; }
    GameState &state() { return state_; }
    BoardPicture *board() const { return pic_Main; }
    RecordStore &records() { return records_; }
    QString recordFile() const { return records_.path(); }
    const CuePlayer &cuePlayer() const { return cues_; }
    bool isClosing() const { return closing_; }

    // Menu commands and events, named after the game's handlers.
    void mnew_Click();
    void mlevel_Click(qint16 index);
    void mhs_Click();
    void msound_Click(bool on);
    void mend_Click();
    void mabout_Click();
    // The How to play window, from the menu bar and F1.
    void mhowto_Click();
    void Timer1_Timer();

    // GameWindow
    void DrawPanel(qint16 index, qint16 kind) override;
    void DrawCoveredCave() override;
    void ShowFace(qint16 portrait) override;
    void SetMessageLine(int line, const QString &text) override;
    void Pause(qint16 ms) override;
    void PlayCue(const QString &cue) override;
    void SetStatus(int index, const QString &caption) override;
    QString Status(int index) const override;
    void SetPortraitVisible(bool visible) override;
    void SetMonsterVisible(int kind, bool visible) override;
    void ShowMonsterFrame(int kind, int frame) override;
    void SetTreasureVisible(bool visible) override;
    void SetWindowEnabled(bool enabled) override;
    void SetBoardEnabled(bool enabled) override;
    void ShowNewRecordDialog(const QString &label1Caption, const QString &tag) override;
    void SaveHighScores() override;

    // Renders the pictures and the board again for another device pixel ratio,
    // as when the window moves to a screen of another scale.
    void RenderForRatio(qreal ratio);

signals:
    // The window has closed: the program is to end. Every pause and dialog of
    // this window has been told to return by then.
    void programEnding();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Form1(RandomSource *random, const QString &recordFile, double pauseScale);

    void Form_Load();
    void Form_Unload();
    void BuildControls();
    void BuildMenus();
    // Every text of the window in the language now installed; log lines
    // already shown stay as they were.
    void RetranslateUi();
    void ShowFileFailure(const QString &what, const FileFailure &failure);
    // Every dialog of the window runs through here; see RunDialog.
    void ShowDialog(QDialog &dialog);
    void pic_Main_MouseDown(qint16 button, qint16 shift, float x, float y);

    GameState state_;
    RandomSource *random_;
    std::unique_ptr<RandomSource> clockRandom_;
    std::unique_ptr<Game> game_;
    RecordStore records_;
    std::optional<FileFailure> loadFailure_; // shown once the window is up

    Pictures pictures_;
    CuePlayer cues_;
    BlockingPause pause_;
    bool closing_ = false;

    QWidget *client_ = nullptr;
    BoardPicture *pic_Main = nullptr;
    std::array<QLabel *, 7> captions_{};     // in the order of the Captions table
    std::array<QLabel *, 7> lbl_S{};
    std::array<QLabel *, 3> lbl_Msg{};
    PictureBox *pic_Pimo = nullptr;          // pic_Pimo(0)
    std::array<PictureBox *, 4> pic_Mons{};  // pic_Mons1(0) .. pic_Mons3(0) at 1..3
    PictureBox *pic_T = nullptr;
    qint16 portrait_ = 0;                    // what each display shows, 0 for nothing
    std::array<int, 4> monsterFrame_{};

    QMenu *mgame = nullptr;
    QMenu *mlevels = nullptr;
    QAction *mnew = nullptr;
    std::array<QAction *, 4> mlevel{};       // 1..3
    QAction *mhs = nullptr;
    QAction *msound = nullptr;
    QAction *mend = nullptr;
    QAction *mabout = nullptr;
    QAction *mhowto = nullptr;
    QPointer<HowToPlay> howToPlay_;
};

} // namespace dovik
