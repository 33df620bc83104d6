// A radio group: a framed caption over a column of radio items, one of them selected,
// reached by ItemIndex. Tab stops at the selected item only; the arrow keys move within.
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

private:
    void UpdateTabStops();

    QStringList items_;
    int index_ = -1;  // kept while there are no items yet, as a designed initial item is
    QButtonGroup buttons_;
};

}  // namespace vcl
