#include "save/saveimage.h"

#include <algorithm>
#include <array>
#include <memory>
#include <system_error>
#include <vector>

#include "save/accfcrc.h"
#include "save/errors.h"

namespace qm {

namespace fs = std::filesystem;

SaveImage::SaveImage(fs::path workingFolder, fs::path besides)
    : copy_(std::move(workingFolder), std::move(besides)) {}

void SaveImage::load(const fs::path& chosen) {
    loaded_ = false;
    window_.clear();
    std::error_code ec;
    if (fs::equivalent(chosen, copy_.path(), ec)) {
        // "save.tmp" itself: never delete what was chosen.
        throw CopyFailed("\"" + chosen.string() +
                         "\" is Quiltmark's own working copy, not a save; choose the save itself");
    }
    copy_.removeStale();
    try {
        if (!copy_.copyFrom(chosen, kMinLoadableSize, &onDisk_))
            throw CopyFailed(copy_.failureReason());
    } catch (const CopyFailed&) {
        throw;
    } catch (...) {
        // Too short to be a save: keep nothing that could be saved back.
        copy_.closeAndRemove();
        throw;
    }
    saveFilePath_ = fs::absolute(chosen);
    reloadWindow();
    loaded_ = true;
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

void SaveImage::save() {
    saveReplacing(onDisk_);
}

void SaveImage::save(const FileFingerprint& replacing) {
    saveReplacing(replacing);
}

namespace {

static_assert(std::all_of(kChecksumRegions.begin(), kChecksumRegions.end(),
                          [](const ChecksumRegion& r) { return r.dataEnd() <= kFullSaveSize; }),
              "Save checks the size against kFullSaveSize alone");
static_assert(SaveImage::kRangeBEnd <= kFullSaveSize);

// A stretch of the working copy that Save changes: file offset and length.
struct Change {
    std::uint64_t at;
    std::size_t length;
};

// Copies `stretch` into `image` at file offset `at` and notes the parts where that
// changed something, in 4 KiB pieces: pieces left as they were need no writing.
void Patch(std::span<std::uint8_t> image, std::uint32_t at, std::span<const std::uint8_t> stretch,
           std::vector<Change>& changes) {
    constexpr std::size_t kPiece = 4096;
    for (std::size_t from = 0; from < stretch.size(); from += kPiece) {
        const std::size_t n = std::min(kPiece, stretch.size() - from);
        const auto part = stretch.subspan(from, n);
        const auto target = image.begin() + at + from;
        if (std::equal(part.begin(), part.end(), target))
            continue;
        std::copy(part.begin(), part.end(), target);
        if (!changes.empty() && changes.back().at + changes.back().length == at + from)
            changes.back().length += n;
        else
            changes.push_back({at + from, n});
    }
}

}  // namespace

void SaveImage::saveReplacing(const FileFingerprint& expected) {
    if (!loaded())
        throw Error("No save is open");

    // Held from here to the rename, so that quiltmark-cli cannot write the save in
    // between. The game does not lock: its bytes are read and compared once, just
    // before the rename. Here a look at which file it is, its size and time is
    // enough to stop early, before anything is written, when it plainly changed.
    std::optional<LockedFile> lock;
    try {
        std::error_code ec;
        if (fs::exists(saveFilePath_, ec) || ec) {
            lock.emplace(saveFilePath_, kLockPatience);
            if (!lock->identity().sameIdentity(expected))
                throw FileChanged("\"" + saveFilePath_.string() + "\" was written meanwhile");
        }
    } catch (const FileChanged&) {
        throw;
    } catch (const Error& e) {
        throw CopyFailed(e.what());
    }

    // The working copy is read once. The write-back and the checksums are made on
    // that image, which the new save is written from; the working copy takes the
    // pages they changed once the save is replaced (or could not be).
    const std::uint64_t size = copy_.size();
    if (size < kFullSaveSize) {
        // Such a save cannot be saved; the working copy still takes the edits.
        copy_.writeAt(kRangeAStart, window_.bytes(kRangeAStart, kRangeAEnd - kRangeAStart));
        copy_.writeAt(kRangeBStart, window_.bytes(kRangeBStart, kRangeBEnd - kRangeBStart));
        throw Error("Cannot save \"" + saveFilePath_.string() + "\": it is " +
                    std::to_string(size) + " bytes long, but the game's checksums cover " +
                    std::to_string(kFullSaveSize) + " bytes. The file was not changed.");
    }
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    const std::span<std::uint8_t> image(buffer.get(), size);
    copy_.readAt(0, image);
    std::vector<Change> changes;
    Patch(image, kRangeAStart, window_.bytes(kRangeAStart, kRangeAEnd - kRangeAStart), changes);
    Patch(image, kRangeBStart, window_.bytes(kRangeBStart, kRangeBEnd - kRangeBStart), changes);
    // After the write-back: range B holds stale checksum fields from the window.
    for (const auto& region : kChecksumRegions) {
        const std::uint32_t crc = RegionChecksum(image, region);
        const std::array<std::uint8_t, 4> field{
            static_cast<std::uint8_t>(crc >> 24), static_cast<std::uint8_t>(crc >> 16),
            static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)};
        Patch(image, region.field, field, changes);
    }

    std::optional<CopyFailed> failed;
    try {
        FileFingerprint written;
        const auto fill = [&](int fd) {
            WriteExactAt(fd, 0, image, saveFilePath_);
            written = IdentityOf(fd, saveFilePath_, ContentHash::Of(image));
        };
        if (lock) {
            lock->replace(fill, expected);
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
        // Nothing was saved: the working copy and the window stay as they were.
        throw;
    } catch (const Error& e) {
        failed.emplace(e.what());
    }
    for (const Change& change : changes)
        copy_.writeAt(change.at, image.subspan(change.at, change.length));
    // The image is the working copy as it is now: what was written straight into
    // it (letters) and the checksums become visible in the window.
    const auto shown = image.subspan(kWindowStart, kWindowSize);
    std::copy(shown.begin(), shown.end(), window_.all().begin());
    if (failed)
        throw *failed;
}

bool SaveImage::end() {
    loaded_ = false;
    return copy_.closeAndRemove();
}

}  // namespace qm
