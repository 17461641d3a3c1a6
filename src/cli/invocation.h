#pragma once

// What a quiltmark-cli command is run with.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "cli/commandfiles.h"

namespace qmcli {

struct Invocation {
    QString command;   // the command's name, as in messages
    QStringList args;  // positional arguments, count already checked
    const QCommandLineParser& options;
    QTextStream& out;
    QTextStream& err;  // warnings (see PrintWarning); the command goes on
    // The files it reads and writes: every file it writes goes through here.
    CommandFiles& files;
};

}  // namespace qmcli
