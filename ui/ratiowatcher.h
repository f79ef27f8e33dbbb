#pragma once

#include <QObject>
#include <QtGlobal>

#include <functional>

class QWidget;

namespace dovik {

// Tells a window that its device pixel ratio has changed, as when it moves to
// a screen of another scale, so that it renders its pictures again.
class RatioWatcher : public QObject {
public:
    // shownRatio is the ratio the window's pictures are drawn at; render is
    // called with the new ratio whenever the window's screen changes to one
    // of another ratio.
    RatioWatcher(QWidget *window, std::function<qreal()> shownRatio, std::function<void(qreal)> render);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    std::function<qreal()> shownRatio_;
    std::function<void(qreal)> render_;
};

} // namespace dovik
