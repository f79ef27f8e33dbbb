/*
 * Gives chosen widgets accessibility interfaces of their own through one factory that Qt consults.
 * The board becomes a table whose 500 cells are built on first request, registered with Qt and
 * deleted with the board's interface. Labels marked by MakeValueBox read their text as both name
 * and value. Picture boxes become graphics, and the Announcer becomes a status bar whose notice
 * child is a notification. The factory matches by class name, property or object name, so a widget
 * gets a custom interface only when its name or mark fits.
 */
#include "ui/accessibility.h"

#include "ui/accessiblenames.h"
#include "ui/announcer.h"
#include "ui/boardgeometry.h"
#include "ui/boardview.h"
#include "ui/picturebox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>

#include <array>

namespace dovik {

namespace {

// Property set by MakeValueBox and read by Factory, which turns a QLabel carrying it into a
// ValueBoxAccessible.
const char *const ValueBox = "dovikValueBox";

// A value box: its figure as the name, the value and read-only text, and its
// caption as its label (the caption's buddy), so a reader says "Score 190".
// An accessible name of its own replaces the figure where the reader would
// say it wrong.
class ValueBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // StaticText role with a text interface added, so a reader can walk the figure character by
    // character as well as hear it whole.
    explicit ValueBoxAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QLabel *label() const { return static_cast<QLabel *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // With no accessible name set, a label showing "190" gets "190" as both its name and
            // its value; setting an accessible name changes only the name.
            return label()->accessibleName().isEmpty() ? label()->text() : label()->accessibleName();
        case QAccessible::Value:
            return label()->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // Hands out the text interface below; every other interface type is left to QAccessibleWidget.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTextInterface, read only and without selection.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        // A negative end means up to the end of the text: for "190", text(1, 3) gives mid(1, 2) =
        // "90", and text(0, -1) gives "190".
        return label()->text().mid(start, end < 0 ? -1 : end - start);
    }
    int characterCount() const override { return int(label()->text().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One attribute run covering the whole text, with no attributes in it.
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

class BoardAccessible;

// One panel of the board: a table cell named after what the panel shows.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The cell keeps only the board and its panel index; everything it reports is read from the
    // board when asked.
    CellAccessible(BoardView *board, int panel) : board_(board), panel_(panel) {}

    bool isValid() const override { return board_ != nullptr; }
    // No QObject of its own; Qt knows the cell only through the id it gets in
    // BoardAccessible::child.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        // The native window of the board's top-level widget.
        return board_ ? board_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(board_);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !board_)
            return {};
        // The tile the board shows at this panel; PanelName gives an empty name for a tile index
        // outside the table.
        return PanelName(board_->ShownTile(panel_));
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!board_)
            return {};
        const QRect area = PanelSquare(panel_);
        // The panel's 15-pixel square, moved to screen coordinates by its top-left corner; its
        // size is unchanged.
        return QRect(board_->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!board_)
            return state;
        state.focusable = board_->isEnabled();
        // Only the cell under the keyboard cursor is focused, and only while the board itself has
        // focus.
        state.focused = board_->hasFocus() && board_->cursorPanel() == panel_;
        state.disabled = !board_->isEnabled();
        state.invisible = !board_->isVisible();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // Only the table-cell interface; a cell offers no text, value or action interface.
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this)
                                                     : nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return PanelColumn(panel_); }
    int rowIndex() const override { return PanelRow(panel_); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // Cleared when the board is destroyed, so a cell still held by a reader reports invalid and
    // returns empty values instead of reading a deleted widget.
    QPointer<BoardView> board_;
    int panel_;
};

// The board as a table of 25 rows by 20 columns, one cell per panel in
// panel order.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(BoardView *board)
        : QAccessibleWidget(board, QAccessible::Table)
    {
        // Every slot starts empty; child fills a slot the first time that panel is asked for.
        cells_.fill(nullptr);
    }

    ~BoardAccessible() override
    {
        // Cells were registered with Qt in child, so they are deleted through Qt by their ids
        // rather than with delete.
        for (CellAccessible *cell : cells_)
            if (cell)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
    }

    BoardView *board() const { return static_cast<BoardView *>(widget()); }

    int childCount() const override { return PanelCount; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= PanelCount)
            return nullptr;
        // A cell is created and registered once, and later calls return that same object, so a
        // reader sees a stable id for each panel.
        if (!cells_[index]) {
            cells_[index] = new CellAccessible(board(), index);
            QAccessible::registerAccessibleInterface(cells_[index]);
        }
        return cells_[index];
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // tableCellInterface is not const, hence the cast. Only cells whose parent is this table
        // count, and their row and column map back to the panel index that child takes.
        if (const auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface())
            if (child->parent() == this)
                return PanelAt(cell->rowIndex(), cell->columnIndex());
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The cell a press at the point would turn.
        return child(board()->PanelUnder(board()->mapFromGlobal(QPointF(x, y))));
    }
    QAccessibleInterface *focusChild() const override
    {
        // Follows the keyboard cursor, matching CellAccessible::state.
        return board()->hasFocus() ? child(board()->cursorPanel()) : nullptr;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // Out-of-range rows or columns give nullptr rather than a cell.
        if (row < 0 || row >= BoardRows || column < 0 || column >= BoardColumns)
            return nullptr;
        return child(PanelAt(row, column));
    }
    int columnCount() const override { return BoardColumns; }
    int rowCount() const override { return BoardRows; }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    // Mutable so that the const child can fill the cache.
    mutable std::array<CellAccessible *, PanelCount> cells_;
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    // The static casts depend on the class name matching the object's real type. Returning nullptr
    // leaves the object to Qt's own interfaces.
    if (className == QLatin1String("dovik::BoardView"))
        return new BoardAccessible(static_cast<BoardView *>(object));
    if (className == QLatin1String("dovik::PictureBox"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    // Only labels marked by MakeValueBox; other labels keep Qt's usual interface.
    if (className == QLatin1String("QLabel") && object->property(ValueBox).toBool())
        return new ValueBoxAccessible(static_cast<QLabel *>(object));
    if (className == QLatin1String("dovik::Announcer"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StatusBar);
    // The notice is a plain QWidget, so it is found by its object name and its Announcer parent
    // rather than by class.
    if (object->objectName() == QLatin1String("notice") && qobject_cast<Announcer *>(object->parent()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    // A function-local static runs its initializer once, so repeated calls install the factory
    // only once.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void MakeValueBox(QLabel *label)
{
    // Factory reads this property when Qt asks it for the label's interface.
    label->setProperty(ValueBox, true);
}

} // namespace dovik
