#include "app/fontconfiguration.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace {

bool NamesCacheFolder(FcConfig* config) {
    FcStrList* folders = FcConfigGetCacheDirs(config);
    if (!folders)
        return false;
    const bool any = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return any;
}

}  // namespace

bool LoadFontConfiguration() {
    const char* debug = std::getenv("FC_DEBUG");
    if (debug && *debug)
        return false;
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    // A null name: FONTCONFIG_FILE, else the default fonts.conf.
    if (FcConfigParseAndLoad(config, nullptr, FcTrue) && NamesCacheFolder(config) &&
        FcConfigBuildFonts(config) && FcConfigSetCurrent(config)) {
        // Our reference is kept, so the configuration stays valid however a
        // version of FcConfigSetCurrent counts references; it is current for the
        // whole run anyway.
        return true;
    }
    FcConfigDestroy(config);
    return false;
}
