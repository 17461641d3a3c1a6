/*
 * Draws each test picture pixel by pixel from formulas over the position, given as shares of the
 * width and height, so that a shape keeps its place at each size. MakePicture works out colours as
 * doubles and hands them to Pack, which makes opaque pixels of them. Only the photo uses Noise,
 * whose state lives in MakePicture and restarts with each call, so a picture does not depend on
 * those drawn before it.
 */
#include "testpictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qmtest {

namespace {

// Rounds and clamps each channel before shifting it: Pack(250.4, -3, 267) gives 0xFFFA00FF.
// Unclamped, 267 would spill into the green bits.
qm::Argb Pack(double r, double g, double b) {
    auto c = [](double v) {
        return static_cast<qm::Argb>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
    };
    return 0xFF000000u | c(r) << 16 | c(g) << 8 | c(b);
}

// Deterministic noise in [-1, 1].
double Noise(std::uint32_t& state) {
    // The unsigned product wraps at 2^32. The upper 24 bits divided by 2^23 give 0 to just under
    // 2, so the result stays below 1.
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / (1u << 23) - 1.0;
}

}  // namespace

const std::vector<std::pair<PictureKind, std::string>>& PictureKinds() {
    static const std::vector<std::pair<PictureKind, std::string>> kinds{
        {PictureKind::Photo, "photo"},
        {PictureKind::Drawing, "drawing"},
        {PictureKind::Logo, "logo"},
        {PictureKind::Gradient, "gradient"}};
    return kinds;
}

qm::RgbaPicture MakePicture(PictureKind kind, int width, int height) {
    qm::RgbaPicture out(width, height);
    std::uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Both stay below 1: at width 100 the last column has u = 0.99. An empty picture never
            // gets here, so nothing divides by zero.
            const double u = static_cast<double>(x) / width, v = static_cast<double>(y) / height;
            switch (kind) {
                case PictureKind::Photo: {
                    // Sky over a hill, a sun, soft shading and sensor noise.
                    const double hill = 0.6 + 0.1 * std::sin(u * 7.0);
                    double r, g, b;
                    if (v < hill) {
                        r = 90 + 120 * v;
                        g = 140 + 80 * v;
                        b = 230 - 40 * v;
                    } else {
                        r = 60 + 50 * std::sin(u * 13 + v * 5);
                        g = 110 + 40 * std::cos(u * 9);
                        b = 40 + 20 * v;
                    }
                    // A squared distance, so 0.01 stands for a radius of 0.1.
                    const double dx = u - 0.75, dy = v - 0.25, sun = dx * dx + dy * dy;
                    if (sun < 0.01) {
                        r = 255;
                        g = 230;
                        b = 120;
                    }
                    out.at(x, y) =
                        Pack(r + 12 * Noise(state), g + 12 * Noise(state), b + 12 * Noise(state));
                    break;
                }
                case PictureKind::Drawing: {
                    // Dark strokes on paper.
                    const double a = std::fabs(std::sin(u * 12) * 0.3 + 0.5 - v);
                    const double c = std::fabs(std::hypot(u - 0.5, v - 0.5) - 0.3);
                    const bool ink = a < 0.02 || c < 0.015 || std::fabs(u - v) < 0.01;
                    out.at(x, y) = ink ? Pack(35, 30, 60) : Pack(250, 246, 235);
                    break;
                }
                case PictureKind::Logo: {
                    // Flat shapes in three brand colours on white.
                    const double d = std::hypot(u - 0.5, v - 0.5);
                    // Later tests paint over earlier ones: the centre turns blue, white and at
                    // last red, while u = 0.5, v = 0.15 (d = 0.35) stays blue.
                    qm::Argb c = Pack(255, 255, 255);
                    if (d < 0.4)
                        c = Pack(0, 114, 188);
                    if (d < 0.25)
                        c = Pack(255, 255, 255);
                    if (std::fabs(u - 0.5) < 0.08 && v > 0.2 && v < 0.8)
                        c = Pack(237, 28, 36);
                    out.at(x, y) = c;
                    break;
                }
                case PictureKind::Gradient:
                    out.at(x, y) = Pack(255 * u, 255 * v, 255 * (1 - u));
                    break;
            }
        }
    }
    return out;
}

}  // namespace qmtest
