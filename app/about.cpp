#include "about.h"

#include <QKeyEvent>

#include "forms.h"

namespace about {

TfrmAbout* frmAbout = nullptr;

namespace {

// A label as wide as its text, centred across its window's client width.
void CentreLabel(QLabel* label) {
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    const int left = (label->parentWidget()->width() - width) / 2;
    label->setGeometry(left, label->y(), width,
                       std::max(label->height(), label->sizeHint().height()));
}

}  // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    vcl::SetFixedFrame(this, vcl::TBorderIcons::SystemMenuOnly);
    CentreLabel(Label1);
    CentreLabel(Label2);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(btnOK); });
    frmAbout = this;
}

void TfrmAbout::btnOKClick(QObject*) {
    frmAbout->close();
}

// The dialog has no cancel button: Esc does nothing. The close box still closes it.
void TfrmAbout::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace about
