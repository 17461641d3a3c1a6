#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "save/fileio.h"

namespace qm {

constexpr const char* kWorkingCopyName = "save.tmp";

// "save.tmp" in a given folder: a copy of the chosen save, held open for reading
// and writing with an exclusive lock for as long as this program works on it, so
// that no other working copy can use or remove it. A copy made beside another
// one of the same program (another save opened while one is open) passes over
// that one's name for "save-2.tmp", "save-3.tmp", ...; a name another running
// instance holds makes the copy fail: one instance per folder.
class WorkingCopy {
  public:
    // `besides`: the working copy this one is made beside, whose name it leaves.
    explicit WorkingCopy(std::filesystem::path folder, std::filesystem::path besides = {});
    ~WorkingCopy();
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

    // The name in use: the one held while open, else the one tried last
    // ("save.tmp" before the first copy).
    const std::filesystem::path& path() const { return path_; }
    // How many working copies may share one folder.
    static constexpr int kMaxCopies = 99;
    bool isOpen() const { return fd_.valid(); }
    int fd() const { return fd_.get(); }

    // Removes every working copy of the folder ("save.tmp", "save-2.tmp", ...) that
    // no running instance holds: those left behind by runs that were killed. One
    // held (this object's own included) stays, as does one that cannot be
    // removed. Returns how many were removed.
    int removeStale();

    // Creates (or truncates) the first working-copy name no other working copy
    // holds, locks it and fills it with the bytes of `source`. Returns false, leaving
    // no open handle and no file of its own behind, when the copy cannot be made:
    // another instance holds the name, the folder is not writable, the source is
    // not a readable regular file (a pipe or a device is never waited on), the disk
    // is full, or the source is "save.tmp" itself; failureReason() then says which.
    // Throws qm::Error, with the copy open, when the source is shorter than
    // `minSize`. `copied`, when given, receives what the source was as it was read.
    bool copyFrom(const std::filesystem::path& source, std::uint64_t minSize,
                  FileFingerprint* copied = nullptr);

    // Why the last copyFrom() failed, in words for the user.
    const std::string& failureReason() const { return failureReason_; }

    void close();

    // Closes the handle and deletes the file it held (while the name still is that
    // file). Returns false when it could not be deleted. Without an open handle it
    // touches nothing and returns true: a file by that name is not this copy's.
    bool closeAndRemove();

    std::uint64_t size() const;
    void readAt(std::uint64_t offset, std::span<std::uint8_t> buf) const;
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> buf);

    // Counts what changed the file through this object: each copyFrom() and each
    // writeAt(). Equal counts mean this program has not written it in between.
    std::uint64_t generation() const { return generation_; }
    // The ContentHash of all the copy's bytes when known without reading them:
    // from copyFrom(), which hashed what it copied, until the next write.
    std::optional<std::uint64_t> knownHash() const;

  private:
    void requireOpen() const;

    std::filesystem::path folder_;
    std::filesystem::path besides_;
    std::filesystem::path path_;
    FileHandle fd_;
    std::string failureReason_;
    std::uint64_t generation_ = 0;
    std::uint64_t copiedHash_ = 0;
    std::uint64_t copiedGeneration_ = 0;  // generation_ when copiedHash_ was right
};

}  // namespace qm
