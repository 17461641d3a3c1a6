#pragma once

// Pictures on the command line: the options of convert and import, and a
// picture file turned into pattern pixels.

#include <QString>

#include "cli/invocation.h"
#include "pictureio/picturefile.h"
#include "pictures/framing.h"
#include "pictures/quantise.h"

namespace qmcli {

// The picture options a command was given (--palette, --dither, --layout, and
// the framing: --frame, --fit, --rotate, --flip, --resample).
struct PictureOptions {
    int palette = 0;  // 0: automatic; 1..16: that palette
    qm::Dithering dithering = qm::Dithering::None;
    bool layoutGiven = false;
    qm::PictureLayout layout = qm::PictureLayout::AllSections;
    qm::Framing framing;
};

// Throws UsageError when picture options were given for a file that is no
// picture.
void RefusePictureOptions(const Invocation& in);

// Reads and checks them; throws UsageError for a value out of range.
PictureOptions ParsePictureOptions(const Invocation& in);

// A picture file read for quantising; throws qm::Error naming the file.
qmpic::LoadedPicture ReadPictureFile(const QString& path);

// The picture quantised as the options say; `preferred` is the palette that wins
// a tie under automatic (0 for none).
qm::Quantised QuantisePictureFile(const qmpic::LoadedPicture& loaded, const PictureOptions& options,
                                  int preferred);

// "palette 7, mean CIEDE2000 3.42"
QString QualityText(const qm::Quantised& result);

}  // namespace qmcli
