#pragma once

#include "game/gamestate.h"
#include "game/gamewindow.h"

#include <QObject>

namespace dovik {

class BoardView;
class CuePlayer;
class Narrator;
class Stage;
class StatusPanel;

// Where the turn's steps are shown as the playback reaches them: the board,
// the status panel and the stage, the cues, and the narrator, who is told
// each step as it shows. The window's input it only reports: a turn runs
// from the rules' SetWindowEnabled(false) to their SetWindowEnabled(true).
class GameScreen : public QObject, public GameWindow {
    Q_OBJECT

public:
    // state gives the level's name a reader says.
    GameScreen(const GameState &state, BoardView &board, StatusPanel &status, Stage &stage,
               CuePlayer &cues, Narrator &narrator, QObject *parent = nullptr);

    // A turn's steps are being shown.
    bool turnRunning() const { return turnRunning_; }
    // The game goes on: the board still turns panels.
    bool gameOpen() const { return gameOpen_; }

    void TurnBegan(qint16 index) override;
    void TurnEnded(TurnEnd end) override;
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
    void ShowRecordsNotSaved(const FileFailure &failure) override;

signals:
    // turnRunning or gameOpen changed.
    void inputChanged();
    // The turn's last step has been shown.
    void turnEnded(TurnEnd end);
    void recordsNotSaved(const FileFailure &failure);

private:
    const GameState &state_;
    BoardView &board_;
    StatusPanel &status_;
    Stage &stage_;
    CuePlayer &cues_;
    Narrator &narrator_;
    bool turnRunning_ = false;
    bool gameOpen_ = true;
};

} // namespace dovik
