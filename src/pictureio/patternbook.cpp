/*
 * Builds the PDF in memory from the chosen slots. The non-empty records are first copied into
 * cards, then the contact sheet's grid is laid out, because both counts are needed for the page
 * total before the writer exists. One BookWriter then carries the PDF device, painter and page
 * number through the whole book, while the paint functions draw on whichever page is current and
 * endPage() numbers it and opens the next. The bytes are complete only after finish(). Page
 * rectangles count from the corner inside the margins, in 1/96 inch.
 */
#include "pictureio/patternbook.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <stdexcept>
#include <string>

#if defined(__GLIBC__)
#include <langinfo.h>
#endif

#include "patterns/patternrecord.h"
#include "pictureio/designcard.h"
#include "pictureio/designtile.h"
#include "save/savewindow.h"

namespace qmpic {

namespace {

// Pages are drawn in units of 1/96 inch, as a card is laid out at 1x.
constexpr int kResolution = 96;
constexpr double kMarginMillimetres = 12.0;
// A tile laid out at zoom 1 has a 64 unit picture, which prints 51.2 units wide, a little over
// half an inch.
constexpr double kSheetScale = 0.8;  // the contact sheet's tiles
constexpr int kPictureCell = 3;      // a design page's picture: 192 x 192
constexpr int kPartGap = 16;

QString Tr(const char* text) {
    return QCoreApplication::translate("PatternBook", text);
}

struct Page {
    QRect area;  // where the content goes, above the page number
    QRect footer;
};

// Both PageOf() and the PDF device take their layout from here, so the rectangles worked out in
// advance match the pages actually drawn.
QPageLayout PageLayoutOf(const PatternBookOptions& options) {
    const double m = kMarginMillimetres;
    return QPageLayout(QPageSize(options.paper), QPageLayout::Portrait, QMarginsF(m, m, m, m),
                       QPageLayout::Millimeter);
}

// The parts of every page, in the painter's units.
Page PageOf(const PatternBookOptions& options) {
    // The rectangle is offset by the margins, but the painter's origin already lies inside them,
    // so only its width and height are used.
    const QRect paint = PageLayoutOf(options).paintRectPixels(kResolution);
    const int footer = QFontMetrics(CardFont(options.font)).height() + 8;
    return {QRect(0, 0, paint.width(), paint.height() - footer),
            QRect(0, paint.height() - footer, paint.width(), footer)};
}

// Use it in this order: construct, paint a page, call endPage(), repeat, then finish(). The
// constructor already opens the first page.
class BookWriter {
  public:
    BookWriter(QIODevice& out, const PatternBookOptions& options, int pages)
        : pdf_(&out), pages_(pages), font_(CardFont(options.font)), page_(PageOf(options)) {
        // The resolution and layout have to be set before the painter begins, as that fixes the
        // first page and the size of a unit.
        pdf_.setResolution(kResolution);
        pdf_.setTitle(options.title);
        pdf_.setCreator(QStringLiteral("Quiltmark"));
        pdf_.setPageLayout(PageLayoutOf(options));
        painter_.begin(&pdf_);
        // Pictures of cells kept exactly: without the hint Qt stores them as
        // JPEG, which blurs the cells' colours into each other.
        painter_.setRenderHint(QPainter::LosslessImageRendering);
    }

    QPainter& painter() { return painter_; }
    const Page& page() const { return page_; }
    const QFont& font() const { return font_; }

    // Ends the page with its number and starts the next one.
    void endPage(bool last) {
        // Counted up before it is drawn, so the first page reads 1. A page begun with newPage()
        // stays in the PDF even when nothing is drawn on it, so `last` must be true on the final
        // page.
        ++number_;
        painter_.setFont(font_);
        painter_.setPen(Qt::black);
        painter_.drawText(page_.footer, Qt::AlignHCenter | Qt::AlignBottom,
                          Tr("Page %1 of %2").arg(number_).arg(pages_));
        if (!last)
            pdf_.newPage();
    }

    // Ending the painter writes the closing parts of the PDF to the output device, so the buffer
    // must not be read before this.
    void finish() { painter_.end(); }

