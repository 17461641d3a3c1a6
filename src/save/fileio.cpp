#include "save/fileio.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <random>
#include <thread>

#include "save/errors.h"

namespace qm {

namespace fs = std::filesystem;

std::string SystemErrorText(int err) {
    return std::strerror(err);
}

std::string FileErrorText(const std::string& what, const fs::path& path, int err) {
    return "Cannot " + what + " \"" + path.string() + "\": " + SystemErrorText(err);
}

std::string NotAFileText(const fs::path& path) {
    return "Cannot read \"" + path.string() + "\": it is not a file";
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other)
        reset(other.release());
    return *this;
}

int FileHandle::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void FileHandle::reset(int fd) {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

FileHandle OpenRegularFile(const fs::path& path, int flags) {
    // Looked at before it is opened, so that no device is ever opened at all; the
    // open itself does not wait either, should the name change in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw Error(NotAFileText(path));
    FileHandle fd(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid())
        throw Error(FileErrorText("open", path, errno));
    if (::fstat(fd.get(), &st) != 0)
        throw Error(FileErrorText("read", path, errno));
    if (!S_ISREG(st.st_mode))
        throw Error(NotAFileText(path));
    const int status = ::fcntl(fd.get(), F_GETFL);
    if (status < 0 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0)
        throw Error(FileErrorText("open", path, errno));
    return fd;
}

void ReadExactAt(int fd, std::uint64_t offset, std::span<std::uint8_t> buf, const fs::path& path) {
    std::size_t done = 0;
    while (done < buf.size()) {
        const ssize_t n =
            ::pread(fd, buf.data() + done, buf.size() - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw Error(FileErrorText("read", path, errno));
        }
        if (n == 0) {
            throw Error("\"" + path.string() + "\" ends at byte " + std::to_string(offset + done) +
                        ", before byte " + std::to_string(offset + buf.size()) +
                        " that had to be read");
        }
        done += static_cast<std::size_t>(n);
    }
}

void WriteExactAt(int fd, std::uint64_t offset, std::span<const std::uint8_t> buf,
                  const fs::path& path) {
    std::size_t done = 0;
    while (done < buf.size()) {
        const ssize_t n =
            ::pwrite(fd, buf.data() + done, buf.size() - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw Error(FileErrorText("write to", path, errno));
        }
        done += static_cast<std::size_t>(n);
    }
}

std::vector<std::uint8_t> ReadFilePrefix(const fs::path& path, std::size_t count,
                                         std::string_view kind) {
    const FileHandle fd = OpenRegularFile(path, O_RDONLY);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        throw Error(FileErrorText("read", path, errno));
    if (static_cast<std::uint64_t>(st.st_size) < count) {
        throw Error("\"" + path.string() + "\" is " + std::to_string(st.st_size) +
                    (st.st_size == 1 ? " byte" : " bytes") + " long, but " + std::string(kind) +
                    " holds at least " + std::to_string(count) + " bytes");
    }
    std::vector<std::uint8_t> bytes(count);
    ReadExactAt(fd.get(), 0, bytes, path);
    return bytes;
}

ContentHash::ContentHash() : state_(XXH3_createState()) {
    if (!state_)
        throw std::bad_alloc();
    XXH3_64bits_reset(state_);
}

ContentHash::~ContentHash() {
    XXH3_freeState(state_);
}

void ContentHash::update(std::span<const std::uint8_t> bytes) {
    XXH3_64bits_update(state_, bytes.data(), bytes.size());
}

std::uint64_t ContentHash::value() const {
    return XXH3_64bits_digest(state_);
}

std::uint64_t ContentHash::Of(std::span<const std::uint8_t> bytes) {
    return XXH3_64bits(bytes.data(), bytes.size());
}

namespace {

// Reads up to buf.size() bytes at offset; 0 at the end of the file.
std::size_t ReadSomeAt(int fd, std::uint64_t offset, std::span<std::uint8_t> buf,
                       const fs::path& path) {
    for (;;) {
        const ssize_t n = ::pread(fd, buf.data(), buf.size(), static_cast<off_t>(offset));
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            throw Error(FileErrorText("read", path, errno));
    }
}

// Small enough to come from the heap again and again, never mapped and unmapped
// (and zeroed) anew for each file read or copied: each new page costs a fault.
constexpr std::size_t kHashBlock = std::size_t{64} << 10;
constexpr std::size_t kCopyBlock = kHashBlock;

}  // namespace

std::uint64_t CopyFileContents(int src, const fs::path& srcPath, int dst, const fs::path& dstPath,
                               ContentHash* hash) {
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(kCopyBlock);
    const std::span<std::uint8_t> block(buffer.get(), kCopyBlock);
    std::uint64_t offset = 0;
    for (;;) {
        const std::size_t n = ReadSomeAt(src, offset, block, srcPath);
        if (n == 0)
            return offset;
        const auto got = block.first(n);
        if (hash)
            hash->update(got);
        WriteExactAt(dst, offset, got, dstPath);
        offset += n;
    }
}

FileFingerprint IdentityOf(int fd, const fs::path& path, std::uint64_t hash) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw Error(FileErrorText("read", path, errno));
    FileFingerprint f;
    f.device = st.st_dev;
    f.inode = st.st_ino;
    f.size = static_cast<std::uint64_t>(st.st_size);
    f.mtimeSeconds = st.st_mtim.tv_sec;
    f.mtimeNanoseconds = st.st_mtim.tv_nsec;
    f.hash = hash;
    return f;
}

