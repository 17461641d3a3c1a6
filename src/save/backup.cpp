#include "save/backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "save/errors.h"
#include "save/fileio.h"

namespace qm {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kStampLength = 19;  // YYYY-MM-DD_HH-MM-SS

std::string Stamp(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
    return text;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsStamp(std::string_view text) {
    if (text.size() != kStampLength)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool separator = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
        if (separator ? text[i] != (i == 10 ? '_' : '-') : (text[i] < '0' || text[i] > '9'))
            return false;
    }
    return true;
}

// Order of a backup's name: its time stamp, then its number (1 without one).
// Empty when `name` is no backup of the save named stem + extension.
std::optional<std::pair<std::string, unsigned long>> BackupKey(const std::string& name,
                                                               const std::string& stem,
                                                               const std::string& extension) {
    const std::string prefix = stem + "_";
    if (name.size() < prefix.size() + kStampLength + extension.size() ||
        name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return std::nullopt;
    const std::string middle =
        name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
    const std::string_view stamp = std::string_view(middle).substr(0, kStampLength);
    if (!IsStamp(stamp))
        return std::nullopt;
    const std::string_view rest = std::string_view(middle).substr(kStampLength);
    if (rest.empty())
        return std::pair(std::string(stamp), 1ul);
    // "-2", "-3", ...; older versions wrote "_2".
    if (rest.size() > 10 || (rest[0] != '-' && rest[0] != '_') || !AllDigits(rest.substr(1)))
        return std::nullopt;
    return std::pair(std::string(stamp), std::stoul(std::string(rest.substr(1))));
}

// The stem and extension a backup's name is made of. A save's name long enough
// that "<stem>_<stamp>-<n><extension>" would pass the 255 bytes file systems allow
// in a name gives the start of each instead: at most 16 bytes of the extension,
// and as much of the stem as leaves room for the rest.
struct BackupName {
    std::string stem;
    std::string extension;
};

constexpr std::size_t kMaxNameLength = 255;
// "_", the stamp and "-10000", the longest number CreateNewFile gives.
constexpr std::size_t kBackupNameAdds = 1 + kStampLength + 6;
constexpr std::size_t kMaxCutExtension = 16;

BackupName FullBackupName(const fs::path& saveName) {
    return {saveName.stem().string(), saveName.extension().string()};
}

BackupName BackupNameOf(const fs::path& saveName) {
    BackupName name = FullBackupName(saveName);
    if (name.stem.size() + name.extension.size() + kBackupNameAdds <= kMaxNameLength)
        return name;
    name.extension = std::string(NamePrefix(name.extension, kMaxCutExtension));
    name.stem = std::string(
        NamePrefix(name.stem, kMaxNameLength - kBackupNameAdds - name.extension.size()));
    return name;
}

[[noreturn]] void Fail(const fs::path& save, const std::string& why) {
    throw Error("Could not back up \"" + save.string() + "\" before saving: " + why +
                ". Your save was not changed.");
}

}  // namespace

std::vector<fs::path> ListBackups(const fs::path& folder, const fs::path& saveName) {
    const BackupName name = BackupNameOf(saveName);
    // A name cut short here may have been made whole by an older version.
    const BackupName whole = FullBackupName(saveName);
    const bool cut = name.stem != whole.stem || name.extension != whole.extension;
    std::vector<std::pair<std::pair<std::string, unsigned long>, fs::path>> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        auto key = BackupKey(entry, name.stem, name.extension);
        if (!key && cut)
            key = BackupKey(entry, whole.stem, whole.extension);
        if (key)
            found.emplace_back(*key, it->path());
    }
    std::sort(found.begin(), found.end());
    std::vector<fs::path> paths;
    paths.reserve(found.size());
    for (auto& entry : found)
        paths.push_back(std::move(entry.second));
    return paths;
}

