/*
 * Runs a nested event loop until a single-shot precise timer ends it; loop_ points to that loop
 * only while Wait runs.
 */
#include "ui/blockingpause.h"

#include <QEventLoop>

#include <algorithm>

namespace dovik {

BlockingPause::BlockingPause(double scale, QObject *parent)
    : QObject(parent), scale_(scale)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &BlockingPause::EndPause);
}

void BlockingPause::Wait(qint16 ms)
{
    // For example, 1500 ms at scale 0.5 becomes 750 ms; negative results are raised to 0.
    timer_.start(std::max(0, qRound(ms * scale_)));
    // Blocks without polling until the timer, dispatching every event meanwhile.
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
}

void BlockingPause::EndPause()
{
    timer_.stop();
    // Outside Wait, loop_ is null and only the timer is stopped.
    if (loop_)
        loop_->quit();
}

} // namespace dovik
