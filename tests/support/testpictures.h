#pragma once

// Pictures of different kinds, drawn in code, for the picture tests and the
// benchmark: a photo-like scene, a line drawing, a flat logo and a gradient.

#include <cstdint>
#include <string>
#include <vector>

#include "pictures/picture.h"

namespace qmtest {

enum class PictureKind { Photo, Drawing, Logo, Gradient };

const std::vector<std::pair<PictureKind, std::string>>& PictureKinds();

// An opaque picture of the kind, `width` x `height` pixels; the same every time.
qm::RgbaPicture MakePicture(PictureKind kind, int width, int height);

}  // namespace qmtest
