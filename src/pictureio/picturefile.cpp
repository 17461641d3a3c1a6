/*
 * Opens picture files, refuses what cannot become a pattern and reports damage that Qt's decoders
 * would pass over, then prepares the pixels for conversion. DecodePictureFile() does the file work
 * on a single descriptor: size limits from the header first, then the PNG or BMP structure check,
 * then the decoding with its warnings captured. ReadPicture() stops at that image, while
 * LoadPicture() hands it to Prepare(), which PreparePicture() also uses for images already in
 * memory. Failures are thrown as qm::Error, worded either as "not a picture" or as "damaged".
 */
#include "pictureio/picturefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <zlib.h>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "pictureio/filenames.h"
#include "pictureio/picturesource.h"
#include "save/errors.h"
#include "save/fileio.h"

namespace qmpic {

namespace {

// Lower case and without the dot, as IsPictureFileName() compares them. They serve names and
// dialogs only; the decoder goes by the file's content.
const QStringList kExtensions{"png", "jpg", "jpeg", "bmp", "gif", "webp"};

// The smallest side a picture may have: one section.
constexpr int kMinSide = 32;
constexpr qint64 kMaxPixels = kMaxDecodedPixels;

// For a file that was never usable as a picture; Damaged() is for one that was recognised but is
// broken.
[[noreturn]] void Refuse(const QString& name, const QString& why) {
    // Both texts go into one arg() call, so a "%2" within the file name is not taken for a
    // placeholder.
    throw qm::Error(QStringLiteral("\"%1\" is not a picture Quiltmark can read: %2")
                        .arg(name, why)
                        .toStdString());
}

[[noreturn]] void Damaged(const QString& name, const QString& why) {
    throw qm::Error(QStringLiteral("\"%1\" is damaged: %2").arg(name, why).toStdString());
}

// The image readers' own warnings while one picture is decoded on this thread. A
// JPEG decoder reports a file cut short or broken only this way, and fills the
// rest with grey.
class DecoderWarnings {
  public:
    // Qt has one message handler for the whole process, so the mutex is held for the object's
    // lifetime and watched decodes run one at a time. A second object on the same thread would
    // wait on itself. The object and thread are recorded before the handler goes in, as a message
    // may arrive at once.
    DecoderWarnings() {
        Lock().lock();
        current_ = this;
        thread_ = std::this_thread::get_id();
        previous_ = qInstallMessageHandler(&DecoderWarnings::Handle);
    }
    ~DecoderWarnings() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
        Lock().unlock();
    }
    DecoderWarnings(const DecoderWarnings&) = delete;
    DecoderWarnings& operator=(const DecoderWarnings&) = delete;

    const QStringList& texts() const { return texts_; }

  private:
    static std::mutex& Lock() {
        static std::mutex mutex;
        return mutex;
    }
    // Takes only warnings from the decoding thread whose category starts with "qt.gui.imageio",
    // such as a format's own subcategory. Other messages pass on, so the rest of the program keeps
    // its log.
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        DecoderWarnings* self = current_.load();
        if (self && type == QtWarningMsg && std::this_thread::get_id() == self->thread_ &&
            context.category && std::strncmp(context.category, "qt.gui.imageio", 14) == 0) {
            self->texts_.append(text);
            return;
        }
        if (self && self->previous_)
            self->previous_(type, context, text);
        else
            qt_message_output(type, context, text);
    }

    // A message handler is a plain function without a context argument, so it finds the active
    // object through this pointer.
    static inline std::atomic<DecoderWarnings*> current_{nullptr};
    std::thread::id thread_;
    QtMessageHandler previous_ = nullptr;
    QStringList texts_;
};

// Widened before the shift, since a byte of 0x80 or more shifted by 24 would not fit an int. The
// bytes 00 00 00 0D give 13.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

std::uint32_t LittleEndian32(const unsigned char* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) |
           p[0];
}

