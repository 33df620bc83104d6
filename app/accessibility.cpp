#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "boardaccessible.h"
#include "boardview.h"
#include "notifier.h"

namespace accessibility {

namespace {

// Qt asks for each class of the object's hierarchy, the most derived first.
QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("BoardView")) {
        if (auto* view = qobject_cast<BoardView*>(object)) return new BoardAccessible(view);
    }
    if (className == QLatin1String("Notifier")) {
        if (auto* notifier = qobject_cast<Notifier*>(object))
            return new QAccessibleWidget(notifier, QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

void installFactory() {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(makeInterface);
}

}  // namespace accessibility
