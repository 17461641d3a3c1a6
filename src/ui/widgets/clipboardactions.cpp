/*
 * Keeps a window's Cut, Copy and Paste actions in step with the current slot, the document and the
 * clipboard, and carries them out. The actions are refreshed at construction and whenever one of
 * the three reports a change, and each handler looks the slot up again before acting. Cutting
 * leaves the document as it is: the design goes to the clipboard with its slot number, and the
 * move takes place when a paste hands that data to the arranger.
 */
#include "widgets/clipboardactions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMimeData>
#include <QWidget>

#include "app/designarranger.h"
#include "app/prompts.h"
#include "app/savedocument.h"
#include "app/selection.h"
#include "pictureio/designtile.h"
#include "save/slots.h"

ClipboardActions::ClipboardActions(SaveDocument& document, Selection& selection,
                                   DesignArranger& arranger, Prompts& prompts, QWidget* window,
                                   Qt::ShortcutContext context)
    : QObject(window),
      document_(document),
      selection_(selection),
      arranger_(arranger),
      prompts_(prompts),
      window_(window),
      cut_(new QAction(tr("Cut"), window)),
      copy_(new QAction(tr("Copy"), window)),
      paste_(new QAction(tr("Paste"), window)) {
    cut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    paste_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    for (QAction* action : {cut_, copy_, paste_}) {
        action->setShortcutContext(context);
        // A shortcut works only for an action that belongs to a widget; the context set above
        // decides where the focus must be.
        window->addAction(action);
    }
    connect(cut_, &QAction::triggered, this, &ClipboardActions::onCut);
    connect(copy_, &QAction::triggered, this, &ClipboardActions::onCopy);
    connect(paste_, &QAction::triggered, this, &ClipboardActions::onPaste);

    connect(&selection_, &Selection::slotChanged, this, &ClipboardActions::update);
    connect(&document_, &SaveDocument::recordChanged, this, &ClipboardActions::update);
    connect(&document_, &SaveDocument::fileChanged, this, &ClipboardActions::update);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &ClipboardActions::update);
    update();
}

// Gives -1 when there is nothing to act on. Cut and Copy pass false, as they need a design in the
// slot; Paste passes true, as an empty slot is a valid target.
int ClipboardActions::currentSlot(bool anySlot) const {
    const int slot = selection_.slot();
    if (!document_.loaded() || slot < 0 || slot >= qm::kSlotCount)
        return -1;
    return anySlot || !document_.isEmpty(slot) ? slot : -1;
}

void ClipboardActions::update() {
    const bool design = currentSlot(false) >= 0;
    const int slot = currentSlot(true);
    cut_->setEnabled(design);
    copy_->setEnabled(design);
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    const int cutFrom = arranger_.movingFrom(clipboard);
    // A design cut here: Paste names the move it makes.
    if (cutFrom >= 0 && slot >= 0) {
        const QString from = qmpic::SlotLabel(cutFrom);
        paste_->setText(document_.isEmpty(slot) ? tr("Move %1 Here").arg(from)
                                                : tr("Swap with %1").arg(from));
        // Moving a design onto the slot it was cut from would change nothing, so Paste is off
        // there.
        paste_->setEnabled(slot != cutFrom);
        return;
    }
    // Also takes back the move or swap wording once the clipboard no longer holds a cut.
    paste_->setText(tr("Paste"));
    paste_->setEnabled(slot >= 0 && DesignArranger::Takes(clipboard));
}

void ClipboardActions::onCut() {
    ShowErrors(prompts_, window_, [&] {
        // The clipboard takes ownership of the data, and its change signal brings update(), which
        // rewords Paste.
        if (const int slot = currentSlot(false); slot >= 0)
            QGuiApplication::clipboard()->setMimeData(
                DesignArranger::MimeForCut(document_.record(slot), slot));
    });
}

void ClipboardActions::onCopy() {
    ShowErrors(prompts_, window_, [&] {
        // No slot number goes along, unlike with a cut, so pasting this leaves the source slot
        // alone.
        if (const int slot = currentSlot(false); slot >= 0)
            QGuiApplication::clipboard()->setMimeData(
                DesignArranger::MimeForDesign(document_.record(slot)));
    });
}

void ClipboardActions::onPaste() {
    ShowErrors(prompts_, window_, [&] {
        const int slot = currentSlot(true);
        if (slot < 0 || !paste_->isEnabled())
            return;
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Read before placing, while the clipboard still holds the data being pasted.
        const bool moved = DesignArranger::CutSlot(clipboard->mimeData()) >= 0;
        // Cleared only if the design was placed; otherwise the cut stays on the clipboard and can
        // be pasted elsewhere.
        if (arranger_.placeFrom(window_, slot, clipboard->mimeData()) && moved)
            clipboard->clear();  // a cut design moves once
    });
}
