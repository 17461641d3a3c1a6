#pragma once

// The pattern book: a PDF of chosen designs of a save, the contact sheet of them
// first, then a page for each with its card and chart. Its text is real text
// (labels, names, makers and towns can be searched and copied), its pages are
// numbered and its title is the save's file name.

#include <QByteArray>
#include <QFont>
#include <QPageSize>
#include <QString>

#include <vector>

#include "pictureio/designcard.h"

namespace qm {
class SaveWindow;
}

namespace qmpic {

struct PatternBookOptions {
    QPageSize::PageSizeId paper = QPageSize::A4;
    QString title;  // the save's file name
    QFont font;     // the desktop's font
    ChartText chartText = ChartText::Grouped;
};

// The PDF of the designs in `chosen` (list indexes, in that order; empty slots are
// left out). Throws std::invalid_argument for a slot outside 0..315.
QByteArray PatternBook(const qm::SaveWindow& window, const std::vector<int>& chosen,
                       const PatternBookOptions& options);

// The paper of the user's locale: its LC_PAPER where the system has one, else
// Letter where US customary units are used, A4 elsewhere.
QPageSize::PageSizeId DefaultPaper();

}  // namespace qmpic
