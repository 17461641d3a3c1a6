/*
 * Turns the slots of the open save into numbered rows and answers a view's questions about them.
 * rows_ leads from a row to its slot and rowOfSlot_ back again; rebuildRows fills both, and after
 * construction it runs inside a model reset. Pictures, their kept flags and the texts noted with
 * them are stored by slot rather than by row, so a change of filter leaves them valid. Signals
 * from the document and the selection drop what is stale, and picture() makes it anew on demand.
 */
#include "windows/designlistmodel.h"

#include <QCoreApplication>
#include <QMimeData>
#include <span>

#include "app/designarranger.h"
#include "app/savedocument.h"
#include "app/selection.h"
#include "patterns/patternrecord.h"
#include "pictureio/designtile.h"
#include "save/savewindow.h"
#include "save/slots.h"

namespace {

// A slot's record as the document holds it, without a copy.
std::span<const std::uint8_t> RecordBytes(const SaveDocument& document, int slot) {
    // The span points into the document's own bytes: use it at once and don't hold it across an
    // edit or a change of file.
    return document.image().window().bytes(qm::PatternOffset(slot), qm::kPatternRecordSize);
}

// A tile dragged out of the gallery names its slot under this type, with the
// process it came from, so that a drop into another running copy of the program
// is taken as a pasted design rather than a slot of this save.
constexpr const char* kSlotMimeType = "application/x-quiltmark-slot";

}  // namespace

// The per-slot vectors get their full length here and are not resized later, so a slot from 0 to
// kSlotCount - 1 can index them. rebuildRows already writes to rowOfSlot_. It needs no reset here,
// since no view can be attached yet.
DesignListModel::DesignListModel(SaveDocument& document, Selection& selection, QObject* parent)
    : QAbstractListModel(parent),
      document_(document),
      selection_(selection),
      rowOfSlot_(qm::kSlotCount, -1),
      pictures_(qm::kSlotCount),
      pictureKept_(qm::kSlotCount, false),
      shownTexts_(qm::kSlotCount) {
    rebuildRows();
    connect(&document_, &SaveDocument::recordChanged, this, &DesignListModel::onRecordChanged);
    connect(&document_, &SaveDocument::fileChanged, this, &DesignListModel::onFileChanged);
    connect(&selection_, &Selection::paletteChanged, this, &DesignListModel::forgetAllPictures);
}

void DesignListModel::rebuildRows() {
    rows_.clear();
    std::fill(rowOfSlot_.begin(), rowOfSlot_.end(), -1);
    for (const qm::PatternSlot& slot : qm::PatternSlotTable) {
        if (!slotMatches(slot.index, filter_))
            continue;
        // The heading goes in with the first matching slot of a group, so a group without a match
        // gets none. This relies on the table listing a group's slots together. Two matches in the
        // first group give heading, slot, slot as rows 0, 1 and 2.
        if (rows_.empty() || rows_.back().group != slot.group)
            rows_.push_back({-1, slot.group});
        rowOfSlot_[static_cast<std::size_t>(slot.index)] = static_cast<int>(rows_.size());
        rows_.push_back({slot.index, slot.group});
    }
}

void DesignListModel::setFilter(const QString& text) {
    // A reset makes views drop their current tile and selection, so an unchanged text must not
    // cause one.
    if (text == filter_)
        return;
    beginResetModel();
    filter_ = text;
    rebuildRows();
    endResetModel();
}

void DesignListModel::onRecordChanged(int slot) {
    // A design renamed into or out of the filter's choice comes or goes.
    if (!filter_.isEmpty() && slotMatches(slot, filter_) != (rowOfSlot(slot) >= 0)) {
        // The reset makes views read the rows again, so clearing the flag is enough and no
        // dataChanged is needed. With the filter "rose", renaming "Rose" to "Tulip" ends here if
        // no other field matches.
        pictureKept_[static_cast<std::size_t>(slot)] = false;
        beginResetModel();
        rebuildRows();
        endResetModel();
        return;
    }
    forgetPicture(slot);
}