bool FileFingerprint::sameIdentity(const FileFingerprint& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           mtimeSeconds == other.mtimeSeconds && mtimeNanoseconds == other.mtimeNanoseconds;
}

FileFingerprint FingerprintOf(int fd, const fs::path& path, std::vector<std::uint8_t>* bytes) {
    ContentHash hash;
    if (bytes) {
        bytes->clear();
        struct stat st {};
        if (::fstat(fd, &st) == 0)
            bytes->reserve(static_cast<std::size_t>(st.st_size));
    }
    // Read to the end, not to the size measured: the file may change meanwhile.
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(kHashBlock);
    const std::span<std::uint8_t> block(buffer.get(), kHashBlock);
    std::uint64_t offset = 0;
    while (const std::size_t n = ReadSomeAt(fd, offset, block, path)) {
        const auto got = block.first(n);
        hash.update(got);
        if (bytes)
            bytes->insert(bytes->end(), got.begin(), got.end());
        offset += n;
    }
    return IdentityOf(fd, path, hash.value());
}

std::optional<FileFingerprint> FingerprintOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    const FileHandle fd = OpenRegularFile(path, O_RDONLY);
    return FingerprintOf(fd.get(), path);
}

FileTestHooks& TestHooks() {
    static FileTestHooks hooks;
    return hooks;
}

namespace {

void Step(std::string_view step, const fs::path& file) {
    if (TestHooks().step)
        TestHooks().step(step, file);
}

bool LockNow(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// Whether the entry `name` in `dir` is the file open as `fd`.
bool StillNamedAt(int dir, const char* name, int fd) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Hidden temporary names beside a target: ".<key>.<8 hex digits>.tmp", the key
// being the target's name or its start (see TemporaryKey).
std::string TemporaryName(const std::string& target, std::uint32_t random) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", random);
    return "." + TemporaryKey(target) + suffix;
}

}  // namespace

