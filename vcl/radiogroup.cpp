/*
 * A group box of exclusive radio buttons whose ids are their item positions. The requested index
 * is kept apart from the checked button, so it can be set before the items exist and applied when
 * they arrive.
 */
#include "radiogroup.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vcl {

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {
    buttons_.setExclusive(true);
    new QVBoxLayout(this);
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) index_ = id;
        UpdateTabStops();
    });
}

void TRadioGroup::SetItems(const QStringList& items) {
    for (QAbstractButton* button : buttons_.buttons()) {
        buttons_.removeButton(button);
        delete button;
    }
    items_ = items;
    for (int i = 0; i < items_.size(); ++i) {
        auto* button = new QRadioButton(items_[i], this);
        buttons_.addButton(button, i);
        layout()->addWidget(button);
    }
    // Removing the old buttons leaves index_ alone, so the choice carries over by position: index
    // 2 checks the third new item, or nothing if there are only two.
    SetItemIndex(index_);
}

int TRadioGroup::ItemIndex() const {
    return buttons_.checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    index_ = index;
    QAbstractButton* button = buttons_.button(index);
    if (button != nullptr) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = buttons_.checkedButton()) {
        // An exclusive group never unchecks its last button by itself.
        buttons_.setExclusive(false);
        checked->setChecked(false);
        buttons_.setExclusive(true);
    }
    UpdateTabStops();
}

void TRadioGroup::UpdateTabStops() {
    const QList<QAbstractButton*> all = buttons_.buttons();
    const bool anyChecked = buttons_.checkedButton() != nullptr;
    for (QAbstractButton* button : all) {
        // Tab stops at the checked button, or at the first when none is checked; the others take
        // focus by click.
        const bool stop = button->isChecked() || (!anyChecked && button == all.value(0));
        button->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

}  // namespace vcl
