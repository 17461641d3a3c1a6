/*
 * Draws a design card through QPainter: the picture, the information block under it and the chart
 * of numbered cells. The information block and the chart are each measured by a layout function
 * that their paint function runs again, so a size asked for beforehand fits the drawing as long as
 * font and width or cell size are the same. DesignCardImage joins the parts, taking their places
 * from LayOutDesignCard and painting them on a white image. Colours arrive two ways, as whole
 * pictures from DesignPicture and singly from ColourOf, and the two have to agree on the palette.
 */
#include "pictureio/designcard.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "patterns/palette.h"
#include "pictureio/designtile.h"

namespace qmpic {

namespace {

constexpr int kMargin = 16;      // around a PNG card
constexpr int kGap = 24;         // between the picture column and the chart
constexpr int kPictureCell = 4;  // a PNG card's picture: 256 x 256
constexpr int kChartCell = 14;   // a PNG card's chart cell
constexpr int kInfoGap = 10;     // between the picture and its information
constexpr int kSwatchGap = 2;    // between two swatches
const QColor kFrame(0x60, 0x60, 0x60);
const QColor kThinGuide(0xA8, 0xA8, 0xA8);
const QColor kThickGuide(0x20, 0x20, 0x20);
const QColor kEmptyMark(0x70, 0x70, 0x70);
const QColor kQuietText(0x50, 0x50, 0x50);

// Falls back to the English text itself when no translation is installed for the "DesignCard"
// context.
QString Tr(const char* text) {
    return QCoreApplication::translate("DesignCard", text);
}

// Goes through CardFont first, so the factor applies to a size in pixels: 12 pixels at 1.35 give
// 16.2, rounded to 16. The floor of 1 is there because Qt refuses a pixel size of zero or less.
QFont UnitFont(const QFont& font, double factor = 1.0) {
    QFont f = CardFont(font);
    if (factor != 1.0)
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * factor))));
    return f;
}

// Takes only the family and the like from the font; the size follows the cell, so the numbers fit
// whatever size the user's font has. A cell of 14 at a share of 0.62 gives 8.68, rounded to 9.
QFont CellFont(const QFont& font, int cell, double share) {
    QFont f = font;
    f.setPixelSize(std::max(4, static_cast<int>(std::lround(cell * share))));
    f.setBold(false);
    f.setItalic(false);
    return f;
}

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

// The first argument is 0 just as DesignPicture is given selector index 0 below. Change one
// without the other and the swatches and inks may no longer match the picture.
int Palette(const DesignCard& card) {
    return qm::EffectivePalette(0, card.record.PaletteIndex());
}

// Pixel values 1..15 stand for palette entries 0..14, hence the minus one. Value 0 is the empty
// cell and has no entry, so callers must deal with it before coming here.
QColor ColourOf(int value, int palette) {
    return QColor::fromRgb(static_cast<QRgb>(qm::PaletteColour(value - 1, palette)));
}

// The information block's rows.
struct InfoRows {
    QFont name;
    QFont text;
    QFont small;
    int nameHeight;
    int lineHeight;
    int swatch;
    int smallHeight;
    int height;
};

// The height adds up the same rows and gaps (4 after the name, 8 before the swatches) that
// PaintCardInfo steps through; a change to one needs the same change in the other, or the last
// rows are clipped.
InfoRows LayOutInfo(const QFont& font, int width) {
    InfoRows rows;
    rows.text = UnitFont(font);
    rows.name = Bold(UnitFont(font, 1.35));
    rows.small = UnitFont(font, 0.85);
    rows.nameHeight = QFontMetrics(rows.name).height();
    rows.lineHeight = QFontMetrics(rows.text).height();
    rows.smallHeight = QFontMetrics(rows.small).height();
    // Shares the width left by the 14 gaps among 15 swatches: 256 gives (256 - 28) / 15 = 15,
    // which fills 253. Below a width of 148 the minimum of 8 no longer fits, and the block's clip
    // cuts the row off.
    rows.swatch = std::clamp((width - 14 * kSwatchGap) / 15, 8, 28);
    rows.height = rows.nameHeight + 4 + 4 * rows.lineHeight + 8 + rows.swatch + rows.smallHeight;
    return rows;
}

// The chart's parts for a cell size.
struct ChartGeometry {
    QFont title;
    QFont numbers;
    QFont guides;
    int titleHeight;
    int rowHeader;
    int blockWidth;
    int blockHeight;
    int gap;
};

