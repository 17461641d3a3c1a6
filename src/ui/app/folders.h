#pragma once

// Where the program writes its files: the working copy "save.tmp", the screenshot
// and the downloaded installer.

#include <QString>

struct ProgramFolders {
    QString working;     // "save.tmp"
    QString screenshot;  // "screenshot.bmp"
    QString download;    // "installer.rar"
};

// True when the program may write beside its executable: the folder is writable
// by this user and is not a system folder for programs (such as /usr/bin, or the
// folder this build installs into), where an installed copy lives and where not
// even root should leave files.
bool ExecutableFolderWritable(const QString& executableFolder);

// A writable executable folder (a build tree, an unpacked copy) holds all three
// files. Otherwise each goes to a folder of the user's own:
// - the working copy to "quiltmark" in $XDG_RUNTIME_DIR, else in the user's cache
//   folder, else "quiltmark-<uid>" in the temporary folder; each created for this
//   user alone (mode 0700) and used only when it is a real folder this user owns;
// - the screenshot to the Pictures folder, else the home folder, else the
//   working copy's folder;
// - the download to the Downloads folder, else the home folder, else the working
//   copy's folder.
// When no private folder can be had, the executable's folder is returned and the
// copy there fails as it would have without this choice.
ProgramFolders ChooseFolders(const QString& executableFolder, bool executableFolderWritable);
