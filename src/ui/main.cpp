// Quiltmark: a pattern and letter editor for Animal Crossing: City Folk saves.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

#include <QWidget>
#include "app/endsignals.h"
#include "app/folders.h"
#include "app/prompts.h"
#include "app/savedocument.h"
#include "app/saveopening.h"
#include "app/selection.h"
#include "app/updatecheckstep.h"
#include "pictureio/filenames.h"
#include "program/startupsequence.h"
#include "program/windowowner.h"
#include "translations/translations.h"
#include "widgets/windowlook.h"

#include "windows/paperpreviewloader.h"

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

    // From here on, SIGTERM and its kin end the event loop, a start-up message's
    // too; the windows and the working copy then go as after closing the window.
    EndOnSignals endOnSignals;

    // Start-up, before any window: the update check, then the save chosen and
    // opened, with a word about checksums that do not match.
    StartupSequence::Setup startup;
    startup.prompts = &prompts;
    startup.settings = &settings;
    startup.saveArgument = save;
    startup.downloadFolder = folders.download;
    // Empty in a build without an update host: no check then, and its plugin
    // (with the network libraries) is never loaded.
    startup.beforeLoad = UpdateCheckStep(QStringLiteral(QUILTMARK_UPDATE_HOST),
                                         UpdateCheckPluginFilesFor(programFolder));
    const StartupSequence::Outcome outcome =
        StartupSequence(document, selection, std::move(startup)).run();
    // A signal during the start-up ended the question or message open then, and
    // any asked after it returned at once, unanswered. No window is made.
    if (endOnSignals.exitStatus() != 0) {
        EndRun(prompts, document);
        return endOnSignals.exitStatus();
    }
    if (outcome == StartupSequence::Outcome::End) {
        // Start-up already said why (no file, failed copy, not a save).
        EndRun(prompts, document);
        return 1;
    }

    // The windows, each made the first time it is needed, on the open document.
    WindowOwner::Setup windows;
    windows.prompts = &prompts;
    windows.settings = &settings;
    windows.screenshotFolder = folders.screenshot;
    windows.startNewInstance = [](const QStringList& arguments) {
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
    };
    windows.paperHost = QStringLiteral(QUILTMARK_PAPER_HOST);
    windows.paperPluginFiles = PaperPreviewLoader::PluginFilesFor(programFolder);
    WindowOwner owner(document, selection, std::move(windows));
    owner.showMainWindow();
    return app.exec();
}
