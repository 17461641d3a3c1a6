#pragma once

// Small POSIX file helpers: exact reads and writes with clear error texts, opening
// files without ever waiting on a pipe or device, noticing that a file changed,
// advisory locks, and replacing a file so that it is never left half-written.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct XXH3_state_s;

namespace qm {

// strerror(err) as a std::string.
std::string SystemErrorText(int err);

// "Cannot <what> \"<path>\": <strerror(err)>"
std::string FileErrorText(const std::string& what, const std::filesystem::path& path, int err);

// "Cannot read \"<path>\": it is not a file"
std::string NotAFileText(const std::filesystem::path& path);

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

// Opens an existing regular file (`flags` O_RDONLY or O_RDWR) without ever waiting:
// a named pipe, a device, a socket or a folder is refused with NotAFileText before
// anything could block on it. Throws qm::Error naming `path`.
FileHandle OpenRegularFile(const std::filesystem::path& path, int flags);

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

// A digest of a file's bytes (64-bit XXH3), to notice that a file was rewritten.
// It guards against accidents, not against forgery. Fed in pieces, it gives the
// same value as Of() over the bytes joined.
class ContentHash {
  public:
    ContentHash();
    ~ContentHash();
    ContentHash(const ContentHash&) = delete;
    ContentHash& operator=(const ContentHash&) = delete;

    void update(std::span<const std::uint8_t> bytes);
    std::uint64_t value() const;

    // The digest of bytes held in memory in one piece.
    static std::uint64_t Of(std::span<const std::uint8_t> bytes);

  private:
    XXH3_state_s* state_;
};

// Copies everything from `src` (from offset 0 to its end) to `dst` at offset 0.
// Returns the number of bytes copied; `hash`, when given, takes in every byte
// copied. Throws qm::Error naming the failing file.
std::uint64_t CopyFileContents(int src, const std::filesystem::path& srcPath, int dst,
                               const std::filesystem::path& dstPath, ContentHash* hash = nullptr);

// Which file a path named at one moment and what it held: enough to tell that it
// has been rewritten, replaced or touched since.
struct FileFingerprint {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t mtimeSeconds = 0;
    std::int64_t mtimeNanoseconds = 0;
    std::uint64_t hash = 0;  // ContentHash of all its bytes

    bool operator==(const FileFingerprint&) const = default;

    // Whether `other` names the same file with the same size and modification
    // time; the bytes are not compared. A file written again within the file
    // system's clock tick can look the same here: only == tells for sure.
    bool sameIdentity(const FileFingerprint& other) const;
};

// The identity fields of an open file, with `hash` as given.
FileFingerprint IdentityOf(int fd, const std::filesystem::path& path, std::uint64_t hash);

// The fingerprint of an open regular file: it is read whole. When `bytes` is
// given, it receives them.
FileFingerprint FingerprintOf(int fd, const std::filesystem::path& path,
                              std::vector<std::uint8_t>* bytes = nullptr);

// The fingerprint of the file `path` names now, or std::nullopt when nothing is
// there. Throws qm::Error when it is not a regular file or cannot be read.
std::optional<FileFingerprint> FingerprintOf(const std::filesystem::path& path);

enum class Flush { Yes, No };

struct ReplaceOptions {
    // Flush::Yes: the new file and then its folder are flushed to disk, so the
    // replace survives a power cut once the call returns.
    Flush flush = Flush::Yes;
    // Runs just before the new file takes the target's place; what it throws stops
    // the replace and leaves the target as it is.
    std::function<void()> beforeRename;
    // Runs as soon as the new file has taken the target's place (before the folder
    // is flushed, which may still fail).
    std::function<void()> afterRename;
};

// Replaces `target` without ever leaving it half-written: `fill` writes the new
// content into a file in the same folder that has no name yet where the file
// system allows it (a hidden ".<key>.<8 hex digits>.tmp" otherwise, see
// TemporaryKey), which is flushed to disk and then renamed over `target`; the
// folder is flushed after the rename.
// A temporary file left by a replace that was killed is removed by the next
// replace of the same target. A symbolic link is followed, so the file it names is
// the one replaced. An existing target keeps its permission bits and, where
// allowed, its owner; one that may not be written (read-only) is refused. On any
// failure the temporary file is removed, `target` is untouched and qm::Error is
// thrown.
void ReplaceFileAtomically(const std::filesystem::path& target,
                           const std::function<void(int fd)>& fill, const ReplaceOptions& options);
void ReplaceFileAtomically(const std::filesystem::path& target,
                           const std::function<void(int fd)>& fill, Flush flush = Flush::Yes);

// Writes a new file into `folder` under the first of the names nameFor(1),
// nameFor(2), ... that no entry of the folder has, never replacing one, even when
// other programs create files there at the same moment: `fill` writes the content
// into a temporary file of the folder (unnamed where the file system allows it, a
// hidden ".<key>.<8 hex digits>.tmp" otherwise), which gets the permission bits
// `mode`, is flushed to disk and is then linked under the free name; the folder is
// flushed after that. Returns the new file's path. On failure nothing is left
// behind and qm::Error names the first name.
std::filesystem::path CreateNewFile(const std::filesystem::path& folder, const std::string& key,
                                    const std::function<std::string(int n)>& nameFor,
                                    const std::function<void(int fd)>& fill, unsigned mode);

// The first bytes of a file name, at most `max` of them, never ending inside a
// UTF-8 sequence.
std::string_view NamePrefix(std::string_view name, std::size_t max);

// How much of a target's name its hidden temporary files carry: enough to tell
// whose they are, and short enough that ".<key>.<8 hex digits>.tmp" fits every
// file system's limit on names whatever the target's name.
constexpr std::size_t kTemporaryKeyLength = 64;

// The key a temporary file for the file named `target` is named with: the name, or
// its first kTemporaryKeyLength bytes. Names of several targets may share a key.
std::string TemporaryKey(std::string_view target);

// The key (see TemporaryKey) in the name of a hidden temporary file named `name`
// (made by ReplaceFileAtomically or CreateNewFile), or an empty string when `name`
// is no such temporary name. Older versions put the whole target's name there.
std::string TemporaryTarget(std::string_view name);

// Removes from `folder` the hidden temporary files whose key (TemporaryTarget)
// `isTarget` accepts which no one works on any more: those left by a replace or a
// CreateNewFile that was killed. One still in use is locked and stays.
void RemoveAbandonedTemporaries(const std::filesystem::path& folder,
                                const std::function<bool(const std::string& target)>& isTarget);

// Convenience form of the above for content held in memory.
void ReplaceFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                           Flush flush = Flush::Yes);

