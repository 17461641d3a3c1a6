#pragma once

// Helpers for tests of the file layer: named pipes that would hang a careless
// reader, running a program as an unprivileged user, listing a folder.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace qmtest {

// Writes beyond `bytes` fail with EFBIG for this process (root included) while it
// lives: a full disk, as far as the code under test can tell. The signal that
// would otherwise end the process is ignored meanwhile.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(unsigned long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    unsigned long long oldSoft_ = 0, oldHard_ = 0;
    void (*oldHandler_)(int) = nullptr;
};

// Creates a named pipe (FIFO) at `path`.
void MakeFifo(const std::filesystem::path& path);

// Releases code that wrongly waits on a named pipe: unless the object is gone
// within `seconds`, it opens the pipe's writing end once, which ends a reader's
// wait with an empty read. rescued() tells whether that was needed.
class FifoRescue {
  public:
    FifoRescue(std::filesystem::path fifo, int seconds);
    ~FifoRescue();
    FifoRescue(const FifoRescue&) = delete;
    FifoRescue& operator=(const FifoRescue&) = delete;
    bool rescued() const { return rescued_; }

  private:
    std::filesystem::path fifo_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::atomic<bool> rescued_{false};
    std::thread thread_;
};

// The names in a folder.
std::set<std::string> FolderEntries(const std::filesystem::path& dir);

// Permissions do not hold for root. When the tests run as root, this is the command
// that runs a program as the user "nobody" instead (setpriv, from util-linux);
// empty otherwise.
std::vector<std::string> UnprivilegedCommand();
// The user and group that command runs as: (uid, gid) of "nobody" / "nogroup", or
// this process's own when it does not run as root.
std::pair<unsigned, unsigned> UnprivilegedIds();

// A copy of the executable `program` in `folder`, which anyone may enter, so that
// an unprivileged user can run it wherever the build tree lies.
std::filesystem::path CopyRunnable(const std::filesystem::path& program,
                                   const std::filesystem::path& folder);

}  // namespace qmtest
