#pragma once

// Colour matching for pictures: sRGB to CIELAB through Little CMS, and the
// CIEDE2000 colour difference.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "patterns/palette.h"

namespace qm {

struct Lab {
    double L = 0, a = 0, b = 0;
};

// CIELAB (D50, as Little CMS's Lab profile) of 0xRRGGBB sRGB colours, one per
// input. The transform is made once and shared; it is safe from any thread.
void SrgbToLab(std::span<const Rgb> colours, std::span<Lab> out);
Lab SrgbToLab(Rgb colour);

// CIEDE2000 with kL = kC = kH = 1. It computes what Little CMS's
// cmsCIE2000DeltaE computes (the tests hold the two together), with the
// trigonometry arranged so that a pixel can be matched against 240 palette
// colours many times over within a few milliseconds.
double DeltaE2000(const Lab& x, const Lab& y);

// DeltaE2000(x, y) when it is at most `limit`; otherwise some value above
// `limit` (a lower bound of the difference), found with less work.
double DeltaE2000Within(const Lab& x, const Lab& y, double limit);

// The same with the chroma of both colours, sqrt(a * a + b * b), already known:
// for matching many pixels against the same palette colours.
double DeltaE2000Within(const Lab& x, double chromaX, const Lab& y, double chromaY, double limit);

// A colour as the nearest-colour search measures it: its Lab values, its
// chroma sqrt(a * a + b * b), and the sector of 10 degrees its hue range starts
// in. (CIEDE2000 stretches a by 1 + G, G between 0 and 0.5, which turns the hue
// by up to 11.6 degrees; the range is what that turn can reach.)
struct MatchColour {
    Lab lab;
    double chroma = 0;
    int hueSector = 0;  // the range lies within [10 s, 10 s + 22) degrees
};
MatchColour MakeMatchColour(const Lab& lab);

// Fifteen colours to match against, such as a palette: each as above, and side
// by side in single precision for screening a colour against all at once, with,
// for every hue sector of the other colour, the largest T and rotation angle
// sin(2 dTheta) of CIEDE2000 their mean hue can give.
struct MatchCandidates {
    std::array<MatchColour, 15> each;
    alignas(16) std::array<float, 16> L{}, a{}, b{}, chroma{};
    alignas(16) std::array<std::array<float, 16>, 36> tAtMost{}, rotationAtMost{};
};
MatchCandidates MakeMatchCandidates(std::span<const Lab, 15> colours);

// A lower bound of the squared CIEDE2000 difference between x and each
// candidate: what the search rules candidates out with, without measuring them.
std::array<double, 15> DeltaE2000LowerBoundsSquared(const MatchColour& x,
                                                    const MatchCandidates& candidates);

// The candidate nearest to x by CIEDE2000 (the first of equals), and its
// difference when `withError`; otherwise `error` may be only an upper bound of
// it, which saves the one part of the formula that needs an angle.
struct Nearest {
    std::size_t index = 0;
    double error = 0;
};
Nearest NearestCandidate(const MatchColour& x, const MatchCandidates& candidates, bool withError);

// The 16 palettes in CIELAB, computed once: row p-1, column colour number.
const std::array<std::array<Lab, 15>, 16>& PaletteLab();

}  // namespace qm
