#include "save/saveimage.h"

#include "save/accfcrc.h"
#include "save/errors.h"

namespace qm {

namespace fs = std::filesystem;

SaveImage::SaveImage(fs::path workingFolder)
    : folder_(workingFolder), copy_(std::move(workingFolder)) {}

SaveImage::LoadResult SaveImage::load(const fs::path& chosen) {
    loaded_ = false;
    window_.clear();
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
    for (const auto& region : kChecksumRegions)
        UpdateChecksum(copy_, region, false);

    SaveResult result = SaveResult::Saved;
    try {
        const std::uint64_t size = copy_.size();
        ReplaceFileAtomically(saveFilePath_, [&](int fd, const fs::path&) {
            std::vector<std::uint8_t> block(1 << 20);
            for (std::uint64_t offset = 0; offset < size;) {
                const auto n =
                    static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), size - offset));
                const auto piece = std::span(block).first(n);
                copy_.readAt(offset, piece);
                WriteExactAt(fd, offset, piece, saveFilePath_);
                offset += n;
            }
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