std::string_view NamePrefix(std::string_view name, std::size_t max) {
    if (name.size() <= max)
        return name;
    std::size_t cut = max;
    // Back to the first byte of the sequence the cut would fall in.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

std::string TemporaryKey(std::string_view target) {
    return std::string(NamePrefix(target, kTemporaryKeyLength));
}

std::string TemporaryTarget(std::string_view name) {
    constexpr std::size_t kSuffix = 1 + 8 + 4;  // ".<8 hex digits>.tmp"
    if (name.size() < 1 + 1 + kSuffix || name[0] != '.' || !name.ends_with(".tmp"))
        return {};
    const std::string_view suffix = name.substr(name.size() - kSuffix);
    if (suffix[0] != '.')
        return {};
    for (const char c : suffix.substr(1, 8))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return {};
    return std::string(name.substr(1, name.size() - 1 - kSuffix));
}

namespace {

// Removes the temporary files of earlier replaces (or new files) whose target
// `isTarget` accepts and that were killed before they finished. Each holds a lock
// on its temporary file from its creation to its rename, so a file that can be
// locked belongs to no one.
void RemoveAbandonedTemporaries(int dir,
                                const std::function<bool(const std::string& target)>& isTarget) {
    const int listFd = ::dup(dir);
    if (listFd < 0)
        return;
    DIR* list = ::fdopendir(listFd);
    if (!list) {
        ::close(listFd);
        return;
    }
    ::rewinddir(list);
    std::vector<std::string> candidates;
    while (const dirent* entry = ::readdir(list)) {
        const std::string target = TemporaryTarget(entry->d_name);
        if (!target.empty() && isTarget(target))
            candidates.emplace_back(entry->d_name);
    }
    ::closedir(list);
    for (const std::string& name : candidates) {
        const FileHandle fd(
            ::openat(dir, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
            !LockNow(fd.get()) || !StillNamedAt(dir, name.c_str(), fd.get()))
            continue;
        ::unlinkat(dir, name.c_str(), 0);
    }
}

// Locks a new temporary file; false, with errno set, when that fails.
bool LockTemporary(int fd) {
    if (const int error = TestHooks().temporaryLockError) {
        errno = error;
        return false;
    }
    return LockNow(fd);
}

// The new content's file, locked from the start. `name` is empty while it has none.
struct Temporary {
    FileHandle fd;
    std::string name;
};

std::mt19937& Random() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

Temporary CreateNamedTemporary(int dir, const std::string& target, const fs::path& shown) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        Temporary tmp;
        tmp.name = TemporaryName(target, static_cast<std::uint32_t>(Random()()));
        tmp.fd.reset(::openat(dir, tmp.name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (!tmp.fd.valid()) {
            if (errno == EEXIST)
                continue;
            throw Error(FileErrorText("write to", shown, errno));
        }
        if (LockTemporary(tmp.fd.get())) {
            // Another replace's clean-up may have taken the new file for an abandoned
            // one before it was locked; then it is gone, and a new name is tried.
            if (StillNamedAt(dir, tmp.name.c_str(), tmp.fd.get()))
                return tmp;
            continue;
        }
        // EWOULDBLOCK: another replace's clean-up holds it and removes it. Any
        // other failure means no lock can be had here; no clean-up could ever take
        // the file then, so it goes at once.
        const int error = errno;
        if (error == EWOULDBLOCK)
            continue;
        if (StillNamedAt(dir, tmp.name.c_str(), tmp.fd.get()))
            ::unlinkat(dir, tmp.name.c_str(), 0);
        throw Error(FileErrorText("lock a temporary file for", shown, error));
    }
    throw Error(FileErrorText("write to", shown, EEXIST));
}

bool ProcFdAvailable() {
    static const bool available = ::access("/proc/self/fd", X_OK) == 0;
    return available;
}

Temporary CreateTemporary(int dir, const fs::path& folder, const std::string& target,
                          const fs::path& shown) {
    if (!TestHooks().namedTemporaryFiles && ProcFdAvailable()) {
        // Unnamed until it is complete: a replace killed before then leaves nothing.
        Temporary tmp;
        tmp.fd.reset(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644));
        if (tmp.fd.valid() && LockTemporary(tmp.fd.get()))
            return tmp;
        // Not every file system has unnamed files (FAT on memory cards has not).
    }
    return CreateNamedTemporary(dir, target, shown);
}

// Gives an unnamed temporary file its hidden name beside the target.
void NameTemporary(int dir, Temporary& tmp, const std::string& target, const fs::path& shown) {
    const std::string self = "/proc/self/fd/" + std::to_string(tmp.fd.get());
    for (int attempt = 0; attempt < 64; ++attempt) {
        const std::string name = TemporaryName(target, static_cast<std::uint32_t>(Random()()));
        if (::linkat(AT_FDCWD, self.c_str(), dir, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            tmp.name = name;
            return;
        }
        if (errno != EEXIST)
            throw Error(FileErrorText("write to", shown, errno));
    }
    throw Error(FileErrorText("write to", shown, EEXIST));
}

// The file a replace must land on: the one a symbolic link names, not the link.
fs::path ResolveTarget(const fs::path& target) {
    std::error_code ec;
    if (!fs::is_symlink(target, ec))
        return target;
    const fs::path resolved = fs::weakly_canonical(target, ec);
    if (ec)
        throw Error("Cannot replace \"" + target.string() + "\": " + ec.message());
    return resolved;
}

}  // namespace

void ReplaceFileAtomically(const fs::path& requested, const std::function<void(int fd)>& fill,
                           const ReplaceOptions& options) {
    const fs::path target = ResolveTarget(requested);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode))
            throw Error("Cannot replace \"" + requested.string() + "\": it is not a file");
        if (::access(target.c_str(), W_OK) != 0)
            throw Error(FileErrorText("write to", requested, errno));
    }

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string();
    const FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid())
        throw Error(FileErrorText("write to", requested, errno));
    const std::string key = TemporaryKey(name);
    RemoveAbandonedTemporaries(dir.get(),
                               [&](const std::string& t) { return TemporaryKey(t) == key; });

    Temporary tmp = CreateTemporary(dir.get(), folder, name, requested);
    // A second handle keeps the lock on the temporary file until the end, while
    // the first is closed before the rename so that its errors are seen.
    FileHandle lock;
    try {
        if (exists) {
            if (::fchmod(tmp.fd.get(), st.st_mode & 07777) != 0)
                throw Error(FileErrorText("write to", requested, errno));
            // Keep the owner when allowed to (as root); otherwise it is ours anyway.
            if (::fchown(tmp.fd.get(), st.st_uid, st.st_gid) != 0 && errno != EPERM)
                throw Error(FileErrorText("write to", requested, errno));
        }
        fill(tmp.fd.get());
        if (options.flush == Flush::Yes && ::fsync(tmp.fd.get()) != 0)
            throw Error(FileErrorText("write to", requested, errno));
        Step("replace: written", tmp.name.empty() ? target : folder / tmp.name);
        if (tmp.name.empty())
            NameTemporary(dir.get(), tmp, name, requested);
        Step("replace: named", folder / tmp.name);
        lock.reset(::dup(tmp.fd.get()));
        if (!lock.valid())
            throw Error(FileErrorText("write to", requested, errno));
        if (::close(tmp.fd.release()) != 0)
            throw Error(FileErrorText("write to", requested, errno));
        if (options.beforeRename)
            options.beforeRename();
        if (::renameat(dir.get(), tmp.name.c_str(), dir.get(), name.c_str()) != 0)
            throw Error(FileErrorText("replace", requested, errno));
    } catch (...) {
        tmp.fd.reset();
        if (!tmp.name.empty())
            ::unlinkat(dir.get(), tmp.name.c_str(), 0);
        throw;
    }
    if (options.afterRename)
        options.afterRename();
    // Until the folder is on disk, a power cut can still bring the old file back.
    if (options.flush == Flush::Yes && ::fsync(dir.get()) != 0) {
        throw Error("\"" + requested.string() +
                    "\" was replaced, but the change to its folder could not be written to disk: " +
                    SystemErrorText(errno));
    }
}

