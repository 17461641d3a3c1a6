/*
 * Sets up file-system conditions that are hard to meet by chance: a write that fails for size, a
 * pipe that blocks its reader, and a process without root's rights. The two classes act from
 * construction to destruction and undo or stop what they started. The free functions combine:
 * CopyRunnable() places a program where UnprivilegedCommand() can start it, and UnprivilegedIds()
 * gives the ids it then runs under.
 */
#include "filetraps.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>

namespace qmtest {

namespace fs = std::filesystem;

FileSizeLimit::FileSizeLimit(unsigned long long bytes) {
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    oldSoft_ = old.rlim_cur;
    oldHard_ = old.rlim_max;
    // Ignored before the limit drops, so that no write can meet the new limit with the signal
    // still deadly.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    // Lowers just the soft limit. A process without privileges may raise it again up to the hard
    // limit, which the destructor relies on.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    const rlimit old{static_cast<rlim_t>(oldSoft_), static_cast<rlim_t>(oldHard_)};
    // The limit goes back before the handler, the reverse of the constructor's order.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler_);
}

void MakeFifo(const fs::path& path) {
    if (::mkfifo(path.c_str(), 0644) != 0)
        throw std::runtime_error("mkfifo failed: " + path.string());
}

FifoRescue::FifoRescue(fs::path fifo, int seconds) : fifo_(std::move(fifo)) {
    thread_ = std::thread([this, seconds] {
        std::unique_lock lock(mutex_);
        // The predicate is tested before sleeping, so a destructor that ran first is noticed at
        // once.
        if (done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished_; }))
            return;
        // A reader blocked in open() counts as one, so this open succeeds then.
        const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        // Without a reader the non-blocking open fails, and rescued_ stays false.
        if (fd >= 0) {
            // Set before the close, whose end-of-file lets the reader go on.
            rescued_ = true;
            ::close(fd);
        }
    });
}

FifoRescue::~FifoRescue() {
    {
        // Changed under the lock, so that it cannot slip in between the thread's test and its
        // sleep, which would lose the wake-up.
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_all();
    thread_.join();
}

std::set<std::string> FolderEntries(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

std::vector<std::string> UnprivilegedCommand() {
    if (::geteuid() != 0)
        return {};
    // The caller appends the program and its arguments after "--". Clearing the groups drops
    // root's supplementary ones, which could still grant access. The names must match those in
    // UnprivilegedIds().
    return {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
}

std::pair<unsigned, unsigned> UnprivilegedIds() {
    if (::geteuid() != 0)
        return {::geteuid(), ::getegid()};
    const passwd* user = ::getpwnam("nobody");
    const group* grp = ::getgrnam("nogroup");
    if (!user || !grp)
        throw std::runtime_error("no user \"nobody\" or group \"nogroup\"");
    return {user->pw_uid, grp->gr_gid};
}

fs::path CopyRunnable(const fs::path& program, const fs::path& folder) {
    // Folders made by mkdtemp admit their owner alone. Folders above this one are left as they
    // are.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    const fs::path copy = folder / program.filename();
    fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    return copy;
}

}  // namespace qmtest
