#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

// Runs one handler for each modal window that comes up, in order of appearance.
// A modal window left open would block the test for good, so one that comes up
// with no handler left fails the test, and it is closed then, as is the window
// of a handler that failed.
class ModalScript : public QObject {
public:
    ModalScript()
    {
        connect(&timer_, &QTimer::timeout, this, &ModalScript::Check);
        timer_.start(5);
    }
    void Add(std::function<void(QWidget *)> handler) { handlers_.append(std::move(handler)); }
    bool done() const { return handlers_.isEmpty(); }

private:
    void Check()
    {
        // The window's dialogs block nothing, so they are found among the
        // visible windows rather than as Qt's active modal widget.
        QPointer<QWidget> modal;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(window) && window->isVisible() && !handled_.contains(window)) {
                modal = window;
                break;
            }
        }
        if (!modal)
            return;
        handled_.append(modal);
        if (handlers_.isEmpty()) {
            QTest::qFail(qPrintable("a modal window came up unexpectedly: " + modal->windowTitle()),
                         __FILE__, __LINE__);
        } else {
            const auto handler = handlers_.takeFirst();
            handler(modal);
            if (!QTest::currentTestFailed())
                return;
        }
        if (auto *dialog = qobject_cast<QDialog *>(modal.data()); dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    }

    QList<std::function<void(QWidget *)>> handlers_;
    QList<QPointer<QWidget>> handled_;
    QTimer timer_;
};
