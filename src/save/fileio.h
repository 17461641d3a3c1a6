#pragma once

// Small POSIX file helpers: exact reads and writes with clear error texts, and
// replacing a file so that it is never left half-written.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace qm {

// strerror(err) as a std::string.
std::string SystemErrorText(int err);

// "Cannot <what> \"<path>\": <strerror(err)>"
std::string FileErrorText(const std::string& what, const std::filesystem::path& path, int err);

// An open file descriptor, closed when it goes out of scope.
class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();
    void reset(int fd = -1);

  private:
    int fd_ = -1;
};

// Reads exactly buf.size() bytes at offset. Throws qm::Error naming `path` when
// the file ends first ("... ends at byte N, before ...") or the read fails.
void ReadExactAt(int fd, std::uint64_t offset, std::span<std::uint8_t> buf,
                 const std::filesystem::path& path);

// Writes all of buf at offset, or throws qm::Error naming `path`.
void WriteExactAt(int fd, std::uint64_t offset, std::span<const std::uint8_t> buf,
                  const std::filesystem::path& path);

// Reads the first `count` bytes of a regular file. Throws qm::Error if it cannot
// be opened, is not a regular file, or is shorter than `count`.
std::vector<std::uint8_t> ReadFilePrefix(const std::filesystem::path& path, std::size_t count);

// Replaces `target` without ever leaving it half-written: `fill` writes the new
// content into a temporary file in the same folder, which is flushed to disk and
// then renamed over `target`. An existing target keeps its permission bits.
// On any failure the temporary file is removed, `target` is untouched and
// qm::Error is thrown.
void ReplaceFileAtomically(
    const std::filesystem::path& target,
    const std::function<void(int fd, const std::filesystem::path& tmp)>& fill);

// Convenience form of the above for content held in memory.
void ReplaceFileAtomically(const std::filesystem::path& target,
                           std::span<const std::uint8_t> bytes);

}  // namespace qm
