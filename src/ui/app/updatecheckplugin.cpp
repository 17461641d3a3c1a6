// The plugin that holds the update check (see updatecheckfactory.h).

#include <QObject>

#include "app/updatecheck.h"
#include "app/updatecheckfactory.h"

class UpdateCheckPlugin : public QObject, public UpdateCheckFactory {
    Q_OBJECT
    // The same text as QM_UPDATE_CHECK_FACTORY_IID.
    Q_PLUGIN_METADATA(IID "org.quiltmark.Quiltmark.UpdateCheckFactory/1")
    Q_INTERFACES(UpdateCheckFactory)

  public:
    StartupStep createCheck(const QString& host, const WebTimeouts& timeouts) override {
        return DirectUpdateCheckStep(host, timeouts);
    }
};

#include "updatecheckplugin.moc"
