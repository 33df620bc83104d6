#include "preferencesdialog.h"

#include <QKeyEvent>

#include "forms.h"
#include "preferences.h"

namespace preferences {

TfrmPreferences* frmPreferences = nullptr;

namespace {
constexpr std::int32_t kDefaultWhite = kHuman;
constexpr std::int32_t kDefaultBlack = kNormal;
}  // namespace

TfrmPreferences::TfrmPreferences(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    vcl::SetFixedFrame(this, vcl::TBorderIcons::SystemMenuOnly);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(btnOK); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(btnCancel); });
    frmPreferences = this;
    FormCreate(this);
}

void TfrmPreferences::FormCreate(QObject*) {
    WhitePlayer = kDefaultWhite;
    BlackPlayer = kDefaultBlack;
}

void TfrmPreferences::btnOKClick(QObject*) {
    WhitePlayer = rdgrpWhite->ItemIndex();
    BlackPlayer = rdgrpBlack->ItemIndex();
    frmPreferences->close();
}

void TfrmPreferences::btnCancelClick(QObject*) {
    rdgrpWhite->SetItemIndex(WhitePlayer);
    rdgrpBlack->SetItemIndex(BlackPlayer);
    frmPreferences->close();
}

// Esc presses the cancel button; Enter the default button, as QDialog does by itself.
void TfrmPreferences::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace preferences
