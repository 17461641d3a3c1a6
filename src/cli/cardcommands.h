#pragma once

// Designs drawn to be shared: a design card as a PNG (card) and a pattern book
// of several designs as a PDF (book).

#include "cli/commands.h"

namespace qmcli {

void Card(const Invocation& in);
void Book(const Invocation& in);

}  // namespace qmcli