// Both ChartSize and PaintChart build on this, so the space reserved and the space painted come
// from one calculation.
ChartGeometry LayOutChart(int cell, const QFont& font) {
    ChartGeometry g;
    g.title = Bold(UnitFont(font));
    g.numbers = CellFont(font, cell, 0.62);
    g.guides = CellFont(font, cell, 0.55);
    g.titleHeight = QFontMetrics(g.title).height() + 2;
    // Room for a two-digit row number with 4 units to spare, but never narrower than a cell.
    g.rowHeader =
        std::max(QFontMetrics(g.guides).horizontalAdvance(QStringLiteral("32")) + 4, cell);
    // The extra 1 holds the closing guide, which is drawn at 32 * cell, one unit past the last
    // cell. The height has one more cell than the grid for the row of column numbers.
    g.blockWidth = g.rowHeader + 32 * cell + 1;
    g.blockHeight = g.titleHeight + cell + 32 * cell + 1;
    g.gap = std::max(cell, 8);
    return g;
}

QString SectionTitle(int section) {
    switch (section) {
        case 0:
            return Tr("Top left");
        case 1:
            return Tr("Top right");
        case 2:
            return Tr("Bottom left");
        default:
            return Tr("Bottom right");
    }
}

// Renders all four sections and cuts one out: section 3, for example, is the 32 x 32 area starting
// at (32, 32).
QImage SectionPicture(const DesignCard& card, int section) {
    return DesignPicture(card.record.bytes, 0).copy((section % 2) * 32, (section / 2) * 32, 32, 32);
}

// Numbers set as glyph runs: every number of one ink goes into a single run, so
// that a chart is a few text objects rather than one per cell (which on a PDF
// page costs far more).
class NumberSetter {
  public:
    // Looks up the ten digits once, so that add() can place any number by table alone, without
    // shaping text again.
    explicit NumberSetter(const QFont& font) : font_(font), raw_(QRawFont::fromFont(font)) {
        for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
            const QList<quint32> glyph = raw_.glyphIndexesForString(QString(QChar(digit)));
            // A font without the digit gets glyph 0, which fonts keep for a missing character.
            glyphs_[digit - u'0'] = glyph.isEmpty() ? 0 : glyph.first();
        }
        const QList<QPointF> advances =
            raw_.advancesForGlyphIndexes(QList<quint32>(glyphs_.begin(), glyphs_.end()));
        // Bounded by both sizes, because the raw font may return fewer advances than asked for;
        // the rest stay 0.
        for (qsizetype i = 0; i < advances.size() && i < qsizetype(advances_.size()); ++i)
            advances_[i] = advances[i].x();
        const double ascent = raw_.ascent();
        const double descent = raw_.descent();
        // Distance from a cell's centre down to the baseline that centres the font's full height.
        // With ascent 10 and descent 2 it is 4, so the text box reaches 6 above the centre and 6
        // below.
        baseline_ = (ascent - descent) / 2.0;
    }

    const QFont& font() const { return font_; }

    // `number` centred in `rect` (or set to its right edge) in the run of `ink`.
    void add(int number, const QRectF& rect, const QColor& ink, bool right = false) {
        // The number must not be negative: each character is used as an index into the ten-digit
        // tables, and a minus sign would fall outside them.
        const QString digits = QString::number(number);
        double width = 0;
        for (QChar c : digits)
            width += advances_[static_cast<std::size_t>(c.unicode() - u'0')];
        // The whole width has to be known before the first digit is placed. For 12 with digits 6
        // wide in a cell 14 wide, x starts at 7 - 6 = 1 and the second digit follows at 7.
        double x = right ? rect.right() - width : rect.center().x() - width / 2.0;
        const double y = rect.center().y() + baseline_;
        // This reference holds only until runOf is called again, since a new ink may make the
        // vector move its runs.
        Run& run = runOf(ink);
        for (QChar c : digits) {
            const auto digit = static_cast<std::size_t>(c.unicode() - u'0');
            run.glyphs.append(glyphs_[digit]);
            run.positions.append(QPointF(x, y));
            x += advances_[digit];
        }
    }

    // Draws what was added and forgets it.
    void paint(QPainter& painter) {
        for (Run& run : runs_) {
            if (run.glyphs.isEmpty())
                continue;
            QGlyphRun glyphs;
            glyphs.setRawFont(raw_);
            glyphs.setGlyphIndexes(run.glyphs);
            glyphs.setPositions(run.positions);
            painter.setPen(run.ink);
            painter.drawGlyphRun(QPointF(0, 0), glyphs);
            // The run itself stays with its ink and only its lists are emptied, so the next
            // section can fill it again.
            run.glyphs.clear();
            run.positions.clear();
        }
    }

  private:
    struct Run {
        QColor ink;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    // A plain search is enough: InkOn gives cell numbers black or white, and the guides use a
    // single ink, so a setter holds two runs at most.
    Run& runOf(const QColor& ink) {
        for (Run& run : runs_)
            if (run.ink == ink)
                return run;
        runs_.push_back({ink, {}, {}});
        return runs_.back();
    }

    QFont font_;
    QRawFont raw_;
    std::array<quint32, 10> glyphs_{};
    std::array<double, 10> advances_{};
    double baseline_ = 0;
    std::vector<Run> runs_;
};

