// Tests the game in other languages: the program chooses the translation from the desktop's
// languages and keeps English in an English, C or POSIX locale; every text a person reads is
// translated in every language with sensible access keys; and every translated text fits its
// control in the fixed-size windows with the font in use, neither elided nor clipped.
#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <functional>
#include <optional>

#include "aboutdialog.h"
#include "appfixture.h"
#include "fixtureaccess.h"
#include "game.h"
#include "gameoverbox.h"
#include "mainwindow.h"
#include "preferencesdialog.h"
#include "translations.h"

namespace {

// The languages the game must speak besides English.
const QStringList kRequiredLanguages = {
    QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),    QStringLiteral("it"),
    QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("pt_BR"), QStringLiteral("ru")};

// The game-over question's translation context and title.
const char* const kGameOverContext = "GameOverBox";
const char* const kGameOverTitle = "Game over";

// Returns the languages built into the program, from its translations' resource names.
QStringList builtLanguages() {
    QStringList languages;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({"quindle_*.qm"})) {
        languages << QFileInfo(file).completeBaseName().section(QLatin1Char('_'), 1);
    }
    return languages;
}

// A text a person reads, where it is shown, and the translation context it comes from.
struct ShownText {
    QString text;
    QString context;
    QString where;  // the control's object name, for messages
    // The menu bar, menu or window whose access keys must differ from each other, or empty.
    QString keyGroup;
};

// Holds the windows of the game as the program makes them, in the language installed when they are
// made.
struct Windows {
    MainWindow main;

    // Shows the windows, so that every layout gives its controls their places and sizes.
    void show() {
        for (QWidget* window : topLevels()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
    }

    [[nodiscard]] std::vector<QWidget*> topLevels() const {
        return {const_cast<MainWindow*>(&main), &FixtureAccess::preferences(main),
                &FixtureAccess::about(main)};
    }
};

// Runs `look` on the game-over question as the game asks it after each result, shown, then
// answers No.
void forEachQuestion(const std::function<void(QMessageBox*)>& look) {
    for (const std::int32_t result : {game::kWhiteWins, game::kBlackWins, game::kDraw}) {
        bool asked = false;
        appfixture::whenMessageBoxShows([&](QMessageBox* box) {
            asked = true;
            if (QTest::qWaitForWindowExposed(box)) look(box);
            box->button(QMessageBox::No)->click();
        });
        GameOverBox question;
        QVERIFY(!question.playAgain(result));
        QVERIFY(asked);
    }
}

// Says whether `widget` is the program's own (not a part of a Qt control) and on show.
bool shown(const QWidget* widget) {
    return widget->isVisibleTo(widget->window()) &&
           !widget->objectName().startsWith(QLatin1String("qt_menubar_ext"));
}

// Returns a control's name for messages: its object name, or its parent's for an unnamed item.
QString nameOf(const QWidget* widget) {
    if (!widget->objectName().isEmpty()) return widget->objectName();
    return widget->parentWidget()->objectName() + QStringLiteral(" item");
}

// Returns every text of `window` that a person reads, in the order the controls were made, the
// window's title first. The title of the main window and the About dialog's title label carry the
// program's name and version, which stay untranslated.
QList<ShownText> textsOf(QWidget* window) {
    const auto* box = qobject_cast<QMessageBox*>(window);
    const bool isBox = box != nullptr;
    const QString context = isBox ? QString::fromLatin1(kGameOverContext)
                                  : QString::fromLatin1(window->metaObject()->className());
    QList<ShownText> texts;
    if (qobject_cast<MainWindow*>(window) == nullptr)
        texts.append({window->windowTitle(), context, QStringLiteral("title"), {}});
    // Names the window by its texts: each question is a box of its own.
    const QString windowKeys = context + window->windowTitle() + (isBox ? box->text() : QString());
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!shown(child) || child->window() != window) continue;
        const QString where = nameOf(child);
        if (auto* bar = qobject_cast<QMenuBar*>(child)) {
            for (QAction* menu : bar->actions()) {
                texts.append({menu->text(), context, where, windowKeys + where});
                for (QAction* item : menu->menu()->actions())
                    texts.append(
                        {item->text(), context, item->objectName(), windowKeys + menu->text()});
            }
        } else if (auto* label = qobject_cast<QLabel*>(child)) {
            if (label->text().isEmpty() || where == QLatin1String("titleLabel")) continue;
            texts.append({label->text(), context, where, {}});
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            if (button->text().isEmpty()) continue;
            texts.append(
                {button->text(), isBox ? QStringLiteral("YesNoBox") : context, where, windowKeys});
        } else if (auto* group = qobject_cast<QGroupBox*>(child)) {
            texts.append({group->title(), context, where, {}});
        }
    }
    return texts;
}