// Reads up to `count` bytes at `offset`; fewer only at the end of the file.
QByteArray ReadAt(int fd, std::uint64_t offset, std::size_t count,
                  const std::filesystem::path& path) {
    // pread() leaves the descriptor's position alone, so these checks do not disturb the image
    // reader, which reads through the same descriptor. A read may return less than asked, hence
    // the loop, and the truncation drops the part never filled.
    QByteArray bytes(static_cast<qsizetype>(count), Qt::Uninitialized);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n =
            ::pread(fd, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw qm::Error(qm::FileErrorText("read", path, errno));
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    bytes.truncate(static_cast<qsizetype>(done));
    return bytes;
}

// A PNG is a chain of chunks, each with its length, type and CRC: one cut short or
// a critical one that fails its CRC is damage the decoder may not report. A file
// that ends right after a whole chunk is left to the decoder (all that may be
// missing then is the end marker).
void CheckPngChunks(int fd, std::uint64_t size, const std::filesystem::path& path,
                    const QString& name) {
    // Relies on the reader having recognised the file as PNG; the signature itself is not checked
    // here.
    std::uint64_t at = 8;  // after the signature
    while (at < size) {
        const QByteArray head = ReadAt(fd, at, 8, path);
        if (head.size() < 8)
            Damaged(name, QStringLiteral("it ends at byte %1, inside a chunk's header").arg(size));
        const auto* h = reinterpret_cast<const unsigned char*>(head.constData());
        const std::uint64_t length = BigEndian32(h);
        const QString type = QString::fromLatin1(head.constData() + 4, 4);
        // The 12 bytes are length, type and CRC, 4 each. A 13 byte IHDR at 8 thus ends at 33. The
        // 64-bit sum cannot wrap with a 32-bit length.
        if (at + 12 + length > size)
            Damaged(name,
                    QStringLiteral("it ends at byte %1, inside its %2 chunk").arg(size).arg(type));
        // Ancillary chunks (lower-case first letter) may be skipped by a decoder.
        if (h[4] >= 'A' && h[4] <= 'Z') {
            // The CRC covers the type and the data but not the length, so it starts with the 4
            // type bytes and goes on block by block. Blocks of 1 MiB keep a large chunk from being
            // held in memory whole.
            uLong crc = crc32(0, h + 4, 4);
            std::uint64_t done = 0;
            while (done < length) {
                const std::size_t block =
                    static_cast<std::size_t>(std::min<std::uint64_t>(length - done, 1 << 20));
                const QByteArray data = ReadAt(fd, at + 8 + done, block, path);
                crc = crc32(crc, reinterpret_cast<const Bytef*>(data.constData()),
                            static_cast<uInt>(data.size()));
                done += block;
            }
            const QByteArray stored = ReadAt(fd, at + 8 + length, 4, path);
            if (BigEndian32(reinterpret_cast<const unsigned char*>(stored.constData())) != crc)
                Damaged(name, QStringLiteral("its %1 chunk at byte %2 fails its CRC check")
                                  .arg(type)
                                  .arg(at));
        }
        // Bytes after the end marker are not looked at.
        if (type == QLatin1String("IEND"))
            return;
        at += 12 + length;
    }
}

// A BMP's header says how long its pixel data is; the decoder takes a file cut
// short without a word and leaves the rest black.
void CheckBmpLength(int fd, std::uint64_t size, const std::filesystem::path& path,
                    const QString& name) {
    // The 14 byte file header and the 40 byte info header together.
    const QByteArray head = ReadAt(fd, 0, 54, path);
    if (head.size() < 54)
        return;  // too short for the decoder to take at all
    const auto* h = reinterpret_cast<const unsigned char*>(head.constData());
    const std::uint64_t pixelsAt = LittleEndian32(h + 10);
    const std::uint32_t headerSize = LittleEndian32(h + 14);
    if (headerSize < 40)
        return;  // the old OS/2 header: left to the decoder
    // Both are signed, and a negative height means rows stored from the top down. They are widened
    // to 64 bits so that abs() also works for the lowest 32-bit value.
    const std::int64_t width = static_cast<std::int32_t>(LittleEndian32(h + 18));
    const std::int64_t height = static_cast<std::int32_t>(LittleEndian32(h + 22));
    const std::uint64_t bits = std::uint64_t{h[28]} | (std::uint64_t{h[29]} << 8);
    const std::uint32_t compression = LittleEndian32(h + 30);
    std::uint64_t needed = 0;
    if (compression == 0 || compression == 3) {  // uncompressed, or bit fields
        // Rows are padded to 4 bytes: 33 pixels of 24 bits are 792 bits, (792 + 31) / 32 = 25
        // words, so 100 bytes.
        const std::uint64_t row =
            (bits * static_cast<std::uint64_t>(std::abs(width)) + 31) / 32 * 4;
        needed = pixelsAt + row * static_cast<std::uint64_t>(std::abs(height));
    } else {
        // Compressed rows vary in length, so the header's own figure is used here.
        needed = pixelsAt + LittleEndian32(h + 34);  // the size of the compressed data
    }
    // Only a file that is too short is damaged; extra bytes at the end are accepted.
    if (needed > size)
        Damaged(name, QStringLiteral("it is %1 bytes long, but its pixels reach to byte %2")
                          .arg(size)
                          .arg(needed));
}

QString SizeText(QSize size) {
    return QStringLiteral("%1 x %2 pixels").arg(size.width()).arg(size.height());
}

}  // namespace

