#pragma once

// One design drawn as a tile (the whole pattern over its slot label and name), as
// the Designs gallery shows it, and the contact sheet of every design of a save
// drawn the same way. Shared by the window and quiltmark-cli so both look alike.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <span>

#include "save/slots.h"

class QPainter;

namespace qm {
class SaveWindow;
}

namespace qmpic {

constexpr int kMinTileZoom = 1;
constexpr int kMaxTileZoom = 4;

// The whole pattern of a record, the four sections 2 x 2 as the main window
// places them, one picture pixel per pattern pixel (64 x 64), in the palette the
// palette selector's `selectorIndex` chooses (0 "Default": the record's own).
QImage DesignPicture(std::span<const std::uint8_t> record, int selectorIndex);

// Where the parts of a tile lie, relative to its top left corner, at `zoom`
// (1..4: the picture is 64·zoom pixels square) in `font`.
struct DesignTileLayout {
    QSize size;
    QRect picture;
    QRect labelLine;
    QRect nameLine;
};
DesignTileLayout LayOutDesignTile(int zoom, const QFont& font);

// What a tile shows. A null picture is an empty slot: an outlined square, and
// "empty" for its name.
struct DesignTileContent {
    QImage picture;  // DesignPicture(); null for an empty slot
    QString label;   // "SP2-7"
    QString name;    // the pattern name
};

// Paints one tile with its top left corner at `topLeft`, the texts in the
// painter's pen and font (the font the layout was made for). Draws no background
// and no selection; leaves the painter's pen and font as they were.
void PaintDesignTile(QPainter& painter, QPoint topLeft, const DesignTileLayout& layout,
                     const DesignTileContent& content);

// A name from a save on one line: control characters and line breaks show as
// spaces.
QString OneLine(QString text);

// What an empty slot's tile shows for its name: "empty".
QString EmptyTileText();

// A slot's label as a text: "P1-1" ... "SP4-64".
QString SlotLabel(int slot);

// The heading of a slot group in the gallery and on the sheet: "P1" ... "SP4".
QString GroupHeading(qm::SlotGroup group);

// Every non-empty slot of a save as tiles on white, `columns` to a row, each
// group under its heading (groups without a design are left out), at `zoom`, in
// `font`. A save without any design gives a sheet with a single line saying so.
// Throws std::invalid_argument for columns outside 1..64 or zoom outside 1..4.
QImage ContactSheet(const qm::SaveWindow& window, int selectorIndex, int columns, int zoom,
                    const QFont& font);

}  // namespace qmpic