fs::path CreateNewFile(const fs::path& folder, const std::string& key,
                       const std::function<std::string(int n)>& nameFor,
                       const std::function<void(int fd)>& fill, unsigned mode) {
    const fs::path shown = folder / nameFor(1);
    const FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid())
        throw Error(FileErrorText("write to", shown, errno));
    Temporary tmp = CreateTemporary(dir.get(), folder, key, shown);
    fs::path created;
    try {
        if (::fchmod(tmp.fd.get(), static_cast<mode_t>(mode)) != 0)
            throw Error(FileErrorText("write to", shown, errno));
        fill(tmp.fd.get());
        if (::fsync(tmp.fd.get()) != 0)
            throw Error(FileErrorText("write to", shown, errno));
        Step("new file: written", tmp.name.empty() ? shown : folder / tmp.name);
        // A link, unlike a rename, never replaces what is there: a name another
        // program took meanwhile is simply skipped.
        const std::string self = "/proc/self/fd/" + std::to_string(tmp.fd.get());
        for (int n = 1; created.empty(); ++n) {
            if (n > 10000)
                throw Error(FileErrorText("write to", shown, EEXIST));
            const std::string name = nameFor(n);
            const int linked =
                tmp.name.empty()
                    ? ::linkat(AT_FDCWD, self.c_str(), dir.get(), name.c_str(), AT_SYMLINK_FOLLOW)
                    : ::linkat(dir.get(), tmp.name.c_str(), dir.get(), name.c_str(), 0);
            if (linked == 0)
                created = folder / name;
            else if (errno != EEXIST)
                throw Error(FileErrorText("write to", folder / name, errno));
        }
        if (::close(tmp.fd.release()) != 0)
            throw Error(FileErrorText("write to", created, errno));
    } catch (...) {
        tmp.fd.reset();
        if (!tmp.name.empty())
            ::unlinkat(dir.get(), tmp.name.c_str(), 0);
        if (!created.empty())
            ::unlinkat(dir.get(), created.filename().c_str(), 0);
        throw;
    }
    if (!tmp.name.empty())
        ::unlinkat(dir.get(), tmp.name.c_str(), 0);
    if (::fsync(dir.get()) != 0) {
        const int error = errno;
        ::unlinkat(dir.get(), created.filename().c_str(), 0);
        throw Error(FileErrorText("write to", created, error));
    }
    return created;
}

