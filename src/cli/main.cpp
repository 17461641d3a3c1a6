#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <memory>

#include "cli/cli.h"
#include "cli/guistart.h"
#include "pictureio/filenames.h"
#include "translations/translations.h"

int main(int argc, char** argv) {
    // Not QCoreApplication::arguments(): it loses the bytes of file names that are
    // not UTF-8.
    const QStringList args = qmpic::DecodeArguments(argc, argv);
    std::unique_ptr<QCoreApplication> app;
    if (qmcli::DrawsText(args)) {
        // Fonts come with a platform. Nothing is shown, so the offscreen platform
        // serves, which needs no display and cannot fail for the want of one.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = qmcli::StartGuiApplication(argc, argv, args.value(1));
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Its messages in the user's language; --json output and exit statuses never
    // change with it.
    InstallTranslations(*app);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = qmcli::Run(args, out, err);
    err.flush();
    return code;
}
