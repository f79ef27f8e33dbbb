#include "ui/boardview.h"

#include "ui/gamekeys.h"

#include <QAccessible>
#include <QKeyEvent>

#include <algorithm>
#include <optional>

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
    // Qt tells of the table's own focus after this handler; the cell's comes
    // after it, or a screen reader ends on the table and never names the cell.
    QMetaObject::invokeMethod(this, &BoardView::AnnounceFocus, Qt::QueuedConnection);
}

// The keys of the board's own commands, the cursor's and TurnPanel, which
// come first in KeyCommand. The board takes them in every state, so that
// none reaches the window behind it.
static bool IsBoardKey(int key)
{
    const std::optional<KeyCommand> command = CommandOfKey(key);
    return command && *command <= KeyCommand::TurnPanel;
}

void BoardView::keyPressEvent(QKeyEvent *event)
{
    if (input_ != BoardInput::Open && IsBoardKey(event->key())) {
        if (input_ == BoardInput::Finished && !event->isAutoRepeat())
            emit refused();
        return;
    }
    int column = PanelColumn(cursor_);
    int row = PanelRow(cursor_);
    const std::optional<KeyCommand> command = CommandOfKey(event->key());
    if (!command) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (*command) {
    case KeyCommand::CursorLeft:
        column = std::max(column - 1, 0);
        break;
    case KeyCommand::CursorRight:
        column = std::min(column + 1, BoardColumns - 1);
        break;
    case KeyCommand::CursorUp:
        row = std::max(row - 1, 0);
        break;
    case KeyCommand::CursorDown:
        row = std::min(row + 1, BoardRows - 1);
        break;
    case KeyCommand::RowStart:
        column = 0;
        break;
    case KeyCommand::RowEnd:
        column = BoardColumns - 1;
        break;
    case KeyCommand::TopRow:
        row = 0;
        break;
    case KeyCommand::BottomRow:
        row = BoardRows - 1;
        break;
    case KeyCommand::TurnPanel:
        MoveCursor(cursor_, true);
        emit panelChosen(cursor_);
        return;
    default: // the menus' and the dialogs' keys
        QWidget::keyPressEvent(event);
        return;
    }
    MoveCursor(PanelAt(row, column), true);
}

void BoardView::mouseMoveEvent(QMouseEvent *)
{
    if (input_ == BoardInput::Open)
        MoveCursor(cursor_, false);
}

} // namespace dovik
