#pragma once

#include <QObject>
#include <QTimer>
#include <QtGlobal>

class QEventLoop;

namespace dovik {

// The pause of a turn: blocks without polling until timer_ ticks, in an event
// loop of its own, so the window goes on painting and can still be closed.
class BlockingPause : public QObject {
public:
    // Every pause lasts its length times scale (0.01 makes 2000 ms last 20 ms).
    explicit BlockingPause(double scale, QObject *parent = nullptr);

    // Returns after about ms × scale milliseconds, every event dispatched meanwhile.
    void Wait(qint16 ms);
    // the timer: ends the pause under way; outside a pause it does nothing.
    void EndPause();

private:
    QTimer timer_;
    QEventLoop *loop_ = nullptr;
    double scale_;
};

} // namespace dovik
