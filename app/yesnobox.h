// A question answered only by Yes or No: Esc does nothing and a close request (the close box,
// Alt+F4, WM_DELETE_WINDOW) leaves the box open. It is shown without an owner and without
// modality, so that the other windows stay usable while it waits for the answer.
#pragma once

#include <QMessageBox>

class YesNoBox : public QMessageBox {
    Q_OBJECT
public:
    YesNoBox(const QString& title, const QString& text);

    // Shows the box with the keyboard focus and waits for the answer: true for Yes. Then the
    // keyboard goes back to the window that had it, unless another window of the program has
    // taken it meanwhile.
    bool ask();

public slots:
    // Ends a waiting ask() with No.
    void abandon();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool abandoned_ = false;
};
