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

std::vector<std::uint8_t> ReadFilePrefix(const fs::path& path, std::size_t count,
                                         std::string_view kind) {
    FileHandle fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        throw Error(FileErrorText("open", path, errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        throw Error(FileErrorText("read", path, errno));
    if (!S_ISREG(st.st_mode))
        throw Error("Cannot read \"" + path.string() + "\": it is not a file");
    if (static_cast<std::uint64_t>(st.st_size) < count) {
        throw Error("\"" + path.string() + "\" is " + std::to_string(st.st_size) +
                    (st.st_size == 1 ? " byte" : " bytes") + " long, but " + std::string(kind) +
                    " holds at least " + std::to_string(count) + " bytes");
    }
    std::vector<std::uint8_t> bytes(count);
    ReadExactAt(fd.get(), 0, bytes, path);
    return bytes;
}

std::uint64_t CopyFileContents(int src, const fs::path& srcPath, int dst, const fs::path& dstPath) {
    std::vector<std::uint8_t> block(1 << 20);
    std::uint64_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(src, block.data(), block.size(), static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw Error(FileErrorText("read", srcPath, errno));
        }
        if (n == 0)
            return offset;
        WriteExactAt(dst, offset, std::span(block).first(static_cast<std::size_t>(n)), dstPath);
        offset += static_cast<std::uint64_t>(n);
    }
}

namespace {

// A file name beside `target` that does not exist yet, opened exclusively.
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
                           Flush flush) {
    const fs::path target = ResolveTarget(requested);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode))
            throw Error("Cannot replace \"" + requested.string() + "\": it is not a file");
        if (::access(target.c_str(), W_OK) != 0)
            throw Error(FileErrorText("write to", requested, errno));
    }

    fs::path tmpPath;
    FileHandle fd = CreateTemporaryBeside(target, tmpPath);
    try {
        if (exists) {
            if (::fchmod(fd.get(), st.st_mode & 07777) != 0)
                throw Error(FileErrorText("write to", requested, errno));
            // Keep the owner when allowed to (as root); otherwise it is ours anyway.
            if (::fchown(fd.get(), st.st_uid, st.st_gid) != 0 && errno != EPERM)
                throw Error(FileErrorText("write to", requested, errno));
        }
        fill(fd.get());
        if (flush == Flush::Yes && ::fsync(fd.get()) != 0)
            throw Error(FileErrorText("write to", requested, errno));
        const int closeResult = ::close(fd.release());
        if (closeResult != 0)
            throw Error(FileErrorText("write to", requested, errno));
        if (::rename(tmpPath.c_str(), target.c_str()) != 0)
            throw Error(FileErrorText("replace", requested, errno));
    } catch (...) {
        fd.reset();
        ::unlink(tmpPath.c_str());
        throw;
    }
}

void ReplaceFileAtomically(const fs::path& target, std::span<const std::uint8_t> bytes,
                           Flush flush) {
    ReplaceFileAtomically(
        target, [&](int fd) { WriteExactAt(fd, 0, bytes, target); }, flush);
}

}  // namespace qm
