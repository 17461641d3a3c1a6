#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "save/savewindow.h"
#include "save/workingcopy.h"

namespace qm {

// The save being worked on: the working copy "save.tmp" in a folder given by the
// caller (the program passes its executable's folder), the in-memory SaveWindow,
// and the path of the save the user chose.
class SaveImage {
  public:
    // `besides`: the working copy of a save open meanwhile in this program, whose
    // name this one's leaves to it (see WorkingCopy).
    explicit SaveImage(std::filesystem::path workingFolder, std::filesystem::path besides = {});

    SaveWindow& window() { return window_; }
    const SaveWindow& window() const { return window_; }
    WorkingCopy& workingCopy() { return copy_; }
    const WorkingCopy& workingCopy() const { return copy_; }
    const std::filesystem::path& SaveFilePath() const { return saveFilePath_; }

    // True once a save was loaded whole; Save and direct edits need it.
    bool loaded() const { return loaded_ && copy_.isOpen(); }

    // Start-up, once the user confirmed the open dialog with `chosen`: removes the
    // working copies that killed runs left (WorkingCopy::removeStale), copies the
    // chosen file to "save.tmp" (or the next free name), opens and locks it, and
    // reads the window. Throws qm::CopyFailed saying why when the copy could not be
    // made ("Error 2"), and qm::Error when the file is too short to hold a save;
    // nothing is loaded then.
    void load(const std::filesystem::path& chosen);

    // What the chosen save is now, when another program (the game, say) has written
    // it since it was loaded or last saved; std::nullopt when it is as it was, or is
    // gone (then there is nothing on disk to lose). Throws qm::Error when it cannot
    // be read.
    std::optional<FileFingerprint> changedOnDisk() const;

    // The Save command after the user said Yes: writes the window back (ranges A
    // and B), recomputes all six checksums, replaces the chosen save with the
    // working copy, flushes it and its folder to disk and reloads the window. The
    // chosen save is locked meanwhile, so that quiltmark-cli waits for it.
    // On return the new file is on disk. Throws qm::CopyFailed saying why when the
    // chosen save could not be replaced ("Error 2"): it is untouched, the working
    // copy and the window hold the write-back and the checksums, and the program
    // stays usable. Throws qm::FileChanged when another program wrote the chosen
    // save since it was loaded or last saved: nothing was replaced, and the working
    // copy and the window are as they were. Throws qm::Error when a checksum region
    // reaches past the end of the working copy, or the working copy cannot be
    // read; the chosen save is untouched then.
    void save();

    // Save anyway: the same, replacing the chosen save only while it still is
    // `replacing` (what changedOnDisk() returned when the user agreed); throws
    // qm::FileChanged when it changed again.
    void save(const FileFingerprint& replacing);

    // End of the run: closes and deletes "save.tmp". Returns false when it could
    // not be deleted, or belongs to another running instance ("Error 3").
    bool end();

    // Write-back ranges of the Save command (file offsets, end exclusive).
    static constexpr std::uint32_t kRangeAStart = 0x1160, kRangeAEnd = 0x586E;
    static constexpr std::uint32_t kRangeBStart = 0x9820, kRangeBEnd = kWindowEnd;

    // How long Save waits for quiltmark-cli to finish with the chosen save.
    static constexpr std::chrono::milliseconds kLockPatience{5000};

  private:
    void reloadWindow();
    void saveReplacing(const FileFingerprint& expected);

    SaveWindow window_;
    WorkingCopy copy_;
    std::filesystem::path saveFilePath_;
    bool loaded_ = false;
    FileFingerprint onDisk_;  // the chosen save as loaded or last saved
};

}  // namespace qm
