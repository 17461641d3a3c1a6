// The paper style preview's plugin as the program finds it, a program whose
// plugin is missing or broken: it starts, opens the letter editor, and the
// preview window says what is wrong; and a build without a paper host, whose ">"
// says why there is no preview and never loads the plugin. A build without the
// preview offers none.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "letterfixture.h"
#include "windows/paperpreviewloader.h"

using namespace uitest;

class TestPaperPlugin : public QObject {
    Q_OBJECT

  private slots:
    void pluginFilesFollowTheProgram();
    void missingPluginExplainedInPreview_data();
    void missingPluginExplainedInPreview();
    void previewNotPartOfTheBuild();
    void noHostNoPreview_data();
    void noHostNoPreview();
};

void TestPaperPlugin::pluginFilesFollowTheProgram() {
#if QM_WITH_PAPER_PREVIEW
    // Installed under any prefix, then beside the program as in a build tree.
    QCOMPARE(PaperPreviewLoader::PluginFilesFor(QStringLiteral("/opt/qm/bin")),
             (QStringList{QStringLiteral("/opt/qm/lib/quiltmark/plugins/paperpreview.so"),
                          QStringLiteral("/opt/qm/bin/paperpreview.so")}));
#else
    // Built without the preview: nowhere to look, which the editor shows.
    QVERIFY(PaperPreviewLoader::PluginFilesFor(QStringLiteral("/opt/qm/bin")).isEmpty());
#endif
}

void TestPaperPlugin::missingPluginExplainedInPreview_data() {
    QTest::addColumn<QByteArray>("content");  // of the plugin file; null: no file
    QTest::addColumn<QString>("says");
    QTest::newRow("no file") << QByteArray() << QStringLiteral("is missing");
    QTest::newRow("not a library")
        << QByteArray("not a shared object\n") << QStringLiteral("paperpreview.so");
}

void TestPaperPlugin::missingPluginExplainedInPreview() {
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    qmtest::TempDir folder;
    const QString plugin = Q(folder.path() / "lib/quiltmark/paperpreview.so");
    if (!content.isNull()) {
        QDir().mkpath(QFileInfo(plugin).path());
        QFile file(plugin);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The program's windows, as its entry makes them, with the loader of its own.
    LetterFixture l(LetterFixture::SaveWith({{0, Letter(u"Dear ,", u"Ann", u"5", u"12")}}));
    MainWindow& form = *l.f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* loader =
        new PaperPreviewLoader(*l.editor, [e = l.editor.get()] { return e->paperStyle(); },
                               QStringLiteral("papers.example.invalid"), {plugin});
    l.editor->paperPreview = loader;

    QString title, message;
    bool previewShown = false;
    QTimer::singleShot(0, [&] {
        // The editor opened; its first request loaded nothing it could use.
        QTRY_VERIFY(loader->window());
        QTest::mouseClick(l.editor->previewButton, Qt::LeftButton);
        QWidget* window = loader->window();
        previewShown = window->isVisible();
        title = window->windowTitle();
        if (auto* label = window->findChild<QLabel*>(QStringLiteral("missingMessage")))
            message = label->text();
        l.editor->close();
    });
    QTest::mouseClick(form.lettersButton, Qt::LeftButton);

    QVERIFY(previewShown);
    QCOMPARE(title, QStringLiteral("Paper Style"));
    QVERIFY2(message.contains(QStringLiteral("cannot be shown")), qPrintable(message));
    QVERIFY2(message.contains(says), qPrintable(message));
    QVERIFY(loader->loadError().contains(says));
    // Closing the editor hid it; nothing was asked of the user.
    QVERIFY(!loader->window()->isVisible());
    QCOMPARE(l.f.prompts.shown.size(), 0);
    QVERIFY(form.isVisible());
}

void TestPaperPlugin::previewNotPartOfTheBuild() {
    // The loader as a build without the preview makes it: no plugin files.
    LetterFixture l(LetterFixture::SaveWith(
        {{0, Letter(u"Dear ,", u"Ann", u"5", u"12")}, {1, Letter(u"Hi ,", u"Bo", u"3", u"67")}}));
    auto* loader = new PaperPreviewLoader(
        *l.editor, [e = l.editor.get()] { return e->paperStyle(); }, QString(), {});
    l.editor->paperPreview = loader;
    LetterEditor& editor = l.open();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    // With a valid paper style ">" stays disabled and says why; Apply is not held
    // back. So for the letter shown first, another letter, and a style typed.
    const auto saysWhy = [&] {
        QVERIFY(editor.paperStyleValid());
        QVERIFY(editor.applyButton->isEnabled());
        QVERIFY(!editor.previewButton->isEnabled());
        QCOMPARE(editor.previewButton->toolTip(),
                 QStringLiteral("The paper style preview is not part of this build."));
    };
    saysWhy();
    editor.letterBox->setCurrentIndex(1);
    editor.onLetterChosen();
    QCOMPARE(editor.paperStyle(), QStringLiteral("67"));
    saysWhy();
    editor.paperStyleEdit->setText(QStringLiteral("07"));
    saysWhy();
    QTest::mouseClick(editor.previewButton, Qt::LeftButton);
    QTest::keyClick(editor.previewButton, Qt::Key_Space);
    QTest::qWait(0);  // a queued first load would run here
    // Nothing was loaded or made, nothing was asked, nothing was said on the side.
    QCOMPARE(loader->window(), nullptr);
    QVERIFY(loader->loadError().isEmpty());
    QCOMPARE(l.f.prompts.shown.size(), 0);
}

void TestPaperPlugin::noHostNoPreview_data() {
    QTest::addColumn<QString>("host");
    QTest::newRow("no host") << QString();
    QTest::newRow("a host") << QStringLiteral("papers.example.invalid");
}

void TestPaperPlugin::noHostNoPreview() {
    QFETCH(QString, host);
    // A plugin that is not there: loading it would make the window that says so.
    qmtest::TempDir folder;
    LetterFixture l(LetterFixture::SaveWith({{0, Letter(u"Dear ,", u"Ann", u"5", u"12")}}));
    auto* loader =
        new PaperPreviewLoader(*l.editor, [e = l.editor.get()] { return e->paperStyle(); }, host,
                               {Q(folder.path() / "paperpreview.so")});
    l.editor->paperPreview = loader;
    LetterEditor& editor = l.open();
    QTest::qWait(20);  // the first page request is queued after the showing

    QPushButton* preview = editor.previewButton;
    if (host.isEmpty()) {
        QVERIFY(!preview->isEnabled());
        QVERIFY2(preview->toolTip().contains(QStringLiteral("not configured")),
                 qPrintable(preview->toolTip()));
        QCOMPARE(preview->accessibleDescription(), preview->toolTip());
        editor.onPreviewClicked();
        loader->showPreview();
        QVERIFY(!loader->window());
    } else {
        QVERIFY(preview->isEnabled());
        QCOMPARE(preview->toolTip(), QStringLiteral("Preview paper style"));
        QVERIFY(loader->window());
    }
    QVERIFY(l.f.prompts.shown.isEmpty());
    editor.close();
}

QTEST_MAIN(TestPaperPlugin)
#include "tst_paperplugin.moc"