QString PictureGlobs() {
    QStringList globs;
    for (const QString& extension : kExtensions)
        globs.append(QStringLiteral("*.") + extension);
    return globs.join(QLatin1Char(' '));
}

QString PictureFilter() {
    return QStringLiteral("Pictures (") + PictureGlobs() + QLatin1Char(')');
}

QString PatternAndPictureFilter() {
    // Qt separates filters with ";;" and dialogs start with the first, so patterns and pictures
    // show together at first.
    return QStringLiteral("Patterns and pictures (*.pat ") + PictureGlobs() +
           QStringLiteral(");;Quiltmark Pattern File (*.pat);;") + PictureFilter();
}

QString PngFilter() {
    return QStringLiteral("PNG picture (*.png)");
}

QString EnlargedPngFilter() {
    return QStringLiteral("PNG picture, enlarged (*.png)");
}

// Judges by the last suffix alone, in either case, without opening the file.
bool IsPictureFileName(const QString& path) {
    return kExtensions.contains(QFileInfo(path).suffix().toLower());
}

// Converted first so that each pixel is one 32-bit ARGB value with alpha not multiplied in, which
// lets whole rows be copied.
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
    // The source rows lie end to end, so row y starts at y * width, while the image is asked for
    // the address of each row.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y),
                    picture.pixels.data() + static_cast<std::size_t>(y) * picture.width,
                    static_cast<std::size_t>(picture.width) * sizeof(qm::Argb));
    return image;
}

namespace {

LoadedPicture Prepare(const QImage& image, const QString& name, int reduction, QSize fullSize,
                      std::filesystem::path path, bool reducible) {
    // Checked here as well as before decoding, because images from memory, and formats that give
    // no size in their header, arrive here unchecked.
    if (image.width() < kMinSide || image.height() < kMinSide)
        Refuse(name, QStringLiteral("it is %1; a pattern needs at least %2 x %2")
                         .arg(SizeText(image.size()))
                         .arg(kMinSide));
    qm::RgbaPicture decoded = FromQImage(image);
    // The square is a picture of its own, so it stays valid when `decoded` is moved into the
    // source below.
    const qm::RgbaPicture square = qm::CropToSquare(decoded);
    LoadedPicture loaded;
    // Only a picture that was square to begin with counts; one that became square by cropping does
    // not.
    loaded.patternGrid = image.width() == image.height() && qm::IsPatternGrid(square);
    // One section is 32 pixels wide and the 2 x 2 pattern 64, so both sizes are made from the same
    // square.
    loaded.all = qm::ReduceByAreaAverage(square, 32);
    loaded.grid = qm::ReduceByAreaAverage(square, 64);
    loaded.source = std::make_shared<PictureSource>(std::move(decoded), reduction, fullSize.width(),
                                                    fullSize.height(), std::move(path), reducible);
    return loaded;
}

}  // namespace

// There is no file behind this image, so it gets an empty path, a reduction of 1 and no
// possibility of reducing it while decoding.
LoadedPicture PreparePicture(const QImage& image, const QString& name) {
    return Prepare(image, name, 1, image.size(), {}, false);
}

