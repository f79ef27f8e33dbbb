#include "ui/ratiowatcher.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace dovik {

RatioWatcher::RatioWatcher(QWidget *window, std::function<qreal()> shownRatio,
                           std::function<void(qreal)> render)
    : QObject(window), window_(window), shownRatio_(std::move(shownRatio)), render_(std::move(render))
{
    window->installEventFilter(this);
}

bool RatioWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // The ratio is the top-level window's, read from its QWindow, so it is the
    // new one already while the widget has yet to see the event.
    if (watched == window_ && event->type() == QEvent::ScreenChangeInternal
        && window_->devicePixelRatioF() != shownRatio_())
        render_(window_->devicePixelRatioF());
    return false;
}

} // namespace dovik
