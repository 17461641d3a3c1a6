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
    if (rest.size() > 10 || rest[0] != '_' || !AllDigits(rest.substr(1)))
        return std::nullopt;
    return std::pair(std::string(stamp), std::stoul(std::string(rest.substr(1))));
}

[[noreturn]] void Fail(const fs::path& save, const std::string& why) {
    throw Error("Could not back up \"" + save.string() + "\" before saving: " + why +
                ". Your save was not changed.");
}

}  // namespace

std::vector<fs::path> ListBackups(const fs::path& folder, const fs::path& saveName) {
    const std::string stem = saveName.stem().string();
    const std::string extension = saveName.extension().string();
    std::vector<std::pair<std::pair<std::string, unsigned long>, fs::path>> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (const auto key = BackupKey(it->path().filename().string(), stem, extension))
            found.emplace_back(*key, it->path());
    }
    std::sort(found.begin(), found.end());
    std::vector<fs::path> paths;
    paths.reserve(found.size());
    for (auto& entry : found)
        paths.push_back(std::move(entry.second));
    return paths;
}

fs::path BackUpFile(const fs::path& save, const fs::path& folder, int keep, std::time_t now) {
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

    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        Fail(save, "Cannot create the folder \"" + folder.string() + "\": " + ec.message());
    if (!fs::is_directory(folder, ec))
        Fail(save, "\"" + folder.string() + "\" is not a folder");

    const fs::path name = save.filename();
    const std::string base = name.stem().string() + "_" + Stamp(now);
    const std::string extension = name.extension().string();
    fs::path target = folder / (base + extension);
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n)
        target = folder / (base + "_" + std::to_string(n) + extension);

    try {
        ReplaceFileAtomically(target,
                              [&](int fd) { CopyFileContents(source.get(), save, fd, target); });
    } catch (const Error& e) {
        Fail(save, e.what());
    }

    const std::vector<fs::path> backups = ListBackups(folder, name);
    const std::size_t kept = static_cast<std::size_t>(std::max(keep, 1));
    // The one just made stays even if the clock was set back since the others.
    for (std::size_t i = 0; i + kept < backups.size(); ++i)
        if (backups[i] != target)
            fs::remove(backups[i], ec);
    return target;
}

}  // namespace qm
