#include "app/plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

QStringList PluginFilesFor(const QString& programFolder, const QString& fileName) {
    return {
        QDir::cleanPath(programFolder + QStringLiteral("/" QM_PLUGIN_FROM_BINDIR "/") + fileName),
        QDir::cleanPath(programFolder + QLatin1Char('/') + fileName)};
}

QObject* LoadPluginObject(const QStringList& files, const QString& role,
                          const std::function<bool(QObject*)>& fits, QString& error) {
    QStringList failures;
    for (const QString& file : files) {
        if (!QFileInfo::exists(file))
            continue;
        // Never unloaded (a loader does not unload as it goes): what the plugin
        // made may outlive the loader.
        QPluginLoader loader(file);
        QObject* instance = loader.instance();
        if (instance && fits(instance)) {
            error.clear();
            return instance;
        }
        failures.append(
            //: %1 a file, %2 what the plugin is, as a noun with its article: "the update
            //: check", "the paper style preview".
            instance ? QCoreApplication::translate("Plugins",
                                                   "%1 is not %2 of this version of Quiltmark.")
                           .arg(file, role)
                     : loader.errorString());
    }
    if (failures.isEmpty())
        failures.append(QCoreApplication::translate("Plugins", "%1 is missing.")
                            .arg(files.isEmpty()
                                     ? QCoreApplication::translate("Plugins", "The plugin")
                                     : files.first()));
    error = failures.join(QLatin1Char('\n'));
    return nullptr;
}
