#pragma once

// Whether a save being worked on still holds what was last loaded or saved.

#include <cstdint>

namespace qm {

class SaveImage;

// Taken when a save is loaded and after each Save: a digest of the SaveWindow's
// bytes and one of the whole working copy. Whatever a window writes afterwards,
// into the SaveWindow or straight into the working copy, makes differs() true;
// writing back what was there makes it false again. The working copy is read
// again only when something wrote to it since: this program (its write count
// moved) or anything else (its size or modification time moved).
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
    // The working copy as the file system describes it, without its bytes.
    struct Stamp {
        std::uint64_t generation = 0;  // WorkingCopy::generation()
        std::uint64_t size = 0;
        std::int64_t mtimeSeconds = 0;
        std::int64_t mtimeNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Digest digestOf(const SaveImage& save);
    static Stamp stampOf(const SaveImage& save);

    bool taken_ = false;
    std::uint64_t window_ = 0;  // ContentHash of the SaveWindow's bytes
    Digest copy_;
    Stamp stamp_;
};

}  // namespace qm
