// Quiltmark: a pattern and letter editor for Animal Crossing: City Folk saves.

#include <QApplication>
#include <QProcess>

#include "edit.h"
#include "namedit.h"
#include "prompts.h"
#include "quiltmarkform.h"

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
    // The other windows, hidden until their commands show them, in this order. The
    // main window owns them.
    // TForm6: converter
    form.Form3 = new TForm3(form, prompts);  // pattern editor
    // TForm9: letter editor; TForm11: paper style
    form.Form5 = new TForm5(form, prompts);  // pattern name editor
    // TForm2: preview pop-up; TForm4: screenshot composer
    form.show();
    return app.exec();
}
