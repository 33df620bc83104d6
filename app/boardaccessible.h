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
    static int cellIndex(int column, int row);
    static int columnOf(int index);
    static int rowOf(int index);

    // A name-change event for each cell whose name differs from the one last reported.
    void reportNames();
    // The focus event for the cell under the cursor, while the board has the keyboard focus.
    void reportFocus();

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kSide; }
    int rowCount() const override { return kSide; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int /*row*/) const override { return false; }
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