namespace {

// The backup folder, created when missing, for its owner only.
void PrepareFolder(const fs::path& save, const fs::path& folder) {
    std::error_code ec;
    if (folder.has_parent_path())
        fs::create_directories(folder.parent_path(), ec);
    if (ec)
        Fail(save, "Cannot create the folder \"" + folder.string() + "\": " + ec.message());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        Fail(save, FileErrorText("create the folder", folder, errno));
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        Fail(save, "\"" + folder.string() + "\" is not a folder");
    // One made by an older version may be open to everyone; a folder we do not
    // own is left as it is.
    if ((st.st_mode & 077) != 0)
        ::chmod(folder.c_str(), st.st_mode & 0700);
}

bool SameContent(const fs::path& a, const fs::path& b) {
    try {
        const FileHandle fa = OpenRegularFile(a, O_RDONLY);
        const FileHandle fb = OpenRegularFile(b, O_RDONLY);
        std::vector<std::uint8_t> bytesA, bytesB;
        FingerprintOf(fa.get(), a, &bytesA);
        FingerprintOf(fb.get(), b, &bytesB);
        return bytesA == bytesB;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

fs::path BackUpFile(const fs::path& save, const fs::path& folder, std::time_t now) {
    FileHandle source(::open(save.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!source.valid()) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        Fail(save, FileErrorText("read", save, errno));
    }
    struct stat st {};
    if (::fstat(source.get(), &st) != 0)
        Fail(save, FileErrorText("read", save, errno));
    if (!S_ISREG(st.st_mode))
        Fail(save, "it is not a file");
    PrepareFolder(save, folder);

    const fs::path name = save.filename();
    const BackupName parts = BackupNameOf(name);
    const BackupName whole = FullBackupName(name);
    // What a backup of this save name killed half-way left: hidden temporary files
    // named after the save (or, from older versions, after the backup).
    const std::string key = TemporaryKey(name.string());
    RemoveAbandonedTemporaries(folder, [&](const std::string& target) {
        return TemporaryKey(target) == key || BackupKey(target, whole.stem, whole.extension);
    });

    const std::string base = parts.stem + "_" + Stamp(now);
    const std::string& extension = parts.extension;
    try {
        return CreateNewFile(
            folder, name.string(),
            [&](int n) { return base + (n == 1 ? "" : "-" + std::to_string(n)) + extension; },
            [&](int fd) { CopyFileContents(source.get(), save, fd, folder / (base + extension)); },
            0600);
    } catch (const Error& e) {
        Fail(save, e.what());
    }
}

void PruneBackups(const fs::path& folder, const fs::path& saveName, int keep,
                  const fs::path& spared) {
    const std::vector<fs::path> backups = ListBackups(folder, saveName);
    const std::size_t kept = static_cast<std::size_t>(std::max(keep, 1));
    // The one just made stays even if the clock was set back since the others:
    // the oldest of the others go in its stead.
    std::size_t left = backups.size();
    std::error_code ec;
    for (std::size_t i = 0; i < backups.size() && left > kept; ++i) {
        if (backups[i] != spared) {
            fs::remove(backups[i], ec);
            --left;
        }
    }
}

fs::path BackUpIfChanged(const fs::path& save, const fs::path& folder, int keep, std::time_t now) {
    const std::vector<fs::path> backups = ListBackups(folder, save.filename());
    if (!backups.empty() && SameContent(save, backups.back()))
        return {};
    const fs::path made = BackUpFile(save, folder, now);
    if (!made.empty())
        PruneBackups(folder, save.filename(), keep, made);
    return made;
}

fs::path ReplaceWithBackup(const fs::path& target, const fs::path& folder,
                           const std::function<void(const ReplaceOptions& options)>& replace,
                           int keep, std::time_t now) {
    fs::path backup;
    bool replaced = false;
    ReplaceOptions options;
    options.beforeRename = [&] { backup = BackUpFile(target, folder, now); };
    options.afterRename = [&] { replaced = true; };
    try {
        replace(options);
    } catch (...) {
        std::error_code ec;
        if (!replaced && !backup.empty())
            fs::remove(backup, ec);
        else if (replaced && !backup.empty())
            PruneBackups(folder, target.filename(), keep, backup);
        throw;
    }
    if (!backup.empty())
        PruneBackups(folder, target.filename(), keep, backup);
    return backup;
}

}  // namespace qm
