// The game's texts in the language of the person at the desktop: its own translations, built
// into the program, and Qt's for the texts of Qt's own, where those are installed. English,
// the language the texts are written in, needs neither.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

class Translations {
public:
    // Installs the texts of the first of `languages` (most preferred first, as
    // QLocale::uiLanguages() names them) that the game has a translation for. English, or C,
    // before any such ends the search: the texts stay as written. The default locale (the
    // words that join lists) becomes the installed language's, or British English. The
    // translators are removed, and the default locale restored, when the object ends.
    explicit Translations(const QStringList& languages = systemLanguages());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language installed, as its translation names it ("de", "pt_BR"), or empty for
    // English.
    [[nodiscard]] QString language() const;

    // The desktop's languages, most preferred first: QLocale::system()'s, or none where the
    // messages' locale is C or POSIX, whatever LANGUAGE says (as gettext reads them).
    [[nodiscard]] static QStringList systemLanguages();

private:
    QLocale previousLocale_;
    QTranslator game_;
    QTranslator qt_;
};