void DesignListModel::onFileChanged() {
    // Without a filter each slot keeps its row whatever the file holds, so views can keep their
    // current tile. With one, the new file's names decide afresh which rows there are.
    if (filter_.isEmpty()) {
        forgetAllPictures();
        return;
    }
    std::fill(pictureKept_.begin(), pictureKept_.end(), false);
    beginResetModel();
    rebuildRows();
    endResetModel();
}

int DesignListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DesignListModel::rowOfSlot(int slot) const {
    return slot >= 0 && slot < qm::kSlotCount ? rowOfSlot_[static_cast<std::size_t>(slot)] : -1;
}

int DesignListModel::slotOfRow(int row) const {
    return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].slot : -1;
}

bool DesignListModel::isHeading(int row) const {
    return row >= 0 && row < rowCount() && rows_[static_cast<std::size_t>(row)].slot < 0;
}

int DesignListModel::headingOfRow(int row) const {
    // The first row is a heading whenever there are rows, so the walk ends there at the latest.
    // With headings at rows 0 and 9, row 12 gives 9 and row 5 gives 0.
    while (row > 0 && !isHeading(row))
        --row;
    return row;
}

QImage DesignListModel::picture(int slot) const {
    const auto s = static_cast<std::size_t>(slot);
    // An empty slot keeps a null image as its result, so the flag, not the image, tells whether
    // there is something to reuse. The slot is not checked here: callers pass one that is in
    // range.
    if (!pictureKept_[s]) {
        pictures_[s] = QImage();
        if (document_.loaded() && !document_.isEmpty(slot)) {
            pictures_[s] = qmpic::DesignPicture(RecordBytes(document_, slot),
                                                std::max(selection_.palette(), 0));
            ++picturesMade_;
        }
        shownTexts_[s] = tileTexts(slot);
        pictureKept_[s] = true;
    }
    return pictures_[s];
}

QVariant DesignListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    if (row.slot < 0) {
        switch (role) {
            case Qt::DisplayRole:
            case Qt::AccessibleTextRole:
                return qmpic::GroupHeading(row.group);
            case HeadingRole:
                return true;
            case SlotRole:
                return -1;
            default:
                return {};
        }
    }
    const bool loaded = document_.loaded();
    const bool empty = !loaded || document_.isEmpty(row.slot);
    switch (role) {
        case Qt::DisplayRole:
            return qmpic::SlotLabel(row.slot);
        case SlotRole:
            return row.slot;
        case HeadingRole:
            return false;
        case EmptyRole:
            return empty;
        case PictureRole:
            return picture(row.slot);
        case PatternNameRole:
            return empty ? QString()
                         : QString::fromStdU16String(document_.record(row.slot).PatternName());
        case Qt::AccessibleTextRole:
            return qmpic::SlotLabel(row.slot) + QLatin1Char(' ') +
                   (empty ? qmpic::EmptyTileText()
                          : QString::fromStdU16String(document_.record(row.slot).PatternName()));
        case Qt::ToolTipRole: {
            if (empty)
                return QVariant();
            // The four texts go in through one arg call: chained calls would take a "%2" inside a
            // design's name for a place marker.
            const qm::PatternRecord record = document_.record(row.slot);
            //: %1 the slot ("P1-3"), %2 the design's name, %3 its creator, %4 the creator's town.
            return tr("%1 %2\nby %3 of %4")
                .arg(qmpic::SlotLabel(row.slot), QString::fromStdU16String(record.PatternName()),
                     QString::fromStdU16String(record.CreatorName()),
                     QString::fromStdU16String(record.CreatorTown()));
        }
        default:
            return {};
    }
}

Qt::ItemFlags DesignListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    // A heading can be neither chosen nor dropped on. An empty slot can be both, but has no design
    // to drag.
    if (isHeading(index.row()))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    if (document_.loaded() && !document_.isEmpty(slotOfRow(index.row())))
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

