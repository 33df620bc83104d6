#include "preferencesdialog.h"

#include <QKeyEvent>

#include "preferences.h"
#include "ui_preferencesdialog.h"
#include "windowframes.h"

PreferencesDialog::PreferencesDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PreferencesDialog>()) {
    ui_->setupUi(this);
    windowframes::setFixedFrame(this, windowframes::TitleButtons::CloseOnly);
    connect(ui_->okButton, &QPushButton::clicked, this, [this] {
        applyLevels();
        accept();
    });
    connect(ui_->cancelButton, &QPushButton::clicked, this, [this] {
        showLevels();
        close();
    });
    // The levels the form checks are the players' defaults.
    applyLevels();
}

PreferencesDialog::~PreferencesDialog() = default;

void PreferencesDialog::applyLevels() {
    preferences::WhitePlayer = ui_->whiteGroup->currentIndex();
    preferences::BlackPlayer = ui_->blackGroup->currentIndex();
}

void PreferencesDialog::showLevels() {
    ui_->whiteGroup->setCurrentIndex(preferences::WhitePlayer);
    ui_->blackGroup->setCurrentIndex(preferences::BlackPlayer);
}

// Esc presses Cancel; QDialog's own Esc would only close. Enter presses the default button.
void PreferencesDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ui_->cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
