#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

namespace dovik {

// Runs work once the first paint of a widget has been handed to the window
// system: what the first view does not need waits until the view is up.
// Header-only, so that the bare window of the benchmark can use it too.
class AfterFirstFrame : public QObject {
public:
    static void Run(QWidget *widget, std::function<void()> work)
    {
        widget->installEventFilter(new AfterFirstFrame(widget, std::move(work)));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The backing store is flushed once the paint returns; a zero timer
            // runs after that flush, in the next pass of the event loop.
            QTimer::singleShot(0, this, [this] {
                work_();
                deleteLater();
            });
        }
        return false;
    }

private:
    AfterFirstFrame(QObject *parent, std::function<void()> work)
        : QObject(parent), work_(std::move(work))
    {
    }

    std::function<void()> work_;
};

// Opt-in for the start-up benchmark: with DOVIK_FIRST_FRAME_LOG set, the moment
// the first frame of widget is out is written to stderr as
// "first-frame <steady-clock nanoseconds>". The environment is read once.
inline void ReportFirstFrameIfAsked(QWidget *widget)
{
    if (!qEnvironmentVariableIsSet("DOVIK_FIRST_FRAME_LOG"))
        return;
    AfterFirstFrame::Run(widget, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(stderr, "first-frame %lld\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stderr);
    });
}

} // namespace dovik
