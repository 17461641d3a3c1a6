#include "save/snapshot.h"

#include <algorithm>

#include "save/fileio.h"
#include "save/saveimage.h"

namespace qm {

SaveSnapshot::Digest SaveSnapshot::digestOf(const SaveImage& save) {
    const WorkingCopy& copy = save.workingCopy();
    Digest digest;
    digest.size = copy.size();
    ContentHash hash;
    std::vector<std::uint8_t> block(1 << 18);
    for (std::uint64_t offset = 0; offset < digest.size;) {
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

void SaveSnapshot::take(const SaveImage& save) {
    const auto bytes = save.window().all();
    Digest digest = digestOf(save);
    window_.assign(bytes.begin(), bytes.end());
    copy_ = digest;
    taken_ = true;
}

void SaveSnapshot::clear() {
    taken_ = false;
    window_.clear();
    window_.shrink_to_fit();
}

bool SaveSnapshot::differs(const SaveImage& save) const {
    if (!taken_)
        return false;
    const auto bytes = save.window().all();
    if (!std::equal(bytes.begin(), bytes.end(), window_.begin(), window_.end()))
        return true;
    return !save.workingCopy().isOpen() || !(digestOf(save) == copy_);
}

}  // namespace qm
