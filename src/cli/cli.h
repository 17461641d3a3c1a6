#pragma once

#include <QStringList>
#include <QTextStream>

namespace qmcli {

// The exit status of a run that did its work (it wrote its files) but whose
// report could not be written to `out`.
constexpr int kReportFailed = 3;

// Runs one quiltmark-cli command line; args[0] is the program's name. Results go
// to `out`; a failure is reported as one line "quiltmark-cli: <what>: <why>" on
// `err`. Returns the exit code: 0 done, 1 failed, 2 wrong usage, kReportFailed
// done but the report failed. `out` has been flushed at the return.
int Run(const QStringList& args, QTextStream& out, QTextStream& err);

// True for a command line that draws text (sheet, card, book): it needs a QGuiApplication,
// for the fonts, where every other command makes do with a QCoreApplication.
bool DrawsText(const QStringList& args);

}  // namespace qmcli
