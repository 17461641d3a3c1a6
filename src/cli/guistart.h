#pragma once

// Starting Qt's graphical side for the commands that draw text.

#include <QGuiApplication>
#include <QString>

#include <memory>

namespace qmcli {

// Makes the QGuiApplication on the platform QT_QPA_PLATFORM names. When Qt cannot
// load that platform's plugin, which it reports in several lines and then by an
// abort, the process ends instead with one line "quiltmark-cli: <command>: ..."
// on standard error (the reason Qt gave in it) and exit status 1. What Qt says
// while the application starts well is passed on as usual once it has started.
// `argc` must outlive the application.
std::unique_ptr<QGuiApplication> StartGuiApplication(int& argc, char** argv,
                                                     const QString& command);

}  // namespace qmcli
