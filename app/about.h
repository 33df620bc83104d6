// The About dialog: the application's name and version and an author credit.
#pragma once

#include <QDialog>

#include "ui_about.h"

namespace about {

class TfrmAbout : public QDialog, public Ui::TfrmAbout {
    Q_OBJECT
public:
    // Sets frmAbout to the new dialog.
    explicit TfrmAbout(QWidget* parent = nullptr);

    void btnOKClick(QObject* Sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

extern TfrmAbout* frmAbout;

}  // namespace about
