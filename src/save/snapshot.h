#pragma once

// Whether a save being worked on still holds what was last loaded or saved.

#include <cstdint>
#include <vector>

namespace qm {

class SaveImage;

// Taken when a save is loaded and after each Save: the SaveWindow's bytes and a
// digest of the whole working copy. Whatever a window writes afterwards, into
// the SaveWindow or straight into the working copy, makes differs() true.
class SaveSnapshot {
  public:
    // Records the save as it is now. Throws qm::Error when the working copy
    // cannot be read.
    void take(const SaveImage& save);
    // Forgets the snapshot: differs() is false until the next take().
    void clear();
    bool taken() const { return taken_; }

    // True when the save has changed since take(). Throws qm::Error when the
    // working copy cannot be read.
    bool differs(const SaveImage& save) const;

  private:
    struct Digest {
        std::uint64_t size = 0;
        std::uint64_t hash = 0;  // ContentHash of the working copy
        bool operator==(const Digest&) const = default;
    };
    static Digest digestOf(const SaveImage& save);

    bool taken_ = false;
    std::vector<std::uint8_t> window_;
    Digest copy_;
};

}  // namespace qm
