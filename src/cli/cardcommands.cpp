/*
 * Turns designs of a save into a PNG card or a PDF book. Both commands check their options and the
 * fonts before reading the save, refuse an empty slot that was asked for, refuse an output path
 * that is also an input, build the result in memory and only then hand the bytes to
 * in.files.replace. SaveArgument has to run before refuseInput, because it is what notes the save
 * as an input. Failures leave as exceptions, and the line on in.out comes only after the file is
 * written.
 */
#include "cli/cardcommands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <filesystem>
#include <span>
#include <vector>

#include "cli/clisupport.h"
#include "patterns/patternrecord.h"
#include "pictureio/designcard.h"
#include "pictureio/designtile.h"
#include "pictureio/patternbook.h"
#include "pictureio/picturefile.h"
#include "pictures/png.h"
#include "save/errors.h"
#include "save/fileio.h"
#include "save/savewindow.h"

namespace qmcli {

namespace fs = std::filesystem;

namespace {

// The texts are drawn in the application's font, which needs the graphical side.
void NeedFonts(const char* what) {
    // The cast gives nullptr both when there is no application object and when it is a plain
    // QCoreApplication, so either case ends in the error.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw qm::Error(std::string(what) + " needs fonts, but no QGuiApplication was started");
}

// The slots --slots names, comma-separated, each once, in the order given.
std::vector<int> ParseSlotList(const QString& text) {
    std::vector<int> chosen;
    // Empty parts are skipped and repeats dropped: "P1-1,,SP2-7,P1-1" gives two slots, P1-1 and
    // then SP2-7. A part made only of blanks is not empty to split and still reaches ParseSlot.
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int slot = ParseSlot(part.trimmed());
        if (std::find(chosen.begin(), chosen.end(), slot) == chosen.end())
            chosen.push_back(slot);
    }
    // A value such as "," leaves no parts at all. Refusing it here means that a returned list
    // holds at least one slot.
    if (chosen.empty())
        throw UsageError("--slots takes labels or indexes separated by commas, not \"" +
                         text.toStdString() + "\"");
    return chosen;
}

QPageSize::PageSizeId ParsePaper(const Invocation& in) {
    // The command table gives --paper no default value, so isSet decides whether the locale's
    // paper is used.
    if (!in.options.isSet("paper"))
        return qmpic::DefaultPaper();
    const QString value = in.options.value("paper").toLower();
    if (value == QLatin1String("a4"))
        return QPageSize::A4;
    if (value == QLatin1String("letter"))
        return QPageSize::Letter;
    throw UsageError("--paper takes a4 or letter, not \"" +
                     in.options.value("paper").toStdString() + "\"");
}

// The save a command reads, noted as an input its output may not be.
fs::path SaveArgument(const Invocation& in) {
    fs::path path = ToPath(in.args[0]);
    in.files.reading(path, "the save");
    return path;
}

}  // namespace

void Card(const Invocation& in) {
    const int scale = ParseIntOption(in.options.value("scale"), "scale", 1, 8);
    NeedFonts("the design card");
    const int slot = ParseSlot(in.args[1]);
    const qm::SaveWindow window = ReadSaveWindow(SaveArgument(in));
    if (qm::EmptySlot(window, slot))
        throw qm::Error(qmpic::SlotLabel(slot).toStdString() +
                        " is empty: there is no design to draw");
    const fs::path out = ToPath(in.args[2]);
    in.files.refuseInput(out);
    const QImage card =
        qmpic::DesignCardImage({qm::ReadRecord(window, slot), qmpic::SlotLabel(slot)},
                               QGuiApplication::font(), in.options.isSet("chart"), scale);
    in.files.replace(out, qm::EncodePng(qmpic::FromQImage(card)));
    in.out << QStringLiteral("design card of %1 written to %2 (%3 x %4)\n")
                  .arg(qmpic::SlotLabel(slot), QuotedPath(out), QString::number(card.width()),
                       QString::number(card.height()));
}

void Book(const Invocation& in) {
    const QPageSize::PageSizeId paper = ParsePaper(in);
    std::vector<int> chosen;
    if (in.options.isSet("slots"))
        chosen = ParseSlotList(in.options.value("slots"));
    NeedFonts("the pattern book");
    const qm::SaveWindow window = ReadSaveWindow(SaveArgument(in));
    if (in.options.isSet("slots")) {
        for (int slot : chosen)
            if (qm::EmptySlot(window, slot))
                throw qm::Error(qmpic::SlotLabel(slot).toStdString() +
                                " is empty: there is no design to put in the book");
    } else {
        // Without --slots an empty slot is passed over rather than refused, and the book follows
        // list order.
        for (int slot = 0; slot < qm::kSlotCount; ++slot)
            if (!qm::EmptySlot(window, slot))
                chosen.push_back(slot);
    }
    // Only a save without designs gets here with nothing chosen, since ParseSlotList never returns
    // an empty list.
    if (chosen.empty())
        throw qm::Error("\"" + ToPath(in.args[0]).string() +
                        "\" holds no design: there is nothing to put in the book");
    const fs::path out = ToPath(in.args[1]);
    in.files.refuseInput(out);
    const QByteArray pdf = qmpic::PatternBook(
        window, chosen, {paper, QFileInfo(in.args[0]).fileName(), QGuiApplication::font()});
    // The span only views the bytes of pdf, so pdf has to stay alive and unchanged until replace
    // returns.
    in.files.replace(out, std::span(reinterpret_cast<const std::uint8_t*>(pdf.constData()),
                                    static_cast<std::size_t>(pdf.size())));
    const int designs = static_cast<int>(chosen.size());
    //: %1 the PDF file, %2 the paper size ("A4", "Letter").
    in.out << QCoreApplication::translate("Cli", "pattern book of %n designs written to %1 (%2)",
                                          nullptr, designs)
                  .arg(QuotedPath(out),
                       paper == QPageSize::Letter ? QStringLiteral("Letter") : QStringLiteral("A4"))
           << "\n";
}

}  // namespace qmcli
