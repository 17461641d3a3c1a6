#pragma once

// Where a player's save of the game most likely is on this computer, and
// whether a file is that save.

#include <array>
#include <filesystem>
#include <optional>

namespace qm {

// The name of the game's save file in the console's (and the emulator's) folder.
constexpr const char* kGameSaveFileName = "rvforest.dat";

// The game's title ids: American, European, Japanese and Korean releases.
constexpr std::array<const char*, 4> kGameTitleIds{"52555545", "52555550", "5255554A", "5255554B"};

// The Wii emulator's save folder of the game ("Wii/title/00010000/<title id>/data"
// under the emulator's user folder), searched in the emulator's user folders in
// the XDG data home `dataHome`, in `home`/.dolphin-emu and in its Flatpak data
// folder under `home`. A folder holding the save file wins over one that does
// not; otherwise the first that exists. Empty when there is none.
std::optional<std::filesystem::path> FindEmulatorSaveFolder(const std::filesystem::path& dataHome,
                                                            const std::filesystem::path& home);

// Whether `a` and `b` name the same file, through hard or symbolic links too.
// False when either does not exist.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace qm
