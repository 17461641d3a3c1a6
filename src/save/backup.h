#pragma once

// Copies of a save taken before it is replaced, kept in a folder of their own.

#include <ctime>
#include <filesystem>
#include <functional>
#include <vector>

#include "save/fileio.h"

namespace qm {

// How many backups of one save name are kept.
constexpr int kBackupsKept = 20;

// Copies the file `save` as it is on disk into `folder` (created when missing),
// named after the save and the time `now` (local time):
// "<stem>_YYYY-MM-DD_HH-MM-SS<extension>", with "-2", "-3", ... added when that
// name is taken; of a save's name too long for that to fit in 255 bytes, the stem
// and the extension are cut short. The name is taken exclusively, so two copies
// made at the same moment never share one. The copy is flushed to disk before it
// gets its name; it may be read by its owner only (0600), and the folder is made
// (or narrowed to) 0700. Hidden temporary files that a backup of the same save
// name left when it was killed are removed first. Nothing is pruned here (see
// PruneBackups). Returns the backup's path, or an empty path when `save` does not
// exist (its folder included): there is nothing to keep then. Throws qm::Error
// when the copy cannot be made:
// "Could not back up "<save>" before saving: <why>. Your save was not changed."
std::filesystem::path BackUpFile(const std::filesystem::path& save,
                                 const std::filesystem::path& folder,
                                 std::time_t now = std::time(nullptr));

// Removes the oldest backups in `folder` of the save named `saveName` beyond the
// newest `keep`; `spared` (the backup just made) stays whatever its name, and the
// oldest of the others go in its stead. A backup that cannot be removed stays;
// that is no failure.
void PruneBackups(const std::filesystem::path& folder, const std::filesystem::path& saveName,
                  int keep = kBackupsKept, const std::filesystem::path& spared = {});

// Before Save: backs `save` up as BackUpFile does, then prunes, unless the newest
// backup of its name already holds exactly the same bytes. Returns the backup
// made, or an empty path when none was needed. Throws as BackUpFile does.
std::filesystem::path BackUpIfChanged(const std::filesystem::path& save,
                                      const std::filesystem::path& folder, int keep = kBackupsKept,
                                      std::time_t now = std::time(nullptr));

// A replace of `target` with a backup of the file it replaces: `replace` runs
// ReplaceFileAtomically or LockedFile::replace with the options it is given. The
// backup is made only once the replace has passed its checks and written the new
// content, just before the rename; when the rename does not happen it is removed
// again, and only after the rename are the oldest backups beyond `keep` pruned. A
// refused or failed replace thus leaves the backup folder as it was. Returns the
// backup made (empty when `target` did not exist). Throws what the replace or the
// backup throws.
std::filesystem::path ReplaceWithBackup(
    const std::filesystem::path& target, const std::filesystem::path& folder,
    const std::function<void(const ReplaceOptions& options)>& replace, int keep = kBackupsKept,
    std::time_t now = std::time(nullptr));

// The backups in `folder` of the save named `saveName` (a file name), oldest first.
std::vector<std::filesystem::path> ListBackups(const std::filesystem::path& folder,
                                               const std::filesystem::path& saveName);

}  // namespace qm
