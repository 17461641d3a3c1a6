/*
 * Provides the drawing and whole-section editing operations on a pattern's pixels. Drawing works
 * with lists of cells: the line, rectangle and fill functions produce them, Mirrored adds
 * reflections and drops repeats and outside cells, and Paint writes them to the record.
 * Whole-section edits go through Apply, which unpacks a section into one byte per pixel, lets
 * Applied choose the transformation, and packs the result back. The transformations return new
 * pixel arrays and leave their input alone.
 */
#include "patterns/sectiontools.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace qm {

namespace {

// Highest coordinate in a section, and so also the sum of a coordinate and its mirror image.
constexpr int kLast = kSectionSide - 1;

std::size_t Index(int x, int y) {
    return static_cast<std::size_t>(y * kSectionSide + x);
}

bool Inside(Cell c) {
    return c.x >= 0 && c.x <= kLast && c.y >= 0 && c.y <= kLast;
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// How far a step of (sx, sy) can go from `from` and stay inside the section.
int Room(Cell from, int sx, int sy) {
    // An axis with no step cannot reach an edge, so it yields kSectionSide, which is more than a
    // moving axis can give from inside and never wins the minimum.
    const int rx = sx > 0 ? kLast - from.x : sx < 0 ? from.x : kSectionSide;
    const int ry = sy > 0 ? kLast - from.y : sy < 0 ? from.y : kSectionSide;
    return std::min(rx, ry);
}

void CheckSection(int section) {
    if (section != kAllSections && (section < 0 || section > 3))
        throw std::invalid_argument("no section " + std::to_string(section) + " in a pattern");
}

void CheckValue(int value) {
    if (value < 0 || value > 15)
        throw std::invalid_argument("no pixel value " + std::to_string(value) +
                                    " (pixel values are 0 to 15)");
}

// Every pixel of the result taken from `source(x, y)` of the original.
template <typename Source>
SectionPixels Remapped(const SectionPixels& pixels, Source source) {
    // A separate result is needed because source pixels may be read after their own position has
    // been filled. The callback maps backwards, from result to original, so each result pixel is
    // set exactly once; it must return a cell inside the section.
    SectionPixels out{};
    for (int y = 0; y < kSectionSide; ++y)
        for (int x = 0; x < kSectionSide; ++x) {
            const Cell from = source(x, y);
            out[Index(x, y)] = pixels[Index(from.x, from.y)];
        }
    return out;
}

int Wrapped(int v) {
    // The remainder of a negative number is negative or zero in C++, so the side is added before
    // the second remainder: -1 becomes 31, and 32 becomes 0.
    return ((v % kSectionSide) + kSectionSide) % kSectionSide;
}

}  // namespace

SectionPixels ReadSection(const PatternRecord& record, int section) {
    SectionPixels pixels{};
    for (int y = 0; y < kSectionSide; ++y)
        for (int x = 0; x < kSectionSide; ++x)
            pixels[Index(x, y)] = static_cast<std::uint8_t>(record.Pixel(section, x, y));
    return pixels;
}

// Each value must be 0 to 15, or SetPixel throws with the earlier pixels already written.
void WriteSection(PatternRecord& record, int section, const SectionPixels& pixels) {
    for (int y = 0; y < kSectionSide; ++y)
        for (int x = 0; x < kSectionSide; ++x)
            record.SetPixel(section, x, y, pixels[Index(x, y)]);
}

// Bresenham's line, with both ends included; equal ends give one cell. From (0, 0) to (3, 1) it
// yields (0, 0), (1, 0), (2, 1), (3, 1).
std::vector<Cell> LineCells(Cell from, Cell to) {
    std::vector<Cell> cells;
    int x = from.x, y = from.y;
    const int dx = std::abs(to.x - x), dy = -std::abs(to.y - y);
    const int sx = x < to.x ? 1 : -1, sy = y < to.y ? 1 : -1;
    int err = dx + dy;
    cells.push_back({x, y});
    while (x != to.x || y != to.y) {
        // Taken once per step, so that both tests judge the same error even though the first one
        // changes err. When both pass, the step is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
        cells.push_back({x, y});
    }
    return cells;
}

// Snaps a line to horizontal, vertical or diagonal. From (10, 10), a pointer at (20, 13) gives 36
// <= 50 and ends at (20, 10), while one at (20, 15) fails both axis tests and ends at (20, 20).
Cell ConstrainedLineEnd(Cell from, Cell to) {
    const int dx = to.x - from.x, dy = to.y - from.y;
    const int ax = std::abs(dx), ay = std::abs(dy);
    // tan(22.5 degrees) is about 5/12: nearer the axis than that, along the axis.
    if (ay * 12 <= ax * 5)
        return {std::clamp(to.x, 0, kLast), from.y};
    if (ax * 12 <= ay * 5)
        return {from.x, std::clamp(to.y, 0, kLast)};
    const int sx = Sign(dx), sy = Sign(dy);
    // The longer side sets the length. Limiting the shared distance, rather than clamping x and y
    // separately, keeps the line at 45 degrees when it meets an edge.
    const int d = std::min(std::max(ax, ay), Room(from, sx, sy));
    return {from.x + sx * d, from.y + sy * d};
}

Cell SquareCorner(Cell from, Cell to) {
    const int dx = to.x - from.x, dy = to.y - from.y;
    // A square grows to the right and down when the pointer has not left a line.
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    // From (30, 10) to (35, 12) the longer side is 5, but only one column is left, so the corner
    // is (31, 11) and the shape stays square.
    const int d = std::min(std::max(std::abs(dx), std::abs(dy)), Room(from, sx, sy));
    return {from.x + sx * d, from.y + sy * d};
}

// Takes the corners in either order and includes both. It does not clip, so corners outside the
// section give cells outside it.
std::vector<Cell> RectangleCells(Cell a, Cell b, bool filled) {
    const int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const int y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    std::vector<Cell> cells;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (filled || y == y0 || y == y1 || x == x0 || x == x1)
                cells.push_back({x, y});
    return cells;
}

// Collects the cells joined to the seed by equal values through their sides, not diagonally. It
// only reads the pixels, so painting the result cannot disturb the search. A seed outside gives an
// empty list.
std::vector<Cell> FillCells(const SectionPixels& pixels, Cell seed) {
    std::vector<Cell> cells;
    if (!Inside(seed))
        return cells;
    const std::uint8_t target = pixels[Index(seed.x, seed.y)];
    std::array<bool, kSectionSide * kSectionSide> seen{};
    std::vector<Cell> pending{seed};
    seen[Index(seed.x, seed.y)] = true;
    while (!pending.empty()) {
        const Cell c = pending.back();
        pending.pop_back();
        cells.push_back(c);
        for (const Cell n :
             {Cell{c.x - 1, c.y}, Cell{c.x + 1, c.y}, Cell{c.x, c.y - 1}, Cell{c.x, c.y + 1}}) {
            if (!Inside(n) || seen[Index(n.x, n.y)] || pixels[Index(n.x, n.y)] != target)
                continue;
            // Marked when queued rather than when taken, so a cell reached from several neighbours
            // enters the list once.
            seen[Index(n.x, n.y)] = true;
            pending.push_back(n);
        }
    }
    return cells;
}

std::vector<Cell> Mirrored(const std::vector<Cell>& cells, Mirror mirror) {
    std::vector<Cell> out;
    out.reserve(cells.size() * 4);
    std::array<bool, kSectionSide * kSectionSide> seen{};
    auto add = [&](Cell c) {
        // Drops repeats, which arise when the input already holds a cell's reflection, and keeps
        // the index below within the array.
        if (!Inside(c) || seen[Index(c.x, c.y)])
            return;
        seen[Index(c.x, c.y)] = true;
        out.push_back(c);
    };
    for (const Cell c : cells) {
        add(c);
        if (mirror.leftRight)
            add({kLast - c.x, c.y});
        if (mirror.topBottom)
            add({c.x, kLast - c.y});
        if (mirror.leftRight && mirror.topBottom)
            add({kLast - c.x, kLast - c.y});
    }
    return out;
}

// Fills from the seed and from each of its reflections, instead of reflecting one filled area, so
// each area follows the pixels actually around its own start.
std::vector<Cell> MirroredFillCells(const SectionPixels& pixels, Cell seed, Mirror mirror) {
    std::vector<Cell> cells;
    for (const Cell image : Mirrored({seed}, mirror)) {
        const std::vector<Cell> area = FillCells(pixels, image);
        cells.insert(cells.end(), area.begin(), area.end());
    }
    // Two starts may lie in the same area; this pass removes the cells they share.
    return Mirrored(cells, {});
}

bool Paint(PatternRecord& record, int section, const std::vector<Cell>& cells, int value) {
    bool changed = false;
    for (const Cell c : cells) {
        // Skipping equal pixels makes the result tell whether the record really changed. Cells
        // must lie inside the section, since Pixel throws for others.
        if (record.Pixel(section, c.x, c.y) == value)
            continue;
        record.SetPixel(section, c.x, c.y, value);
        changed = true;
    }
    return changed;
}

SectionPixels Flipped(const SectionPixels& pixels, Flip flip) {
    if (flip == Flip::LeftRight)
        return Remapped(pixels, [](int x, int y) { return Cell{kLast - x, y}; });
    return Remapped(pixels, [](int x, int y) { return Cell{x, kLast - y}; });
}

SectionPixels Turned(const SectionPixels& pixels, Turn turn) {
    switch (turn) {
        case Turn::Right:  // the top row becomes the right column
            // The original's (k, 0) lands at (31, k), because the lookup there gives (k, 31 - 31).
            return Remapped(pixels, [](int x, int y) { return Cell{y, kLast - x}; });
        case Turn::Left:  // the top row becomes the left column
            return Remapped(pixels, [](int x, int y) { return Cell{kLast - y, x}; });
        case Turn::HalfTurn:
            break;
    }
    return Remapped(pixels, [](int x, int y) { return Cell{kLast - x, kLast - y}; });
}

SectionPixels Shifted(const SectionPixels& pixels, ShiftBy by) {
    return Remapped(pixels, [by](int x, int y) {
        // Subtracts because the lookup runs backwards: with dx = 1, column 0 takes its pixels from
        // column 31, so the picture moves right and wraps.
        return Cell{Wrapped(x - by.dx), Wrapped(y - by.dy)};
    });
}

SectionPixels Replaced(const SectionPixels& pixels, ReplaceColour replace) {
    // Checked before the narrowing casts, which would turn 256 into 0.
    CheckValue(replace.from);
    CheckValue(replace.to);
    SectionPixels out = pixels;
    std::replace(out.begin(), out.end(), static_cast<std::uint8_t>(replace.from),
                 static_cast<std::uint8_t>(replace.to));
    return out;
}

SectionPixels Applied(const SectionPixels& pixels, const SectionEdit& edit) {
    struct Visitor {
        const SectionPixels& pixels;
        SectionPixels operator()(Flip f) const { return Flipped(pixels, f); }
        SectionPixels operator()(Turn t) const { return Turned(pixels, t); }
        SectionPixels operator()(ShiftBy s) const { return Shifted(pixels, s); }
        SectionPixels operator()(ReplaceColour r) const { return Replaced(pixels, r); }
    };
    // The visitor has an overload for each kind of edit, so a new kind in SectionEdit needs one
    // here and in Describe.
    return std::visit(Visitor{pixels}, edit);
}

void Apply(PatternRecord& record, int section, const SectionEdit& edit) {
    CheckSection(section);
    for (int s = 0; s < 4; ++s)
        if (section == kAllSections || section == s)
            WriteSection(record, s, Applied(ReadSection(record, s), edit));
}

// Gives a short text with the edit's numbers, such as "shift -1,0" or "replace 3:5".
std::string Describe(const SectionEdit& edit) {
    struct Visitor {
        std::string operator()(Flip f) const {
            return f == Flip::LeftRight ? "flip left-right" : "flip top-bottom";
        }
        std::string operator()(Turn t) const {
            return t == Turn::Right  ? "rotate right"
                   : t == Turn::Left ? "rotate left"
                                     : "rotate 180";
        }
        std::string operator()(ShiftBy s) const {
            return "shift " + std::to_string(s.dx) + "," + std::to_string(s.dy);
        }
        std::string operator()(ReplaceColour r) const {
            return "replace " + std::to_string(r.from) + ":" + std::to_string(r.to);
        }
    };
    return std::visit(Visitor{}, edit);
}

}  // namespace qm
