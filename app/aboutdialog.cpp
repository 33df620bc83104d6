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
    // A screen reader reads a dialog's labels of three words or more only (Orca): the title's
    // two would be left out.
    //: The About dialog's first line ("Quindle v0.2b") as a screen reader reads it; %1 is the
    //: version ("0.2b").
    ui_->titleLabel->setAccessibleName(
        tr("Quindle, version %1").arg(QLatin1String(version::kVersion)));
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
