#pragma once

#include "game/turnend.h"
#include "ui/announcer.h"
#include "ui/narrator.h"
#include "ui/pictures.h"
#include "ui/session.h"
#include "ui/speedsetting.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

namespace dovik {

class BoardView;
class DialogHost;
class GameScreen;
class HowToPlay;
class MenuBar;
class Stage;
class StatusPanel;

// The main window: it puts the board, the status panel, the stage and the
// menus together, shows the session's turns through its playback, and runs
// the dialogs. Nothing waits inside it: a turn is decided at once and played
// back on a timer, and every dialog is shown and answered later.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Every pause lasts its length times the player's speed times pauseScale
    // (0.01 makes 2000 ms last 20 ms): main.cpp passes 1, the tests less.
    MainWindow(Session &session, double pauseScale);
    ~MainWindow() override;

    Session &session() { return session_; }
    Game &game() { return session_.game; }
    GameState &state() { return session_.state; }
    RecordStore &records() { return session_.records; }
    QString recordFile() const { return session_.records.path(); }
    const CuePlayer &cuePlayer() const { return session_.cues; }
    BoardView *board() const { return board_; }
    StatusPanel *statusPanel() const { return status_; }
    Stage *stage() const { return stage_; }
    const Announcer *announcer() const { return announcer_; }
    // A turn's steps are still being shown.
    bool turnPlaying() const { return session_.playback.playing(); }

    // The menu commands.
    void StartNewGame();
    void ChooseLevel(qint16 level);
    void ShowRecords();
    void SwitchSound(bool on);
    void ChooseSpeed(Speed speed);
    void Quit();
    void ShowAbout();
    // The How to play window, from the menu bar and F1.
    void ShowHowToPlay();
    // Escape during a turn: the rest of its steps at once.
    void ShowTurnEnd();

    // Renders the pictures and the board again for another device pixel ratio,
    // as when the window moves to a screen of another scale.
    void RenderForRatio(qreal ratio);

signals:
    // The window has closed: the program is to end. The turn's playback has
    // stopped and every dialog of the window has closed by then.
    void programEnding();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BuildControls();
    // With speed checked, as the settings keep it.
    void BuildMenus(Speed speed);
    // Every text of the window in the language now installed; log lines
    // already shown stay as they were.
    void RetranslateUi();
    // The menus and the board take input when no turn is shown and no dialog is open.
    void UpdateInput();
    void TurnShown(TurnEnd end);
    void AskRecordName();
    void ShowFileFailure(const QString &what, const FileFailure &failure);

    Session &session_;
    double pauseScale_;
    Pictures tiles_; // the board's
    QWidget *client_ = nullptr;
    BoardView *board_ = nullptr;
    StatusPanel *status_ = nullptr;
    Stage *stage_ = nullptr;
    Announcer *announcer_ = nullptr;
    std::unique_ptr<Narrator> narrator_;
    GameScreen *screen_ = nullptr;
    std::unique_ptr<MenuBar> menus_;
    DialogHost *dialogs_ = nullptr;
    QPointer<HowToPlay> howToPlay_;
};

} // namespace dovik
