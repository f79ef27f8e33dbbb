#include "ui/blockingpause.h"

#include <QEventLoop>

#include <algorithm>

namespace dovik {

BlockingPause::BlockingPause(double scale, QObject *parent)
    : QObject(parent), scale_(scale)
{
    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &BlockingPause::Timer1_Timer);
}

void BlockingPause::Wait(qint16 ms)
{
    Timer1.start(std::max(0, qRound(ms * scale_)));
    // Blocks without polling until Timer1's tick, dispatching every event meanwhile.
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
}

void BlockingPause::Timer1_Timer()
{
    Timer1.stop();
    if (loop_)
        loop_->quit();
}

} // namespace dovik
