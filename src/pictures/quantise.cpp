#include "pictures/quantise.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "pictures/colour.h"

namespace qm {

namespace {

struct Target {
    Lab lab;
    double chroma = 0;
};

// Chroma of every palette colour, for the lower bound.
const std::array<std::array<double, 15>, 16>& PaletteChroma() {
    static const auto table = [] {
        std::array<std::array<double, 15>, 16> t{};
        for (std::size_t p = 0; p < 16; ++p)
            for (std::size_t c = 0; c < 15; ++c) {
                const Lab& lab = PaletteLab()[p][c];
                t[p][c] = std::sqrt(lab.a * lab.a + lab.b * lab.b);
            }
        return t;
    }();
    return table;
}

struct Match {
    int colour = 0;  // colour number 0..14
    double error = 0;
};

// The palette colour nearest to `t` by CIEDE2000. The colours are measured in
// the order of a cheap lower bound of their error, and the search stops at the
// first colour whose bound exceeds the best error found: no colour after it can be
// nearer. Among equal errors the lowest colour number wins.
Match Nearest(std::size_t p, const Target& t) {
    const auto& pal = PaletteLab()[p];
    const auto& chroma = PaletteChroma()[p];
    std::array<double, 15> bound;
    for (std::size_t i = 0; i < 15; ++i)
        bound[i] = DeltaE2000LowerBoundSquared(t.lab, t.chroma, pal[i], chroma[i]);
    std::array<int, 15> order;
    for (int c = 0; c < 15; ++c) {
        const auto i = static_cast<std::size_t>(c);
        // Insertion into `order` by bound.
        int j = c;
        while (j > 0 &&
               bound[static_cast<std::size_t>(order[static_cast<std::size_t>(j - 1)])] > bound[i]) {
            order[static_cast<std::size_t>(j)] = order[static_cast<std::size_t>(j - 1)];
            --j;
        }
        order[static_cast<std::size_t>(j)] = c;
    }
    Match best{-1, std::numeric_limits<double>::infinity()};
    for (const int c : order) {
        const auto i = static_cast<std::size_t>(c);
        if (bound[i] > best.error * best.error)
            break;
        const double e = DeltaE2000Within(t.lab, t.chroma, pal[i], chroma[i], best.error);
        if (e < best.error || (e == best.error && c < best.colour))
            best = {c, e};
    }
    return best;
}

// The picture's pixels in the order the result stores them, with their Lab
// colours; `cell` maps picture pixel i to (section, index in section) for each of
// the sections it goes into.
struct Prepared {
    int side = 0;
    std::vector<bool> opaque;
    std::vector<Target> targets;
    // Distinct opaque colours and, per pixel, which of them it has (-1: transparent).
    std::vector<Target> distinct;
    std::vector<int> distinctOf;
};

Target MakeTarget(const Lab& lab) {
    return {lab, std::sqrt(lab.a * lab.a + lab.b * lab.b)};
}

Prepared Prepare(const RgbaPicture& picture) {
    LayoutOf(picture);  // checks the size
    Prepared p;
    p.side = picture.width;
    const std::size_t n = picture.pixels.size();
    p.opaque.resize(n);
    p.distinctOf.assign(n, -1);

    std::vector<std::pair<Rgb, std::size_t>> order;
    order.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Argb px = picture.pixels[i];
        p.opaque[i] = static_cast<int>(px >> 24) >= kOpaqueAlpha;
        if (p.opaque[i])
            order.emplace_back(px & 0xFFFFFF, i);
    }
    std::sort(order.begin(), order.end());
    std::vector<Rgb> colours;
    for (const auto& [rgb, i] : order) {
        if (colours.empty() || colours.back() != rgb)
            colours.push_back(rgb);
        p.distinctOf[i] = static_cast<int>(colours.size()) - 1;
    }
    std::vector<Lab> labs(colours.size());
    SrgbToLab(colours, labs);
    p.distinct.reserve(labs.size());
    for (const Lab& lab : labs)
        p.distinct.push_back(MakeTarget(lab));
    p.targets.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        if (p.distinctOf[i] >= 0)
            p.targets[i] = p.distinct[static_cast<std::size_t>(p.distinctOf[i])];
    return p;
}

// Stores the value of picture pixel (x, y) in the result.
void Store(Quantised& q, int side, int x, int y, std::uint8_t value) {
    if (side == 32) {
        for (auto& section : q.values)
            section[static_cast<std::size_t>(y) * 32 + x] = value;
    } else {
        const int section = (y / 32) * 2 + x / 32;
        q.values[static_cast<std::size_t>(section)]
                [static_cast<std::size_t>(y % 32) * 32 + x % 32] = value;
    }
}

Quantised QuantisePlain(const Prepared& p, int palette) {
    Quantised q;
    q.palette = palette;
    const auto pi = static_cast<std::size_t>(palette - 1);
    std::vector<Match> matches(p.distinct.size());
    for (std::size_t d = 0; d < p.distinct.size(); ++d)
        matches[d] = Nearest(pi, p.distinct[d]);
    for (int y = 0; y < p.side; ++y)
        for (int x = 0; x < p.side; ++x) {
            const int d = p.distinctOf[static_cast<std::size_t>(y) * p.side + x];
            if (d < 0) {
                Store(q, p.side, x, y, 0);
                continue;
            }
            const Match& m = matches[static_cast<std::size_t>(d)];
            Store(q, p.side, x, y, static_cast<std::uint8_t>(m.colour + 1));
            q.totalError += m.error;
            ++q.opaquePixels;
        }
    return q;
}

// Floyd-Steinberg on serpentine rows: left to right on even rows, right to left on
// odd ones. The error (wanted Lab minus the palette colour's Lab) goes 7/16 ahead,
// 3/16 behind below, 5/16 below and 1/16 ahead below; transparent pixels neither
// take nor pass on error. The result's error is measured against the picture's
// own colours, not the adjusted ones.
Quantised QuantiseDithered(const Prepared& p, int palette) {
    Quantised q;
    q.palette = palette;
    const auto pi = static_cast<std::size_t>(palette - 1);
    const auto& pal = PaletteLab()[pi];
    const auto& chroma = PaletteChroma()[pi];
    const int side = p.side;
    // Two rows of carried error, with a margin of one pixel on each side.
    std::vector<Lab> current(static_cast<std::size_t>(side) + 2), next(current.size());
    for (int y = 0; y < side; ++y) {
        const bool forward = y % 2 == 0;
        std::fill(next.begin(), next.end(), Lab{});
        for (int step = 0; step < side; ++step) {
            const int x = forward ? step : side - 1 - step;
            const std::size_t i = static_cast<std::size_t>(y) * side + x;
            if (!p.opaque[i]) {
                Store(q, side, x, y, 0);
                continue;
            }
            const Lab& carried = current[static_cast<std::size_t>(x) + 1];
            const Lab& own = p.targets[i].lab;
            Lab wanted{std::clamp(own.L + carried.L, 0.0, 100.0),
                       std::clamp(own.a + carried.a, -128.0, 127.0),
                       std::clamp(own.b + carried.b, -128.0, 127.0)};
            const Match m = Nearest(pi, MakeTarget(wanted));
            const Lab& got = pal[static_cast<std::size_t>(m.colour)];
            Store(q, side, x, y, static_cast<std::uint8_t>(m.colour + 1));
            q.totalError += DeltaE2000Within(own, p.targets[i].chroma, got,
                                             chroma[static_cast<std::size_t>(m.colour)],
                                             std::numeric_limits<double>::infinity());
            ++q.opaquePixels;

            const Lab err{wanted.L - got.L, wanted.a - got.a, wanted.b - got.b};
            const int ahead = forward ? 1 : -1;
            auto add = [&err](Lab& to, double w) {
                to.L += err.L * w;
                to.a += err.a * w;
                to.b += err.b * w;
            };
            const std::size_t at = static_cast<std::size_t>(x) + 1;
            add(current[at + ahead], 7.0 / 16);
            add(next[at - ahead], 3.0 / 16);
            add(next[at], 5.0 / 16);
            add(next[at + ahead], 1.0 / 16);
        }
        std::swap(current, next);
    }
    return q;
}

Quantised Run(const Prepared& p, int palette, Dithering dithering) {
    if (palette < 1 || palette > 16)
        throw std::invalid_argument("QuantisePicture: no palette " + std::to_string(palette));
    return dithering == Dithering::None ? QuantisePlain(p, palette) : QuantiseDithered(p, palette);
}

}  // namespace

