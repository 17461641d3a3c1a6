#include "save/saveimage.h"

#include <system_error>

#include "save/accfcrc.h"
#include "save/errors.h"

namespace qm {

namespace fs = std::filesystem;

SaveImage::SaveImage(fs::path workingFolder) : copy_(std::move(workingFolder)) {}

SaveImage::LoadResult SaveImage::load(const fs::path& chosen) {
    loaded_ = false;
    failureReason_.clear();
    window_.clear();
    std::error_code ec;
    if (fs::equivalent(chosen, copy_.path(), ec)) {
        // "save.tmp" itself: never delete what was chosen.
        failureReason_ = "\"" + chosen.string() +
                         "\" is Quiltmark's own working copy, not a save; choose the save itself";
        return LoadResult::CopyFailed;
    }
    copy_.removeStale();
    try {
        if (!copy_.copyFrom(chosen, kMinLoadableSize, &onDisk_)) {
            failureReason_ = copy_.failureReason();
            return LoadResult::CopyFailed;
        }
    } catch (...) {
        // Too short to be a save: keep nothing that could be saved back.
        copy_.closeAndRemove();
        throw;
    }
    saveFilePath_ = fs::absolute(chosen);
    reloadWindow();
    loaded_ = true;
    return LoadResult::Loaded;
}

void SaveImage::reloadWindow() {
    copy_.readAt(kWindowStart, window_.all());
}

std::optional<FileFingerprint> SaveImage::changedOnDisk() const {
    if (!loaded())
        return std::nullopt;
    std::optional<FileFingerprint> now = FingerprintOf(saveFilePath_);
    if (!now || *now == onDisk_)
        return std::nullopt;
    return now;
}

SaveImage::SaveResult SaveImage::save() {
    return saveReplacing(onDisk_);
}

SaveImage::SaveResult SaveImage::save(const FileFingerprint& replacing) {
    return saveReplacing(replacing);
}

SaveImage::SaveResult SaveImage::saveReplacing(const FileFingerprint& expected) {
    if (!loaded())
        throw Error("No save is open");
    failureReason_.clear();

    // Held from this check to the rename, so that quiltmark-cli cannot write the
    // save in between; the game does not lock, so the file is checked again just
    // before the rename.
    std::optional<LockedFile> lock;
    FileFingerprint current;
    try {
        std::error_code ec;
        if (fs::exists(saveFilePath_, ec) || ec) {
            lock.emplace(saveFilePath_, kLockPatience);
            current = lock->fingerprint();
            if (current != expected)
                return SaveResult::ChangedOnDisk;
        }
    } catch (const Error& e) {
        failureReason_ = e.what();
        return SaveResult::CopyFailed;
    }

    copy_.writeAt(kRangeAStart, window_.bytes(kRangeAStart, kRangeAEnd - kRangeAStart));
    copy_.writeAt(kRangeBStart, window_.bytes(kRangeBStart, kRangeBEnd - kRangeBStart));
    // After the write-back: range B holds stale checksum fields from the window.
    try {
        for (const auto& region : kChecksumRegions)
            UpdateChecksum(copy_, region, false);
    } catch (const Error&) {
        const std::uint64_t size = copy_.size();
        if (size >= kFullSaveSize)
            throw;
        throw Error("Cannot save \"" + saveFilePath_.string() + "\": it is " +
                    std::to_string(size) + " bytes long, but the game's checksums cover " +
                    std::to_string(kFullSaveSize) + " bytes. The file was not changed.");
    }

    SaveResult result = SaveResult::Saved;
    try {
        FileFingerprint written;
        const auto fill = [&](int fd) {
            ContentHash hash;
            CopyFileContents(copy_.fd(), copy_.path(), fd, saveFilePath_, &hash);
            written = IdentityOf(fd, saveFilePath_, hash.value());
        };
        if (lock) {
            lock->replace(fill, current);
        } else {
            ReplaceOptions options;
            options.beforeRename = [&] {
                if (FingerprintOf(saveFilePath_))
                    throw FileChanged("\"" + saveFilePath_.string() + "\" was created meanwhile");
            };
            ReplaceFileAtomically(saveFilePath_, fill, options);
        }
        onDisk_ = written;
    } catch (const FileChanged&) {
        result = SaveResult::ChangedOnDisk;
    } catch (const Error& e) {
        failureReason_ = e.what();
        result = SaveResult::CopyFailed;
    }
    // The working copy stayed open and locked throughout; reloading makes what
    // was written straight into it (letters, checksums) visible in the window.
    reloadWindow();
    return result;
}

bool SaveImage::end() {
    loaded_ = false;
    return copy_.closeAndRemove();
}

}  // namespace qm
