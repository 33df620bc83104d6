// The Preferences dialog: a level for White and one for Black. OK makes the levels shown the
// players' levels, Cancel shows the players' levels again, the close box does neither; the
// dialog is only hidden between showings, so that it opens again as it was left.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class PreferencesDialog;
}

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    // Sets the players' levels to their defaults, the levels the form checks (White Human,
    // Black Computer - Normal).
    explicit PreferencesDialog(QWidget* parent = nullptr);
    ~PreferencesDialog() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The tests show the players' levels set elsewhere through it.
    friend class FixtureAccess;

    void applyLevels();
    // Shows the players' levels.
    void showLevels();

    std::unique_ptr<Ui::PreferencesDialog> ui_;
};
