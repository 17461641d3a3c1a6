// Quiltmark: a pattern and letter editor for Animal Crossing: City Folk saves.

#include <QApplication>
#include <QProcess>

#include "convert.h"
#include "mouseover.h"
#include "prompts.h"
#include "quiltmarkform.h"
#include "screenshot.h"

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
    form.Form2 = new TForm2(form);
    form.Form4 = new TForm4(form, prompts);

    form.show();
    return app.exec();
}
