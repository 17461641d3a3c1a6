#pragma once

// The files one quiltmark-cli command reads and writes.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "save/fileio.h"

namespace qmcli {

// Every file a command writes is written through here, so that none of them
// replaces a file the command reads (its save above all), and so that a run whose
// report cannot be printed still knows what it changed.
class CommandFiles {
  public:
    // The command reads `path`, called `what` in messages ("the save").
    void reading(std::filesystem::path path, std::string what);

    // Throws qm::Error when `output` is a file being read: the same file by device
    // and inode, through a hard or a symbolic link too. The message names both:
    // "the output "l.png" is the save "data.dat" under another name (the same
    // file); nothing was written".
    void refuseInput(const std::filesystem::path& output) const;

    // Replaces `output` as qm::ReplaceFileAtomically does, once refuseInput has let
    // it; that is looked at again just before the rename, before any beforeRename
    // of `options` (a backup) runs.
    void replace(const std::filesystem::path& output, const std::function<void(int fd)>& fill,
                 const qm::ReplaceOptions& options = {});
    void replace(const std::filesystem::path& output, std::span<const std::uint8_t> bytes,
                 qm::Flush flush = qm::Flush::Yes);

    // Notes a file replaced another way (a save rewritten in place under its lock).
    void wrote(const std::filesystem::path& path);

    // The files replaced so far, in order.
    const std::vector<std::filesystem::path>& written() const { return written_; }

  private:
    struct Input {
        std::filesystem::path path;
        std::string what;
    };
    std::vector<Input> inputs_;
    std::vector<std::filesystem::path> written_;
};

// Whether `a` and `b` are the same path once made absolute and normal, without
// looking at the file system: "data.dat", "./data.dat" and "sub/../data.dat".
bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace qmcli
