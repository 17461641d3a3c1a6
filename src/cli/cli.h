#pragma once

#include <QStringList>
#include <QTextStream>

namespace qmcli {

// Runs one quiltmark-cli command line; args[0] is the program's name. Results go
// to `out`; a failure is reported as one line "quiltmark-cli: <what>: <why>" on
// `err`. Returns the exit code: 0 done, 1 failed, 2 wrong usage.
int Run(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace qmcli