  private:
    // Declared before the painter so that it is destroyed after it: a painter must not outlive its
    // device.
    QPdfWriter pdf_;
    QPainter painter_;
    int pages_;
    int number_ = 0;
    QFont font_;
    Page page_;
};

// How many tiles of the contact sheet go on a page, and their layout.
struct SheetGrid {
    // The tile is in unscaled tile units, the heading in page units.
    DesignTileLayout tile;
    int columns;
    int rows;
    int heading;
};

SheetGrid LayOutSheet(const Page& page, const QFont& font) {
    SheetGrid grid;
    grid.tile = LayOutDesignTile(1, font);
    QFont bold = font;
    bold.setBold(true);
    grid.heading = QFontMetrics(bold).height() + 8;
    // The tiles are painted through a scale of 0.8, so the page holds more tile units than page
    // units: 704 across gives 880.
    const double width = page.area.width() / kSheetScale;
    const double height = (page.area.height() - grid.heading) / kSheetScale;
    // At least one column and one row, even on paper too small for a tile, since the page count is
    // divided by their product.
    grid.columns = std::max(1, static_cast<int>(width) / grid.tile.size.width());
    grid.rows = std::max(1, static_cast<int>(height) / grid.tile.size.height());
    return grid;
}

void PaintSheetPage(BookWriter& book, const SheetGrid& grid, const std::vector<DesignCard>& cards,
                    std::size_t first, const QString& title) {
    QPainter& painter = book.painter();
    const Page& page = book.page();
    QFont bold = book.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    // The count is that of the whole book, not of this page, and the heading is repeated on each
    // sheet page. Without designs it reads "0 designs" and no tile follows.
    const QString heading =
        (title.isEmpty() ? QString() : title + QStringLiteral(" \u2014 ")) +
        (cards.size() == 1 ? Tr("1 design") : Tr("%1 designs").arg(cards.size()));
    painter.drawText(QRect(0, 0, page.area.width(), grid.heading), Qt::AlignLeft | Qt::AlignTop,
                     QFontMetrics(bold).elidedText(heading, Qt::ElideRight, page.area.width()));
    painter.save();
    // Moved before scaling, so the heading's height counts in page units. The restore below brings
    // back the plain units the page number needs.
    painter.translate(0, grid.heading);
    painter.scale(kSheetScale, kSheetScale);
    painter.setFont(book.font());
    const std::size_t perPage = static_cast<std::size_t>(grid.columns) * grid.rows;
    for (std::size_t i = first; i < std::min(cards.size(), first + perPage); ++i) {
        // The position on this page, filled row by row: with 8 columns, `at` 10 is column 2 of row
        // 1.
        const int at = static_cast<int>(i - first);
        const QPoint topLeft((at % grid.columns) * grid.tile.size.width(),
                             (at / grid.columns) * grid.tile.size.height());
        painter.setPen(Qt::black);
        PaintDesignTile(painter, topLeft, grid.tile,
                        {DesignPicture(cards[i].record.bytes, 0), cards[i].label,
                         QString::fromStdU16String(cards[i].record.PatternName())});
    }
    painter.restore();
}

void PaintDesignPage(BookWriter& book, const DesignCard& card, ChartText text) {
    QPainter& painter = book.painter();
    const QRect area = book.page().area;
    const QSize picture = CardPictureSize(kPictureCell);
    PaintCardPicture(painter, area.topLeft() + QPoint(1, 1), kPictureCell, card);
    const int infoLeft = picture.width() + kPartGap;
    PaintCardInfo(painter,
                  QRect(infoLeft, 0, area.width() - infoLeft,
                        CardInfoHeight(book.font(), area.width() - infoLeft)),
                  book.font(), card);

    // The chart below, its cells as large as the rest of the page allows.
    const QRect room(0, picture.height() + kPartGap, area.width(),
                     area.height() - picture.height() - kPartGap);
    // Tries the next size up and keeps it while the chart fits both ways, stopping at 24.
    // ChartSize() also depends on the font, so the size is searched for instead of being divided
    // out of the room.
    int cell = 4;
    while (cell < 24) {
        const QSize next = ChartSize(cell + 1, book.font());
        if (next.width() > room.width() || next.height() > room.height())
            break;
        ++cell;
    }
    const QSize chart = ChartSize(cell, book.font());
    PaintChart(painter, QPoint(room.left() + (room.width() - chart.width()) / 2, room.top()), cell,
               book.font(), card, {}, text);
}

}  // namespace

// A slot listed twice gets two tiles and two pages. If nothing is left to show, the book is a
// single sheet page.
QByteArray PatternBook(const qm::SaveWindow& window, const std::vector<int>& chosen,
                       const PatternBookOptions& options) {
    std::vector<DesignCard> cards;
    for (int slot : chosen) {
        if (slot < 0 || slot >= qm::kSlotCount)
            throw std::invalid_argument("pattern book: no slot " + std::to_string(slot));
        if (!qm::EmptySlot(window, slot))
            cards.push_back({qm::ReadRecord(window, slot), SlotLabel(slot)});
    }

    // Uses the same page and font as BookWriter will, so the grid fits the pages it draws.
    const SheetGrid grid = LayOutSheet(PageOf(options), CardFont(options.font));
    const std::size_t perPage = static_cast<std::size_t>(grid.columns) * grid.rows;
    // Rounds up: 25 designs at 12 to a page give (25 + 11) / 12 = 3 pages.
    const int sheetPages = std::max(1, static_cast<int>((cards.size() + perPage - 1) / perPage));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The total printed on each page, so the two loops below must call endPage() exactly this
    // often.
    BookWriter book(buffer, options, sheetPages + static_cast<int>(cards.size()));
    for (int page = 0; page < sheetPages; ++page) {
        PaintSheetPage(book, grid, cards, static_cast<std::size_t>(page) * perPage, options.title);
        // A sheet page can be the last one only when no design pages follow.
        book.endPage(cards.empty() && page + 1 == sheetPages);
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        PaintDesignPage(book, cards[i], options.chartText);
        book.endPage(i + 1 == cards.size());
    }
    book.finish();
    return buffer.data();
}

// Only an exact Letter or A4 size is taken from LC_PAPER; another paper falls through to the
// measurement system.
QPageSize::PageSizeId DefaultPaper() {
#if defined(__GLIBC__) && defined(_NL_PAPER_WIDTH)
    // The paper of LC_PAPER, in millimetres; Qt sets the locale from the
    // environment as the application starts.
    const auto width =
        static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    // glibc returns these two items as numbers in the pointer itself, not as the address of a
    // string, hence the cast.
    const auto height =
        static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    if (width == 216 && height == 279)
        return QPageSize::Letter;
    if (width == 210 && height == 297)
        return QPageSize::A4;
#endif
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                      : QPageSize::A4;
}

}  // namespace qmpic
