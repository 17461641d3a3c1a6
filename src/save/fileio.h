#pragma once

// Small POSIX file helpers: exact reads and writes with clear error texts, and
// replacing a file so that it is never left half-written.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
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
// be opened or is not a regular file, and, when it is shorter than `count`,
// "\"<path>\" is N bytes long, but <kind> holds at least <count> bytes".
std::vector<std::uint8_t> ReadFilePrefix(const std::filesystem::path& path, std::size_t count,
                                         std::string_view kind = "the file");

// Copies everything from `src` (from offset 0 to its end) to `dst` at offset 0.
// Returns the number of bytes copied. Throws qm::Error naming the failing file.
std::uint64_t CopyFileContents(int src, const std::filesystem::path& srcPath, int dst,
                               const std::filesystem::path& dstPath);

enum class Flush { Yes, No };

// Replaces `target` without ever leaving it half-written: `fill` writes the new
// content into a temporary file in the same folder, which is flushed to disk
// (unless Flush::No) and then renamed over `target`. A symbolic link is followed,
// so the file it names is the one replaced. An existing target keeps its
// permission bits and, where allowed, its owner; one that may not be written
// (read-only) is refused. On any failure the temporary file is removed, `target`
// is untouched and qm::Error is thrown.
void ReplaceFileAtomically(const std::filesystem::path& target,
                           const std::function<void(int fd)>& fill, Flush flush = Flush::Yes);

// Convenience form of the above for content held in memory.
void ReplaceFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                           Flush flush = Flush::Yes);

}  // namespace qm
