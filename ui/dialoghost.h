#pragma once

#include <QObject>

#include <functional>

class QDialog;
class QWidget;

namespace dovik {

// Shows the main window's dialogs without waiting for them: each is shown,
// and its answer handed on when it closes. None is modal, since Qt drops the
// close button's request of a window that a modal dialog blocks and closing
// the main window must end the program whatever is open; the window takes no
// input while one is open instead.
class DialogHost : public QObject {
    Q_OBJECT

public:
    // The dialogs' windows come back to window when they close.
    explicit DialogHost(QWidget *window);

    // Shows dialog, a child of the window, which is deleted once it closes,
    // and hands its result to then.
    void Open(QDialog *dialog, std::function<void(int result)> then = {});
    bool anyOpen() const { return open_ > 0; }
    // Closes every dialog of the window unanswered, as the program ends.
    void CloseAll();

signals:
    // A dialog opened or closed.
    void openChanged();

private:
    QWidget *window_;
    int open_ = 0;
};

} // namespace dovik
