// The game in the desktop's own language, found as the program finds it at start-up: on
// Windows Windows' display languages (QLocale::uiLanguages()), elsewhere LC_ALL, LC_MESSAGES
// and LANG. Run with the desktop set to one language, which QUINDLE_TEST_LANGUAGE names as the
// game's translation does ("de"), the translation installed is that one, and every menu
// title and item and every text of the Preferences dialog is its translation of the English
// text shown without it.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>

#include "fixtureaccess.h"
#include "mainwindow.h"
#include "preferencesdialog.h"
#include "translations.h"

namespace {

// A text shown and the translation context it comes from.
struct Shown {
    QString context;
    QString text;
};

// The menus' texts (titles and items, separators left out) and those of the Preferences
// dialog (its title, group boxes, labels and buttons), in an order that is the same for every
// language.
QList<Shown> shownTexts(const MainWindow& window) {
    const QString main = QStringLiteral("MainWindow");
    QList<Shown> texts;
    for (const QAction* menuAction : window.menuBar()->actions()) {
        texts.append({main, menuAction->text()});
        if (menuAction->menu() == nullptr) continue;
        for (const QAction* item : menuAction->menu()->actions()) {
            if (!item->isSeparator()) texts.append({main, item->text()});
        }
    }
    const QString preferencesContext = QStringLiteral("PreferencesDialog");
    const PreferencesDialog& preferences = FixtureAccess::preferences(window);
    texts.append({preferencesContext, preferences.windowTitle()});
    for (const QGroupBox* box : preferences.findChildren<QGroupBox*>())
        texts.append({preferencesContext, box->title()});
    for (const QLabel* label : preferences.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) texts.append({preferencesContext, label->text()});
    }
    for (const QAbstractButton* button : preferences.findChildren<QAbstractButton*>())
        texts.append({preferencesContext, button->text()});
    return texts;
}

}  // namespace

class TestSystemLanguage : public QObject {
    Q_OBJECT
private slots:
    void menusAndPreferencesInTheDesktopLanguage();
};

void TestSystemLanguage::menusAndPreferencesInTheDesktopLanguage() {
    const QString expected = qEnvironmentVariable("QUINDLE_TEST_LANGUAGE");
    if (expected.isEmpty()) QSKIP("QUINDLE_TEST_LANGUAGE names no language");
    QTranslator reference;
    QVERIFY2(reference.load(QStringLiteral(":/i18n/quindle_%1.qm").arg(expected)),
             qPrintable(QStringLiteral("the game has no translation %1").arg(expected)));

    QList<Shown> english;
    {
        const MainWindow window;
        english = shownTexts(window);
    }
    const QStringList languages = Translations::systemLanguages();
    qInfo() << "the desktop's languages:" << languages;
    const Translations translations;
    QCOMPARE(translations.language(), expected);
    const MainWindow window;
    const QList<Shown> shown = shownTexts(window);

    QCOMPARE(shown.size(), english.size());
    QVERIFY(english.size() > 10);
    int differing = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QByteArray context = english[i].context.toUtf8();
        const QByteArray source = english[i].text.toUtf8();
        const QString translation = reference.translate(context.constData(), source.constData());
        QVERIFY2(!translation.isEmpty(),
                 qPrintable(QStringLiteral("no %1 translation of \"%2\" (%3)")
                                .arg(expected, english[i].text, english[i].context)));
        QCOMPARE(shown[i].text, translation);
        if (translation != english[i].text) ++differing;
    }
    // Words such as "OK" may stay as they are; the menus' titles never all do.
    QVERIFY(differing > shown.size() / 2);
}

QTEST_MAIN(TestSystemLanguage)
#include "tst_systemlanguage.moc"
