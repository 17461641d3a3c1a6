/*
 * Renders a design record into a 64 x 64 picture and sets such pictures out as labelled tiles,
 * singly or many on a contact sheet. LayOutDesignTile works out a tile's rectangles relative to
 * its own corner, and PaintDesignTile moves them to where the tile goes, so one layout serves
 * every tile of the same zoom and font. ContactSheet measures the whole sheet first and then
 * paints it group by group.
 */
#include "pictureio/designtile.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "patterns/patternrecord.h"
#include "patterns/renderer.h"
#include "save/savewindow.h"

namespace qmpic {

namespace {

constexpr int kPadding = 4;        // around the picture and the text
constexpr int kTextGap = 3;        // between the picture and the label
// Wider than the picture at zoom 1, which is 64, so there the text decides the width of the tile.
constexpr int kMinTextWidth = 84;  // room for a label and a short name at 1x
constexpr int kSheetMargin = 8;
const QColor kOutline(0x80, 0x80, 0x80);
const QColor kEmptyText(0x70, 0x70, 0x70);

QFont BoldOf(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

// Each such character becomes one space, so the length stays the same and a carriage return with
// line feed leaves two spaces. Tabs count as control characters too.
QString OneLine(QString text) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return text;
}

QString EmptyTileText() {
    return QStringLiteral("empty");
}

// Places sections 0 and 1 in the upper half and 2 and 3 in the lower: section 3 fills rows and
// columns 32..63. One picture pixel stands for one pattern pixel, and enlarging is left to whoever
// draws it.
QImage DesignPicture(std::span<const std::uint8_t> record, int selectorIndex) {
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int section = 0; section < 4; ++section) {
        const qm::SectionColours colours = qm::RenderSection(record, section, selectorIndex);
        const int left = (section % 2) * 32;
        const int top = (section / 2) * 32;
        for (int y = 0; y < 32; ++y) {
            // Starts at the section's left edge within the full row, so that x runs 0..31 in every
            // section.
            auto* row = reinterpret_cast<quint32*>(picture.scanLine(top + y)) + left;
            for (int x = 0; x < 32; ++x)
                row[x] = 0xFF000000u | colours[static_cast<std::size_t>(y) * 32 + x];
        }
    }
    return picture;
}

// An out-of-range zoom is pulled to the nearest limit rather than refused. At zoom 1 the picture
// is 64 wide in an inner width of 84, so it starts at 4 + 10 = 14 and the tile is 92 wide; at zoom
// 2 the picture fills the inner width of 128.
DesignTileLayout LayOutDesignTile(int zoom, const QFont& font) {
    zoom = std::clamp(zoom, kMinTileZoom, kMaxTileZoom);
    const int side = 64 * zoom;
    const int inner = std::max(side, kMinTextWidth);
    const int line = QFontMetrics(font).height();
    DesignTileLayout layout;
    layout.picture = QRect(kPadding + (inner - side) / 2, kPadding, side, side);
    // QRect's bottom() is the last row inside, so the + 1 steps just below it; at zoom 1 the label
    // starts at 67 + 1 + 3 = 71.
    layout.labelLine = QRect(kPadding, layout.picture.bottom() + 1 + kTextGap, inner, line);
    layout.nameLine = QRect(kPadding, layout.labelLine.bottom() + 1, inner, line);
    layout.size = QSize(inner + 2 * kPadding, layout.nameLine.bottom() + 1 + kPadding);
    return layout;
}

// Takes font and text pen from the painter as the caller set them, and puts both back at the end,
// so tiles can be painted one after another without setting them again.
void PaintDesignTile(QPainter& painter, QPoint topLeft, const DesignTileLayout& layout,
                     const DesignTileContent& content) {
    const QFont font = painter.font();
    const QPen textPen = painter.pen();
    const QRect picture = layout.picture.translated(topLeft);
    // A null picture is what marks an empty slot; the content's name is then ignored and the
    // placeholder text drawn in its place.
    if (content.picture.isNull()) {
        painter.setPen(QPen(kOutline, 1));
        painter.setBrush(Qt::NoBrush);
        // drawRect goes one unit beyond the given size, so the outline is drawn 1 smaller to stay
        // within the picture's area.
        painter.drawRect(picture.adjusted(0, 0, -1, -1));
    } else {
        // Each cell a square of one colour at every size and scale: enlarged
        // by repeating pixels, never smoothed.
        const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(picture, content.picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    }

    const QRect label = layout.labelLine.translated(topLeft);
    const QRect name = layout.nameLine.translated(topLeft);
    painter.setFont(BoldOf(font));
    painter.setPen(textPen);
    // Measured with the bold font now set on the painter, since bold text is usually wider and
    // would be shortened too late otherwise.
    painter.drawText(
        label, Qt::AlignHCenter | Qt::AlignVCenter,
        QFontMetrics(painter.font()).elidedText(content.label, Qt::ElideRight, label.width()));
    painter.setFont(font);
    if (content.picture.isNull()) {
        QFont italic = font;
        italic.setItalic(true);
        painter.setFont(italic);
        painter.setPen(kEmptyText);
        painter.drawText(name, Qt::AlignHCenter | Qt::AlignVCenter, EmptyTileText());
        painter.setFont(font);
    } else {
        painter.drawText(
            name, Qt::AlignHCenter | Qt::AlignVCenter,
            QFontMetrics(font).elidedText(OneLine(content.name), Qt::ElideRight, name.width()));
    }
    painter.setPen(textPen);
}

// A negative slot turns into a huge index in the cast, so at() treats it like any other index past
// the end.
QString SlotLabel(int slot) {
    const std::string_view label = qm::PatternSlotTable.at(static_cast<std::size_t>(slot)).label();
    return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
}

// Takes the label of the group's first slot up to the dash, so a label such as "SP2-7" would give
// "SP2". A group with no slot in the table gives an empty string.
QString GroupHeading(qm::SlotGroup group) {
    for (const qm::PatternSlot& slot : qm::PatternSlotTable)
        if (slot.group == group) {
            const std::string_view label = slot.label();
            return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.find('-')));
        }
    return {};
}

