#include "aboutdialog.h"

#include <QKeyEvent>
#include <algorithm>

#include "ui_aboutdialog.h"
#include "version.h"
#include "windowframes.h"

namespace {

// A label as wide as its text, centred across its window's client width. The text's width as
// the label lays it out: the sum of its glyphs' advances rounded up, so that no column of the
// last glyph is cut off.
void centreLabel(QLabel* label) {
    const int width = label->sizeHint().width();
    const int left = (label->parentWidget()->width() - width) / 2;
    label->setGeometry(left, label->y(), width,
                       std::max(label->height(), label->sizeHint().height()));
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AboutDialog>()) {
    ui_->setupUi(this);
    ui_->titleLabel->setText(QLatin1String(version::kTitle));
    windowframes::setFixedFrame(this, windowframes::TitleButtons::CloseOnly);
    centreLabel(ui_->titleLabel);
    centreLabel(ui_->creditLabel);
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::close);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