// Returns the texts of the windows and of the game-over questions.
QList<ShownText> allTexts(const Windows& windows) {
    QList<ShownText> texts;
    for (QWidget* window : windows.topLevels())
        texts << textsOf(window);
    forEachQuestion([&](QMessageBox* box) { texts << textsOf(box); });
    return texts;
}

// Returns the access key of a text ('&' before a letter; "&&" is a plain '&'), or a null QChar.
QChar accessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Says how much room a text needs and how much its control gives it, in logical pixels.
struct Fit {
    QString where;
    QString text;
    int needed = 0;
    int available = 0;
    // False for a label, which its window sizes to its text: its room in its window counts.
    bool reported = true;
    [[nodiscard]] int room() const { return available - needed; }
};

// The fits of the controls of `window` whose size does not follow their text: the menu bar's
// titles in one row of the window's width, buttons' texts in their frames, radio buttons' texts
// beside their indicators and inside their group, group titles in their frames and labels in their
// windows, each across (the one list) and down (`heights`).
void fitsOf(QWidget* window, QList<Fit>& widths, QList<Fit>& heights) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!shown(child) || child->window() != window) continue;
        const QFontMetrics metrics = child->fontMetrics();
        const QString where = nameOf(child);
        QStyle* style = child->style();
        if (auto* bar = qobject_cast<QMenuBar*>(child)) {
            const QList<QAction*> menus = bar->actions();
            const auto* extension =
                bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
            QVERIFY2(extension == nullptr || !extension->isVisible(),
                     "the menu bar has moved titles into its extension");
            const QRect last = bar->actionGeometry(menus.constLast());
            widths.append({where, menus.constLast()->text(), last.right() + 1, bar->width()});
            for (QAction* menu : menus) {
                heights.append(
                    {where, menu->text(), metrics.height(), bar->actionGeometry(menu).height()});
            }
        } else if (auto* label = qobject_cast<QLabel*>(child)) {
            if (label->text().isEmpty()) continue;
            const QSize hint = label->sizeHint();
            if (label->wordWrap()) {
                heights.append({where, label->text(), label->heightForWidth(label->width()),
                                label->height(), false});
            } else {
                widths.append({where, label->text(), hint.width(), label->width(), false});
                heights.append({where, label->text(), hint.height(), label->height(), false});
            }
            const QRect window = label->parentWidget()->rect();
            QVERIFY2(window.contains(label->geometry()),
                     qPrintable(QStringLiteral("%1 \"%2\" reaches out of its window")
                                    .arg(where, label->text())));
            widths.append({where + QStringLiteral(" in its window"), label->text(),
                           label->wordWrap() ? label->width() : hint.width(), window.width()});
        } else if (auto* button = qobject_cast<QPushButton*>(child)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.features = button->autoDefault() ? QStyleOptionButton::AutoDefaultButton
                                                    : QStyleOptionButton::None;
            const QRect contents =
                style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
            if (!button->icon().isNull()) text.rwidth() += button->iconSize().width() + 4;
            widths.append({where, button->text(), text.width(), contents.width()});
            heights.append({where, button->text(), text.height(), contents.height()});
        } else if (auto* radio = qobject_cast<QRadioButton*>(child)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            option.text = radio->text();
            const QRect contents =
                style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
            const QSize text = metrics.size(Qt::TextShowMnemonic, radio->text());
            widths.append({where, radio->text(), text.width(), contents.width()});
            heights.append({where, radio->text(), text.height(), contents.height()});
            // A radio button's text must also fit inside the frame of its group.
            const QRect frame = radio->parentWidget()->contentsRect();
            widths.append({where + QStringLiteral(" in its group"), radio->text(),
                           radio->geometry().left() + radio->sizeHint().width(),
                           frame.right() + 1});
        } else if (auto* group = qobject_cast<QGroupBox*>(child)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, group);
            widths.append({where, group->title(), title.right() + 1, group->width()});
            heights.append({where, group->title(), metrics.height(), title.height()});
        }
    }
}

