// Quiltmark: a pattern and letter editor for Animal Crossing: City Folk saves.

#include <QApplication>
#include <QProcess>

#include "letteredit.h"
#include "paperstyle.h"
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

    // The letter editor, and the paper style preview, which belongs to it.
    TForm9 form9(form, prompts, &form);
    auto* form11 = new TForm11(form9, QStringLiteral(QUILTMARK_PAPER_HOST));
    form9.Form11 = form11;
    form.Form9 = &form9;

    form.show();
    return app.exec();
}
