#pragma once

// Saving designs to share: "Save design card…" (one design as a PNG card, with
// its chart when the dialog's check box says so) and "Save pattern book…" (a PDF
// of several designs). The dialogs go through Prompts and remember their last
// file and choice.

#include <vector>

#include "app/prompts.h"

class QWidget;
class SaveDocument;

class CardExporter {
  public:
    CardExporter(SaveDocument& document, Prompts& prompts);

    // The card of `slot`, which holds a design, at the window's scale (2x on a
    // display at 200 %).
    void saveCard(QWidget* parent, int slot);
    // The book of the designs among `chosen` (list indexes, in that order; empty
    // slots are left out), on the paper of the user's locale.
    void saveBook(QWidget* parent, const std::vector<int>& chosen);

  private:
    SaveDocument& document_;
    Prompts& prompts_;
    FileDialogSettings cardDialog_;
    FileDialogSettings bookDialog_;
};
