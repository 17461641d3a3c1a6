#pragma once

// A picture being framed for import: decoded as finely as the frame needs (a
// large JPEG is decoded reduced while the frame keeps enough of its pixels), and
// turned the way the framing says; both kept for the next frame of that size.

#include <filesystem>
#include <map>

#include "pictures/framing.h"
#include "pictures/picture.h"

namespace qmpic {

// Pictures are decoded whole, four bytes a pixel; beyond this many pixels (256 MiB)
// only a decoder that reduces while decoding is used.
inline constexpr long long kMaxDecodedPixels = 64ll << 20;

// The factor (1, 2, 4 or 8) a JPEG of width x height is decoded reduced by for a
// frame of `frameSize` of its pixels (0: its short side): as large as leaves 256
// decoded pixels across the frame, or across the short side when that is less.
// For a frame, it also keeps the decoded picture within kMaxDecodedPixels.
int ReductionFor(int width, int height, int frameSize);

// A framed picture at the pattern's size, and how it was resampled.
struct FramedPicture {
    qm::RgbaPicture picture;  // side x side
    qm::Resampling resampling = qm::Resampling::Smooth;
    bool blockDrawing = false;  // the frame is uniform blocks at this side
};

class PictureSource {
  public:
    // `decoded` is the picture reduced by `reduction`; `path` (empty: none) is read
    // again for a finer decoding when `reducible`.
    PictureSource(qm::RgbaPicture decoded, int reduction, int fullWidth, int fullHeight,
                  std::filesystem::path path, bool reducible);

    // The size before any reduction, in the picture's own orientation.
    int width() const { return width_; }
    int height() const { return height_; }
    // The same once oriented.
    int width(qm::Orientation o) const { return qm::SidesSwapped(o) ? height_ : width_; }
    int height(qm::Orientation o) const { return qm::SidesSwapped(o) ? width_ : height_; }

    // The picture as decoded for the fit's frame, in its own orientation.
    const qm::RgbaPicture& decodedPicture() const { return decoded(defaultReduction_); }

    // The frame the framing sets, in the oriented picture's full-size pixels: its
    // own, or the fit's. The fit's frame is placed on the decoded picture the fit
    // is made from, so that the default framing is the largest centred square of
    // that picture, exactly.
    qm::Frame frameOf(const qm::Framing& framing) const;

    // The framed part at side x side. Throws qm::Error when a finer decoding of the
    // file fails.
    FramedPicture framed(const qm::Framing& framing, int side) const;

    // True when the framed part is side x side uniform blocks.
    bool isBlockDrawing(const qm::Framing& framing, int side) const;

  private:
    int reductionFor(int frameSize) const;
    const qm::RgbaPicture& decoded(int reduction) const;
    const qm::RgbaPicture& oriented(int reduction, qm::Orientation o) const;

    int width_ = 0, height_ = 0;
    std::filesystem::path path_;
    bool reducible_ = false;
    int defaultReduction_ = 1;
    mutable std::map<int, qm::RgbaPicture> decoded_;  // by reduction
    // The last picture turned, for the frames that follow.
    mutable int orientedReduction_ = 0;
    mutable qm::Orientation orientedAs_;
    mutable qm::RgbaPicture oriented_;
};

}  // namespace qmpic
