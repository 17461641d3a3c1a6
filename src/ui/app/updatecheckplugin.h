#pragma once

// The interface of the plugin that holds the update check (see updatecheckstep.h).

#include <QString>
#include <QtPlugin>

#include "app/startup.h"
#include "app/updatecheckstep.h"

class UpdateCheckFactory {
  public:
    virtual ~UpdateCheckFactory() = default;
    // The update check against `host` (not empty) as a start-up step: what
    // DirectUpdateCheckStep (updatecheck.h) makes.
    virtual StartupStep createCheck(const QString& host, const WebTimeouts& timeouts) = 0;
};

// Changes whenever the interface above does: a plugin of another version is
// then refused instead of called.
#define QM_UPDATE_CHECK_FACTORY_IID "org.quiltmark.Quiltmark.UpdateCheckFactory/1"
Q_DECLARE_INTERFACE(UpdateCheckFactory, QM_UPDATE_CHECK_FACTORY_IID)
