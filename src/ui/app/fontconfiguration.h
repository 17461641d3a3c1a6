#pragma once

// Starts fontconfig with the user's font configuration, read as fontconfig's
// own start reads it (FONTCONFIG_FILE or fonts.conf, and every file they
// include), but without also parsing each file of its templates folder, which
// only a tool listing the configuration files ever looks at. That parse is
// over a third of the work of loading the configuration.
//
// Call it before anything draws text: Qt's font database starts fontconfig on
// the first font. A configuration that fontconfig would have to mend (a file
// that is missing or does not parse, no cache folder named) and fontconfig's
// own debugging (FC_DEBUG) are left to fontconfig: nothing is set then, and
// it starts as usual on first use. Returns whether the configuration was set.
bool LoadFontConfiguration();
