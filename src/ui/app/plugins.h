#pragma once

// Finding and loading the program's plugins: the parts that link libraries most
// starts never need (the paper style preview's web engine, the update check's
// network stack), kept out of the program so that their libraries are mapped
// only when the part is used.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// Where a program in `programFolder` looks for its plugin `fileName`: where it
// is installed (relative to the program, so an install can be moved), then
// beside the program, where a build tree has it.
QStringList PluginFilesFor(const QString& programFolder, const QString& fileName);

// Loads the first of `files` that is there and whose plugin object `fits`, and
// returns that object; it is never unloaded. Null when none does: `error` then
// says why, a sentence for each file tried ("FILE is missing." when none is
// there); `role` names the plugin in them ("the update check").
QObject* LoadPluginObject(const QStringList& files, const QString& role,
                          const std::function<bool(QObject*)>& fits, QString& error);

// The same, for the plugin with the interface `Interface` (Q_DECLARE_INTERFACE).
template <class Interface>
Interface* LoadPlugin(const QStringList& files, const QString& role, QString& error) {
    return qobject_cast<Interface*>(LoadPluginObject(
        files, role, [](QObject* object) { return qobject_cast<Interface*>(object) != nullptr; },
        error));
}
