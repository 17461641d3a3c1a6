#pragma once

// Every slot of the open save as a row of a list model, in list order, with a
// heading row in front of each slot group: what the Designs window's view shows.
// A filter keeps only the slots it matches, and the headings of their groups.
// A slot row gives the slot's label, pattern name, creator and town, and the
// design's picture in the current palette choice. Pictures are made when first
// asked for and kept until the slot changes (recordChanged: that row alone is
// announced) or the palette choice does (every row).

#include <QAbstractListModel>
#include <QImage>
#include <QString>
#include <vector>

#include "save/slots.h"

class SaveDocument;
class Selection;

class DesignListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    enum Role {
        SlotRole = Qt::UserRole + 1,  // int: 0..315, or -1 for a heading
        HeadingRole,                  // bool: the row is a group's heading
        EmptyRole,                    // bool: the slot holds no design
        PictureRole,                  // QImage: the design, 64 x 64; null when empty
        PatternNameRole,              // QString
    };

    DesignListModel(SaveDocument& document, Selection& selection, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Dragging tiles: a dragged tile carries its design and the slot it came
    // from (see SlotFromMime).
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;

    // The row of a slot, and the slot of a row (-1 for a heading or no row).
    int rowOfSlot(int slot) const;
    int slotOfRow(int row) const;
    bool isHeading(int row) const;
    // The heading row of the group `row` belongs to.
    int headingOfRow(int row) const;

    // Whether the slot's label, pattern name, creator or town contains `text`,
    // in any case. An empty text matches every slot.
    bool slotMatches(int slot, const QString& text) const;
    // Keeps the slots that match `text` (all for an empty text): the model is
    // reset, and follows the slots' changes from then on.
    void setFilter(const QString& text);
    const QString& filter() const { return filter_; }

    // The slot a tile dragged from this program's gallery came from, when `mime`
    // is such a drag; -1 otherwise.
    static int SlotFromMime(const QMimeData* mime);

    // How many design pictures were made so far (they are made only when a
    // picture is asked for and none is kept for the slot).
    int picturesMade() const { return picturesMade_; }

  private:
    struct Row {
        int slot;  // -1 for a heading
        qm::SlotGroup group;
    };
    void rebuildRows();
    void onRecordChanged(int slot);
    void onFileChanged();
    void forgetPicture(int slot);
    void forgetAllPictures();
    QImage picture(int slot) const;

    SaveDocument& document_;
    Selection& selection_;
    QString filter_;
    std::vector<Row> rows_;
    std::vector<int> rowOfSlot_;
    mutable std::vector<QImage> pictures_;
    mutable std::vector<bool> pictureKept_;
    // The texts a tile showed when its picture was made: a change that keeps
    // them announces the picture alone, so only the picture is painted again.
    mutable std::vector<QString> shownTexts_;
    QString tileTexts(int slot) const;
    mutable int picturesMade_ = 0;
};
