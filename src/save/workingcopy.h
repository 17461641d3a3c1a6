#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "save/fileio.h"

namespace qm {

constexpr const char* kWorkingCopyName = "save.tmp";

// "save.tmp" in a given folder: a copy of the chosen save, held open for reading
// and writing with an exclusive lock for as long as this program works on it, so
// that a second instance in the same folder can neither use nor remove it.
class WorkingCopy {
  public:
    explicit WorkingCopy(std::filesystem::path folder);
    ~WorkingCopy();
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool isOpen() const { return fd_.valid(); }
    int fd() const { return fd_.get(); }

    // Removes a "save.tmp" left behind by an earlier run. Does nothing (and returns
    // false) when it is absent, cannot be removed, or is held by another instance.
    bool removeStale();

    // Creates (or truncates) "save.tmp", locks it and fills it with the bytes of
    // `source`. Returns false and leaves no open handle when the copy cannot be made:
    // another instance holds the file, the folder is not writable, the source is
    // not a readable regular file (a pipe or a device is never waited on), the disk
    // is full, or the source is "save.tmp" itself; failureReason() then says which.
    // Throws qm::Error, with the copy open, when the source is shorter than
    // `minSize`. `copied`, when given, receives what the source was as it was read.
    bool copyFrom(const std::filesystem::path& source, std::uint64_t minSize,
                  FileFingerprint* copied = nullptr);

    // Why the last copyFrom() failed, in words for the user.
    const std::string& failureReason() const { return failureReason_; }

    void close();

    // Closes the handle if open, then deletes "save.tmp" unless another instance
    // holds it. Returns false when the file exists afterwards.
    bool closeAndRemove();

    std::uint64_t size() const;
    void readAt(std::uint64_t offset, std::span<std::uint8_t> buf) const;
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> buf);

  private:
    void requireOpen() const;

    std::filesystem::path path_;
    FileHandle fd_;
    std::string failureReason_;
};

}  // namespace qm