// Collects the fit with the least room, and every fit without room.
struct FitReport {
    std::optional<Fit> tightest;
    QStringList failures;
};

FitReport check(const QList<Fit>& fits, const char* direction) {
    FitReport report;
    for (const Fit& fit : fits) {
        if (fit.reported && (!report.tightest || fit.room() < report.tightest->room()))
            report.tightest = fit;
        if (fit.room() < 0) {
            report.failures << QStringLiteral("%1 \"%2\" (%3): needs %4 px, has %5")
                                   .arg(fit.where, fit.text, QLatin1String(direction))
                                   .arg(fit.needed)
                                   .arg(fit.available);
        }
    }
    return report;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void chosenLanguage_data();
    void chosenLanguage();
    void plainLocaleKeepsEnglish_data();
    void plainLocaleKeepsEnglish();
    void qtOwnTexts();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void everyTextFits_data();
    void everyTextFits();

private:
    QList<ShownText> english_;
};

void TestTranslations::initTestCase() {
    const QStringList built = builtLanguages();
    for (const QString& language : kRequiredLanguages)
        QVERIFY2(built.contains(language), qPrintable(language + " is not built in"));
    Windows windows;
    english_ = allTexts(windows);
    QVERIFY(!english_.isEmpty());
}

void TestTranslations::chosenLanguage_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("gameOver");
    const QString english = QString::fromLatin1(kGameOverTitle);
    QTest::newRow("none") << QStringList{} << QString() << english;
    QTest::newRow("C") << QStringList{"C"} << QString() << english;
    QTest::newRow("de-DE") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de"
                           << "Spielende";
    QTest::newRow("de alone") << QStringList{"de"} << "de"
                              << "Spielende";
    QTest::newRow("de-AT") << QStringList{"de-AT"} << "de"
                           << "Spielende";
    QTest::newRow("fr-CA") << QStringList{"fr-CA"} << "fr"
                           << "Partie terminée";
    QTest::newRow("es-MX") << QStringList{"es-MX"} << "es"
                           << "Fin de la partida";
    QTest::newRow("nl-BE") << QStringList{"nl-BE"} << "nl"
                           << "Partij afgelopen";
    QTest::newRow("ru-RU") << QStringList{"ru-RU"} << "ru"
                           << "Игра окончена";
    QTest::newRow("pt-BR") << QStringList{"pt-BR"} << "pt_BR"
                           << "Fim de jogo";
    QTest::newRow("pt alone is Brazil's") << QStringList{"pt"} << "pt_BR"
                                          << "Fim de jogo";
    QTest::newRow("pt-PT, then pt-BR") << QStringList{"pt-PT", "pt-BR"} << "pt_BR"
                                       << "Fim de jogo";
    QTest::newRow("en-US before de") << QStringList{"en-US", "de-DE"} << QString() << english;
    QTest::newRow("en-GB before de") << QStringList{"en-GB", "de"} << QString() << english;
    QTest::newRow("fi untranslated, then it") << QStringList{"fi-FI", "it-IT"} << "it"
                                              << "Partita terminata";
    QTest::newRow("unknown name, then pl") << QStringList{"xx-YY", "pl-PL"} << "pl"
                                           << "Koniec gry";
    QTest::newRow("fr before de") << QStringList{"fr", "de"} << "fr"
                                  << "Partie terminée";
}

// The first of the desktop's languages that the game speaks; English before it wins.
void TestTranslations::chosenLanguage() {
    QFETCH(QStringList, languages);
    QFETCH(QString, chosen);
    QFETCH(QString, gameOver);
    {
        const Translations translations(languages);
        QCOMPARE(translations.language(), chosen);
        QCOMPARE(QCoreApplication::translate(kGameOverContext, kGameOverTitle), gameOver);
    }
    // The translation goes with the object.
    QCOMPARE(QCoreApplication::translate(kGameOverContext, kGameOverTitle),
             QString::fromLatin1(kGameOverTitle));
}

