#pragma once

// The update check as start-up runs it. The check itself (updatecheck.h) is the
// program's only user of Qt Network; it is kept in a plugin (the interface
// updatecheckfactory.h) that is loaded when a check is made, so that the program
// maps the network libraries only when it checks: never in a build without an
// update host.

#include <QString>
#include <QStringList>

#include "app/startup.h"
#include "app/updatecheckfactory.h"

// Where a program in `programFolder` looks for the update check's plugin (see
// PluginFilesFor in plugins.h); nowhere in a build without the update check.
QStringList UpdateCheckPluginFilesFor(const QString& programFolder);

// The start-up step before the save is opened: the update check against `host`.
// An empty host (a build without an update host) gives no step at all and loads
// nothing. Otherwise the step, when it first runs, loads the check from the
// first of `pluginFiles` that holds it and runs it. When none does (a broken
// install), it throws qm::Error ("Could not check for updates: ...") saying
// which file and why, as a failed check does.
StartupStep UpdateCheckStep(const QString& host, QStringList pluginFiles,
                            WebTimeouts timeouts = {});
