/*
 * Installs a filter object, owned by the window, that waits for an Expose event while the window
 * is exposed. It then removes itself, queues work through a zero-delay timer on context and
 * deletes itself later. If the window never appears, the filter goes away with the window.
 */
#include "ui/afterexposed.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace dovik {

void AfterExposed::Run(QWindow *window, QObject *context, std::function<void()> work)
{
    window->installEventFilter(new AfterExposed(window, context, std::move(work)));
}

AfterExposed::AfterExposed(QWindow *window, QObject *context, std::function<void()> work)
    : QObject(window), window_(window), context_(context), work_(std::move(work))
{
}

bool AfterExposed::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
        window_->removeEventFilter(this);
        // A context already destroyed drops the work.
        if (context_)
            QTimer::singleShot(0, context_, std::move(work_));
        deleteLater();
    }
    return false;
}

} // namespace dovik
