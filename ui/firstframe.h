#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace dovik {

// Opt-in for the start-up benchmark: with DOVIK_FIRST_FRAME_LOG set, the moment
// the first paint of `widget` has been handed to the window system is written to
// stderr as "first-frame <steady-clock nanoseconds>". Header-only, so the bare
// window that the benchmark compares against reports the same way.
class FirstFrameReport : public QObject {
public:
    // Reads the environment once; without the variable nothing is installed.
    static void InstallIfAsked(QWidget *widget)
    {
        if (qEnvironmentVariableIsSet("DOVIK_FIRST_FRAME_LOG"))
            widget->installEventFilter(new FirstFrameReport(widget));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The backing store is flushed once the paint returns; a zero timer
            // runs after that flush, in the next pass of the event loop.
            QTimer::singleShot(0, this, [this] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::fprintf(stderr, "first-frame %lld\n",
                             static_cast<long long>(
                                 std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stderr);
                deleteLater();
            });
        }
        return false;
    }

private:
    using QObject::QObject;
};

} // namespace dovik
