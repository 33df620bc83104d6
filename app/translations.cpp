#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Where the build puts the game's compiled translations, quindle_<language>.qm.
constexpr QLatin1StringView kGameFolder(":/i18n");
constexpr QLatin1StringView kGameName("quindle");
// Qt's own translations of the texts in its classes, from its translations folder.
constexpr QLatin1StringView kQtName("qtbase");

// Whether `name` is the language the texts are written in, or the C locale's.
bool isSourceLanguage(const QString& name) {
    if (name.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0) return true;
    return QLocale(name).language() == QLocale::English;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// Whether a locale name (LC_ALL's, LANG's) is C or POSIX, with or without a codeset.
bool isPlainLocale(const QString& name) {
    const QString base = name.section(QLatin1Char('.'), 0, 0);
    return base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX");
}
#endif

}  // namespace

// The default locale follows the texts, so that a list reads "a, b and c" in their language.
Translations::Translations(const QStringList& languages) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    for (const QString& name : languages) {
        if (isSourceLanguage(name)) return;
        const QLocale locale(name);
        if (!game_.load(locale, kGameName, QStringLiteral("_"), kGameFolder)) continue;
        QCoreApplication::installTranslator(&game_);
        QLocale::setDefault(locale);
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (qt_.load(locale, kQtName, QStringLiteral("_"), qtFolder))
            QCoreApplication::installTranslator(&qt_);
        return;
    }
}

Translations::~Translations() {
    QLocale::setDefault(previousLocale_);
}

QString Translations::language() const {
    return game_.isEmpty() ? QString() : game_.language();
}

QStringList Translations::systemLanguages() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // LC_ALL, then LC_MESSAGES, then LANG decides the messages' locale.
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(variable);
        if (!messages.isEmpty()) break;
    }
    if (isPlainLocale(messages)) return {};
#endif
    return QLocale::system().uiLanguages();
}
