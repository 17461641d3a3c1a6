#pragma once

// quiltmark-cli edit: flips, turns, shifts and colour replacements on the
// sections of one slot, as the pattern editor makes them.

#include <vector>

#include "cli/commands.h"
#include "patterns/sectiontools.h"

namespace qmcli {

// The operations given, in the order they were given (--flip, --rotate, --shift,
// --replace). Throws UsageError for a value it cannot take.
std::vector<qm::SectionEdit> ParseSectionEdits(const QCommandLineParser& options);

// The section chosen with --section, numbered as the editor shows them ("1" to
// "4"), as a section in record order; "all" (the default) is qm::kAllSections.
int ParseSectionChoice(const QString& text);

void Edit(const Invocation& in);

}  // namespace qmcli
