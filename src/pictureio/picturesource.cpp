/*
 * Turns a framing into pixels: the frame is settled in full-size pixels, a decoding fine enough
 * for it is found or read, turned as asked and resampled. Decodings are kept by reduction, along
 * with the last turned picture. Const methods fill both caches without a lock, so calls on one
 * source must not overlap across threads.
 */
#include "pictureio/picturesource.h"

#include <algorithm>
#include <utility>

#include "pictureio/picturefile.h"
#include "save/errors.h"

namespace qmpic {

namespace {

// Far more than the 64 pixels of a pattern, so that the area averaging still has
// plenty to work with.
constexpr int kMinDecodedSide = 256;

}  // namespace

int ReductionFor(int width, int height, int frameSize) {
    const int shortSide = std::min(width, height);
    const int detail = frameSize > 0 ? std::min(frameSize, shortSide) : shortSide;
    int factor = 1;
    // A frame of 1100 pixels gives 4: 1100 / 4 is 275, but 1100 / 8 is only 137.
    while (factor < 8 && detail / (2 * factor) >= kMinDecodedSide)
        factor *= 2;
    // The pixel limit outranks the 256: a 300-pixel frame in a 20000 x 10000 picture still gets 2.
    while (frameSize > 0 && factor < 8 &&
           static_cast<long long>(width / factor) * (height / factor) > kMaxDecodedPixels)
        factor *= 2;
    return factor;
}

PictureSource::PictureSource(qm::RgbaPicture decoded, int reduction, int fullWidth, int fullHeight,
                             std::filesystem::path path, bool reducible)
    : width_(fullWidth),
      height_(fullHeight),
      path_(std::move(path)),
      reducible_(reducible && !path_.empty()),
      defaultReduction_(reduction) {
    decoded_.emplace(reduction, std::move(decoded));
}

int PictureSource::reductionFor(int frameSize) const {
    // A source that can't be reduced keeps to the decoding it was built with, so its file isn't
    // read again.
    return reducible_ ? ReductionFor(width_, height_, frameSize) : defaultReduction_;
}

const qm::RgbaPicture& PictureSource::decoded(int reduction) const {
    auto found = decoded_.find(reduction);
    if (found != decoded_.end())
        return found->second;
    // The frame needs more of the picture than was decoded: the file again, finer.
    DecodedFile file = DecodePictureFile(path_, reduction == 1 ? 1 : kMinDecodedSide * reduction);
    if (file.reduction != reduction)
        throw qm::Error("\"" + path_.string() + "\" changed while it was being framed");
    // Map entries stay put when others are added, so references handed out earlier remain valid.
    return decoded_.emplace(reduction, FromQImage(file.image)).first->second;
}

const qm::RgbaPicture& PictureSource::oriented(int reduction, qm::Orientation o) const {
    if (o == qm::Orientation{})
        return decoded(reduction);
    // A new reduction or orientation overwrites the turned picture, changing what earlier
    // references to it show.
    if (orientedReduction_ != reduction || !(orientedAs_ == o)) {
        oriented_ = qm::Orient(decoded(reduction), o);
        orientedReduction_ = reduction;
        orientedAs_ = o;
    }
    return oriented_;
}

qm::Frame PictureSource::frameOf(const qm::Framing& framing) const {
    if (framing.frame)
        return *framing.frame;
    const qm::RgbaPicture& picture = oriented(defaultReduction_, framing.orientation);
    qm::Frame frame = qm::FitFrame(picture.width, picture.height, framing.fit);
    // Back to full-size pixels: a 1000 x 750 decoding reduced by 4 has its centred square at x =
    // 125, size 750, which becomes 500 and 3000.
    frame.x *= defaultReduction_;
    frame.y *= defaultReduction_;
    frame.size *= defaultReduction_;
    return frame;
}

bool PictureSource::isBlockDrawing(const qm::Framing& framing, int side) const {
    const qm::Frame frame = frameOf(framing);
    // Blocks are told apart only in a picture decoded whole.
    if (reductionFor(frame.size) != 1)
        return false;
    return qm::IsBlockDrawing(oriented(1, framing.orientation), frame, side);
}

FramedPicture PictureSource::framed(const qm::Framing& framing, int side) const {
    const qm::Frame frame = frameOf(framing);
    const int reduction = reductionFor(frame.size);
    FramedPicture out;
    out.blockDrawing = isBlockDrawing(framing, side);
    // A resampling set in the framing wins; blockDrawing is still reported.
    out.resampling = framing.resampling.value_or(out.blockDrawing ? qm::Resampling::PixelArt
                                                                  : qm::Resampling::Smooth);
    out.picture = qm::ResampleFrame(oriented(reduction, framing.orientation), frame, reduction,
                                    side, out.resampling);
    return out;
}

}  // namespace qmpic
