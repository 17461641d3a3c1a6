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

    enum class LoadResult { Loaded, CopyFailed };

    // Start-up, once the user confirmed the open dialog with `chosen`: removes the
    // working copies that killed runs left (WorkingCopy::removeStale), copies the
    // chosen file to "save.tmp" (or the next free name), opens and locks it, and
    // reads the window. CopyFailed: the copy could not be made ("Error 2"); failureReason()
    // says why. Throws qm::Error, with nothing loaded, when the file is too short to
    // hold a save.
    LoadResult load(const std::filesystem::path& chosen);

    enum class SaveResult { Saved, CopyFailed, ChangedOnDisk };

    // What the chosen save is now, when another program (the game, say) has written
    // it since it was loaded or last saved; std::nullopt when it is as it was, or is
    // gone (then there is nothing on disk to lose). Throws qm::Error when it cannot
    // be read.
    std::optional<FileFingerprint> changedOnDisk() const;

    // The Save command after the user said Yes: writes the window back (ranges A
    // and B), recomputes all six checksums, replaces the chosen save with the
    // working copy, flushes it and its folder to disk and reloads the window. The
    // chosen save is locked meanwhile, so that quiltmark-cli waits for it.
    // Saved: the new file is on disk. CopyFailed: the chosen save could not be
    // replaced and is untouched ("Error 2"); failureReason() says why; the program
    // stays usable. ChangedOnDisk: another program wrote the chosen save since it
    // was loaded or last saved; nothing was replaced, and the working copy and the
    // window are as they were.
    // Throws qm::Error when a checksum region reaches past the end of the working
    // copy, or the working copy cannot be read; the chosen save is untouched then.
    SaveResult save();

    // Save anyway: the same, replacing the chosen save only while it still is
    // `replacing` (what changedOnDisk() returned when the user agreed); ChangedOnDisk
    // when it changed again.
    SaveResult save(const FileFingerprint& replacing);

    // Why the last load() or save() gave CopyFailed, in words for the user.
    const std::string& failureReason() const { return failureReason_; }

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
    SaveResult saveReplacing(const FileFingerprint& expected);

    SaveWindow window_;
    WorkingCopy copy_;
    std::filesystem::path saveFilePath_;
    bool loaded_ = false;
    FileFingerprint onDisk_;  // the chosen save as loaded or last saved
    std::string failureReason_;
};

}  // namespace qm
