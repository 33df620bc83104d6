// A radio group: a framed caption over a column of radio items, one of them selected,
// reached by ItemIndex. The group is one control in its window's tab order: Tab stops at
// the selected item only, and focus given to the group goes to that item. The arrow keys
// select the next (Down, Right) or the previous (Up, Left) item, wrapping round at the ends.
// Set the items before the tab order (in a .ui file: a stringlist with notr="true", which
// uic sets before the tab order, not after it as it does with translatable texts).
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace vcl {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ Items WRITE SetItems)
    Q_PROPERTY(int itemIndex READ ItemIndex WRITE SetItemIndex)
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    [[nodiscard]] QStringList Items() const { return items_; }
    void SetItems(const QStringList& items);
    [[nodiscard]] int ItemIndex() const;
    void SetItemIndex(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateTabStops();
    void SelectBy(QAbstractButton* from, int step);

    QStringList items_;
    int index_ = -1;  // kept while there are no items yet, as a designed initial item is
    QButtonGroup buttons_;
};

}  // namespace vcl
