#include "save/workingcopy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "save/errors.h"

namespace qm {

namespace fs = std::filesystem;

namespace {

// The working copy's name is held by another working copy (this program's or
// another running instance's).
class InUse : public Error {
  public:
    using Error::Error;
};

// "save.tmp", then "save-2.tmp", "save-3.tmp", ...
fs::path CandidateName(const fs::path& folder, int n) {
    if (n == 1)
        return folder / kWorkingCopyName;
    return folder / ("save-" + std::to_string(n) + ".tmp");
}

bool LockExclusive(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// Whether `path` still names the file open as `fd`. A lock protects the file,
// not its name: another instance may have removed or replaced the name meanwhile.
bool StillNamed(int fd, const fs::path& path) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Opens `path` and locks it, making sure the lock is on the file the name holds.
// Never follows a symbolic link and never waits on a pipe or device that has taken
// the name. Throws qm::Error saying why it failed.
FileHandle OpenLocked(const fs::path& path, int flags) {
    FileHandle fd(::open(path.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid())
        throw Error(FileErrorText((flags & O_CREAT) ? "create" : "open", path, errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        throw Error("Cannot use \"" + path.string() + "\": it is not a file");
    if (TestHooks().step)
        TestHooks().step("working copy: opened", path);
    if (!LockExclusive(fd.get()) || !StillNamed(fd.get(), path))
        throw InUse("\"" + path.string() + "\" is in use by another running Quiltmark");
    const int status = ::fcntl(fd.get(), F_GETFL);
    if (status < 0 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0)
        throw Error(FileErrorText("open", path, errno));
    return fd;
}

}  // namespace

WorkingCopy::WorkingCopy(fs::path folder, fs::path besides)
    : folder_(std::move(folder)), besides_(std::move(besides)), path_(CandidateName(folder_, 1)) {}

WorkingCopy::~WorkingCopy() = default;

namespace {

// Whether `name` is one a working copy takes: "save.tmp" or "save-N.tmp" for N
// from 2 to WorkingCopy::kMaxCopies, written without leading zeros.
bool IsWorkingCopyName(std::string_view name) {
    if (name == kWorkingCopyName)
        return true;
    if (!name.starts_with("save-") || !name.ends_with(".tmp"))
        return false;
    const std::string_view digits = name.substr(5, name.size() - 5 - 4);
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return error == std::errc() && end == digits.data() + digits.size() && digits[0] != '0' &&
           n >= 2 && n <= WorkingCopy::kMaxCopies;
}

}  // namespace

int WorkingCopy::removeStale() {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (IsWorkingCopyName(name))
            names.push_back(std::move(name));
    }
    int removed = 0;
    for (const std::string& name : names) {
        const fs::path path = folder_ / name;
        // Ours, open, is locked through its own handle and so stays like any other
        // that a running instance holds.
        try {
            const FileHandle held = OpenLocked(path, O_RDONLY);
            // Removed while we hold the lock, so no other instance is using it.
            if (::unlink(path.c_str()) == 0)
                ++removed;
        } catch (const Error&) {
        }
    }
    return removed;
}

bool WorkingCopy::copyFrom(const fs::path& source, std::uint64_t minSize, FileFingerprint* copied) {
    close();
    failureReason_.clear();
    path_ = CandidateName(folder_, 1);
    std::uint64_t size = 0;
    FileHandle dst;
    try {
        const FileHandle src = OpenRegularFile(source, O_RDONLY);
        // Never truncate before holding the lock: the file may be another working
        // copy's. The name of the copy this one goes beside is passed over.
        for (int n = 1;; ++n) {
            path_ = CandidateName(folder_, n);
            try {
                dst = OpenLocked(path_, O_RDWR | O_CREAT);
                break;
            } catch (const InUse&) {
                if (n == kMaxCopies || path_ != besides_)
                    throw;
            }
        }
        struct stat from {
        }, to{};
        if (::fstat(src.get(), &from) != 0 || ::fstat(dst.get(), &to) != 0)
            throw Error(FileErrorText("read", source, errno));
        if (from.st_dev == to.st_dev && from.st_ino == to.st_ino) {
            // Never removed below: it is the file the user chose.
            const FileHandle chosen = std::move(dst);
            throw Error("\"" + source.string() +
                        "\" is Quiltmark's own working copy, not a save; choose the save itself");
        }
        if (::ftruncate(dst.get(), 0) != 0)
            throw Error(FileErrorText("write to", path_, errno));
        ContentHash hash;
        size = CopyFileContents(src.get(), source, dst.get(), path_, &hash);
        if (copied)
            *copied = IdentityOf(src.get(), source, hash.value());
        fd_ = std::move(dst);
        ++generation_;
        copiedHash_ = hash.value();
        copiedGeneration_ = generation_;
    } catch (const Error& e) {
        failureReason_ = e.what();
        // A half-made copy under our lock is ours to remove; nothing else is.
        if (dst.valid() && StillNamed(dst.get(), path_))
            ::unlink(path_.c_str());
        return false;
    }
    if (size < minSize) {
        throw Error("Cannot open the save \"" + source.string() + "\": it is " +
                    std::to_string(size) + " bytes long, but a save holds at least " +
                    std::to_string(minSize) + " bytes");
    }
    return true;
}

void WorkingCopy::close() {
    fd_.reset();
}

bool WorkingCopy::closeAndRemove() {
    if (isOpen()) {
        // Unlink while still holding the lock, and only the file we hold.
        bool removed = true;
        if (StillNamed(fd_.get(), path_))
            removed = ::unlink(path_.c_str()) == 0 || errno == ENOENT;
        close();
        return removed && !fs::exists(path_);
    }
    // Not holding one: whatever file has the name is not ours to remove.
    return true;
}

void WorkingCopy::requireOpen() const {
    if (!isOpen())
        throw Error("The working copy \"" + path_.string() + "\" is not open");
}

std::uint64_t WorkingCopy::size() const {
    requireOpen();
    struct stat st {};
    if (::fstat(fd_.get(), &st) != 0)
        throw Error(FileErrorText("read", path_, errno));
    return static_cast<std::uint64_t>(st.st_size);
}

void WorkingCopy::readAt(std::uint64_t offset, std::span<std::uint8_t> buf) const {
    requireOpen();
    ReadExactAt(fd_.get(), offset, buf, path_);
}

void WorkingCopy::writeAt(std::uint64_t offset, std::span<const std::uint8_t> buf) {
    requireOpen();
    // Counted before writing: a write that fails halfway has changed the file too.
    ++generation_;
    WriteExactAt(fd_.get(), offset, buf, path_);
}

std::optional<std::uint64_t> WorkingCopy::knownHash() const {
    if (!isOpen() || generation_ != copiedGeneration_)
        return std::nullopt;
    return copiedHash_;
}

}  // namespace qm
