#include "app/updatecheckstep.h"

#include <QCoreApplication>
#include <memory>

#include "app/plugins.h"
#include "app/updatecheckfactory.h"
#include "save/errors.h"

QStringList UpdateCheckPluginFilesFor(const QString& programFolder) {
#ifdef QM_UPDATE_PLUGIN_NAME
    return PluginFilesFor(programFolder, QStringLiteral(QM_UPDATE_PLUGIN_NAME));
#else
    // A build without the update check has no update host either (CMake refuses
    // one), so no step ever asks for the plugin.
    Q_UNUSED(programFolder);
    return {};
#endif
}

StartupStep UpdateCheckStep(const QString& host, QStringList pluginFiles, WebTimeouts timeouts) {
    if (host.trimmed().isEmpty())
        return {};
    // The plugin's check, once loaded. Shared: the start-up hook is copied along
    // with the window's settings.
    auto check = std::make_shared<StartupStep>();
    return [check, host, files = std::move(pluginFiles), timeouts](const StartupContext& context) {
        if (!*check) {
            QString error;
            auto* factory = LoadPlugin<UpdateCheckFactory>(
                files, QCoreApplication::translate("Plugins", "the update check"), error);
            if (!factory)
                throw qm::Error(QCoreApplication::translate(
                                    "UpdateCheck",
                                    "Could not check for updates: this installation of Quiltmark "
                                    "is missing a part of it.\n\n%1\n\nInstalling Quiltmark again "
                                    "should restore it.")
                                    .arg(error)
                                    .toStdString());
            *check = factory->createCheck(host, timeouts);
        }
        return (*check)(context);
    };
}
