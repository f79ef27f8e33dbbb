#pragma once

#include "game/gamewindow.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

namespace dovik {

// A turn as data: the rules' calls, kept as steps in their order and shown on
// the display one after another. A step with no pause before it is shown at
// once; a pause holds back the steps after it until its time is up, on a timer,
// so nothing waits inside the rules and no event loop runs inside a turn.
class Playback : public QObject, public GameWindow {
    Q_OBJECT

public:
    explicit Playback(QObject *parent = nullptr);

    // Where the steps are shown. Steps that come before it is set wait for it.
    void SetDisplay(GameWindow *display);
    // Every pause lasts its length times pace: the player's speed (1.5 slow,
    // 0.5 fast) times the tests' quickening.
    void SetPace(double pace) { pace_ = pace; }
    double pace() const { return pace_; }

    // Steps wait behind a pause.
    bool playing() const { return !steps_.empty() || timer_.isActive(); }

    // Shows every waiting step at once, skipping the pauses. Of the cues
    // waiting, only those after the last pause sound: the others would only
    // cut each other off.
    void ShowEnd();
    // Drops every waiting step, as when the program ends.
    void Stop();

    // GameWindow: each call becomes a step.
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
    // A pause's time was up lateMs milliseconds after it was due.
    void pauseEnded(double lateMs);

private:
    struct Step {
        enum Kind { Show, Wait, Sound } kind;
        std::function<void(GameWindow &)> show; // Show
        qint16 ms = 0;                          // Wait
        Cue cue = Cue::Open;                    // Sound
    };

    void Add(Step step);
    // Shows the steps up to the next pause and starts its wait.
    void Run();
    void Apply(const Step &step);
    void StartTimer(qint64 now);
    void TimeUp();

    GameWindow *display_ = nullptr;
    std::deque<Step> steps_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 dueNs_ = 0; // when the running pause is up, on clock_
    double pace_ = 1.0;
    bool running_ = false; // steps are being shown
};

} // namespace dovik
