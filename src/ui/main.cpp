// Quiltmark: a pattern and letter editor for Animal Crossing: City Folk saves.

#include <QApplication>
#include <QProcess>

#include "prompts.h"
#include "quiltmarkform.h"
#include "updatecheck.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quiltmark"));

    QtPrompts prompts;
    TForm1::Setup setup;
    setup.workingFolder = QCoreApplication::applicationDirPath();
    setup.screenshotFolder = setup.workingFolder;
    setup.downloadFolder = setup.workingFolder;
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
    form.show();
    return app.exec();
}
