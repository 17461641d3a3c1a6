#pragma once

// Colour matching for pictures: sRGB to CIELAB through Little CMS, and the
// CIEDE2000 colour difference.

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

// A lower bound of the square of DeltaE2000(x, y) that costs a few
// multiplications: the lightness term exact, the chroma and hue terms at their
// smallest possible share.
//
// With X and Y the chroma and hue terms, X^2 + Y^2 + RT X Y >= (1 - |RT|/2)(X^2 + Y^2),
// and |RT| < 2 sin 60 deg. X^2 + Y^2 >= (da^2 + db^2) / SC^2, where the chroma and hue
// differences span at least the plain a, b distance, and SC (never below SH) is at
// most 1 + 0.045 * 1.5 * (C1 + C2) / 2. The lightness term is exact.
inline double DeltaE2000LowerBoundSquared(const Lab& x, double chromaX, const Lab& y,
                                          double chromaY) {
    constexpr double kRtShare = 0.1339;  // 1 - sin 60 deg, rounded down
    const double meanL50 = (y.L + x.L) / 2 - 50;
    const double sl = 1 + (0.015 * meanL50 * meanL50) / std::sqrt(20 + meanL50 * meanL50);
    const double dL = (y.L - x.L) / sl;
    const double da = y.a - x.a, db = y.b - x.b;
    const double sc = 1 + 0.03375 * (chromaX + chromaY);
    // A hair below the bound, so rounding never prunes the true nearest colour.
    return 0.998 * (dL * dL + kRtShare * (da * da + db * db) / (sc * sc));
}

// The 16 palettes in CIELAB, computed once: row p-1, column colour number.
const std::array<std::array<Lab, 15>, 16>& PaletteLab();

}  // namespace qm
