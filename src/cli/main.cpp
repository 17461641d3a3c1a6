#include <QCoreApplication>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/cli.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    int code = qmcli::Run(QCoreApplication::arguments(), out, err);
    out.flush();
    // Output that could not be written (a full disk, a closed pipe) is a failure too.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        err << "quiltmark-cli: standard output: " << std::strerror(errno) << "\n";
        code = 1;
    }
    err.flush();
    return code;
}
