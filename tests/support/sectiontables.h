#pragma once

// Sections written out pixel by pixel, and the whole-section edits that turn one
// into another: the editor, quiltmark-cli and the core are all held to them.

#include <array>
#include <string>
#include <vector>

#include "patterns/sectiontools.h"

namespace qmtest {

// A 32 x 32 section as 32 rows of 32 hexadecimal digits, one pixel value each.
using SectionRows = std::array<const char*, 32>;

qm::SectionPixels FromRows(const SectionRows& rows);
// The same back, one row a line, for a readable failure.
std::string ToRows(const qm::SectionPixels& pixels);
// The rows that differ between two sections, "row 3: 1115111... != 1116111...";
// empty when they are the same.
std::string RowsDiffer(const qm::SectionPixels& actual, const qm::SectionPixels& expected);

// An asymmetric picture: an F of 5 on 1, a diagonal of 9, a block of 3 over the
// right and bottom edges, a 0 at the top right, a 15 at the bottom left, a 7.
extern const SectionRows kTransformStart;
extern const SectionRows kFlippedLeftRight;  // kTransformStart flipped left-right
extern const SectionRows kBlank;             // all 1
extern const SectionRows kWalls;             // 1 with columns 10 and 21 of 9

// Shapes drawn in value 6 on kBlank (kMirroredFill on kWalls).
extern const SectionRows kLineShallow;            // (2, 3) to (20, 9)
extern const SectionRows kLineSteep;              // (25, 30) to (21, 1)
extern const SectionRows kLineHorizontal;         // (2, 3) to (20, 3)
extern const SectionRows kLineDiagonal;           // (5, 5) to (14, 14)
extern const SectionRows kLineDiagonalClipped;    // (28, 4) to (31, 1)
extern const SectionRows kRectangle;              // outline (3, 4) to (12, 20)
extern const SectionRows kFilledRectangle;        // the same filled
extern const SectionRows kSquare;                 // outline (3, 4) to (19, 20)
extern const SectionRows kMirroredStroke;         // (2, 5) to (9, 5), left-right
extern const SectionRows kMirroredLineTopBottom;  // (1, 1) to (10, 6), top-bottom
extern const SectionRows kMirroredRectangleBoth;  // outline (2, 3) to (6, 8), both
extern const SectionRows kMirroredFill;           // the area left of the first wall, left-right

// Whole-section edits from kTransformStart, applied in order.
struct TransformCase {
    const char* name;
    std::vector<qm::SectionEdit> edits;
    std::vector<std::string> cliOptions;  // the same as quiltmark-cli edit options
    const SectionRows* expected;
};
// Flips, turns and shifts.
const std::vector<TransformCase>& TransformCases();
// Colour replacements.
const std::vector<TransformCase>& ReplaceCases();

}  // namespace qmtest
