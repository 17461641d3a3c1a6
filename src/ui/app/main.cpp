// Quiltmark: a pattern and letter editor for Animal Crossing: City Folk saves.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

#include "app/endsignals.h"
#include "app/folders.h"
#include "app/prompts.h"
#include "app/savedocument.h"
#include "app/selection.h"
#include "app/updatecheckstep.h"
#include "pictureio/filenames.h"
#include "translations/translations.h"
#include "widgets/windowlook.h"
#include "windows/converterwindow.h"
#include "windows/garmentpreview.h"
#include "windows/lettereditor.h"
#include "windows/mainwindow.h"
#include "windows/paperpreviewloader.h"
#include "windows/patterneditor.h"
#include "windows/patternnameeditor.h"
#include "windows/screenshotcomposer.h"

#ifndef QM_VERSION
#define QM_VERSION "unknown"
#endif

namespace {

void Describe(QCoreApplication& app) {
    app.setApplicationName(QStringLiteral("Quiltmark"));
    app.setApplicationVersion(QStringLiteral(QM_VERSION));
}

// The command line: an optional save, --help and --version. Returns false, after
// saying why, when it is wrong.
bool ParseCommandLine(const QStringList& arguments, QString& save) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Views and edits the patterns and letters of an Animal Crossing: City Folk save."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("SAVE"),
        QStringLiteral("The save file (.dat) to open. Without it, Quiltmark asks for one."),
        QStringLiteral("[SAVE]"));
    parser.process(arguments);  // --help and --version end the program here
    const QStringList args = parser.positionalArguments();
    if (args.size() > 1) {
        std::fprintf(stderr, "quiltmark: only one save can be opened at a time\n%s",
                     qPrintable(parser.helpText()));
        return false;
    }
    if (!args.isEmpty())
        save = QDir::current().absoluteFilePath(args.first());
    return true;
}

bool AsksForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    }
    return false;
}

// Runs `then` once, on the next turn of the event loop after the first window
// of the program (the main window, or a message box before it) was painted.
class AfterFirstPaint : public QObject {
  public:
    explicit AfterFirstPaint(std::function<void()> then) : then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(then_, {}));
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(ResourcePng(QStringLiteral(":/icons/%1.png").arg(size))));
    return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Help and version need no display.
    if (AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication app(argc, argv);
        Describe(app);
        QString save;
        return ParseCommandLine(qmpic::DecodeArguments(argc, argv), save) ? 0 : 2;
    }

    QApplication app(argc, argv);
    InstallTranslations(app);
    Describe(app);
    QString save;
    // Not app.arguments(): it loses the bytes of file names that are not UTF-8.
    if (!ParseCommandLine(qmpic::DecodeArguments(argc, argv), save))
        return 2;
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quiltmark.Quiltmark"));
    // The icon the window manager shows for the windows, in eight sizes: set once
    // a window has painted, as it is nothing inside them; decoding and handing
    // over its pictures would otherwise delay the main window by 10 ms.
    const AfterFirstPaint setIcon([] { QApplication::setWindowIcon(ProgramIcon()); });

    const QString programFolder = QCoreApplication::applicationDirPath();
    const ProgramFolders folders =
        ChooseFolders(programFolder, ExecutableFolderWritable(programFolder));

    QtPrompts prompts;
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quiltmark"),
                       QStringLiteral("Quiltmark"));
    // The open save and what is selected in it, shared by every window.
    SaveDocument document(folders.working,
                          QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                              QStringLiteral("/backups"));
    Selection selection;

    MainWindow::Setup setup;
    setup.screenshotFolder = folders.screenshot;
    setup.downloadFolder = folders.download;
    setup.prompts = &prompts;
    setup.settings = &settings;
    setup.saveArgument = save;
    setup.startNewInstance = [](const QStringList& arguments) {
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
    };
    // Empty in a build without an update host: no check then, and its plugin
    // (with the network libraries) is never loaded.
    setup.beforeLoad = UpdateCheckStep(QStringLiteral(QUILTMARK_UPDATE_HOST),
                                       UpdateCheckPluginFilesFor(programFolder));

    // From here on, SIGTERM and its kin end the event loop, a start-up message's
    // too; the windows and the working copy then go as after closing the window.
    EndOnSignals endOnSignals;

    // The main window runs the start-up (choosing and loading the save) as it is
    // created. The windows of the other commands are made when first needed.
    MainWindow mainWindow(document, selection, setup);
    // A signal during the start-up ended the question or message open then, and
    // any asked after it returned at once, unanswered. The window is never shown.
    if (endOnSignals.exitStatus() != 0)
        return endOnSignals.exitStatus();
    if (mainWindow.endRequested()) {
        // Start-up already said why (no file, failed copy, not a save). It posts no
        // quit of its own: the window is simply never shown.
        return 1;
    }

    // The other windows, each made hidden the first time a command needs it, so
    // that none of them delays the main window. The main window owns them; each
    // is a view of the document.
    mainWindow.converterWindow.setMaker([&] { return new ConverterWindow(prompts, &mainWindow); });
    mainWindow.patternEditor.setMaker(
        [&] { return new PatternEditor(document, selection, prompts, &mainWindow); });
    mainWindow.letterEditor.setMaker([&] {
        auto* letters = new LetterEditor(document, prompts, &mainWindow);
        // The paper style preview belongs to the letter editor. Its plugin, and
        // the web engine with it, is loaded on the first page request.
        letters->paperPreview = new PaperPreviewLoader(
            *letters, [letters] { return letters->paperStyle(); },
            QStringLiteral(QUILTMARK_PAPER_HOST),
            PaperPreviewLoader::PluginFilesFor(QCoreApplication::applicationDirPath()));
        return letters;
    });
    mainWindow.patternNameEditor.setMaker(
        [&] { return new PatternNameEditor(document, prompts, &mainWindow); });
    mainWindow.garmentPreview.setMaker(
        [&] { return new GarmentPreview(document, selection, mainWindow); });
    mainWindow.screenshotComposer.setMaker([&] {
        return new ScreenshotComposer(document, selection, prompts, folders.screenshot, mainWindow);
    });

    mainWindow.show();
    return app.exec();
}