PictureLayout LayoutOf(const RgbaPicture& picture) {
    if (picture.width == 32 && picture.height == 32)
        return PictureLayout::AllSections;
    if (picture.width == 64 && picture.height == 64)
        return PictureLayout::Grid;
    throw std::invalid_argument("QuantisePicture: a picture of " + std::to_string(picture.width) +
                                " x " + std::to_string(picture.height) +
                                " pixels is neither 32 x 32 nor 64 x 64");
}

Quantised QuantisePicture(const RgbaPicture& picture, int palette, Dithering dithering) {
    return Run(Prepare(picture), palette, dithering);
}

// The palettes are independent of each other: they are shared out among the
// processor's cores (at most four threads), each thread taking every n-th one.
std::array<Quantised, 16> QuantiseInAllPalettes(const RgbaPicture& picture, Dithering dithering) {
    const Prepared p = Prepare(picture);
    PaletteLab();  // made once, before the threads share it
    std::array<Quantised, 16> results;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::exception_ptr> failures(threads);
    auto work = [&](unsigned first) {
        try {
            for (unsigned palette = first + 1; palette <= 16; palette += threads)
                results[palette - 1] = Run(p, static_cast<int>(palette), dithering);
        } catch (...) {
            failures[first] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    unsigned started = 1;
    try {
        for (; started < threads; ++started)
            helpers.emplace_back(work, started);
    } catch (const std::system_error&) {
        // No more threads to be had: this one does the rest.
    }
    for (unsigned t = started; t < threads; ++t)
        work(t);
    work(0);
    for (std::thread& helper : helpers)
        helper.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    return results;
}

int BestPalette(const std::array<Quantised, 16>& results, int preferred) {
    int best = 1;
    for (int palette = 2; palette <= 16; ++palette)
        if (results[static_cast<std::size_t>(palette - 1)].totalError <
            results[static_cast<std::size_t>(best - 1)].totalError)
            best = palette;
    if (preferred >= 1 && preferred <= 16 &&
        results[static_cast<std::size_t>(preferred - 1)].totalError ==
            results[static_cast<std::size_t>(best - 1)].totalError)
        return preferred;
    return best;
}

Quantised QuantiseAutomatic(const RgbaPicture& picture, Dithering dithering, int preferred) {
    auto results = QuantiseInAllPalettes(picture, dithering);
    return std::move(results[static_cast<std::size_t>(BestPalette(results, preferred) - 1)]);
}

void ApplyQuantised(PatternRecord& record, const Quantised& result) {
    if (result.palette < 1 || result.palette > 16)
        throw std::invalid_argument("ApplyQuantised: no palette " + std::to_string(result.palette));
    for (int section = 0; section < 4; ++section)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                record.SetPixel(section, x, y,
                                result.values[static_cast<std::size_t>(section)]
                                             [static_cast<std::size_t>(y) * 32 + x]);
    record.SetPaletteIndex(static_cast<std::uint8_t>(result.palette - 1));
}

}  // namespace qm
