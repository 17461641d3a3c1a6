#pragma once

// Where the program and the plugin that holds the update check (updatecheck.so)
// meet: what start-up asks of the plugin (updatecheckstep.h loads it;
// updatecheckplugin.cpp is the plugin).

#include <QString>
#include <QtPlugin>

#include "app/startup.h"

struct WebTimeouts {
    int pageMs = 10'000;                // the whole page request
    int downloadIdleMs = 60'000;        // the download with no data arriving
    int downloadTotalMs = 30 * 60'000;  // the whole download
};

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
