// The font configuration the program loads at start resolves fonts exactly as
// fontconfig's own start does; configurations fontconfig would have to mend are
// left to it. Guiless: nothing else in this process starts fontconfig.

#include <fontconfig/fontconfig.h>

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <set>
#include <string>

#include "app/fontconfiguration.h"

namespace {

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// The file and face of what `config` picks for `name` ("Tahoma:pixelsize=11").
std::string Match(FcConfig* config, const char* name) {
    Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(config, wanted.get(), &result));
    if (!found)
        return "(none)";
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetString(found.get(), FC_FILE, 0, &file);
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    return std::string(file ? reinterpret_cast<const char*>(file) : "") + "#" +
           std::to_string(index);
}

std::set<std::string> ConfigFiles(FcConfig* config) {
    std::set<std::string> files;
    FcConfigFileInfoIter it;
    FcConfigFileInfoIterInit(config, &it);
    do {
        FcChar8 *name = nullptr, *description = nullptr;
        FcBool enabled = FcFalse;
        if (FcConfigFileInfoIterGet(config, &it, &name, &description, &enabled) && name)
            files.insert(reinterpret_cast<const char*>(name));
        FcStrFree(name);
        FcStrFree(description);
    } while (FcConfigFileInfoIterNext(config, &it));
    return files;
}

}  // namespace

class TestFontConfiguration : public QObject {
    Q_OBJECT

  private slots:
    // First: none of these may set the current configuration.
    void leftToFontconfig_data();
    void leftToFontconfig();
    void sameFontsAsFontconfigsOwnStart();
};

void TestFontConfiguration::leftToFontconfig_data() {
    QTest::addColumn<QByteArray>("file");  // FONTCONFIG_FILE's text; empty: no file
    QTest::addColumn<QByteArray>("debug");
    QTest::newRow("no such file") << QByteArray() << QByteArray();
    QTest::newRow("does not parse") << QByteArray("<fontconfig><dir>") << QByteArray();
    QTest::newRow("no cache folder")
        << QByteArray("<fontconfig><dir>/usr/share/fonts</dir></fontconfig>") << QByteArray();
    QTest::newRow("fontconfig debugging")
        << QByteArray("<fontconfig><include>/etc/fonts/fonts.conf</include></fontconfig>")
        << QByteArray("1");
}

void TestFontConfiguration::leftToFontconfig() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, debug);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonts.conf"));
    if (!file.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    qputenv("FONTCONFIG_FILE", path.toLocal8Bit());
    qputenv("FC_DEBUG", debug);
    const bool set = LoadFontConfiguration();
    qunsetenv("FONTCONFIG_FILE");
    qunsetenv("FC_DEBUG");
    QVERIFY(!set);
}

void TestFontConfiguration::sameFontsAsFontconfigsOwnStart() {
    QVERIFY(LoadFontConfiguration());
    FcConfig* ours = FcConfigGetCurrent();
    // Fontconfig's own start, into a configuration of its own.
    FcConfig* own = FcInitLoadConfigAndFonts();
    QVERIFY(own && own != ours);

    for (const char* name : {"Tahoma:pixelsize=11", "DejaVu Sans Condensed", "sans-serif",
                             "serif:bold", "monospace", "Verdana:italic", "Times New Roman"})
        QCOMPARE(Match(ours, name), Match(own, name));

    // The same files read, and in ours none of the templates only parsed for
    // listing.
    const std::set<std::string> oursRead = ConfigFiles(ours), ownRead = ConfigFiles(own);
    QVERIFY(!oursRead.empty());
    for (const std::string& file : oursRead)
        QVERIFY2(ownRead.count(file), file.c_str());
    QVERIFY(oursRead.size() < ownRead.size());
    FcConfigDestroy(own);
}

QTEST_GUILESS_MAIN(TestFontConfiguration)
#include "tst_fontconfiguration.moc"