// An existing regular file held under an exclusive advisory lock (flock) while it
// is read, changed and replaced: Quiltmark's Save and quiltmark-cli's rewriting
// commands lock the save, so that they take turns instead of one silently undoing
// the other. The lock is on the file the path names when it is granted.
class LockedFile {
  public:
    // Opens `path` without blocking and locks it, waiting up to `patience` for
    // another holder. Throws qm::Error naming the file when it cannot be opened,
    // is not a regular file, or stays locked.
    LockedFile(std::filesystem::path path, std::chrono::milliseconds patience);

    const std::filesystem::path& path() const { return path_; }
    int fd() const { return fd_.get(); }
    std::uint64_t size() const;

    // Reads the whole file and returns what it is now; `bytes` receives its bytes.
    FileFingerprint fingerprint(std::vector<std::uint8_t>* bytes = nullptr) const;

    // Which file it is, its size and modification time, without reading it
    // (`hash` is 0).
    FileFingerprint identity() const;

    // Replaces the file, still under the lock, once `fill` has written the new
    // content, checking just before the rename that the path still holds the
    // file `expected` describes. Throws qm::FileChanged, leaving the file as it
    // is, when another program wrote it meanwhile; qm::Error for other failures.
    // `more` adds hooks: its beforeRename runs after that check has passed, and
    // the check is made again after it, just before the rename.
    void replace(const std::function<void(int fd)>& fill, const FileFingerprint& expected,
                 const ReplaceOptions& more = {});

  private:
    std::filesystem::path path_;
    FileHandle fd_;
};

// Hooks for tests that interrupt the file layer at a chosen step; unset in the
// program.
struct FileTestHooks {
    // Called with the name of a step and the file it concerns:
    //   "replace: written"    the new content is written (and flushed) but not named
    //   "replace: named"      it has its hidden temporary name beside the target
    //   "working copy: opened"  "save.tmp" is open but not yet locked
    //   "new file: written"   CreateNewFile's content is flushed but not linked
    std::function<void(std::string_view step, const std::filesystem::path& file)> step;
    // Makes replaces use a named temporary file from the start, as on file systems
    // that have no unnamed files.
    bool namedTemporaryFiles = false;
    // When not 0, locking a new temporary file fails with this errno, as on file
    // systems that have no locks.
    int temporaryLockError = 0;
};
FileTestHooks& TestHooks();

}  // namespace qm
