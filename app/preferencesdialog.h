// The Preferences dialog: a level for White and one for Black. OK makes the choice shown
// the levels, Cancel puts the levels back into the radio groups, the close box does neither.
#pragma once

#include <QDialog>

#include "ui_preferencesdialog.h"

namespace preferences {

class TfrmPreferences : public QDialog, public Ui::TfrmPreferences {
    Q_OBJECT
public:
    // Sets frmPreferences to the new dialog before FormCreate runs.
    explicit TfrmPreferences(QWidget* parent = nullptr);

    void btnCancelClick(QObject* Sender);
    void btnOKClick(QObject* Sender);
    void FormCreate(QObject* Sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

extern TfrmPreferences* frmPreferences;

}  // namespace preferences
