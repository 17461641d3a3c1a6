// The program's translations: the language chosen from the user's locale, with
// Qt's own texts in the same language, and translation sources that are complete
// and keep every placeholder of their source texts.

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "translations/translations.h"

namespace {

void RemoveTranslators() {
    // A translator takes itself out of the application as it goes.
    qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
}

// The placeholders of a text, sorted: "%1", "%2", "%n", "%L1".
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        found.append(m.captured());
    found.sort();
    return found;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { RemoveTranslators(); }
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void sourcesAreCompleteAndKeepPlaceholders_data();
    void sourcesAreCompleteAndKeepPlaceholders();
};

void TestTranslations::languageFollowsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");  // chosen
    QTest::addColumn<QString>("done");      // the converter's "Done!"
    QTest::addColumn<QString>("cancel");    // Qt's standard Cancel button
    const auto row = [](const char* name, const char* locale, const char* language,
                        const char* done, const char* cancel) {
        QTest::newRow(name) << QString::fromUtf8(locale) << QString::fromUtf8(language)
                            << QString::fromUtf8(done) << QString::fromUtf8(cancel);
    };
    row("German", "de_DE", "de", "Fertig!", "Abbrechen");
    row("German of Austria", "de_AT", "de", "Fertig!", "Abbrechen");
    row("French of Canada", "fr_CA", "fr", "Terminé\u00a0!", "Annuler");
    row("Spanish", "es_ES", "es", "¡Hecho!", "Cancelar");
    row("Italian", "it_IT", "it", "Fatto!", "Annulla");
    row("Japanese", "ja_JP", "ja", "完了！", "キャンセル");
    // English has its own file (for plural forms), so that it wins over a
    // language listed after it.
    row("English", "en_GB", "en", "Done!", "Cancel");
    // Qt has Korean, Quiltmark not: English, Qt's standard dialogs too.
    row("Korean", "ko_KR", "en", "Done!", "Cancel");
    row("C", "C", "en", "Done!", "Cancel");
}

void TestTranslations::languageFollowsTheLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, done);
    QFETCH(QString, cancel);
    QCOMPARE(InstallTranslations(*qApp, QLocale(locale)), language);
    QCOMPARE(QCoreApplication::translate("ConverterWindow", "Done!"), done);
    const QString qtFile = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_%1.qm").arg(language);
    if (language == QLatin1String("en") || QFile::exists(qtFile))
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    else
        qWarning("Qt's own translations are not installed: %s", qPrintable(qtFile));
}

void TestTranslations::sourcesAreCompleteAndKeepPlaceholders_data() {
    QTest::addColumn<QString>("file");
    const QDir folder(QStringLiteral(QM_TS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("quiltmark_*.ts")});
    QVERIFY(files.size() >= 6);
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

// What lupdate and lrelease would say too, but here a test fails: a text left
// unfinished, or a translation that lost or gained a placeholder (which would
// put a value in the wrong place or show "%1").
void TestTranslations::sourcesAreCompleteAndKeepPlaceholders() {
    QFETCH(QString, file);
    QFile ts(file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QStringList faults;
    QString context;
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            ++messages;
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (type == QLatin1String("unfinished"))
                faults.append(QStringLiteral("%1: unfinished: %2").arg(context, source));
            if (type == QLatin1String("unfinished") || type == QLatin1String("vanished") ||
                type == QLatin1String("obsolete")) {
                xml.skipCurrentElement();
                continue;
            }
            // Plural forms are one <numerusform> each; a plain text has none.
            QStringList forms;
            QString plain;
            bool inForm = false;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    forms.append(QString());
                    inForm = true;
                } else if (xml.isEndElement() && xml.name() == QLatin1String("numerusform")) {
                    inForm = false;
                } else if (xml.isCharacters()) {
                    (inForm ? forms.last() : plain).append(xml.text());
                }
            }
            if (forms.isEmpty())
                forms.append(plain);
            for (const QString& form : std::as_const(forms)) {
                QStringList wanted = Placeholders(source);
                // A plural form may leave out the number ("one design").
                if (forms.size() > 1 && !form.contains(QLatin1String("%n")))
                    wanted.removeAll(QStringLiteral("%n"));
                if (Placeholders(form) != wanted)
                    faults.append(
                        QStringLiteral("%1: \"%2\" -> \"%3\"").arg(context, source, form));
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // English holds plural forms only; the others every text.
    if (!file.endsWith(QLatin1String("_en.ts")))
        QVERIFY(messages > 100);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
