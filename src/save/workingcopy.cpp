#include "save/workingcopy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "save/errors.h"

namespace qm {

namespace fs = std::filesystem;

namespace {

bool LockExclusive(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

}  // namespace

WorkingCopy::WorkingCopy(fs::path folder) : path_(std::move(folder) / kWorkingCopyName) {}

WorkingCopy::~WorkingCopy() = default;

bool WorkingCopy::heldByAnother() const {
    if (isOpen())
        return false;
    FileHandle probe(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    if (!probe.valid())
        return false;
    return !LockExclusive(probe.get());
}

bool WorkingCopy::removeStale() {
    if (isOpen())
        return false;
    FileHandle probe(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    if (!probe.valid() || !LockExclusive(probe.get()))
        return false;
    // Removed while we hold the lock, so no other instance is using it.
    return ::unlink(path_.c_str()) == 0;
}

bool WorkingCopy::copyFrom(const fs::path& source, std::uint64_t minSize) {
    close();
    FileHandle src(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!src.valid())
        return false;
    struct stat st {};
    if (::fstat(src.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;

    // Never truncate before holding the lock: the file may be another instance's.
    FileHandle dst(::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!dst.valid() || !LockExclusive(dst.get()))
        return false;
    if (::ftruncate(dst.get(), 0) != 0)
        return false;

    std::vector<std::uint8_t> block(1 << 20);
    std::uint64_t offset = 0;
    for (;;) {
        const ssize_t n =
            ::pread(src.get(), block.data(), block.size(), static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        try {
            WriteExactAt(dst.get(), offset, std::span(block).first(static_cast<std::size_t>(n)),
                         path_);
        } catch (const Error&) {
            return false;
        }
        offset += static_cast<std::uint64_t>(n);
    }
    fd_ = std::move(dst);
    if (offset < minSize) {
        throw Error("Cannot open the save \"" + source.string() + "\": it is " +
                    std::to_string(offset) + " bytes long, but a save holds at least " +
                    std::to_string(minSize) + " bytes");
    }
    return true;
}

void WorkingCopy::open() {
    if (isOpen())
        return;
    FileHandle fd(::open(path_.c_str(), O_RDWR | O_CLOEXEC));
    if (!fd.valid())
        throw Error(FileErrorText("open", path_, errno));
    if (!LockExclusive(fd.get()))
        throw Error("Cannot open \"" + path_.string() + "\": another Quiltmark is using it");
    fd_ = std::move(fd);
}

void WorkingCopy::close() {
    fd_.reset();
}

bool WorkingCopy::closeAndRemove() {
    if (isOpen()) {
        // Unlink while still holding the lock, then let go of it.
        const bool removed = ::unlink(path_.c_str()) == 0 || errno == ENOENT;
        close();
        return removed;
    }
    struct stat st {};
    if (::lstat(path_.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return removeStale();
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
    WriteExactAt(fd_.get(), offset, buf, path_);
}

}  // namespace qm