void RemoveAbandonedTemporaries(const fs::path& folder,
                                const std::function<bool(const std::string& target)>& isTarget) {
    const FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        RemoveAbandonedTemporaries(dir.get(), isTarget);
}

void ReplaceFileAtomically(const fs::path& target, const std::function<void(int fd)>& fill,
                           Flush flush) {
    ReplaceFileAtomically(target, fill, ReplaceOptions{flush, {}, {}});
}

void ReplaceFileAtomically(const fs::path& target, std::span<const std::uint8_t> bytes,
                           Flush flush) {
    ReplaceFileAtomically(
        target, [&](int fd) { WriteExactAt(fd, 0, bytes, target); }, flush);
}

LockedFile::LockedFile(fs::path path, std::chrono::milliseconds patience) : path_(std::move(path)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        fd_ = OpenRegularFile(path_, O_RDONLY);
        if (LockNow(fd_.get())) {
            // The holder before us may have replaced the file: the lock must be on
            // the one the name holds now.
            struct stat open {
            }, named{};
            if (::fstat(fd_.get(), &open) == 0 && ::stat(path_.c_str(), &named) == 0 &&
                open.st_dev == named.st_dev && open.st_ino == named.st_ino)
                return;
            continue;
        }
        if (errno != EWOULDBLOCK)
            throw Error(FileErrorText("lock", path_, errno));
        if (std::chrono::steady_clock::now() >= deadline) {
            throw Error("\"" + path_.string() +
                        "\" is locked by another program that is changing it; try again when "
                        "it has finished");
        }
        fd_.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::uint64_t LockedFile::size() const {
    struct stat st {};
    if (::fstat(fd_.get(), &st) != 0)
        throw Error(FileErrorText("read", path_, errno));
    return static_cast<std::uint64_t>(st.st_size);
}

FileFingerprint LockedFile::fingerprint(std::vector<std::uint8_t>* bytes) const {
    return FingerprintOf(fd_.get(), path_, bytes);
}

FileFingerprint LockedFile::identity() const {
    return IdentityOf(fd_.get(), path_, 0);
}

void LockedFile::replace(const std::function<void(int fd)>& fill, const FileFingerprint& expected,
                         const ReplaceOptions& more) {
    ReplaceOptions options = more;
    const auto refuseIfChanged = [&] {
        const std::optional<FileFingerprint> now = FingerprintOf(path_);
        if (!now || *now != expected) {
            throw FileChanged("\"" + path_.string() +
                              "\" was changed by another program meanwhile; it was left as that "
                              "program wrote it");
        }
    };
    options.beforeRename = [&] {
        refuseIfChanged();
        if (more.beforeRename) {
            more.beforeRename();
            // What that did (a backup: a copy and two flushes) takes long enough for a
            // program that does not lock to write the file meanwhile; so it is looked
            // at once more, with nothing left between that and the rename.
            refuseIfChanged();
        }
    };
    ReplaceFileAtomically(path_, fill, options);
}

}  // namespace qm
