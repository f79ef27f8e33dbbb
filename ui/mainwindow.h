#pragma once

#include "game/game.h"
#include "game/gamestate.h"
#include "game/gamewindow.h"
#include "game/randomsource.h"
#include "records/recordstore.h"
#include "sound/cueplayer.h"
#include "ui/blockingpause.h"
#include "ui/narration.h"
#include "ui/pictures.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QDialog;
class QLabel;

namespace dovik {

class Announcer;
class BoardView;
class HowToPlay;
class MenuBar;
class PictureBox;

// The main window: the board, the status figures, the message log and the stage,
// and the menu bar; it pauses through BlockingPause and plays through CuePlayer.
// The game's rules reach it only through GameWindow.
class MainWindow : public QMainWindow, public GameWindow {
    Q_OBJECT

public:
    // The game draws chance from random, which outlives the window, and keeps
    // its records in recordFile; every pause lasts its length times pauseScale
    // (0.01 makes 2000 ms last 20 ms), and the cues are snd/ in cueFolder.
    // main.cpp passes chance seeded from the clock, the program's RecordFile and
    // CueFolder, and 1; a window without a cue folder, as in the tests, finds
    // no cue to play.
    MainWindow(RandomSource &random, const QString &recordFile, double pauseScale,
               const QString &cueFolder = QString());
    ~MainWindow() override;

    Game &game() { return *game_; }
    GameState &state() { return state_; }
    BoardView *board() const { return board_; }
    const Announcer *announcer() const { return announcer_; }
    RecordStore &records() { return records_; }
    QString recordFile() const { return records_.path(); }
    const CuePlayer &cuePlayer() const { return cues_; }
    bool isClosing() const { return closing_; }

    // The menu commands.
    void StartNewGame();
    void ChooseLevel(qint16 level);
    void ShowRecords();
    void SwitchSound(bool on);
    void Quit();
    void ShowAbout();
    // The How to play window, from the menu bar and F1.
    void ShowHowToPlay();
    void EndPause();

    // GameWindow
    void DrawPanel(qint16 index, qint16 kind) override;
    void DrawCoveredCave() override;
    void SetMessageLine(int line, const QString &text) override;
    void SetValue(ValueBox box, const QString &text) override;
    void Pause(qint16 ms) override;
    void PlayCue(Cue cue) override;
    void ShowPortrait(Portrait portrait) override;
    void SetPortraitVisible(bool visible) override;
    void SetMonsterVisible(MonsterKind kind, bool visible) override;
    void ShowMonsterFrame(MonsterKind kind, int frame) override;
    void SetTreasureVisible(bool visible) override;
    void SetWindowEnabled(bool enabled) override;
    void SetBoardEnabled(bool enabled) override;
    std::optional<QString> AskRecordName(qint16 level) override;
    void ShowRecordsNotSaved(const FileFailure &failure) override;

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
    void StartFirstGame();
    void Shutdown();
    void BuildControls();
    void BuildMenus();
    // Every text of the window in the language now installed; log lines
    // already shown stay as they were.
    void RetranslateUi();
    void ShowFileFailure(const QString &what, const FileFailure &failure);
    // The board takes what the turn, the dialogs and the game's end allow.
    void UpdateBoardInput();
    // Hands the screen reader what the window has shown since it last spoke.
    void Speak();
    // The game's end as a reader hears it: the outcome, the score, what next.
    QString GameOverText() const;
    // A new game: its level and its opening line.
    void SpeakNewGame();
    // Every dialog of the window runs through here; see RunDialog. Returns the
    // dialog's result, Rejected for one the program's end cut short.
    int ShowDialog(QDialog &dialog);

    GameState state_;
    RandomSource &random_;
    std::unique_ptr<Game> game_;
    RecordStore records_;
    std::optional<FileFailure> loadFailure_; // shown once the window is up

    Pictures pictures_;
    CuePlayer cues_;
    BlockingPause pause_;
    double pauseScale_;
    bool closing_ = false;
    bool windowLocked_ = false; // a turn or a dialog runs
    bool gameOpen_ = true;      // the board still turns panels
    bool panelNamed_ = false;   // the turn's panel has been spoken

    QWidget *client_ = nullptr;
    BoardView *board_ = nullptr;
    std::array<QLabel *, ValueBoxCount> captions_{}; // in the order of the Captions table
    std::array<QLabel *, ValueBoxCount> valueBoxes_{};
    std::array<QLabel *, 3> messageLines_{};
    PictureBox *portraitBox_ = nullptr;
    std::array<PictureBox *, 4> monsterBoxes_{}; // at the monster kinds 1..3
    PictureBox *treasureBox_ = nullptr;
    // What each display shows: none, or 0 for no frame yet.
    std::optional<Portrait> portrait_;
    std::array<int, 4> monsterFrame_{};

    Announcer *announcer_ = nullptr;
    Narration narration_;

    std::unique_ptr<MenuBar> menus_;
    QPointer<HowToPlay> howToPlay_;
};

} // namespace dovik
