#include "radiogroup.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// +1 for Down and Right, -1 for Up and Left, 0 for any other key. Shift, Ctrl and Alt make
// it another key; the keypad's arrows count as arrows.
int arrowStep(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return 0;
    switch (key.key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            return 1;
        case Qt::Key_Up:
        case Qt::Key_Left:
            return -1;
        default:
            return 0;
    }
}

// Whether the group's window has its focus, shown or not, on one of the group's buttons.
bool holdsFocus(const QWidget* group) {
    const QWidget* focus = group->window()->focusWidget();
    return focus != nullptr && focus != group && group->isAncestorOf(focus);
}

}  // namespace

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {
    buttons_.setExclusive(true);
    // A tab stop, so that the window's tab order places the group with its buttons; the focus
    // proxy, the checked button, takes the focus in its stead.
    setFocusPolicy(Qt::TabFocus);
    new QVBoxLayout(this);
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) index_ = id;
        updateTabStops();
    });
}

void RadioGroup::setItems(const QStringList& items) {
    setFocusProxy(nullptr);
    for (QAbstractButton* button : buttons_.buttons()) {
        buttons_.removeButton(button);
        delete button;
    }
    items_ = items;
    // The buttons follow the group in its window's tab chain wherever the group stands in it:
    // a form sets translated items after its tab order.
    QWidget* previous = this;
    for (int i = 0; i < items_.size(); ++i) {
        auto* button = new QRadioButton(items_[i], this);
        button->installEventFilter(this);
        buttons_.addButton(button, i);
        layout()->addWidget(button);
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    setCurrentIndex(index_);
}

int RadioGroup::currentIndex() const {
    return buttons_.checkedId();
}

QAbstractButton* RadioGroup::button(int index) const {
    return buttons_.button(index);
}

void RadioGroup::setCurrentIndex(int index) {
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
    updateTabStops();
}

// The checked button (the first while none is) is the group's one tab stop and its focus
// proxy, which also makes the window's tab order take the buttons along with the group. Focus
// inside the group follows the check, so that a hidden window shows again with the focus on
// the checked button.
void RadioGroup::updateTabStops() {
    const QList<QAbstractButton*> all = buttons_.buttons();
    QAbstractButton* stop = buttons_.checkedButton();
    if (stop == nullptr) stop = all.value(0);
    for (QAbstractButton* button : all)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    if (stop == nullptr) return;
    const bool moveFocus = holdsFocus(this) && window()->focusWidget() != stop;
    setFocusProxy(stop);
    if (moveFocus) stop->setFocus(Qt::OtherFocusReason);
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button != nullptr && event->type() == QEvent::KeyPress) {
        const int step = arrowStep(*static_cast<QKeyEvent*>(event));
        if (step != 0) {
            checkBy(button, step);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

// Focuses and clicks the button `step` places after `from`, counting round the ends.
void RadioGroup::checkBy(QAbstractButton* from, int step) {
    const int count = static_cast<int>(buttons_.buttons().size());
    const int next = ((buttons_.id(from) + step) % count + count) % count;
    QAbstractButton* target = buttons_.button(next);
    target->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    target->click();
}