// One set serves all four sections of a chart. Each section paints what it added before it ends,
// so nothing is carried over to the next.
struct ChartFonts {
    NumberSetter numbers;
    NumberSetter guides;
    NumberSetter boldGuides;
};

// The order of painting matters: the picture covers the grid area, so cell numbers and strokes
// follow it, and the guides come last to lie over the cell edges. Pen and font are left changed;
// PaintChart restores them.
void PaintSection(QPainter& painter, QPoint topLeft, int cell, const ChartGeometry& g,
                  ChartFonts& fonts, const DesignCard& card, int section, ChartText text,
                  const ChartRecorder& record) {
    const int palette = Palette(card);
    painter.setPen(Qt::black);
    painter.setFont(g.title);
    painter.drawText(QRect(topLeft.x(), topLeft.y(), g.blockWidth, g.titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, SectionTitle(section));

    // The grid's corner leaves room for the row numbers on the left and for the title and one row
    // of column numbers above.
    const QPoint grid(topLeft.x() + g.rowHeader, topLeft.y() + g.titleHeight + cell);
    const int side = 32 * cell;

    // Column and row numbers, 1..32, in the margins; every eighth in bold.
    for (int i = 0; i < 32; ++i) {
        NumberSetter& setter = (i + 1) % 8 == 0 ? fonts.boldGuides : fonts.guides;
        setter.add(i + 1, QRectF(grid.x() + i * cell, grid.y() - cell, cell, cell), kQuietText);
        setter.add(i + 1, QRectF(topLeft.x(), grid.y() + i * cell, g.rowHeader - 3, cell),
                   kQuietText, true);
    }
    fonts.guides.paint(painter);
    fonts.boldGuides.paint(painter);

    // The cells' colours as one picture, each pattern pixel a square.
    painter.drawImage(QRect(grid, QSize(side, side)), SectionPicture(card, section));

    // Numbers, and a stroke through the empty cells.
    painter.setFont(fonts.numbers.font());
    QList<QLine> strokes;
    // A quarter of the cell is kept clear at each end of the stroke, 3 units for a cell of 14.
    const int inset = std::max(2, cell / 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int value = card.record.Pixel(section, x, y);
            const QRect rect(grid.x() + x * cell, grid.y() + y * cell, cell, cell);
            // This colour only decides the ink and is reported to the recorder; what is seen in
            // the cell comes from the picture drawn above.
            const QColor fill = value == 0 ? QColor::fromRgb(static_cast<QRgb>(qm::kNoColour))
                                           : ColourOf(value, palette);
            const QColor ink = value == 0 ? kEmptyMark : InkOn(fill);
            if (value == 0) {
                // QRect's bottomRight lies one unit inside the true edge, which the added 1 makes
                // up for. In a cell of 14 the stroke runs from 3 to 11, the same distance from
                // both corners.
                strokes.append(QLine(rect.topLeft() + QPoint(inset, inset),
                                     rect.bottomRight() + QPoint(1 - inset, 1 - inset)));
            } else if (text == ChartText::PerCell) {
                painter.setPen(ink);
                painter.drawText(rect, Qt::AlignCenter, QString::number(value));
            } else {
                fonts.numbers.add(value, QRectF(rect), ink);
            }
            // An empty function counts as false and is skipped. With grouped text the call comes
            // before the number is actually painted.
            if (record)
                record({section, x, y, value, fill, ink, QRectF(rect)});
        }
    // With ChartText::PerCell nothing was added, so this draws nothing.
    fonts.numbers.paint(painter);
    painter.setPen(QPen(kEmptyMark, std::max(1, cell / 12)));
    painter.drawLines(strokes);

    // Guides: thin between cells, thick every 8 cells and around the section.
    QList<QLine> thin;
    QList<QLine> thick;
    // 33 lines each way, as 32 cells have 33 edges; 0, 8, 16, 24 and 32 are the thick ones.
    for (int i = 0; i <= 32; ++i) {
        const int at = i * cell;
        QList<QLine>& lines = i % 8 == 0 ? thick : thin;
        lines.append(QLine(grid.x() + at, grid.y(), grid.x() + at, grid.y() + side));
        lines.append(QLine(grid.x(), grid.y() + at, grid.x() + side, grid.y() + at));
    }
    // Thin guides go first, so that they do not cut across the thick ones.
    painter.setPen(QPen(kThinGuide, 1));
    painter.drawLines(thin);
    painter.setPen(QPen(kThickGuide, std::max(2, cell / 7)));
    painter.drawLines(thick);
}

}  // namespace

