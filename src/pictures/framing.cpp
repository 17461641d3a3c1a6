/*
 * Turns, mirrors, frames and resamples pictures, working throughout in integer arithmetic. A
 * caller orients the picture first, because frames are measured in the oriented picture's pixels,
 * then gets a frame from FitFrame or ConstrainFrame and hands it to ResampleFrame. That function
 * either picks one pixel per new pixel here or passes the square on to the area averaging.
 * IsBlockDrawing tells whether a frame is an enlarged pixel drawing. The functions share no state,
 * and a frame may have negative coordinates.
 */
#include "pictures/framing.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace qm {

// Turning a mirrored picture to the right turns the picture under the mirror to
// the left, and the other way round.
Orientation TurnedRight(Orientation o) {
    // Adding 3 is a left turn modulo 4 that avoids a negative remainder: a mirrored picture at 0
    // turns goes to 3.
    o.quarterTurns = (o.quarterTurns + (o.mirrored ? 3 : 1)) % 4;
    return o;
}

Orientation TurnedLeft(Orientation o) {
    o.quarterTurns = (o.quarterTurns + (o.mirrored ? 1 : 3)) % 4;
    return o;
}

Orientation Mirrored(Orientation o) {
    o.mirrored = !o.mirrored;
    return o;
}

RgbaPicture Orient(const RgbaPicture& picture, Orientation o) {
    // The % operator keeps the sign of its left side, so the second step brings -1 to 3 and the
    // switch below sees 0..3.
    const int turns = ((o.quarterTurns % 4) + 4) % 4;
    if (turns == 0 && !o.mirrored)
        return picture;
    const int w = picture.width, h = picture.height;
    const bool swapped = turns % 2 != 0;
    RgbaPicture out(swapped ? h : w, swapped ? w : h);
    for (int y = 0; y < out.height; ++y) {
        Argb* row = &out.pixels[static_cast<std::size_t>(y) * out.width];
        for (int x = 0; x < out.width; ++x) {
            // The loop walks the new picture and looks up the source, so the steps are undone in
            // reverse: the mirror, applied last, comes off first. With w = 3, h = 2 and one turn,
            // new pixel (0, 0) reads source (0, 1), the bottom left corner.
            const int ox = o.mirrored ? out.width - 1 - x : x;  // before the mirror
            int sx = ox, sy = y;
            switch (turns) {
                case 1:  // clockwise: the picture's left column is the top row
                    sx = y;
                    sy = h - 1 - ox;
                    break;
                case 2:
                    sx = w - 1 - ox;
                    sy = h - 1 - y;
                    break;
                case 3:
                    sx = w - 1 - y;
                    sy = ox;
                    break;
                default:
                    break;
            }
            row[x] = picture.at(sx, sy);
        }
    }
    return out;
}

Frame FitFrame(int width, int height, Fit fit) {
    const int side = fit == Fit::Fill ? std::min(width, height) : std::max(width, height);
    // For 5 x 2, Fill gives side 2 at x = 1. Whole gives side 5 at y = -3 / 2 = -1, rounded
    // towards zero, so one empty row lies above the picture and two below.
    return {(width - side) / 2, (height - side) / 2, side};
}

bool Overlaps(Frame frame, int width, int height) {
    // The sums are made in 64 bits because x + size can exceed an int. A frame that ends exactly
    // at 0 covers nothing.
    return frame.size >= 1 && frame.x < width &&
           frame.y<height&& static_cast<std::int64_t>(frame.x) + frame.size> 0 &&
           static_cast<std::int64_t>(frame.y) + frame.size > 0;
}

