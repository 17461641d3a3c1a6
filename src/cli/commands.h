#pragma once

// The quiltmark-cli commands. Each takes its checked arguments and options,
// writes its result to `out` (warnings to `err`), writes its files through
// `files`, and throws qm::Error (exit 1) or UsageError (exit 2).

#include "cli/invocation.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace qmcli {

// What a rewrite of a save wrote: the file, and the copy of what it replaced in
// the backup folder (empty when none was made).
struct Rewritten {
    std::filesystem::path target;
    std::filesystem::path backup;
};

// How the commands that change a save write it: `change` edits the bytes of the
// whole file, the six checksums are stored anew, and the result replaces SAVE
// (the first argument) or the --output file, backed up first unless --no-backup.
// In place (no --output, or one that is SAVE's own path), the save is locked
// from the reading to the replace, so that another command rewriting it waits
// for this one instead of undoing it. An --output that is SAVE under another
// name is refused.
Rewritten RewriteSave(const Invocation& in,
                      const std::function<void(std::vector<std::uint8_t>&)>& change);
// "backup of the file before: ..." when a backup was made.
void PrintBackup(const Invocation& in, const Rewritten& written);

void Slots(const Invocation& in);
void Export(const Invocation& in);
void Import(const Invocation& in);
void Copy(const Invocation& in);
void Swap(const Invocation& in);
void Render(const Invocation& in);
void Convert(const Invocation& in);
void Checksums(const Invocation& in);
void Letters(const Invocation& in);
void Dump(const Invocation& in);
void Sheet(const Invocation& in);

}  // namespace qmcli
