#include <QCoreApplication>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/cli.h"
#include "pictureio/filenames.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Not QCoreApplication::arguments(): it loses the bytes of file names that are
    // not UTF-8.
    int code = qmcli::Run(qmpic::DecodeArguments(argc, argv), out, err);
    out.flush();
    // Output that could not be written (a full disk, a closed pipe) is a failure too.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        err << "quiltmark-cli: standard output: " << std::strerror(errno) << "\n";
        code = 1;
    }
    err.flush();
    return code;
}
