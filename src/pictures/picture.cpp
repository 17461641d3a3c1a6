/*
 * Crops pictures, reduces them by area averaging and draws pattern records as pictures. Both
 * reductions follow one path: AxisWeights works out, separately for columns and rows, how much of
 * each picture pixel falls into each new pixel, and AverageByWeights applies the column weights
 * first and the row weights to those sums. Weights are whole numbers, so rounding happens once, in
 * the final division. Drawing a pattern is independent of this and reads the record's pixel values
 * directly.
 */
#include "pictures/picture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "patterns/palette.h"
#include "patterns/patternrecord.h"
#include "patterns/renderer.h"
#include "pictures/framing.h"

namespace qm {

RgbaPicture::RgbaPicture(int w, int h, Argb fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {
    if (w < 0 || h < 0)
        throw std::invalid_argument("RgbaPicture: negative size");
}

RgbaPicture CropToSquare(const RgbaPicture& picture) {
    const int side = std::min(picture.width, picture.height);
    // An odd remainder leaves the extra column on the right: width 5 and side 2 give left = 1,
    // with two columns dropped after the square.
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

// How much of each picture pixel falls into each new pixel along one axis, in
// whole units: new pixel i covers [origin·target + i·length, origin·target + (i+1)·length)
// and picture pixel j covers [j·unit·target, (j+1)·unit·target). Only the pixels
// of the picture (0 .. count-1) have weights; the rest of a new pixel is outside.
struct Span {
    // The picture pixel that weights[0] belongs to; weights[k] belongs to pixel first + k. Without
    // weights, the new pixel lies wholly outside.
    int first = 0;
    std::vector<std::int64_t> weights;
};

std::vector<Span> AxisWeights(std::int64_t origin, std::int64_t length, int unit, int count,
                              int target) {
    std::vector<Span> spans(static_cast<std::size_t>(target));
    // Scaling by target removes the fractions. Reducing 3 pixels to 2 with unit 1, a picture pixel
    // is 2 long and a new pixel 3: the first gets weights 2 and 1, the second starts at pixel 1
    // with 1 and 2. Inside the picture each new pixel's weights add up to length.
    const std::int64_t pixel = static_cast<std::int64_t>(unit) * target;
    for (int i = 0; i < target; ++i) {
        const std::int64_t lo = origin * target + i * length;
        const std::int64_t hi = lo + length;
        Span& s = spans[static_cast<std::size_t>(i)];
        // A new pixel that begins before the picture starts its search at pixel 0; if it also ends
        // there, the loop below adds no weight.
        const std::int64_t from = std::max<std::int64_t>(0, lo >= 0 ? lo / pixel : -1);
        // Limiting to count comes before the narrowing to int, so a square far to the right gives
        // an empty span instead of a wrapped index.
        s.first = static_cast<int>(std::min<std::int64_t>(from, count));
        for (std::int64_t j = s.first; j < count && j * pixel < hi; ++j) {
            const std::int64_t a = std::max(lo, j * pixel);
            const std::int64_t b = std::min(hi, (j + 1) * pixel);
            s.weights.push_back(b - a);
        }
    }
    return spans;
}

// The weighted averages: `area` is the product of a new pixel's lengths.
RgbaPicture AverageByWeights(const RgbaPicture& picture, const std::vector<Span>& xs,
                             const std::vector<Span>& ys, std::int64_t area) {
    // Two passes, columns then rows, cost far less than summing a whole rectangle for each new
    // pixel, and give the same exact sums.
    const int width = static_cast<int>(xs.size());
    const int height = static_cast<int>(ys.size());
    // The picture rows any new pixel reaches.
    int rowFirst = picture.height, rowEnd = 0;
    for (const Span& s : ys)
        if (!s.weights.empty()) {
            // Rows outside this range are not summed. If no span has weights, rowFirst stays at
            // the height and rowEnd at 0, so the buffer is empty and the loop over rows does not
            // run.
            rowFirst = std::min(rowFirst, s.first);
            rowEnd = std::max(rowEnd, s.first + static_cast<int>(s.weights.size()));
        }

    // Sums of alpha and of alpha-weighted colour, per new column and picture row.
    struct Sums {
        std::int64_t a = 0, r = 0, g = 0, b = 0;
    };
    std::vector<Sums> rows(static_cast<std::size_t>(std::max(0, rowEnd - rowFirst)) * width);
    for (int y = rowFirst; y < rowEnd; ++y) {
        const Argb* src = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
        for (int i = 0; i < width; ++i) {
            const Span& s = xs[static_cast<std::size_t>(i)];
            Sums sum;
            for (std::size_t k = 0; k < s.weights.size(); ++k) {
                const Argb p = src[s.first + static_cast<int>(k)];
                // Weighting colour by alpha as well as by area makes a fully transparent pixel add
                // nothing, whatever colour it stores.
                const std::int64_t wa = s.weights[k] * static_cast<std::int64_t>(p >> 24);
                sum.a += wa;
                sum.r += wa * ((p >> 16) & 0xFF);
                sum.g += wa * ((p >> 8) & 0xFF);
                sum.b += wa * (p & 0xFF);
            }
            rows[static_cast<std::size_t>(y - rowFirst) * width + i] = sum;
        }
    }

    RgbaPicture out(width, height);
    // Adding half the divisor rounds halves up: 5 over 2 becomes (10 + 2) / 4 = 3.
    auto divide = [](std::int64_t num, std::int64_t den) {  // rounded to nearest
        return static_cast<Argb>((2 * num + den) / (2 * den));
    };
    for (int j = 0; j < height; ++j) {
        const Span& s = ys[static_cast<std::size_t>(j)];
        for (int i = 0; i < width; ++i) {
            Sums sum;
            for (std::size_t k = 0; k < s.weights.size(); ++k) {
                const Sums& row =
                    rows[static_cast<std::size_t>(s.first - rowFirst + static_cast<int>(k)) *
                             width +
                         i];
                sum.a += s.weights[k] * row.a;
                sum.r += s.weights[k] * row.r;
                sum.g += s.weights[k] * row.g;
                sum.b += s.weights[k] * row.b;
            }
            // With no alpha there is no colour to average, and dividing by sum.a would divide by
            // zero.
            if (sum.a == 0) {
                out.at(i, j) = 0;
                continue;
            }
            // Alpha is divided by the full area, colour by the alpha gathered. A new pixel half
            // covered by opaque red and half outside gets alpha 127.5, rounded to 128, and red
            // stays 255. Dividing colour by area too would darken such edges.
            out.at(i, j) = divide(sum.a, area) << 24 | divide(sum.r, sum.a) << 16 |
                           divide(sum.g, sum.a) << 8 | divide(sum.b, sum.a);
        }
    }
    return out;
}

}  // namespace

RgbaPicture ReduceByAreaAverage(const RgbaPicture& picture, int side) {
    if (side <= 0 || picture.width <= 0 || picture.height <= 0)
        throw std::invalid_argument("ReduceByAreaAverage: empty picture or size");
    // Each axis has its own scale, so a picture that is not square is squeezed: 64 x 32 to side 32
    // averages blocks of 2 x 1. The area must be the product of the two lengths passed here.
    return AverageByWeights(picture, AxisWeights(0, picture.width, 1, picture.width, side),
                            AxisWeights(0, picture.height, 1, picture.height, side),
                            static_cast<std::int64_t>(picture.width) * picture.height);
}

RgbaPicture ReduceSquareByAreaAverage(const RgbaPicture& picture, std::int64_t left,
                                      std::int64_t top, std::int64_t size, int unit, int side) {
    if (side <= 0 || size <= 0 || unit <= 0)
        throw std::invalid_argument("ReduceSquareByAreaAverage: empty square or size");
    return AverageByWeights(picture, AxisWeights(left, size, unit, picture.width, side),
                            AxisWeights(top, size, unit, picture.height, side), size * size);
}

bool IsPatternGrid(const RgbaPicture& picture) {
    // Widths that are not a multiple of 64, and an empty picture, are refused by IsBlockDrawing.
    return picture.width == picture.height &&
           IsBlockDrawing(picture, Frame{0, 0, picture.width}, 64);
}

RgbaPicture RenderPatternPicture(std::span<const std::uint8_t> record, int palette, int scale,
                                 bool zeroTransparent) {
    if (scale < 1)
        throw std::invalid_argument("RenderPatternPicture: scale " + std::to_string(scale));
    // The loop below indexes the record without further checks, so a short one must be refused
    // here.
    if (record.size() < kPatternRecordSize)
        throw std::invalid_argument("RenderPatternPicture: not a pattern record");
    const int side = 32 * scale;
    RgbaPicture out(2 * side, 2 * side);
    for (int section = 0; section < 4; ++section) {
        const SectionColours colours = RenderSectionInPalette(record, section, palette);
        // The low bit of the section chooses the column and the high bit the row: section 2 starts
        // at left 0, top side.
        const int left = (section % 2) * side;
        const int top = (section / 2) * side;
        for (int y = 0; y < 32; ++y) {
            Argb* row = &out.at(left, top + y * scale);
            for (int x = 0; x < 32; ++x) {
                const PixelAddress where = PixelOffset(section, x, y);
                // A byte holds two pixels, one in each half, and PixelOffset says which half to
                // take.
                const int value =
                    where.highNibble ? record[where.offset] >> 4 : record[where.offset] & 0x0F;
                // Transparency follows the pixel value, not the colour, so another value that
                // shows the same colour as 0 stays opaque. The OR gives the remaining pixels full
                // alpha.
                const Argb colour =
                    zeroTransparent && value == 0
                        ? 0
                        : 0xFF000000u | colours[static_cast<std::size_t>(y) * 32 + x];
                std::fill_n(row + x * scale, scale, colour);
            }
            // The first picture row of a pattern row is drawn and then copied scale - 1 times; at
            // scale 1 nothing is copied.
            for (int r = 1; r < scale; ++r)
                std::copy_n(row, side, &out.at(left, top + y * scale + r));
        }
    }
    return out;
}

}  // namespace qm
