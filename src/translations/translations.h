#pragma once

// The program's texts in the user's language, for the windows and quiltmark-cli
// alike. The language follows the desktop's locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them into QLocale::uiLanguages()); Quiltmark
// has no setting of its own.

#include <QLocale>

class QCoreApplication;

// Installs on `app` the translation of Quiltmark's texts for the first language
// of `locale`'s list that Quiltmark has (built into the program as resources),
// and Qt's own translation (the standard dialogs' buttons and texts) for the
// same language from Qt's translations folder. English, the language of the
// source texts, has a translation too, for its plural forms: a user who lists
// English before another language gets English, and so does a user whose
// languages Quiltmark has none of (Qt's texts then stay English too). Returns
// the language chosen ("de", "en"). The translators belong to `app`.
QString InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale());
