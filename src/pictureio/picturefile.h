#pragma once

// Picture files for the window and quiltmark-cli: decoding with Qt's image
// readers, and the reductions the core quantises.

#include <QImage>
#include <QString>

#include <filesystem>
#include <memory>

#include "pictures/picture.h"
#include "pictures/quantise.h"

namespace qmpic {

class PictureSource;

// The file-dialog filter of the pictures that can be imported.
QString PictureFilter();
// The same patterns alone: "*.png *.jpg ...".
QString PictureGlobs();

// The import dialog's filters: patterns and pictures together first (neither
// kind hidden at first), then each kind alone.
QString PatternAndPictureFilter();
// The export dialogs' filters of a design drawn as a PNG, plain and enlarged.
QString PngFilter();
QString EnlargedPngFilter();

// True when the name ends in an extension of a picture that can be imported
// (.png, .jpg, .jpeg, .bmp, .gif, .webp, any case).
bool IsPictureFileName(const QString& path);

// A picture file read for import: its largest centred square, reduced by area
// averaging to 32 x 32 (all four sections) and to 64 x 64 (the 2 x 2 grid).
struct LoadedPicture {
    qm::RgbaPicture all;   // 32 x 32
    qm::RgbaPicture grid;  // 64 x 64
    // The picture is a square of 64·k pixels in uniform k x k blocks: an
    // (enlarged) drawing of a whole pattern. Its default layout is the grid.
    bool patternGrid = false;

    qm::PictureLayout defaultLayout() const {
        return patternGrid ? qm::PictureLayout::Grid : qm::PictureLayout::AllSections;
    }
    const qm::RgbaPicture& forLayout(qm::PictureLayout layout) const {
        return layout == qm::PictureLayout::Grid ? grid : all;
    }

    // The whole picture, for framing it otherwise (picturesource.h).
    std::shared_ptr<PictureSource> source;
};

// A picture file decoded: a JPEG reduced by the decoder (by 2, 4 or 8) as long as
// `detail` pixels of it (0: its short side) keep 256, anything else whole.
struct DecodedFile {
    QImage image;
    QSize fullSize;          // before the reduction, turned as the camera recorded
    int reduction = 1;       // 1, 2, 4 or 8
    bool reducible = false;  // the decoder can reduce it
};
// Throws as LoadPicture.
DecodedFile DecodePictureFile(const std::filesystem::path& path, int detail);

// Reads and reduces a picture file. A large JPEG is decoded at a reduced size by
// the decoder itself. Throws qm::Error "\"<path>\" is not a picture Quiltmark can
// read: <why>" when it is no picture, is smaller than 32 x 32 or too large;
// "\"<path>\" is damaged: <why>" when it is a picture cut short or broken (which a
// decoder may otherwise fill in with grey); "Cannot read \"<path>\": it is not a
// file" for a pipe, a device or a folder, at once.
LoadedPicture LoadPicture(const std::filesystem::path& path);
// The same for a file name given as text (see filenames.h).
LoadedPicture LoadPicture(const QString& path);

// The picture of a file as it is, with the same checks and refusals, for
// showing rather than importing (a large JPEG may come reduced, to at least
// 256 pixels a side).
QImage ReadPicture(const std::filesystem::path& path);
QImage ReadPicture(const QString& path);

// The same for a picture already in memory (`name` is used in messages).
LoadedPicture PreparePicture(const QImage& image, const QString& name);

// The picture as the core takes it.
qm::RgbaPicture FromQImage(const QImage& image);
QImage ToQImage(const qm::RgbaPicture& picture);

}  // namespace qmpic
