#pragma once

// Which part of a picture becomes a design: the picture turned and mirrored, a
// square frame over it (which may reach past its edges: what lies outside is
// transparent), and that square resampled to the pattern's 32 or 64 pixels.

#include <optional>

#include "pictures/picture.h"

namespace qm {

// Quarter turns clockwise, then (when `mirrored`) a mirror from left to right.
struct Orientation {
    int quarterTurns = 0;  // 0..3
    bool mirrored = false;
    bool operator==(const Orientation&) const = default;
};

// What the picture shown in `o` becomes when it is turned a quarter to the
// left or right, or mirrored from left to right.
Orientation TurnedLeft(Orientation o);
Orientation TurnedRight(Orientation o);
Orientation Mirrored(Orientation o);

// The picture in that orientation.
RgbaPicture Orient(const RgbaPicture& picture, Orientation o);

// The sides of a width x height picture once oriented.
inline bool SidesSwapped(Orientation o) {
    return o.quarterTurns % 2 != 0;
}

// A square over a picture, in its pixels; it may reach past the edges.
struct Frame {
    int x = 0;
    int y = 0;
    int size = 0;
    bool operator==(const Frame&) const = default;
};

// Fill: the picture's largest centred square. Whole: the centred square of its
// longer side, which holds the whole picture with transparent bands beside it.
enum class Fit { Fill, Whole };

Frame FitFrame(int width, int height, Fit fit);

// The frame nearest to `wanted` that a person may set over a width x height
// picture: at least one pixel, square, inside the picture under Fill; under
// Whole inside the Whole frame and over at least one pixel of the picture.
Frame ConstrainFrame(Frame wanted, int width, int height, Fit fit);

// True when the frame covers at least one pixel of the picture.
bool Overlaps(Frame frame, int width, int height);

// Smooth: each new pixel the average of the part of the frame it covers, as
// ReduceByAreaAverage. PixelArt: each new pixel the picture's pixel at its
// centre, for pictures that are pixel drawings at another scale.
enum class Resampling { Smooth, PixelArt };

// The frame resampled to side x side pixels. The frame is given in units of
// 1/`unit` of the picture's pixels: a picture decoded at 1/unit of its size
// keeps frames in the pixels of its full size. Outside the picture every pixel is
// transparent, and a Smooth pixel partly outside has its alpha reduced by the
// share outside. With unit 1 and the frame the whole of a square picture, Smooth
// is ReduceByAreaAverage.
RgbaPicture ResampleFrame(const RgbaPicture& picture, Frame frame, int unit, int side,
                          Resampling resampling);

// True when the frame lies inside the picture and is side x side uniform k x k
// blocks (k >= 1): a pixel drawing enlarged k times.
bool IsBlockDrawing(const RgbaPicture& picture, Frame frame, int side);

// How a picture is framed; what is not given takes its default: the fit's frame,
// and pixel art for a frame of uniform blocks, smooth otherwise.
struct Framing {
    Orientation orientation;
    Fit fit = Fit::Fill;
    std::optional<Frame> frame;  // in the oriented picture's pixels
    std::optional<Resampling> resampling;
    bool isDefault() const { return orientation == Orientation{} && fit == Fit::Fill && !frame; }
};

}  // namespace qm