// A font that already has a pixel size comes back unchanged, so applying this twice does no harm.
// Otherwise points become units of 1/96 inch: 9 points are 9 * 96 / 72 = 12.
QFont CardFont(QFont font) {
    if (font.pixelSize() > 0)
        return font;
    // Qt reports -1 for a point size that is not set; 9 points stand in for it.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    return font;
}

// The three texts read from the record pass through OneLine, because a control character or line
// separator in them would upset the single-line rows.
DesignCardTexts CardTexts(const DesignCard& card) {
    DesignCardTexts t;
    t.name = OneLine(QString::fromStdU16String(card.record.PatternName()));
    t.maker = OneLine(QString::fromStdU16String(card.record.CreatorName()));
    t.town = OneLine(QString::fromStdU16String(card.record.CreatorTown()));
    t.slot = Tr("Slot %1").arg(card.label);
    t.kind = card.record.DesignKind() == 0 ? Tr("Simple design") : Tr("Pro design");
    t.palette = Tr("Palette %1").arg(Palette(card));
    return t;
}

QSize CardPictureSize(int cell) {
    return {64 * cell, 64 * cell};
}

void PaintCardPicture(QPainter& painter, QPoint topLeft, int cell, const DesignCard& card) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The frame first, just outside; the picture over it keeps every cell whole.
    const QRect picture(topLeft, CardPictureSize(cell));
    painter.setPen(QPen(kFrame, 1));
    painter.setBrush(Qt::NoBrush);
    // A pen one unit wide is centred on its line, so half a unit outwards puts the frame exactly
    // on the ring around the picture.
    painter.drawRect(QRectF(picture).adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.drawImage(picture, DesignPicture(card.record.bytes, 0));
    painter.restore();
}

int CardInfoHeight(const QFont& font, int width) {
    return LayOutInfo(font, width).height;
}

void PaintCardInfo(QPainter& painter, const QRect& block, const QFont& font,
                   const DesignCard& card) {
    const InfoRows rows = LayOutInfo(font, block.width());
    const DesignCardTexts texts = CardTexts(card);
    painter.save();
    // The swatch row has a minimum width and is not shortened as the texts are, so the clip is
    // what keeps a narrow block within its bounds.
    painter.setClipRect(block);
    int top = block.top();
    // Draws one row and moves top below it, so the order of the calls is the order of the rows.
    auto line = [&](const QFont& f, int height, const QString& text, const QColor& colour) {
        painter.setFont(f);
        painter.setPen(colour);
        const QRect where(block.left(), top, block.width(), height);
        painter.drawText(where, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(f).elidedText(text, Qt::ElideRight, where.width()));
        top += height;
    };
    if (texts.name.isEmpty()) {
        QFont italic = rows.name;
        italic.setItalic(true);
        italic.setBold(false);
        line(italic, rows.nameHeight, Tr("(no name)"), kQuietText);
    } else {
        line(rows.name, rows.nameHeight, texts.name, Qt::black);
    }
    top += 4;
    line(rows.text, rows.lineHeight, Tr("Maker: %1").arg(texts.maker), Qt::black);
    line(rows.text, rows.lineHeight, Tr("Town: %1").arg(texts.town), Qt::black);
    line(rows.text, rows.lineHeight, QStringLiteral("%1 \u00b7 %2").arg(texts.slot, texts.kind),
         Qt::black);
    line(rows.text, rows.lineHeight, texts.palette, Qt::black);
    top += 8;

    // The palette's 15 colours, each over its number.
    const int palette = Palette(card);
    painter.setFont(rows.small);
    for (int value = 1; value <= 15; ++value) {
        const QRect swatch(block.left() + (value - 1) * (rows.swatch + kSwatchGap), top,
                           rows.swatch, rows.swatch);
        painter.fillRect(swatch, ColourOf(value, palette));
        painter.setPen(QPen(kFrame, 1));
        painter.setBrush(Qt::NoBrush);
        // drawRect reaches one unit past the given width and height; taking 1 off keeps the border
        // inside the swatch.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        // Wider than the swatch by a gap on each side, which gives two-digit numbers room under
        // narrow swatches.
        painter.drawText(QRect(swatch.left() - kSwatchGap, swatch.bottom() + 1,
                               swatch.width() + 2 * kSwatchGap, rows.smallHeight),
                         Qt::AlignCenter, QString::number(value));
    }
    painter.restore();
}

