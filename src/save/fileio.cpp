#include "save/fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "save/errors.h"

namespace qm {

namespace fs = std::filesystem;

std::string SystemErrorText(int err) {
    return std::strerror(err);
}

std::string FileErrorText(const std::string& what, const fs::path& path, int err) {
    return "Cannot " + what + " \"" + path.string() + "\": " + SystemErrorText(err);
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

std::vector<std::uint8_t> ReadFilePrefix(const fs::path& path, std::size_t count) {
    FileHandle fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        throw Error(FileErrorText("open", path, errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        throw Error(FileErrorText("read", path, errno));
    if (!S_ISREG(st.st_mode))
        throw Error("Cannot read \"" + path.string() + "\": it is not a file");
    std::vector<std::uint8_t> bytes(count);
    ReadExactAt(fd.get(), 0, bytes, path);
    return bytes;
}

namespace {

// A file name in `folder` that does not exist yet, opened exclusively.
FileHandle CreateTemporaryBeside(const fs::path& target, fs::path& tmpPath) {
    std::random_device rd;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", rd());
        tmpPath = folder / ("." + target.filename().string() + suffix);
        const int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0)
            return FileHandle(fd);
        if (errno != EEXIST)
            throw Error(FileErrorText("write to", target, errno));
    }
    throw Error(FileErrorText("write to", target, EEXIST));
}

}  // namespace

void ReplaceFileAtomically(const fs::path& target,
                           const std::function<void(int fd, const fs::path& tmp)>& fill) {
    fs::path tmpPath;
    FileHandle fd = CreateTemporaryBeside(target, tmpPath);
    try {
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0) {
            if (!S_ISREG(st.st_mode))
                throw Error("Cannot replace \"" + target.string() + "\": it is not a file");
            if (::fchmod(fd.get(), st.st_mode & 07777) != 0)
                throw Error(FileErrorText("write to", target, errno));
        }
        fill(fd.get(), tmpPath);
        if (::fsync(fd.get()) != 0)
            throw Error(FileErrorText("write to", target, errno));
        const int closeResult = ::close(fd.release());
        if (closeResult != 0)
            throw Error(FileErrorText("write to", target, errno));
        if (::rename(tmpPath.c_str(), target.c_str()) != 0)
            throw Error(FileErrorText("replace", target, errno));
    } catch (...) {
        fd.reset();
        ::unlink(tmpPath.c_str());
        throw;
    }
}

void ReplaceFileAtomically(const fs::path& target, std::span<const std::uint8_t> bytes) {
    ReplaceFileAtomically(target,
                          [&](int fd, const fs::path&) { WriteExactAt(fd, 0, bytes, target); });
}

}  // namespace qm
