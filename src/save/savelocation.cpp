/*
 * Probes a fixed list of emulator folders for the game's save and tells whether two paths lead to
 * one file, asking the file system afresh on each call.
 */
#include "save/savelocation.h"

#include <sys/stat.h>

#include <system_error>
#include <vector>

namespace qm {

namespace fs = std::filesystem;

std::optional<fs::path> FindEmulatorSaveFolder(const fs::path& dataHome, const fs::path& home) {
    std::vector<fs::path> users;
    if (!dataHome.empty())
        users.push_back(dataHome / "dolphin-emu");
    if (!home.empty()) {
        users.push_back(home / ".dolphin-emu");
        users.push_back(home / ".var/app/org.DolphinEmu.dolphin-emu/data/dolphin-emu");
    }
    std::optional<fs::path> first;
    std::error_code ec;
    for (const fs::path& user : users) {
        for (const char* id : kGameTitleIds) {
            const fs::path folder = user / "Wii/title/00010000" / id / "data";
            // With `ec` passed, a path that cannot be examined counts as absent instead of
            // throwing.
            if (!fs::is_directory(folder, ec))
                continue;
            if (fs::is_regular_file(folder / kGameSaveFileName, ec))
                return folder;
            // Only a fallback: a later folder that holds the save file still wins.
            if (!first)
                first = folder;
        }
    }
    return first;
}

bool SameFile(const fs::path& a, const fs::path& b) {
    struct stat sa {
    }, sb{};
    // Inode numbers repeat across file systems, so the device must match too.
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace qm
