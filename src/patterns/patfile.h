#pragma once

#include <filesystem>

#include "patterns/patternrecord.h"

namespace qm {

class SaveWindow;

// Reads the first 2176 bytes of a .pat file. Throws qm::Error (naming the file)
// when it cannot be read or is shorter, and when it is a save file: a file of
// kMinLoadableSize bytes or more, which would load as a save, is never taken as
// a pattern (its first bytes would wipe the slot).
PatternRecord ReadPatFile(const std::filesystem::path& path);

// Writes exactly 2176 bytes. An existing file is replaced only once the new one
// is complete. Throws qm::Error naming the file.
void WritePatFile(const std::filesystem::path& path, const PatternRecord& record);

// Import: the file's record replaces the slot's record in the window. On error
// the slot keeps all its bytes.
void ImportPattern(SaveWindow& window, int slot, const std::filesystem::path& path);

// Export: the slot's record from the window into a file.
void ExportPattern(const SaveWindow& window, int slot, const std::filesystem::path& path);

}  // namespace qm