QImage ContactSheet(const qm::SaveWindow& window, int selectorIndex, int columns, int zoom,
                    const QFont& font) {
    if (columns < 1 || columns > 64)
        throw std::invalid_argument("contact sheet: columns " + std::to_string(columns) +
                                    " is outside 1..64");
    // Checked here although LayOutDesignTile would clamp the value, so that a wrong scale is
    // reported instead of quietly changed.
    if (zoom < kMinTileZoom || zoom > kMaxTileZoom)
        throw std::invalid_argument("contact sheet: scale " + std::to_string(zoom) +
                                    " is outside 1..4");

    // The designs of each group, in list order.
    struct Group {
        qm::SlotGroup group;
        std::vector<int> designs;
    };
    std::vector<Group> groups;
    for (const qm::PatternSlot& slot : qm::PatternSlotTable) {
        if (qm::EmptySlot(window, slot.index))
            continue;
        // Compares with the last group only, so a group's slots must stand together in the table;
        // otherwise its heading would appear twice. A group is opened only when it has a design,
        // so none is empty.
        if (groups.empty() || groups.back().group != slot.group)
            groups.push_back({slot.group, {}});
        groups.back().designs.push_back(slot.index);
    }

    const DesignTileLayout layout = LayOutDesignTile(zoom, font);
    const QFont headingFont = BoldOf(font);
    const int headingHeight = QFontMetrics(headingFont).height() + 2 * kPadding;
    const int width = 2 * kSheetMargin + columns * layout.size.width();
    int height = 2 * kSheetMargin;
    for (const Group& g : groups) {
        // Rounds up to whole rows: 7 designs in 3 columns give (7 + 2) / 3 = 3. The height summed
        // here must match the steps of top in the painting loop below.
        const int rows = (static_cast<int>(g.designs.size()) + columns - 1) / columns;
        height += headingHeight + rows * layout.size.height();
    }
    // Keeps one line of room for the message that takes the place of the groups.
    if (groups.empty())
        height += headingHeight;

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setPen(Qt::black);
    int top = kSheetMargin;
    if (groups.empty()) {
        painter.setFont(font);
        painter.drawText(QRect(kSheetMargin, top, width - 2 * kSheetMargin, headingHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("No designs"));
    }
    for (const Group& g : groups) {
        painter.setFont(headingFont);
        painter.drawText(QRect(kSheetMargin + kPadding, top, width, headingHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, GroupHeading(g.group));
        top += headingHeight;
        painter.setFont(font);
        for (std::size_t i = 0; i < g.designs.size(); ++i) {
            const int slot = g.designs[i];
            const int column = static_cast<int>(i) % columns;
            // Moves down at the start of every row but the first; the step after the loop accounts
            // for the last row. With 7 designs in 3 columns that is at 3 and 6 and once more at
            // the end, three rows in all.
            if (i > 0 && column == 0)
                top += layout.size.height();
            const qm::PatternRecord record = qm::ReadRecord(window, slot);
            PaintDesignTile(painter, QPoint(kSheetMargin + column * layout.size.width(), top),
                            layout,
                            {DesignPicture(record.bytes, selectorIndex), SlotLabel(slot),
                             QString::fromStdU16String(record.PatternName())});
        }
        top += layout.size.height();
    }
    return sheet;
}

}  // namespace qmpic
