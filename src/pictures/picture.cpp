#include "pictures/picture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "patterns/palette.h"
#include "patterns/patternrecord.h"
#include "patterns/renderer.h"

namespace qm {

RgbaPicture::RgbaPicture(int w, int h, Argb fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {
    if (w < 0 || h < 0)
        throw std::invalid_argument("RgbaPicture: negative size");
}

RgbaPicture CropToSquare(const RgbaPicture& picture) {
    const int side = std::min(picture.width, picture.height);
    const int left = (picture.width - side) / 2;
    const int top = (picture.height - side) / 2;
    RgbaPicture out(side, side);
    for (int y = 0; y < side; ++y)
        std::copy_n(
            picture.pixels.begin() + static_cast<std::ptrdiff_t>(top + y) * picture.width + left,
            side, out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * side);
    return out;
}

namespace {

// How much of each source pixel falls into each target pixel along one axis, in
// units of 1/target of a source pixel (so all weights are whole numbers): target
// pixel i covers [i·src, (i+1)·src), source pixel j covers [j·target, (j+1)·target).
struct Span {
    int first = 0;
    std::vector<std::int64_t> weights;
};

std::vector<Span> AxisWeights(int src, int target) {
    std::vector<Span> spans(static_cast<std::size_t>(target));
    for (int i = 0; i < target; ++i) {
        const std::int64_t lo = static_cast<std::int64_t>(i) * src;
        const std::int64_t hi = lo + src;
        Span& s = spans[static_cast<std::size_t>(i)];
        s.first = static_cast<int>(lo / target);
        for (std::int64_t j = s.first; j * target < hi; ++j) {
            const std::int64_t from = std::max(lo, j * target);
            const std::int64_t to = std::min(hi, (j + 1) * target);
            s.weights.push_back(to - from);
        }
    }
    return spans;
}

}  // namespace

RgbaPicture ReduceByAreaAverage(const RgbaPicture& picture, int side) {
    if (side <= 0 || picture.width <= 0 || picture.height <= 0)
        throw std::invalid_argument("ReduceByAreaAverage: empty picture or size");
    const auto xs = AxisWeights(picture.width, side);
    const auto ys = AxisWeights(picture.height, side);

    // Sums of alpha and of alpha-weighted colour, per target column and source row.
    struct Sums {
        std::int64_t a = 0, r = 0, g = 0, b = 0;
    };
    std::vector<Sums> rows(static_cast<std::size_t>(picture.height) * side);
    for (int y = 0; y < picture.height; ++y) {
        const Argb* src = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
        for (int i = 0; i < side; ++i) {
            const Span& s = xs[static_cast<std::size_t>(i)];
            Sums sum;
            for (std::size_t k = 0; k < s.weights.size(); ++k) {
                const Argb p = src[s.first + static_cast<int>(k)];
                const std::int64_t wa = s.weights[k] * static_cast<std::int64_t>(p >> 24);
                sum.a += wa;
                sum.r += wa * ((p >> 16) & 0xFF);
                sum.g += wa * ((p >> 8) & 0xFF);
                sum.b += wa * (p & 0xFF);
            }
            rows[static_cast<std::size_t>(y) * side + i] = sum;
        }
    }

    RgbaPicture out(side, side);
    const std::int64_t area = static_cast<std::int64_t>(picture.width) * picture.height;
    auto divide = [](std::int64_t num, std::int64_t den) {  // rounded to nearest
        return static_cast<Argb>((2 * num + den) / (2 * den));
    };
    for (int j = 0; j < side; ++j) {
        const Span& s = ys[static_cast<std::size_t>(j)];
        for (int i = 0; i < side; ++i) {
            Sums sum;
            for (std::size_t k = 0; k < s.weights.size(); ++k) {
                const Sums& row =
                    rows[static_cast<std::size_t>(s.first + static_cast<int>(k)) * side + i];
                sum.a += s.weights[k] * row.a;
                sum.r += s.weights[k] * row.r;
                sum.g += s.weights[k] * row.g;
                sum.b += s.weights[k] * row.b;
            }
            if (sum.a == 0) {
                out.at(i, j) = 0;
                continue;
            }
            out.at(i, j) = divide(sum.a, area) << 24 | divide(sum.r, sum.a) << 16 |
                           divide(sum.g, sum.a) << 8 | divide(sum.b, sum.a);
        }
    }
    return out;
}

bool IsPatternGrid(const RgbaPicture& picture) {
    if (picture.width != picture.height || picture.width < 64 || picture.width % 64 != 0)
        return false;
    const int k = picture.width / 64;
    for (int y = 0; y < picture.height; ++y) {
        const int top = y - y % k;
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y) != picture.at(x - x % k, top))
                return false;
    }
    return true;
}

RgbaPicture RenderPatternPicture(std::span<const std::uint8_t> record, int palette, int scale,
                                 bool zeroTransparent) {
    if (scale < 1)
        throw std::invalid_argument("RenderPatternPicture: scale " + std::to_string(scale));
    if (record.size() < kPatternRecordSize)
        throw std::invalid_argument("RenderPatternPicture: not a pattern record");
    const int side = 32 * scale;
    RgbaPicture out(2 * side, 2 * side);
    for (int section = 0; section < 4; ++section) {
        const SectionColours colours = RenderSectionInPalette(record, section, palette);
        const int left = (section % 2) * side;
        const int top = (section / 2) * side;
        for (int y = 0; y < 32; ++y) {
            Argb* row = &out.at(left, top + y * scale);
            for (int x = 0; x < 32; ++x) {
                const PixelAddress where = PixelOffset(section, x, y);
                const int value =
                    where.highNibble ? record[where.offset] >> 4 : record[where.offset] & 0x0F;
                const Argb colour =
                    zeroTransparent && value == 0
                        ? 0
                        : 0xFF000000u | colours[static_cast<std::size_t>(y) * 32 + x];
                std::fill_n(row + x * scale, scale, colour);
            }
            for (int r = 1; r < scale; ++r)
                std::copy_n(row, side, &out.at(left, top + y * scale + r));
        }
    }
    return out;
}

}  // namespace qm
