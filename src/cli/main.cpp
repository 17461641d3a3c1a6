#include <QCoreApplication>
#include <QTextStream>

#include <malloc.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/cli.h"

int main(int argc, char** argv) {
    // Dumping encodes hundreds of small pictures; each PNG encoder allocates and frees a
    // few hundred kilobytes. Keep freed memory in the process instead of handing it back
    // to the system and faulting it in again every time.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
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
