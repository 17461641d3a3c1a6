#include "save/saveimage.h"

#include <system_error>

#include "save/accfcrc.h"
#include "save/errors.h"

namespace qm {

namespace fs = std::filesystem;

SaveImage::SaveImage(fs::path workingFolder) : copy_(std::move(workingFolder)) {}

SaveImage::LoadResult SaveImage::load(const fs::path& chosen) {
    loaded_ = false;
    window_.clear();
    std::error_code ec;
    if (fs::equivalent(chosen, copy_.path(), ec))
        return LoadResult::CopyFailed;  // "save.tmp" itself: never delete what was chosen
    copy_.removeStale();
    try {
        if (!copy_.copyFrom(chosen, kMinLoadableSize))
            return LoadResult::CopyFailed;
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

SaveImage::SaveResult SaveImage::save() {
    if (!loaded())
        throw Error("No save is open");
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
        ReplaceFileAtomically(saveFilePath_, [&](int fd) {
            CopyFileContents(copy_.fd(), copy_.path(), fd, saveFilePath_);
        });
    } catch (const Error&) {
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
