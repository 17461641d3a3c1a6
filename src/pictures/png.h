#pragma once

// PNG files through libpng.

#include <cstdint>
#include <vector>

#include "pictures/picture.h"

namespace qm {

// The picture as a PNG file's bytes. A picture of at most 16 distinct colours
// (fully transparent pixels counting as one) is written with a palette of 4 bits
// per pixel; any other as 8-bit RGB, or RGBA when some pixel is not opaque.
// Alpha is kept as it is; the colour of fully transparent pixels is not.
// Throws qm::Error when libpng fails.
std::vector<std::uint8_t> EncodePng(const RgbaPicture& picture);

}  // namespace qm
