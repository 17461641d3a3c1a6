#include "translations/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString InstallTranslations(QCoreApplication& app, const QLocale& locale) {
    // load() walks the locale's languages in the user's order, each with and
    // without its territory ("de_AT", then "de").
    auto* own = new QTranslator(&app);
    const auto load = [own](const QLocale& from) {
        return own->load(from, QStringLiteral("quiltmark"), QStringLiteral("_"),
                         QStringLiteral(":/translations"));
    };
    // None of the user's languages: the source texts, which are English, with
    // English plural forms ("1 design", not "1 designs").
    if (!load(locale) && !load(QLocale(QLocale::English))) {
        delete own;
        return {};
    }
    app.installTranslator(own);
    // Qt's own texts in the language Quiltmark speaks, not in another one of the
    // user's list that Qt has and Quiltmark has not.
    const QString language = own->language();
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    else
        delete qt;
    return language;
}