QColor InkOn(const QColor& fill) {
    // Relative luminance as WCAG defines it, and the contrast of each ink.
    auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * channel(fill.redF()) + 0.7152 * channel(fill.greenF()) +
                             0.0722 * channel(fill.blueF());
    // Contrast is (lighter + 0.05) / (darker + 0.05), with black at 0 and white at 1. Mid grey
    // 0x80 has a luminance near 0.216, giving about 5.3 with black and 3.9 with white, so black is
    // chosen; a tie also goes to black.
    const double withBlack = (luminance + 0.05) / 0.05;
    const double withWhite = 1.05 / (luminance + 0.05);
    return withBlack >= withWhite ? QColor(Qt::black) : QColor(Qt::white);
}

QSize ChartSize(int cell, const QFont& font) {
    const ChartGeometry g = LayOutChart(cell, font);
    return {2 * g.blockWidth + g.gap, 2 * g.blockHeight + g.gap};
}

void PaintChart(QPainter& painter, QPoint topLeft, int cell, const QFont& font,
                const DesignCard& card, const ChartRecorder& record, ChartText text) {
    const ChartGeometry g = LayOutChart(cell, font);
    // The bold guides need a setter of their own, as glyphs and advances belong to one font.
    ChartFonts fonts{NumberSetter(g.numbers), NumberSetter(g.guides), NumberSetter(Bold(g.guides))};
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int section = 0; section < 4; ++section) {
        const QPoint at(topLeft.x() + (section % 2) * (g.blockWidth + g.gap),
                        topLeft.y() + (section / 2) * (g.blockHeight + g.gap));
        PaintSection(painter, at, cell, g, fonts, card, section, text, record);
    }
    painter.restore();
}

// QRect's right() and bottom() name the last unit inside, hence each + 1 here. The picture covers
// 16..271, so the information starts at 282, the chart at 296, and a card without chart is 288
// wide.
DesignCardLayout LayOutDesignCard(const QFont& font, bool chart) {
    DesignCardLayout layout;
    layout.pictureCell = kPictureCell;
    layout.chartCell = kChartCell;
    const QSize picture = CardPictureSize(kPictureCell);
    layout.picture = QRect(QPoint(kMargin, kMargin), picture);
    layout.info = QRect(kMargin, layout.picture.bottom() + 1 + kInfoGap, picture.width(),
                        CardInfoHeight(font, picture.width()));
    int right = layout.picture.right();
    int bottom = layout.info.bottom();
    if (chart) {
        layout.chart = QRect(QPoint(right + 1 + kGap, kMargin), ChartSize(kChartCell, font));
        right = layout.chart.right();
        bottom = std::max(bottom, layout.chart.bottom());
    }
    layout.size = QSize(right + 1 + kMargin, bottom + 1 + kMargin);
    return layout;
}

// Throws std::invalid_argument for a scale outside 1..8, before anything is laid out or allocated.
QImage DesignCardImage(const DesignCard& card, const QFont& font, bool chart, int scale) {
    if (scale < 1 || scale > 8)
        throw std::invalid_argument("design card: scale " + std::to_string(scale) +
                                    " is outside 1..8");
    const DesignCardLayout layout = LayOutDesignCard(font, chart);
    // The image is made in device pixels, and the pixel ratio then lets the painter work in card
    // units. At scale 3 a card 288 units wide becomes 864 pixels. The ratio has to be set before
    // the painter starts.
    QImage image(layout.size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintCardPicture(painter, layout.picture.topLeft(), layout.pictureCell, card);
    PaintCardInfo(painter, layout.info, font, card);
    if (chart)
        PaintChart(painter, layout.chart.topLeft(), layout.chartCell, font, card);
    // Ends painting before the image is returned, so no painter is still active on it when it is
    // handed over.
    painter.end();
    return image;
}

}  // namespace qmpic