void TestTranslations::plainLocaleKeepsEnglish_data() {
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::newRow("LC_ALL=C") << QByteArray("C") << QByteArray("de_DE.UTF-8")
                              << QByteArray("de_DE.UTF-8");
    QTest::newRow("LC_ALL=C.UTF-8") << QByteArray("C.UTF-8") << QByteArray() << QByteArray();
    QTest::newRow("LC_ALL=POSIX") << QByteArray("POSIX") << QByteArray() << QByteArray();
    QTest::newRow("LC_MESSAGES=C") << QByteArray() << QByteArray("C") << QByteArray("de_DE.UTF-8");
    QTest::newRow("LANG=C") << QByteArray() << QByteArray() << QByteArray("C");
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray();
}

// As gettext has it: LANGUAGE's list counts only where the messages' locale is not C or POSIX.
void TestTranslations::plainLocaleKeepsEnglish() {
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    QSKIP("the locale's environment variables are read on Linux and other Unix systems");
#endif
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    const char* const names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    const QByteArray values[] = {lcAll, lcMessages, lang, QByteArray("de:fr")};
    QByteArray saved[4];
    bool had[4] = {};
    for (int i = 0; i < 4; ++i) {
        had[i] = qEnvironmentVariableIsSet(names[i]);
        saved[i] = qgetenv(names[i]);
        if (values[i].isEmpty()) {
            qunsetenv(names[i]);
        } else {
            qputenv(names[i], values[i]);
        }
    }
    const QStringList languages = Translations::systemLanguages();
    for (int i = 0; i < 4; ++i) {
        if (had[i]) {
            qputenv(names[i], saved[i]);
        } else {
            qunsetenv(names[i]);
        }
    }
    QCOMPARE(languages, QStringList());
}

// Qt's own translations come along with the game's where they are installed.
void TestTranslations::qtOwnTexts() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
    const Translations translations({QStringLiteral("de")});
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

void TestTranslations::everyTextTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : builtLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Every text shown in English has its translation; the windows then show them, with an access
// key where the English text has one, and different access keys in each menu and window.
void TestTranslations::everyTextTranslated() {
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/quindle_%1.qm").arg(language)));
    for (const ShownText& shown : std::as_const(english_)) {
        const QString translation =
            translator.translate(qPrintable(shown.context), qPrintable(shown.text));
        QVERIFY2(!translation.isEmpty(),
                 qPrintable(QStringLiteral("%1 has no translation of \"%2\" (%3, %4)")
                                .arg(language, shown.text, shown.context, shown.where)));
    }

    const Translations translations({language});
    QCOMPARE(translations.language(), language);
    Windows windows;
    const QList<ShownText> texts = allTexts(windows);
    QCOMPARE(texts.size(), english_.size());
    QHash<QString, QHash<QChar, QString>> keys;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const ShownText& shown = texts[i];
        const QChar key = accessKey(shown.text);
        QVERIFY2(key.isNull() == accessKey(english_[i].text).isNull(),
                 qPrintable(QStringLiteral("\"%1\" and \"%2\": an access key in one only")
                                .arg(shown.text, english_[i].text)));
        if (key.isNull() || shown.keyGroup.isEmpty()) continue;
        QHash<QChar, QString>& taken = keys[shown.keyGroup];
        QVERIFY2(!taken.contains(key),
                 qPrintable(QStringLiteral("\"%1\" and \"%2\" share the access key %3")
                                .arg(shown.text, taken.value(key), key)));
        taken.insert(key, shown.text);
    }
}

void TestTranslations::everyTextFits_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString& language : builtLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Each window has a fixed size: every text fits its control, across and down.
void TestTranslations::everyTextFits() {
    QFETCH(QString, language);
    const Translations translations(language.isEmpty() ? QStringList{} : QStringList{language});
    Windows windows;
    windows.show();
    QList<Fit> widths;
    QList<Fit> heights;
    for (QWidget* window : windows.topLevels())
        fitsOf(window, widths, heights);
    forEachQuestion([&](QMessageBox* box) { fitsOf(box, widths, heights); });
    QVERIFY(!widths.isEmpty());
    const FitReport across = check(widths, "across");
    const FitReport down = check(heights, "down");
    const Fit& tightest = *across.tightest;
    qInfo("%s at ratio %g: tightest fit %s \"%s\", %d px to spare (needs %d of %d); down %d px",
          language.isEmpty() ? "en" : qPrintable(language), windows.main.devicePixelRatioF(),
          qPrintable(tightest.where), qPrintable(tightest.text), tightest.room(), tightest.needed,
          tightest.available, down.tightest->room());
    const QStringList failures = across.failures + down.failures;
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
