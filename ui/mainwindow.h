#pragma once

#include "game/game.h"
#include "game/gamestate.h"
#include "game/gamewindow.h"
#include "game/randomsource.h"
#include "records/recordstore.h"
#include "ui/blockingpause.h"
#include "sound/cueplayer.h"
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
class MainWindow : public QMainWindow, public GameWindow {
    Q_OBJECT

public:
    // The program's window: chance seeded from the clock, the record file and
    // the sound cues beside the program, pauses of their real length.
    MainWindow();
    // For tests: their own chance and record file, and the pause clock scaled by
    // pauseScale (0.01 makes a pause of 2000 ms last 20 ms).
    MainWindow(RandomSource &random, const QString &recordFile, double pauseScale);
    ~MainWindow() override;

    Game &game() { return *game_; }
    GameState &state() { return state_; }
    BoardPicture *board() const { return board_; }
    RecordStore &records() { return records_; }
    QString recordFile() const { return records_.path(); }
    const CuePlayer &cuePlayer() const { return cues_; }
    bool isClosing() const { return closing_; }

    // The menu commands.
    void StartNewGame();
    void ChooseLevel(qint16 index);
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
    void ShowNewRecordDialog(const QString &levelLine, const QString &tag) override;
    void SaveRecords() override;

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
    MainWindow(RandomSource *random, const QString &recordFile, double pauseScale);

    void StartFirstGame();
    void Shutdown();
    void BuildControls();
    void BuildMenus();
    // Every text of the window in the language now installed; log lines
    // already shown stay as they were.
    void RetranslateUi();
    void ShowFileFailure(const QString &what, const FileFailure &failure);
    // Every dialog of the window runs through here; see RunDialog.
    void ShowDialog(QDialog &dialog);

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
    BoardPicture *board_ = nullptr;
    std::array<QLabel *, 7> captions_{};     // in the order of the Captions table
    std::array<QLabel *, 7> valueBoxes_{};
    std::array<QLabel *, 3> messageLines_{};
    PictureBox *portraitBox_ = nullptr;          
    std::array<PictureBox *, 4> monsterBoxes_{};  // at the monster kinds 1..3
    PictureBox *treasureBox_ = nullptr;
    qint16 portrait_ = 0;                    // what each display shows, 0 for nothing
    std::array<int, 4> monsterFrame_{};

    QMenu *gameMenu_ = nullptr;
    QMenu *levelMenu_ = nullptr;
    QAction *newGameAction_ = nullptr;
    std::array<QAction *, 4> levelActions_{};       // 1..3
    QAction *recordsAction_ = nullptr;
    QAction *soundAction_ = nullptr;
    QAction *endAction_ = nullptr;
    QAction *aboutAction_ = nullptr;
    QAction *howToPlayAction_ = nullptr;
    QPointer<HowToPlay> howToPlay_;
};

} // namespace dovik
