/*
 * Remembers the state of a save as hashes of its window and working copy, and later tells whether
 * either differs. A stamp of the copy's generation, size and modification time spares hashing the
 * file again while it is unchanged. take() must come first: without a snapshot nothing counts as
 * different.
 */
#include "save/snapshot.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <span>
#include <vector>

#include "save/errors.h"
#include "save/fileio.h"
#include "save/saveimage.h"

namespace qm {

SaveSnapshot::Digest SaveSnapshot::digestOf(const SaveImage& save) {
    const WorkingCopy& copy = save.workingCopy();
    Digest digest;
    digest.size = copy.size();
    if (const std::optional<std::uint64_t> known = copy.knownHash()) {
        digest.hash = *known;
        return digest;
    }
    ContentHash hash;
    std::vector<std::uint8_t> block(1 << 16);
    for (std::uint64_t offset = 0; offset < digest.size;) {
        // The last block may be shorter: 2,159,392 bytes make 32 full blocks and one of 62,240.
        const auto n =
            static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), digest.size - offset));
        const std::span<std::uint8_t> part = std::span(block).first(n);
        copy.readAt(offset, part);
        hash.update(part);
        offset += n;
    }
    digest.hash = hash.value();
    return digest;
}

SaveSnapshot::Stamp SaveSnapshot::stampOf(const SaveImage& save) {
    const WorkingCopy& copy = save.workingCopy();
    struct stat st {};
    if (::fstat(copy.fd(), &st) != 0)
        throw Error(FileErrorText("read", copy.path(), errno));
    return {copy.generation(), static_cast<std::uint64_t>(st.st_size), st.st_mtim.tv_sec,
            st.st_mtim.tv_nsec};
}

// All values are computed before any member is set, so an exception leaves the earlier snapshot
// whole. The stamp precedes the digest, so a write during hashing that alters the stamp makes
// differs() compare contents.
void SaveSnapshot::take(const SaveImage& save) {
    const std::uint64_t window = ContentHash::Of(save.window().all());
    const Stamp stamp = stampOf(save);
    const Digest digest = digestOf(save);
    window_ = window;
    copy_ = digest;
    stamp_ = stamp;
    taken_ = true;
}

void SaveSnapshot::clear() {
    taken_ = false;
}

bool SaveSnapshot::differs(const SaveImage& save) const {
    if (!taken_)
        return false;
    if (ContentHash::Of(save.window().all()) != window_)
        return true;
    // Must precede stampOf(), which needs an open descriptor.
    if (!save.workingCopy().isOpen())
        return true;
    // Nothing wrote to the file since: it holds what it held.
    if (stampOf(save) == stamp_)
        return false;
    // A new stamp alone proves nothing: rewriting the same bytes still counts as unchanged.
    return !(digestOf(save) == copy_);
}

}  // namespace qm
