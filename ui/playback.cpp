/*
 * Queues each GameWindow call as a step and replays the steps on the display in order. Run applies
 * steps until a Wait with a positive length, then sets dueNs_ and arms a single-shot timer; TimeUp
 * resumes Run once the clock reaches the due time. running_ guards against re-entry, so steps that
 * a display adds while it is being shown only queue. ShowEnd flushes the queue without pauses, and
 * Stop drops it.
 */
#include "ui/playback.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace dovik {

Playback::Playback(QObject *parent) : QObject(parent)
{
    // One single-shot timer serves every pause; clock_ runs from construction and is the base for
    // every dueNs_.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Playback::TimeUp);
    clock_.start();
}

void Playback::SetDisplay(GameWindow *display)
{
    display_ = display;
    // Steps queued before any display existed are shown now, unless a pause is already being
    // timed.
    if (!timer_.isActive())
        Run();
}

void Playback::Add(Step step)
{
    steps_.push_back(std::move(step));
    // Added while steps are being shown, a step only queues and the running loop reaches it in
    // order; while a pause is timed, it waits for TimeUp.
    if (!timer_.isActive() && !running_)
        Run();
}

void Playback::Run()
{
    if (!display_ || running_)
        return;
    // A step's display may call the rules, whose steps then queue behind it.
    running_ = true;
    // The guard clears running_ on every exit, including the return that leaves a pause's timer
    // running.
    const auto done = qScopeGuard([this] { running_ = false; });
    while (!steps_.empty()) {
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        Apply(step);
        if (step.kind == Step::Wait) {
            // Each pause is timed from when the one before it was due, not
            // from when its timer came, so lateness never adds up over a battle.
            const qint64 length = std::llround(step.ms * pace_ * 1e6);
            // A pause that rounds to zero or less, such as 0 ms or pace 0, is skipped without a
            // timer; 100 ms at pace 0.5 gives 50,000,000 ns.
            if (length <= 0)
                continue;
            const qint64 now = clock_.nsecsElapsed();
            // For example, if the last pause was due at 1,000 ms and ran at 1,003 ms, a 100 ms
            // pause is due at 1,100 ms, not 1,103; with no due time (0), it starts from now.
            const qint64 from = dueNs_ > 0 && dueNs_ <= now ? dueNs_ : now;
            dueNs_ = from + length;
            StartTimer(now);
            return;
        }
    }
    // The queue has run dry, so the next pause starts from its own arrival.
    dueNs_ = 0;
}

void Playback::Apply(const Step &step)
{
    switch (step.kind) {
    case Step::Show:
        step.show(*display_);
        break;
    case Step::Wait:
        // The display is told of each pause before its wait begins.
        display_->Pause(step.ms);
        break;
    case Step::Sound:
        display_->PlayCue(step.cue);
        break;
    }
}

void Playback::StartTimer(qint64 now)
{
    // The event loop waits in whole milliseconds and may wake up to one late,
    // so the timer is set a millisecond short, then at once until the time
    // has come.
    timer_.start(int(std::max<qint64>(0, (dueNs_ - now) / 1000000 - 1)));
}

void Playback::TimeUp()
{
    const qint64 now = clock_.nsecsElapsed();
    // Woken early, the timer is set again, down to 0 ms, until the clock passes the due time.
    if (now < dueNs_) {
        StartTimer(now);
        return;
    }
    // The lateness is reported in milliseconds: woken 1.5 ms after the due time, it sends 1.5.
    emit pauseEnded(double(now - dueNs_) / 1e6);
    Run();
}

void Playback::ShowEnd()
{
    // Steps are held back only while a pause is being timed; otherwise there is nothing to skip.
    if (!display_ || !timer_.isActive())
        return;
    timer_.stop();
    dueNs_ = 0;
    // The queue is emptied first, so steps that displays add while these are shown queue afresh
    // for Run below.
    const std::deque<Step> steps = std::exchange(steps_, {});
    size_t heardFrom = 0; // the first step after the last pause
    // With Sound, Wait, Sound, Show, heardFrom is 2 and only the second cue plays; with no Wait it
    // stays 0 and every cue plays.
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].kind == Step::Wait)
            heardFrom = i + 1;
    // While running_ is set, Add cannot start Run; Wait steps are neither applied nor timed here.
    running_ = true;
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].kind == Step::Show || (steps[i].kind == Step::Sound && i >= heardFrom))
            Apply(steps[i]);
    running_ = false;
    // What a step's display asked of the rules meanwhile.
    Run();
}

void Playback::Stop()
{
    timer_.stop();
    steps_.clear();
    // Clearing the due time lets the next pause be timed from its own arrival.
    dueNs_ = 0;
}

void Playback::TurnBegan(qint16 index)
{
    // Each override queues a lambda holding copies of its arguments; the display gets the call
    // only when Run reaches it.
    Add({Step::Show, [=](GameWindow &w) { w.TurnBegan(index); }});
}

void Playback::TurnEnded(TurnEnd end)
{
    Add({Step::Show, [=](GameWindow &w) { w.TurnEnded(end); }});
}

void Playback::DrawPanel(qint16 index, qint16 kind)
{
    Add({Step::Show, [=](GameWindow &w) { w.DrawPanel(index, kind); }});
}

void Playback::DrawCoveredCave()
{
    Add({Step::Show, [](GameWindow &w) { w.DrawCoveredCave(); }});
}

void Playback::SetMessageLine(int line, const QString &text)
{
    Add({Step::Show, [=](GameWindow &w) { w.SetMessageLine(line, text); }});
}

void Playback::SetValue(ValueBox box, const QString &text)
{
    Add({Step::Show, [=](GameWindow &w) { w.SetValue(box, text); }});
}

void Playback::Pause(qint16 ms)
{
    // A Wait carries only its length; the show and cue fields keep their defaults.
    Add({Step::Wait, {}, ms});
}

void Playback::PlayCue(Cue cue)
{
    Add({Step::Sound, {}, 0, cue});
}

void Playback::ShowPortrait(Portrait portrait)
{
    Add({Step::Show, [=](GameWindow &w) { w.ShowPortrait(portrait); }});
}

void Playback::SetPortraitVisible(bool visible)
{
    Add({Step::Show, [=](GameWindow &w) { w.SetPortraitVisible(visible); }});
}

void Playback::SetMonsterVisible(MonsterKind kind, bool visible)
{
    Add({Step::Show, [=](GameWindow &w) { w.SetMonsterVisible(kind, visible); }});
}

void Playback::ShowMonsterFrame(MonsterKind kind, int frame)
{
    Add({Step::Show, [=](GameWindow &w) { w.ShowMonsterFrame(kind, frame); }});
}

void Playback::SetTreasureVisible(bool visible)
{
    Add({Step::Show, [=](GameWindow &w) { w.SetTreasureVisible(visible); }});
}

void Playback::SetWindowEnabled(bool enabled)
{
    Add({Step::Show, [=](GameWindow &w) { w.SetWindowEnabled(enabled); }});
}

void Playback::SetBoardEnabled(bool enabled)
{
    Add({Step::Show, [=](GameWindow &w) { w.SetBoardEnabled(enabled); }});
}

void Playback::ShowRecordsNotSaved(const FileFailure &failure)
{
    Add({Step::Show, [=](GameWindow &w) { w.ShowRecordsNotSaved(failure); }});
}

} // namespace dovik
