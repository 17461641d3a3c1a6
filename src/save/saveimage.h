#pragma once

#include <filesystem>

#include "save/savewindow.h"
#include "save/workingcopy.h"

namespace qm {

// The save being worked on: the working copy "save.tmp" in a folder given by the
// caller (the program passes its executable's folder), the in-memory SaveWindow,
// and the path of the save the user chose.
class SaveImage {
  public:
    explicit SaveImage(std::filesystem::path workingFolder);

    SaveWindow& window() { return window_; }
    const SaveWindow& window() const { return window_; }
    WorkingCopy& workingCopy() { return copy_; }
    const WorkingCopy& workingCopy() const { return copy_; }
    const std::filesystem::path& SaveFilePath() const { return saveFilePath_; }

    // True once a save was loaded whole; Save and direct edits need it.
    bool loaded() const { return loaded_ && copy_.isOpen(); }

    enum class LoadResult { Loaded, CopyFailed };

    // Start-up, once the user confirmed the open dialog with `chosen`: removes a
    // stale "save.tmp", copies the chosen file there, opens and locks it, and reads
    // the window. CopyFailed: the copy could not be made ("Error 2"). Throws
    // qm::Error, with nothing loaded, when the file is too short to hold a save.
    LoadResult load(const std::filesystem::path& chosen);

    enum class SaveResult { Saved, CopyFailed };

    // The Save command after the user said Yes: writes the window back (ranges A
    // and B), recomputes all six checksums, replaces the chosen save with the
    // working copy and reloads the window. CopyFailed: the chosen save could not be
    // replaced and is untouched ("Error 2"); the program stays usable.
    // Throws qm::Error when a checksum region reaches past the end of the working
    // copy; the chosen save is untouched then.
    SaveResult save();

    // End of the run: closes and deletes "save.tmp". Returns false when it could
    // not be deleted, or belongs to another running instance ("Error 3").
    bool end();

    // Write-back ranges of the Save command (file offsets, end exclusive).
    static constexpr std::uint32_t kRangeAStart = 0x1160, kRangeAEnd = 0x586E;
    static constexpr std::uint32_t kRangeBStart = 0x9820, kRangeBEnd = kWindowEnd;

  private:
    void reloadWindow();

    SaveWindow window_;
    WorkingCopy copy_;
    std::filesystem::path saveFilePath_;
    bool loaded_ = false;
};

}  // namespace qm
