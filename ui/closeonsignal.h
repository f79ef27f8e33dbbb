#pragma once

#include <QObject>
#include <QPointer>

class QSocketNotifier;
class QWidget;

namespace dovik {

// The system's request to end the program (SIGTERM, SIGHUP, SIGINT) closes the
// window as its close button would, also while a dialog or a pause is running.
// One per program.
class CloseOnSignal : public QObject {
    Q_OBJECT

public:
    explicit CloseOnSignal(QWidget *window);
    ~CloseOnSignal() override;

private:
    void Notified();

    QPointer<QWidget> window_;
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace dovik
