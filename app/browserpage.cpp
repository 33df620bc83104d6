#include "browserpage.h"

#include <emscripten/val.h>

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <string>

#include "windowframes.h"

namespace {

// Raises the event `name` on the page's window, with `detail` as the event's detail.
void tellPage(const char* name, const QString& detail) {
    using emscripten::val;
    val init = val::object();
    init.set("detail", detail.toStdString());
    const val event = val::global("CustomEvent").new_(std::string(name), init);
    val::global("window").call<bool>("dispatchEvent", event);
}

}  // namespace

BrowserPage::BrowserPage(QWidget* window, const QString& language, QObject* parent)
    : QObject(parent), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
    tellPage("quindle-language", language);
}

void BrowserPage::show() {
    window_->showNormal();
    if (const QScreen* screen = window_->screen()) {
        connect(screen, &QScreen::geometryChanged, window_,
                [window = window_] { windowframes::centreOnScreen(window); });
    }
}

// The browser keeps the page once the event loop has ended: the page is told, and shows that
// the game has ended in place of its last picture.
bool BrowserPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
        tellPage("quindle-ended", QString());
    return QObject::eventFilter(watched, event);
}
