#pragma once

// The quiltmark-cli commands. Each takes its checked arguments and options,
// writes its result to `out` (warnings to `err`), writes its files through
// `files`, and throws qm::Error (exit 1) or UsageError (exit 2).

#include "cli/invocation.h"

namespace qmcli {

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
