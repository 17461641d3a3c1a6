#pragma once

// Arranging designs between slots, as the Designs gallery offers it: swapping,
// copying, pasting, importing into any slot (empty ones too), dropping files,
// and exporting. Every change goes through the document as one undo step; every
// question and message through Prompts, over the window passed as `parent`.

#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "app/prompts.h"
#include "patterns/patternrecord.h"
#include "pictureio/picturefile.h"

class QMimeData;
class QWidget;
class SaveDocument;

class DesignArranger {
    Q_DECLARE_TR_FUNCTIONS(DesignArranger)

  public:
    DesignArranger(SaveDocument& document, Prompts& prompts);

    // Runs the "Import Picture" dialog for `picture` (from the file or source
    // `name`) going into `slot`, starting from `base` (the record the result keeps
    // all but pixels and palette of); the record chosen, or std::nullopt when the
    // user cancelled.
    using PictureChooser = std::function<std::optional<qm::PatternRecord>(
        QWidget* parent, int slot, const qmpic::LoadedPicture& picture, const QString& name,
        const qm::PatternRecord& base)>;
    void setPictureChooser(PictureChooser chooser) { choosePicture_ = std::move(chooser); }

    // A tile dragged onto another: the two designs change places.
    void swap(int from, int to);
    // The same with Ctrl held: `from`'s design onto `to`, after asking when `to`
    // holds a design. False when not done.
    bool copyOnto(QWidget* parent, int from, int to);
    // A design from the clipboard into `slot`, after asking when it holds one.
    bool paste(QWidget* parent, int slot, const qm::PatternRecord& record);
    // Whatever `mime` brings into `slot`, as a paste (`drop`: as a drop) does: a
    // design cut in this program moves there (moveOnto), a copied design is
    // pasted, .pat files and pictures are placed as dropFiles places them, and a
    // picture itself goes through the "Import Picture" dialog. False when nothing
    // was placed.
    bool placeFrom(QWidget* parent, int slot, const QMimeData* mime, bool drop = false);
    // The design cut from `from` goes to `to` and what `to` held to `from`: the
    // two change places, as a dragged tile does; into an empty slot it is a move.
    // One step, "Move P1-1 to P1-2" or "Swap P1-1 and P1-3".
    bool moveOnto(int from, int to);
    // The slot a paste of `mime` moves a design from: the design was cut in
    // this program and its slot still holds it. -1 otherwise.
    int movingFrom(const QMimeData* mime) const;
    // "Import pattern or picture…": asks for the file, then imports it like a
    // single dropped file.
    bool importInto(QWidget* parent, int slot);
    // Files dropped on `slot`: the first goes there (after asking when it holds a
    // design), the others into the following empty slots of the same group, all
    // as one step. With more than one file, says which slot each went to and
    // which were not imported (no room left, unreadable, or cancelled).
    void dropFiles(QWidget* parent, int slot, const QStringList& paths);

    // "Export as pattern file…" and "Export as PNG…" of one slot.
    void exportPatternFile(QWidget* parent, int slot);
    void exportPicture(QWidget* parent, int slot);
    // "Export all designs…": every non-empty slot as "<label> <pattern name>.pat"
    // into a folder the user chooses. Files already there are replaced only when
    // the user agrees; otherwise they are kept and those designs skipped.
    void exportAll(QWidget* parent);
    // "Save contact sheet…": every design as the gallery shows it at 1x, in the
    // palette `palette` (the palette selector's choice), drawn in `font`.
    void saveContactSheet(QWidget* parent, int palette, const QFont& font);

    // The file name "Export all designs…" gives a slot's design: label, space,
    // pattern name, ".pat"; characters file systems refuse (and control
    // characters) become "_", and an empty name leaves only the label.
    static QString ExportFileName(int slot, const std::u16string& patternName);

    // A design on the clipboard or in a drag: the record under
    // "application/x-quiltmark-design", and its picture for other programs.
    static QMimeData* MimeForDesign(const qm::PatternRecord& record);
    static std::optional<qm::PatternRecord> DesignFromMime(const QMimeData* mime);
    static constexpr const char* kDesignMimeType = "application/x-quiltmark-design";
    // The design of `slot` cut: the design, marked as cut from that slot by
    // this process, so that a paste here moves it (another running copy of the
    // program pastes a copy).
    static QMimeData* MimeForCut(const qm::PatternRecord& record, int slot);
    // The slot the design in `mime` was cut from in this process; -1 when it was
    // not cut here.
    static int CutSlot(const QMimeData* mime);
    // Whether `mime` brings something a slot takes: a design, local .pat files
    // and pictures (and nothing else), or a picture.
    static bool Takes(const QMimeData* mime);

    // The record a file makes for `slot`: a .pat file's record as it is; a
    // picture's through the chooser, named after the file. std::nullopt: the
    // user cancelled the picture dialog. Throws qm::Error when the file cannot
    // be read.
    std::optional<qm::PatternRecord> recordFromFile(QWidget* parent, int slot, const QString& path);

  private:
    bool mayReplace(QWidget* parent, int slot);
    // `record` into `slot` as the step `what`, after asking when it holds a design.
    bool place(QWidget* parent, int slot, const qm::PatternRecord& record, const QString& what);
    // The record a picture makes for `slot`, through the chooser; named `name`.
    std::optional<qm::PatternRecord> recordFromPicture(QWidget* parent, int slot,
                                                       const qmpic::LoadedPicture& picture,
                                                       const QString& source,
                                                       const std::u16string* name);
    // Files into `slot` and the group's following empty slots, as one step
    // named `what`; false when none was placed.
    bool placeFiles(QWidget* parent, int slot, const QStringList& paths, const QString& what);

    SaveDocument& document_;
    Prompts& prompts_;
    PictureChooser choosePicture_;
    FileDialogSettings importDialog_;
    FileDialogSettings exportDialog_;
    FileDialogSettings pictureDialog_;
    FileDialogSettings folderDialog_;
    FileDialogSettings sheetDialog_;
};
