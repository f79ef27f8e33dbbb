#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWindow;

namespace dovik {

// Runs work once, from the event loop, after a window is first exposed on the
// screen: a message box that work shows comes up over the window, not before it.
// Nothing runs once context is gone.
class AfterExposed : public QObject {
public:
    static void Run(QWindow *window, QObject *context, std::function<void()> work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AfterExposed(QWindow *window, QObject *context, std::function<void()> work);

    QWindow *window_;
    QPointer<QObject> context_;
    std::function<void()> work_;
};

} // namespace dovik