DecodedFile DecodePictureFile(const std::filesystem::path& path, int detail) {
    const QString name = QString::fromStdString(path.string());
    struct stat st {};
    // Asked first only to give a missing file its own message; other failures are left to the open
    // below.
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT)
        Refuse(name, QStringLiteral("the file does not exist"));
    // A pipe or a device is refused before anything could wait on it.
    const qm::FileHandle fd = qm::OpenRegularFile(path, O_RDONLY);
    // Asks the open descriptor, not the path, so the size belongs to the file being read even if
    // the path now names another.
    if (::fstat(fd.get(), &st) != 0)
        throw qm::Error(qm::FileErrorText("read", path, errno));
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (size == 0)
        Refuse(name, QStringLiteral("the file is empty"));
    QFile file;
    // The descriptor stays owned by `fd`, which the checks below still use, so QFile must not
    // close it.
    if (!file.open(fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        throw qm::Error(qm::FileErrorText("read", path, EIO) + ": " +
                        file.errorString().toStdString());
    QImageReader reader(&file);
    reader.setAutoTransform(true);  // a photo shows the way up its camera recorded
    if (!reader.canRead())
        Refuse(name, reader.errorString());
    const QByteArray format = reader.format();
    // Comes from the header, before any turning, and is invalid for a format that does not tell
    // it. The limits below are then skipped and the decoded image's size is used later.
    const QSize pictureSize = reader.size();
    DecodedFile result;
    int factor = 1;
    QSize scaled = pictureSize;
    if (pictureSize.isValid()) {
        if (pictureSize.width() < kMinSide || pictureSize.height() < kMinSide)
            Refuse(name, QStringLiteral("it is %1; a pattern needs at least %2 x %2")
                             .arg(SizeText(pictureSize))
                             .arg(kMinSide));
        result.reducible = format == "jpeg" && reader.supportsOption(QImageIOHandler::ScaledSize);
        if (result.reducible) {
            // The decoder reduces by 1/2, 1/4 or 1/8 at almost no cost.
            factor = ReductionFor(pictureSize.width(), pictureSize.height(), detail);
            if (factor > 1) {
                // Rounded up, so an incomplete last block still counts: 4001 pixels at 1/4 become
                // 1001.
                scaled = QSize((pictureSize.width() + factor - 1) / factor,
                               (pictureSize.height() + factor - 1) / factor);
                reader.setScaledSize(scaled);
            }
        }
        // Counts what will be decoded, not what the file holds, so a JPEG above the limit can
        // still be read once reduced: at 1/2 it counts for a quarter. Widened before multiplying
        // to avoid overflow.
        const qint64 decoded = static_cast<qint64>(pictureSize.width() / factor) *
                               static_cast<qint64>(pictureSize.height() / factor);
        if (decoded > kMaxPixels)
            Refuse(name, QStringLiteral("it is %1, more than the %2 megapixels Quiltmark reads")
                             .arg(SizeText(pictureSize))
                             .arg(kMaxPixels >> 20));
        // Qt's own guard against huge pictures stays out of the way of the limit above.
        reader.setAllocationLimit(static_cast<int>((kMaxPixels * 4) >> 20) + 1);
    }
    // Done before decoding, because these are the formats whose decoders may return a picture from
    // a broken file without an error. Broken JPEGs are caught by the warnings instead.
    if (format == "png")
        CheckPngChunks(fd.get(), size, path, name);
    else if (format == "bmp")
        CheckBmpLength(fd.get(), size, path, name);
    QImage image;
    QStringList warnings;
    {
        // Kept to this block so that the handler is restored and the lock released before an error
        // is thrown. The texts are copied out while the object still exists.
        const DecoderWarnings watch;
        image = reader.read();
        warnings = watch.texts();
    }
    // Its header was read: what the decoder cannot finish is a damaged file.
    if (image.isNull())
        Damaged(name, reader.errorString());
    // A warning counts as damage even though an image came back, since part of it may be filler.
    // Only the first is shown.
    if (!warnings.isEmpty())
        Damaged(name, warnings.first());
    // The size before any reduction, turned as the camera recorded.
    result.fullSize = pictureSize.isValid() ? pictureSize : image.size();
    // Swapped sides show that the picture was turned by a quarter. A 4000 x 3000 photo at 1/2 is
    // expected as 2000 x 1500; if it arrives as 1500 x 2000, its full size becomes 3000 x 4000. A
    // square picture needs no swap.
    if (scaled.isValid() && image.size() != scaled && image.size() == scaled.transposed())
        result.fullSize.transpose();
    result.image = std::move(image);
    result.reduction = factor;
    return result;
}

// The reduction and full size go along with the pixels, so the source knows how the decoded image
// relates to the file's picture.
LoadedPicture LoadPicture(const std::filesystem::path& path) {
    DecodedFile file = DecodePictureFile(path, 0);
    return Prepare(file.image, QString::fromStdString(path.string()), file.reduction, file.fullSize,
                   path, file.reducible);
}

// Goes through ToPath() so that a name with bytes that are not UTF-8 still reaches the right file.
LoadedPicture LoadPicture(const QString& path) {
    return LoadPicture(ToPath(path));
}

// The image comes back uncropped but turned upright, and a JPEG may come back reduced, so its size
// can differ from the one in the file.
QImage ReadPicture(const std::filesystem::path& path) {
    return DecodePictureFile(path, 0).image;
}

QImage ReadPicture(const QString& path) {
    return ReadPicture(ToPath(path));
}

}  // namespace qmpic
