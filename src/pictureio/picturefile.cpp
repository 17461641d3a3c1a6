#include "pictureio/picturefile.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cstring>

#include "save/errors.h"

namespace qmpic {

namespace {

const QStringList kExtensions{"png", "jpg", "jpeg", "bmp", "gif", "webp"};

// The smallest side a picture may have: one section.
constexpr int kMinSide = 32;
// Pictures are decoded whole, four bytes a pixel; beyond this many pixels (256 MiB)
// only a decoder that reduces while decoding is used.
constexpr qint64 kMaxPixels = 64ll << 20;
// A JPEG is decoded reduced (by 2, 4 or 8) as long as its short side keeps this
// many pixels: far more than the 64 of a pattern, so the area averaging still
// has plenty to work with.
constexpr int kMinDecodedSide = 256;

[[noreturn]] void Refuse(const QString& name, const QString& why) {
    throw qm::Error(QStringLiteral("\"%1\" is not a picture Quiltmark can read: %2")
                        .arg(name, why)
                        .toStdString());
}

QString SizeText(QSize size) {
    return QStringLiteral("%1 x %2 pixels").arg(size.width()).arg(size.height());
}

}  // namespace

QString PictureFilter() {
    return QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp)");
}

bool IsPictureFileName(const QString& path) {
    return kExtensions.contains(QFileInfo(path).suffix().toLower());
}

qm::RgbaPicture FromQImage(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qm::RgbaPicture out(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(&out.at(0, y), argb.constScanLine(y),
                    static_cast<std::size_t>(argb.width()) * sizeof(qm::Argb));
    return out;
}

QImage ToQImage(const qm::RgbaPicture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y),
                    picture.pixels.data() + static_cast<std::size_t>(y) * picture.width,
                    static_cast<std::size_t>(picture.width) * sizeof(qm::Argb));
    return image;
}

LoadedPicture PreparePicture(const QImage& image, const QString& name) {
    if (image.width() < kMinSide || image.height() < kMinSide)
        Refuse(name, QStringLiteral("it is %1; a pattern needs at least %2 x %2")
                         .arg(SizeText(image.size()))
                         .arg(kMinSide));
    const qm::RgbaPicture square = qm::CropToSquare(FromQImage(image));
    LoadedPicture loaded;
    loaded.patternGrid = image.width() == image.height() && qm::IsPatternGrid(square);
    loaded.all = qm::ReduceByAreaAverage(square, 32);
    loaded.grid = qm::ReduceByAreaAverage(square, 64);
    return loaded;
}

LoadedPicture LoadPicture(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);  // a photo shows the way up its camera recorded
    if (!reader.canRead()) {
        const QFileInfo info(path);
        if (!info.exists())
            Refuse(path, QStringLiteral("the file does not exist"));
        if (info.isFile() && info.size() == 0)
            Refuse(path, QStringLiteral("the file is empty"));
        Refuse(path, reader.errorString());
    }
    const QSize size = reader.size();
    if (size.isValid()) {
        if (size.width() < kMinSide || size.height() < kMinSide)
            Refuse(path, QStringLiteral("it is %1; a pattern needs at least %2 x %2")
                             .arg(SizeText(size))
                             .arg(kMinSide));
        const bool jpeg =
            reader.format() == "jpeg" && reader.supportsOption(QImageIOHandler::ScaledSize);
        int factor = 1;
        if (jpeg) {
            // The decoder reduces by 1/2, 1/4 or 1/8 at almost no cost.
            while (factor < 8 &&
                   std::min(size.width(), size.height()) / (2 * factor) >= kMinDecodedSide)
                factor *= 2;
            if (factor > 1)
                reader.setScaledSize(QSize((size.width() + factor - 1) / factor,
                                           (size.height() + factor - 1) / factor));
        }
        const qint64 decoded = static_cast<qint64>(size.width() / factor) *
                               static_cast<qint64>(size.height() / factor);
        if (decoded > kMaxPixels)
            Refuse(path, QStringLiteral("it is %1, more than the %2 megapixels Quiltmark reads")
                             .arg(SizeText(size))
                             .arg(kMaxPixels >> 20));
        // Qt's own guard against huge pictures stays out of the way of the limit above.
        reader.setAllocationLimit(static_cast<int>((kMaxPixels * 4) >> 20) + 1);
    }
    const QImage image = reader.read();
    if (image.isNull())
        Refuse(path, reader.errorString());
    return PreparePicture(image, path);
}

}  // namespace qmpic
