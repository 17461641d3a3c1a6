#pragma once

// Copies of a save taken before it is replaced, kept in a folder of their own.

#include <ctime>
#include <filesystem>
#include <vector>

namespace qm {

// How many backups of one save name are kept.
constexpr int kBackupsKept = 20;

// Copies the file `save` as it is on disk into `folder` (created when missing),
// named after the save and the time `now` (local time):
// "<stem>_YYYY-MM-DD_HH-MM-SS<extension>", with "_2", "_3", ... added when that
// name is taken. The copy is flushed to disk before it gets its name. Then the
// oldest backups of the same save name beyond `keep` are removed (a backup that
// cannot be removed stays; that is no failure).
// Returns the backup's path, or an empty path when `save` does not exist (its
// folder included): there is nothing to keep then. Throws qm::Error when the copy cannot be made:
// "Could not back up "<save>" before saving: <why>. Your save was not changed."
std::filesystem::path BackUpFile(const std::filesystem::path& save,
                                 const std::filesystem::path& folder, int keep = kBackupsKept,
                                 std::time_t now = std::time(nullptr));

// The backups in `folder` of the save named `saveName` (a file name), oldest first.
std::vector<std::filesystem::path> ListBackups(const std::filesystem::path& folder,
                                               const std::filesystem::path& saveName);

}  // namespace qm
