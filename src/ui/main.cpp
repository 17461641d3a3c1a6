// Quiltmark: a pattern and letter editor for Animal Crossing: City Folk saves.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>
#include <QProcess>

#include "convert.h"
#include "folders.h"
#include "letteredit.h"
#include "mouseover.h"
#include "paperstyle.h"
#include "prompts.h"
#include "quiltmarkform.h"
#include "screenshot.h"
#include "updatecheck.h"

#ifndef QM_VERSION
#define QM_VERSION "unknown"
#endif

namespace {

void Describe(QCoreApplication& app) {
    app.setApplicationName(QStringLiteral("Quiltmark"));
    app.setApplicationVersion(QStringLiteral(QM_VERSION));
}

// --help and --version print and end the program here, before a window system
// is needed, so they work without a display too.
void ReadOptions(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    Describe(app);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("View, edit, import and export the patterns and letters of an "
                       "Animal Crossing: City Folk save."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
    ReadOptions(argc, argv);

    QApplication app(argc, argv);
    Q_INIT_RESOURCE(quiltmark);
    Describe(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quiltmark.Quiltmark"));
    QApplication::setWindowIcon(ProgramIcon());

    const QString programFolder = QCoreApplication::applicationDirPath();
    const ProgramFolders folders =
        ChooseFolders(programFolder, ExecutableFolderWritable(programFolder));

    QtPrompts prompts;
    TForm1::Setup setup;
    setup.workingFolder = folders.working;
    setup.screenshotFolder = folders.screenshot;
    setup.downloadFolder = folders.download;
    setup.prompts = &prompts;
    setup.startNewInstance = [] {
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    };
    // Empty in a build without an update host: no check then.
    setup.beforeLoad = UpdateCheckStep(QStringLiteral(QUILTMARK_UPDATE_HOST));

    // The main window runs the start-up (choosing and loading the save) as it is
    // created. The windows of the other commands are created after it.
    TForm1 form(setup);
    if (form.endRequested()) {
        // Start-up already said why (no file, failed copy, not a save). It posts no
        // quit of its own: the window is simply never shown.
        return 1;
    }

    // The other windows, hidden until a command shows them, in this order:
    // converter, pattern editor, letter editor, paper style preview, pattern name
    // editor, preview pop-up, screenshot composer. The main window owns them.
    form.Form6 = new TForm6(prompts, &form);
    form.Form9 = new TForm9(form, prompts, &form);
    // The paper style preview belongs to the letter editor.
    form.Form9->Form11 = new TForm11(*form.Form9, QStringLiteral(QUILTMARK_PAPER_HOST));
    form.Form2 = new TForm2(form);
    form.Form4 = new TForm4(form, prompts);

    form.show();
    return app.exec();
}
