#pragma once

#include <QStringList>
#include <QTextStream>

namespace qmcli {

// Runs one quiltmark-cli command line; args[0] is the program's name. Results go
// to `out`; a failure is reported as one line "quiltmark-cli: <what>: <why>" on
// `err`. Returns the exit code: 0 done, 1 failed, 2 wrong usage.
int Run(const QStringList& args, QTextStream& out, QTextStream& err);

// True for a command line that draws text (sheet, card, book): it needs a QGuiApplication,
// for the fonts, where every other command makes do with a QCoreApplication.
bool DrawsText(const QStringList& args);

}  // namespace qmcli
