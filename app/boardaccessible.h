// The board to a screen reader: a table of 8 × 8 cells, the top row first as the board is
// drawn (White at the bottom), each cell named by its square and what is on it, the cell
// under the keyboard cursor focused while the board has the keyboard focus. The cells are no
// objects of their own: their interfaces are made with the board's and deleted with it.
#pragma once

#include <QAccessibleWidget>
#include <QStringList>
#include <array>

class BoardView;

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    static constexpr int kSide = 8;
    static constexpr int kCells = kSide * kSide;

    explicit BoardAccessible(BoardView* view);
    ~BoardAccessible() override;
    BoardAccessible(const BoardAccessible&) = delete;
    BoardAccessible& operator=(const BoardAccessible&) = delete;

    // The cell's index (0..63, row by row from the top) of the square at `column`, `row`
    // (1..8, row 1 at the bottom), and back.
    [[nodiscard]] static int cellIndex(int column, int row);
    [[nodiscard]] static int columnOf(int index);
    [[nodiscard]] static int rowOf(int index);

    // A name-change event for each cell whose name differs from the one last reported.
    void reportNames();
    // The focus event for the cell under the cursor, while the board has the keyboard focus.
    void reportFocus();

    void* interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface* focusChild() const override;

    [[nodiscard]] QAccessibleInterface* caption() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* summary() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* cellAt(int row, int column) const override;
    [[nodiscard]] int selectedCellCount() const override;
    [[nodiscard]] QList<QAccessibleInterface*> selectedCells() const override;
    [[nodiscard]] QString columnDescription(int column) const override;
    [[nodiscard]] QString rowDescription(int row) const override;
    [[nodiscard]] int selectedColumnCount() const override { return 0; }
    [[nodiscard]] int selectedRowCount() const override { return 0; }
    [[nodiscard]] int columnCount() const override { return kSide; }
    [[nodiscard]] int rowCount() const override { return kSide; }
    [[nodiscard]] QList<int> selectedColumns() const override { return {}; }
    [[nodiscard]] QList<int> selectedRows() const override { return {}; }
    [[nodiscard]] bool isColumnSelected(int /*column*/) const override { return false; }
    [[nodiscard]] bool isRowSelected(int /*row*/) const override { return false; }
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

private:
    class Cell;

    [[nodiscard]] BoardView* view() const;
    [[nodiscard]] QString cellName(int index) const;
    [[nodiscard]] bool isSelected(int index) const;
    [[nodiscard]] int cursorIndex() const;
    [[nodiscard]] QRect cellRect(int index) const;

    std::array<QAccessible::Id, kCells> cells_{};
    QStringList reported_;
};
