#pragma once

// Drawing on a 32 x 32 section and changing whole sections: the cells of
// lines, rectangles, fills and their mirror images, and flips, turns, shifts
// with wrap-around and colour replacement. The pattern editor and quiltmark-cli
// both edit through these.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "patterns/patternrecord.h"

namespace qm {

constexpr int kSectionSide = 32;
// Stands for "every section" where a section number is asked for.
constexpr int kAllSections = -1;

struct Cell {
    int x = 0;
    int y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A section's pixel values row by row: element y * 32 + x.
using SectionPixels = std::array<std::uint8_t, kSectionSide * kSectionSide>;

SectionPixels ReadSection(const PatternRecord& record, int section);
void WriteSection(PatternRecord& record, int section, const SectionPixels& pixels);

// ------------------------------------------------------------------ shapes

// The cells of a straight line by Bresenham's algorithm, both ends included.
std::vector<Cell> LineCells(Cell from, Cell to);
// Where a line from `from` towards `to` ends when kept horizontal, vertical or
// at 45 degrees, whichever is nearest its direction, and inside the section.
Cell ConstrainedLineEnd(Cell from, Cell to);
// The corner opposite `from` of the largest square inside the section whose
// side is the longer side of the rectangle from `from` to `to`.
Cell SquareCorner(Cell from, Cell to);
// The cells of the rectangle with opposite corners `a` and `b`: its outline,
// or every cell inside it too.
std::vector<Cell> RectangleCells(Cell a, Cell b, bool filled);
// The cells connected to `seed` through sides (not corners) that have its value.
std::vector<Cell> FillCells(const SectionPixels& pixels, Cell seed);

// Drawing mirrored about the section's middle lines: left-right takes column x
// to 31 - x, top-bottom row y to 31 - y; with both, each cell has four images.
struct Mirror {
    bool leftRight = false;
    bool topBottom = false;
};
// The cells with their mirror images, each cell once, in their first order.
std::vector<Cell> Mirrored(const std::vector<Cell>& cells, Mirror mirror);
// The cells a fill from `seed` paints under `mirror`: the area of each image of
// the seed, as the section is before any of them is painted.
std::vector<Cell> MirroredFillCells(const SectionPixels& pixels, Cell seed, Mirror mirror);

// Sets each cell to `value`; returns whether any pixel changed.
bool Paint(PatternRecord& record, int section, const std::vector<Cell>& cells, int value);

// ------------------------------------------------------- whole sections

enum class Flip { LeftRight, TopBottom };
enum class Turn { Right, Left, HalfTurn };  // right: clockwise
struct ShiftBy {
    int dx = 0;  // positive: to the right
    int dy = 0;  // positive: down
};
struct ReplaceColour {
    int from = 0;  // pixel values 0..15
    int to = 0;
};
using SectionEdit = std::variant<Flip, Turn, ShiftBy, ReplaceColour>;

SectionPixels Flipped(const SectionPixels& pixels, Flip flip);
SectionPixels Turned(const SectionPixels& pixels, Turn turn);
// What leaves one edge comes back at the other.
SectionPixels Shifted(const SectionPixels& pixels, ShiftBy by);
SectionPixels Replaced(const SectionPixels& pixels, ReplaceColour replace);
SectionPixels Applied(const SectionPixels& pixels, const SectionEdit& edit);

// The edit on one section (0..3) of a record, or on each of the four alike
// (kAllSections). Nothing else of the record changes. Throws
// std::invalid_argument for a pixel value outside 0..15 or a section outside.
void Apply(PatternRecord& record, int section, const SectionEdit& edit);

// "flip left-right", "rotate right", "shift 1,-2", "replace 3:5"
std::string Describe(const SectionEdit& edit);

}  // namespace qm
