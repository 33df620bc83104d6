#include "boardaccessible.h"

#include <optional>

#include "boardgeometry.h"
#include "boardview.h"
#include "boardwords.h"

// One square of the board: its name, its place on the screen, and its states.
class BoardAccessible::Cell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    Cell(BoardAccessible& board, int index) : board_(board), index_(index) {}

    [[nodiscard]] bool isValid() const override { return board_.isValid(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return board_.window(); }
    [[nodiscard]] QAccessibleInterface* parent() const override { return &board_; }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override {
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override {
        return nullptr;
    }
    [[nodiscard]] QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? board_.cellName(index_) : QString();
    }
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override { return board_.cellRect(index_); }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Cell; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        state.focused = board_.cursorIndex() == index_ && board_.view()->hasFocus();
        state.selected = isSelected();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    [[nodiscard]] bool isSelected() const override { return board_.isSelected(index_); }
    [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    [[nodiscard]] int columnIndex() const override { return index_ % kSide; }
    [[nodiscard]] int rowIndex() const override { return index_ / kSide; }
    [[nodiscard]] int columnExtent() const override { return 1; }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] QAccessibleInterface* table() const override { return &board_; }

private:
    BoardAccessible& board_;
    int index_;
};

BoardAccessible::BoardAccessible(BoardView* view) : QAccessibleWidget(view, QAccessible::Table) {
    for (int index = 0; index < kCells; ++index) {
        cells_[static_cast<std::size_t>(index)] =
            QAccessible::registerAccessibleInterface(new Cell(*this, index));
    }
}

BoardAccessible::~BoardAccessible() {
    for (const QAccessible::Id id : cells_)
        QAccessible::deleteAccessibleInterface(id);
}

int BoardAccessible::cellIndex(int column, int row) {
    return (kSide - row) * kSide + column - 1;
}

int BoardAccessible::columnOf(int index) {
    return index % kSide + 1;
}

int BoardAccessible::rowOf(int index) {
    return kSide - index / kSide;
}

BoardView* BoardAccessible::view() const {
    return static_cast<BoardView*>(widget());
}

QString BoardAccessible::cellName(int index) const {
    const int column = columnOf(index);
    const int row = rowOf(index);
    std::int32_t square = game::kNoSquare;
    if ((column + row) % 2 == 0) game::CoordsToSquare(column, row, square);
    const BoardState& state = view()->state();
    const BoardWords::CellMarks marks{square == state.selectedSquare(), state.isTarget(square)};
    return BoardWords::cellName(state.position(), column, row, marks);
}

bool BoardAccessible::isSelected(int index) const {
    const std::int32_t square = view()->state().selectedSquare();
    if (square == game::kNoSquare) return false;
    std::int32_t column = 0;
    std::int32_t row = 0;
    game::SquareToCoords(square, column, row);
    return cellIndex(column, row) == index;
}

int BoardAccessible::cursorIndex() const {
    return cellIndex(view()->cursor().x(), view()->cursor().y());
}

// The cell's box on the screen: the board picture fills the view.
QRect BoardAccessible::cellRect(int index) const {
    const boardgeometry::CellBox box =
        boardgeometry::cellBoxAt(view()->width(), columnOf(index), rowOf(index));
    const QPoint origin = view()->mapToGlobal(QPoint(box.left, box.top));
    return {origin, QSize(box.right - box.left, box.bottom - box.top)};
}

void BoardAccessible::reportNames() {
    if (reported_.size() != kCells) reported_ = QStringList(kCells, QString());
    for (int index = 0; index < kCells; ++index) {
        QString name = cellName(index);
        if (name == reported_[index]) continue;
        reported_[index] = std::move(name);
        QAccessibleEvent event(view(), QAccessible::NameChanged);
        event.setChild(index);
        QAccessible::updateAccessibility(&event);
    }
}

void BoardAccessible::reportFocus() {
    if (!view()->hasFocus()) return;
    QAccessibleEvent event(view(), QAccessible::Focus);
    event.setChild(cursorIndex());
    QAccessible::updateAccessibility(&event);
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int BoardAccessible::childCount() const {
    return kCells;
}

QAccessibleInterface* BoardAccessible::child(int index) const {
    if (index < 0 || index >= kCells) return nullptr;
    return QAccessible::accessibleInterface(cells_[static_cast<std::size_t>(index)]);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index < kCells; ++index) {
        if (BoardAccessible::child(index) == child) return index;
    }
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    const QPoint point = view()->mapFromGlobal(QPoint(x, y));
    const std::optional<boardgeometry::Place> place =
        boardgeometry::pointToPlace(view()->width(), point.x(), point.y());
    return place ? child(cellIndex(place->column, place->row)) : nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
    return view()->hasFocus() ? child(cursorIndex()) : nullptr;
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= kSide || column < 0 || column >= kSide) return nullptr;
    return child(row * kSide + column);
}

int BoardAccessible::selectedCellCount() const {
    return view()->state().selectedSquare() == game::kNoSquare ? 0 : 1;
}

QList<QAccessibleInterface*> BoardAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (int index = 0; index < kCells; ++index) {
        if (isSelected(index)) cells.append(child(index));
    }
    return cells;
}

QString BoardAccessible::columnDescription(int column) const {
    return BoardWords::squareName(column + 1, 1).left(1);
}

QString BoardAccessible::rowDescription(int row) const {
    return QString::number(kSide - row);
}
