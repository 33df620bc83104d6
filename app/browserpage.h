// The program's side of the browser's page that it runs in (Qt for WebAssembly).
#pragma once

#include <QObject>
#include <QString>

class QEvent;
class QWidget;

// Ties the program to the page that runs it: the main window keeps its own size, centred in
// the page whenever the page changes its size, and the page's script learns the language of
// the game's texts and hears when the program ends (window events "quindle-language", with the
// language as detail, and "quindle-ended").
class BrowserPage : public QObject {
    Q_OBJECT

public:
    // `language`: the game's texts' language, empty for the language they are written in.
    BrowserPage(QWidget* window, const QString& language, QObject* parent = nullptr);

    // Shows the window at its own size: Qt for the browser shows a main window over the whole
    // page unless it is shown in its normal state.
    void show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};
