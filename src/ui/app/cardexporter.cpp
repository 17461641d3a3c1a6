/*
 * Turns designs of the open save into files to share. Both actions take the same path: check that
 * there is something to save, offer a file name, ask through Prompts, and only after an answer
 * render the result in memory and replace the chosen file. The dialog settings live as long as the
 * exporter, so a file name or check box left in them shapes the next dialog. Errors from rendering
 * or writing are not caught here and reach the caller.
 */
#include "app/cardexporter.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "app/designarranger.h"
#include "app/savedocument.h"
#include "pictureio/designcard.h"
#include "pictureio/designtile.h"
#include "pictureio/filenames.h"
#include "pictureio/patternbook.h"
#include "pictureio/picturefile.h"
#include "pictures/png.h"
#include "save/fileio.h"
#include "save/slots.h"

namespace {

// Beside the open save, named `name`.
QString BesideSave(const SaveDocument& document, const QString& name) {
    return QFileInfo(document.filePath()).absolutePath() + QStringLiteral("/") + name;
}

}  // namespace

// Both references are kept, so the document and the prompts must outlive this object. The dialog
// texts are translated once, here: a translator installed later does not change them.
CardExporter::CardExporter(SaveDocument& document, Prompts& prompts)
    : document_(document), prompts_(prompts) {
    cardDialog_.title = QCoreApplication::translate("CardExporter", "Save Design Card");
    cardDialog_.filter = qmpic::PngFilter();
    cardDialog_.defaultSuffix = QStringLiteral("png");
    cardDialog_.checkBox = QCoreApplication::translate("CardExporter", "Chart");
    bookDialog_.title = QCoreApplication::translate("CardExporter", "Save Pattern Book");
    bookDialog_.filter = QCoreApplication::translate("CardExporter", "PDF Document (*.pdf)");
    bookDialog_.defaultSuffix = QStringLiteral("pdf");
}

void CardExporter::saveCard(QWidget* parent, int slot) {
    if (!document_.loaded() || slot < 0 || slot >= qm::kSlotCount)
        return;
    if (document_.isEmpty(slot)) {
        prompts_.message(parent,
                         QCoreApplication::translate(
                             "CardExporter", "%1 is empty: there is no design to save as a card.")
                             .arg(qmpic::SlotLabel(slot)));
        return;
    }
    // The name below borrows ExportFileName()'s cleaning of characters. completeBaseName() cuts
    // only the last suffix, ".pat", so dots inside the design's name stay.
    const qm::PatternRecord record = document_.record(slot);
    // Named after the design, in the folder chosen last (beside the save at first).
    const QString name =
        QFileInfo(DesignArranger::ExportFileName(slot, record.PatternName())).completeBaseName() +
        QStringLiteral(".png");
    cardDialog_.fileName =
        cardDialog_.fileName.isEmpty()
            ? BesideSave(document_, name)
            : QFileInfo(cardDialog_.fileName).absolutePath() + QStringLiteral("/") + name;
    const std::optional<QString> chosen = prompts_.saveFile(parent, cardDialog_);
    if (!chosen || chosen->isEmpty())
        return;
    // The card is drawn at a whole-number scale: a ratio of 1.25 gives 1 and 1.5 gives 2. Without
    // a parent window it is 1.
    const int scale =
        std::clamp(static_cast<int>(std::lround(parent ? parent->devicePixelRatioF() : 1.0)), 1, 8);
    const QImage card = qmpic::DesignCardImage({record, qmpic::SlotLabel(slot)},
                                               QApplication::font(), cardDialog_.checked, scale);
    qm::ReplaceFileAtomically(qmpic::ToPath(*chosen), qm::EncodePng(qmpic::FromQImage(card)));
}

void CardExporter::saveBook(QWidget* parent, const std::vector<int>& chosen) {
    if (!document_.loaded())
        return;
    std::vector<int> designs;
    // Keeps the order of `chosen` and does not merge repeats: a slot listed twice is passed on
    // twice.
    std::copy_if(chosen.begin(), chosen.end(), std::back_inserter(designs),
                 [this](int slot) { return !document_.isEmpty(slot); });
    if (designs.empty()) {
        prompts_.message(parent, QCoreApplication::translate(
                                     "CardExporter", "There are no designs to put in the book."));
        return;
    }
    const QFileInfo save(document_.filePath());
    if (bookDialog_.fileName.isEmpty())
        bookDialog_.fileName =
            //: The pattern book's file name, %1 the save's name without ".dat".
            BesideSave(document_, QCoreApplication::translate("CardExporter", "%1 patterns.pdf")
                                      .arg(save.completeBaseName()));
    const std::optional<QString> file = prompts_.saveFile(parent, bookDialog_);
    if (!file || file->isEmpty())
        return;
    const QByteArray pdf =
        qmpic::PatternBook(document_.image().window(), designs,
                           {qmpic::DefaultPaper(), save.fileName(), QApplication::font()});
    // The span only points into `pdf`, which must therefore stay alive and unchanged until the
    // file is written.
    qm::ReplaceFileAtomically(qmpic::ToPath(*file),
                              std::span(reinterpret_cast<const std::uint8_t*>(pdf.constData()),
                                        static_cast<std::size_t>(pdf.size())));
}
