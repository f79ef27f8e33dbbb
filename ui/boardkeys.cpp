#include "ui/boardview.h"

#include <QAccessible>
#include <QKeyEvent>

#include <algorithm>

// The keyboard cursor: the arrow keys, Home, End, Page Up and Page Down move
// it, Space and Enter choose its panel, and the mouse hides it.

namespace dovik {

void BoardView::MoveCursor(int panel, bool shown)
{
    if (panel == cursor_ && shown == cursorShown_)
        return;
    update(PanelArea(cursor_));
    const bool moved = panel != cursor_;
    cursor_ = panel;
    cursorShown_ = shown;
    update(PanelArea(cursor_));
    if (moved) {
        emit cursorMoved(cursor_);
        AnnounceFocus();
    }
}

void BoardView::AnnounceFocus()
{
    // The cell under the cursor is the focused one.
    if (hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(cursor_);
        QAccessible::updateAccessibility(&event);
    }
}

void BoardView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    AnnounceFocus();
}

void BoardView::keyPressEvent(QKeyEvent *event)
{
    int column = PanelColumn(cursor_);
    int row = PanelRow(cursor_);
    switch (event->key()) {
    case Qt::Key_Left:
        column = std::max(column - 1, 0);
        break;
    case Qt::Key_Right:
        column = std::min(column + 1, BoardColumns - 1);
        break;
    case Qt::Key_Up:
        row = std::max(row - 1, 0);
        break;
    case Qt::Key_Down:
        row = std::min(row + 1, BoardRows - 1);
        break;
    case Qt::Key_Home:
        column = 0;
        break;
    case Qt::Key_End:
        column = BoardColumns - 1;
        break;
    case Qt::Key_PageUp:
        row = 0;
        break;
    case Qt::Key_PageDown:
        row = BoardRows - 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        MoveCursor(cursor_, true);
        emit panelChosen(cursor_);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    MoveCursor(PanelAt(row, column), true);
}

void BoardView::mouseMoveEvent(QMouseEvent *)
{
    MoveCursor(cursor_, false);
}

} // namespace dovik