Frame ConstrainFrame(Frame wanted, int width, int height, Fit fit) {
    // Under Fill the picture itself bounds the frame; under Whole the Whole
    // square, and the frame keeps at least one pixel of the picture.
    const Frame whole = FitFrame(width, height, Fit::Whole);
    const bool fill = fit == Fit::Fill;
    Frame f;
    // The size is settled first because the position limits depend on it. The inner max keeps
    // clamp's bounds in order for a picture with an empty side.
    f.size = std::clamp(wanted.size, 1, std::max(1, fill ? std::min(width, height) : whole.size));
    // 1 - size is the leftmost position that still covers column 0, as width - 1 is the rightmost
    // that covers the last column. For 10 x 4 under Whole and size 2, y may run from max(-3, -1) =
    // -1 to min(5, 3) = 3.
    const int xFirst = fill ? 0 : std::max(whole.x, 1 - f.size);
    const int xLast = fill ? width - f.size : std::min(whole.x + whole.size - f.size, width - 1);
    const int yFirst = fill ? 0 : std::max(whole.y, 1 - f.size);
    const int yLast = fill ? height - f.size : std::min(whole.y + whole.size - f.size, height - 1);
    f.x = std::clamp(wanted.x, xFirst, std::max(xFirst, xLast));
    f.y = std::clamp(wanted.y, yFirst, std::max(yFirst, yLast));
    return f;
}

namespace {

// Floor division for a positive divisor.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Plain division would take -1 / 4 to 0 and so pull a centre left of the picture into its
    // first column; this gives -1.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Each new pixel the picture's pixel under its centre: new pixel i's centre lies
// at (2·(x·side + i·size) + size) / (2·side·unit) picture pixels.
RgbaPicture SampleCentres(const RgbaPicture& picture, Frame frame, int unit, int side) {
    auto index = [&](std::int64_t origin, int i) {
        // Doubling keeps the half pixel of the centre whole. Reducing 64 pixels to 32 with unit 1,
        // new pixel 0 gives (0 + 64) / 64 = 1 and new pixel 1 gives (128 + 64) / 64 = 3.
        const std::int64_t twice = 2 * (origin * side + static_cast<std::int64_t>(i) * frame.size);
        return FloorDiv(twice + frame.size, 2 * static_cast<std::int64_t>(side) * unit);
    };
    RgbaPicture out(side, side);
    for (int j = 0; j < side; ++j) {
        const std::int64_t sy = index(frame.y, j);
        // Skipped pixels keep the 0 that the new picture was filled with, which is transparent.
        if (sy < 0 || sy >= picture.height)
            continue;
        for (int i = 0; i < side; ++i) {
            const std::int64_t sx = index(frame.x, i);
            if (sx >= 0 && sx < picture.width)
                out.at(i, j) = picture.at(static_cast<int>(sx), static_cast<int>(sy));
        }
    }
    return out;
}

}  // namespace

RgbaPicture ResampleFrame(const RgbaPicture& picture, Frame frame, int unit, int side,
                          Resampling resampling) {
    if (frame.size < 1 || unit < 1 || side < 1)
        throw std::invalid_argument("ResampleFrame: a frame of " + std::to_string(frame.size) +
                                    " pixels to " + std::to_string(side));
    if (resampling == Resampling::PixelArt)
        return SampleCentres(picture, frame, unit, side);
    return ReduceSquareByAreaAverage(picture, frame.x, frame.y, frame.size, unit, side);
}

bool IsBlockDrawing(const RgbaPicture& picture, Frame frame, int side) {
    // side is tested before it divides, and the bounds before at() reads, as at() checks nothing
    // itself.
    if (side < 1 || frame.size < side || frame.size % side != 0 || frame.x < 0 || frame.y < 0 ||
        static_cast<std::int64_t>(frame.x) + frame.size > picture.width ||
        static_cast<std::int64_t>(frame.y) + frame.size > picture.height)
        return false;
    const int k = frame.size / side;
    for (int y = 0; y < frame.size; ++y) {
        // Each pixel is compared with the top left one of its block: with k = 3, row 7 goes back
        // to row 6. With k = 1 a pixel is compared with itself, so a frame of exactly side pixels
        // passes.
        const int top = frame.y + y - y % k;
        for (int x = 0; x < frame.size; ++x)
            if (picture.at(frame.x + x, frame.y + y) != picture.at(frame.x + x - x % k, top))
                return false;
    }
    return true;
}

}  // namespace qm
