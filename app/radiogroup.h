// A group of radio buttons under a framed title, one of them checked, that the keyboard
// handles as one control: Tab stops at the checked button only, focus given to the group goes
// to that button, and the arrow keys check the next (Down, Right) or the previous (Up, Left)
// button, wrapping round at the ends. QButtonGroup stops at the ends and lets Tab visit every
// button. The items may be set, and set again, before or after the window's tab order.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex)
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    [[nodiscard]] QStringList items() const { return items_; }
    void setItems(const QStringList& items);
    // The checked button's index, or -1.
    [[nodiscard]] int currentIndex() const;
    void setCurrentIndex(int index);
    // The button of item `index`, or nullptr.
    [[nodiscard]] QAbstractButton* button(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateTabStops();
    void checkBy(QAbstractButton* from, int step);

    QStringList items_;
    int index_ = -1;  // kept while there are no items yet, as a designed initial item is
    QButtonGroup buttons_;
};
