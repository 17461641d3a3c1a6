#pragma once

// A design card: one design drawn to be shared, its whole picture with crisp
// cells, its name, maker and town, slot label, kind and palette with the 15
// colours as numbered swatches; and, beside it or on its own, the chart a player
// copies it from in the game, each section a grid of numbered cells. Drawn
// through QPainter so the same parts serve a PNG and the pages of a PDF.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

#include "patterns/patternrecord.h"

class QPainter;

namespace qmpic {

// The desktop's font sized in units (pixels at 1x, 1/96 inch on paper), so that
// a card is laid out alike on a screen of any resolution and on a page.
QFont CardFont(QFont font);

// What a card shows: the record (drawn in its own palette) and its slot's label.
struct DesignCard {
    qm::PatternRecord record;
    QString label;  // "SP2-7"
};

// The texts of a card's information: name, maker, town, slot, kind and palette.
struct DesignCardTexts {
    QString name;
    QString maker;
    QString town;
    QString slot;     // "Slot P1-1"
    QString kind;     // "Simple design" / "Pro design"
    QString palette;  // "Palette 7"
};
DesignCardTexts CardTexts(const DesignCard& card);

// The design's picture, the four sections 2 x 2 as the garment shows them, each
// pattern pixel a square of `cell` units, in the record's own palette.
QSize CardPictureSize(int cell);
void PaintCardPicture(QPainter& painter, QPoint topLeft, int cell, const DesignCard& card);

// The information block, `width` units wide: its height in `font` on the
// painter's device, and its painting. Texts that do not fit are shortened with
// an ellipsis; nothing is drawn outside the block.
int CardInfoHeight(const QFont& font, int width);
void PaintCardInfo(QPainter& painter, const QRect& block, const QFont& font,
                   const DesignCard& card);

// One cell of a chart as it is drawn: its section (0..3) and place in it, the
// pixel value (0: empty), the fill and the ink of its number, where it lies.
struct ChartCell {
    int section;
    int x;
    int y;
    int value;
    QColor fill;
    QColor ink;
    QRectF rect;
};
using ChartRecorder = std::function<void(const ChartCell&)>;

// The chart: four 32 x 32 grids, 2 x 2 as on the picture, each under its title
// with column numbers above and row numbers to the left (1..32), `cell` units a
// cell, thicker guides every 8 cells.
QSize ChartSize(int cell, const QFont& font);
// How the cells' numbers are set: gathered into a few glyph runs (what the
// program draws), or one text per cell (the plain way, which the benchmark
// measures beside it).
enum class ChartText { Grouped, PerCell };
// Paints it; `record`, when given, is told of every cell as it is drawn.
void PaintChart(QPainter& painter, QPoint topLeft, int cell, const QFont& font,
                const DesignCard& card, const ChartRecorder& record = {},
                ChartText text = ChartText::Grouped);

// The ink a number takes on `fill`: black or white, whichever contrasts more.
QColor InkOn(const QColor& fill);

// Where the parts of a PNG card lie at 1x: the picture over its information,
// and with `chart` the chart to their right.
struct DesignCardLayout {
    QSize size;
    QRect picture;
    QRect info;
    QRect chart;  // empty without the chart
    int pictureCell;
    int chartCell;
};
DesignCardLayout LayOutDesignCard(const QFont& font, bool chart);

// The card drawn on white at `scale` (1..8) device pixels per unit: text and
// lines drawn at that resolution, not enlarged afterwards.
QImage DesignCardImage(const DesignCard& card, const QFont& font, bool chart, int scale);

}  // namespace qmpic
