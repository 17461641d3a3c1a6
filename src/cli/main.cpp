#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "cli/cli.h"
#include "pictureio/filenames.h"

int main(int argc, char** argv) {
    // Not QCoreApplication::arguments(): it loses the bytes of file names that are
    // not UTF-8.
    const QStringList args = qmpic::DecodeArguments(argc, argv);
    std::unique_ptr<QCoreApplication> app;
    if (qmcli::DrawsText(args)) {
        // Fonts come with a platform. Nothing is shown, so the offscreen platform
        // serves, which needs no display and cannot fail for the want of one.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    int code = qmcli::Run(args, out, err);
    out.flush();
    // Output that could not be written (a full disk, a closed pipe) is a failure too.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        err << "quiltmark-cli: standard output: " << std::strerror(errno) << "\n";
        code = 1;
    }
    err.flush();
    return code;
}
