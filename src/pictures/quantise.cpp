#include "pictures/quantise.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "pictures/colour.h"

namespace qm {

namespace {

// The palettes' colours as the nearest-colour search measures them.
const std::array<MatchCandidates, 16>& PaletteMatch() {
    static const auto table = [] {
        std::array<MatchCandidates, 16> t{};
        for (std::size_t p = 0; p < 16; ++p)
            t[p] = MakeMatchCandidates(PaletteLab()[p]);
        return t;
    }();
    return table;
}

// Runs work(i) for every i below `count` on as many threads as the processor has
// cores (at most four), each taking the next i as soon as it is free. The first
// failure is thrown again once all have stopped.
template <class Work>
void ParallelFor(std::size_t count, const Work& work) {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::atomic<std::size_t> next{0};
    std::vector<std::exception_ptr> failures(threads);
    auto loop = [&](unsigned thread) {
        try {
            for (std::size_t i = next++; i < count; i = next++)
                work(i);
        } catch (...) {
            failures[thread] = std::current_exception();
            next = count;
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (unsigned t = 1; t < threads; ++t)
            helpers.emplace_back(loop, t);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones there are do the rest.
    }
    loop(0);
    for (std::thread& helper : helpers)
        helper.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

// The picture's pixels in the order the result stores them, with their Lab
// colours; `cell` maps picture pixel i to (section, index in section) for each of
// the sections it goes into.
struct Prepared {
    int side = 0;
    std::vector<bool> opaque;
    std::vector<MatchColour> targets;
    // Distinct opaque colours and, per pixel, which of them it has (-1: transparent).
    std::vector<MatchColour> distinct;
    std::vector<int> distinctOf;
};

Prepared Prepare(const RgbaPicture& picture, bool parallel) {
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
    // The colours' Lab values, in parts shared among the cores when asked.
    p.distinct.resize(colours.size());
    constexpr std::size_t kPart = 512;
    auto convert = [&](std::size_t part) {
        const std::size_t from = part * kPart, count = std::min(kPart, colours.size() - from);
        std::array<Lab, kPart> labs;
        SrgbToLab(std::span(colours).subspan(from, count), labs);
        for (std::size_t i = 0; i < count; ++i)
            p.distinct[from + i] = MakeMatchColour(labs[i]);
    };
    const std::size_t parts = (colours.size() + kPart - 1) / kPart;
    if (parallel)
        ParallelFor(parts, convert);
    else
        for (std::size_t part = 0; part < parts; ++part)
            convert(part);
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
    const auto& pal = PaletteMatch()[pi];
    std::vector<Nearest> matches(p.distinct.size());
    for (std::size_t d = 0; d < p.distinct.size(); ++d)
        matches[d] = NearestCandidate(p.distinct[d], pal, true);
    for (int y = 0; y < p.side; ++y)
        for (int x = 0; x < p.side; ++x) {
            const int d = p.distinctOf[static_cast<std::size_t>(y) * p.side + x];
            if (d < 0) {
                Store(q, p.side, x, y, 0);
                continue;
            }
            const Nearest& m = matches[static_cast<std::size_t>(d)];
            Store(q, p.side, x, y, static_cast<std::uint8_t>(m.index + 1));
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
    const auto& pal = PaletteMatch()[pi];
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
            const Nearest m = NearestCandidate(MakeMatchColour(wanted), pal, false);
            const MatchColour& got = pal.each[m.index];
            Store(q, side, x, y, static_cast<std::uint8_t>(m.index + 1));
            q.totalError += DeltaE2000Within(own, p.targets[i].chroma, got.lab, got.chroma,
                                             std::numeric_limits<double>::infinity());
            ++q.opaquePixels;

            const Lab err{wanted.L - got.lab.L, wanted.a - got.lab.a, wanted.b - got.lab.b};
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
    return Run(Prepare(picture, false), palette, dithering);
}

// The palettes are independent of each other: they are shared out among the
// processor's cores.
std::array<Quantised, 16> QuantiseInAllPalettes(const RgbaPicture& picture, Dithering dithering) {
    const Prepared p = Prepare(picture, true);
    PaletteMatch();  // made once, before the threads share it
    std::array<Quantised, 16> results;
    ParallelFor(16,
                [&](std::size_t i) { results[i] = Run(p, static_cast<int>(i) + 1, dithering); });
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