bool DesignListModel::slotMatches(int slot, const QString& text) const {
    if (text.isEmpty())
        return true;
    if (qmpic::SlotLabel(slot).contains(text, Qt::CaseInsensitive))
        return true;
    if (!document_.loaded())
        return false;
    // An empty tile is found by what it shows.
    if (document_.isEmpty(slot))
        return qmpic::EmptyTileText().contains(text, Qt::CaseInsensitive);
    const qm::PatternRecord record = document_.record(slot);
    for (const std::u16string& field :
         {record.PatternName(), record.CreatorName(), record.CreatorTown()})
        if (QString::fromStdU16String(field).contains(text, Qt::CaseInsensitive))
            return true;
    return false;
}

QStringList DesignListModel::mimeTypes() const {
    return {QString::fromLatin1(DesignArranger::kDesignMimeType),
            QString::fromLatin1(kSlotMimeType), QStringLiteral("text/uri-list")};
}

QMimeData* DesignListModel::mimeData(const QModelIndexList& indexes) const {
    for (const QModelIndex& index : indexes) {
        const int slot = slotOfRow(index.row());
        // The first index with a design is the one dragged and the rest are ignored. If none has a
        // design, the null result means there is nothing to drag.
        if (slot < 0 || !document_.loaded() || document_.isEmpty(slot))
            continue;
        QMimeData* mime = DesignArranger::MimeForDesign(document_.record(slot));
        // Process 4711 dragging slot 12 writes "4711:12", which SlotFromMime takes apart again.
        // The design itself travels beside it for a receiver that can't use the slot number.
        mime->setData(
            QString::fromLatin1(kSlotMimeType),
            QStringLiteral("%1:%2").arg(QCoreApplication::applicationPid()).arg(slot).toLatin1());
        return mime;
    }
    return nullptr;
}

int DesignListModel::SlotFromMime(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(QString::fromLatin1(kSlotMimeType)))
        return -1;
    const QList<QByteArray> parts = mime->data(QString::fromLatin1(kSlotMimeType)).split(':');
    if (parts.size() != 2 || parts[0].toLongLong() != QCoreApplication::applicationPid())
        return -1;
    bool ok = false;
    // A failed conversion gives 0, which is a valid slot, so ok has to be checked as well as the
    // range.
    const int slot = parts[1].toInt(&ok);
    return ok && slot >= 0 && slot < qm::kSlotCount ? slot : -1;
}

Qt::DropActions DesignListModel::supportedDropActions() const {
    return Qt::MoveAction | Qt::CopyAction;
}

Qt::DropActions DesignListModel::supportedDragActions() const {
    return Qt::MoveAction | Qt::CopyAction;
}

QString DesignListModel::tileTexts(int slot) const {
    if (!document_.loaded() || document_.isEmpty(slot))
        return QStringLiteral("\n");  // no name shows as "empty"
    return QString::fromStdU16String(qm::DecodePatternText(
        RecordBytes(document_, slot)
            .subspan(qm::kPatternNameField.offset, qm::kPatternNameField.bytes)));
}

void DesignListModel::forgetPicture(int slot) {
    if (slot < 0 || slot >= qm::kSlotCount)
        return;
    const auto s = static_cast<std::size_t>(slot);
    // Worked out before the flag is cleared, because shownTexts_ is current just while the picture
    // is kept. A redrawn design still called "Rose" announces PictureRole alone; a renamed one, or
    // one without a kept picture, announces all roles.
    const bool textsKept = pictureKept_[s] && shownTexts_[s] == tileTexts(slot);
    pictureKept_[s] = false;
    pictures_[s] = QImage();
    const int row = rowOfSlot(slot);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    if (textsKept)
        emit dataChanged(changed, changed, {PictureRole});
    else
        emit dataChanged(changed, changed);
}

void DesignListModel::forgetAllPictures() {
    std::fill(pictureKept_.begin(), pictureKept_.end(), false);
    for (QImage& picture : pictures_)
        picture = QImage();
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}
