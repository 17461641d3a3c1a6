#include "cli/clisupport.h"

#include <sys/stat.h>

#include <zlib.h>

#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "patterns/renderer.h"
#include "save/errors.h"
#include "save/fileio.h"
#include "save/slots.h"

namespace qmcli {

namespace fs = std::filesystem;

fs::path BackupFolder() {
    // Quiltmark's own data folder, whatever this program is called.
    return ToPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                  QStringLiteral("/Quiltmark/backups"));
}

fs::path ToPath(const QString& arg) {
    return fs::path(QFile::encodeName(arg).toStdString());
}

namespace {

constexpr std::string_view kSaveKind = "a save";

}  // namespace

qm::SaveWindow ReadSaveWindow(const fs::path& path) {
    const auto start = qm::ReadFilePrefix(path, qm::kMinLoadableSize, kSaveKind);
    qm::SaveWindow window;
    std::copy(start.begin() + qm::kWindowStart, start.end(), window.all().begin());
    return window;
}

std::vector<std::uint8_t> ReadChecksummedPart(const fs::path& path) {
    return qm::ReadFilePrefix(path, qm::kFullSaveSize, kSaveKind);
}

namespace {

void CheckRewrittenSize(const fs::path& path, std::uint64_t size) {
    if (size > kMaxWholeSaveSize) {
        throw qm::Error("\"" + path.string() + "\" is " + std::to_string(size) +
                        " bytes long, but a save that is rewritten holds at most " +
                        std::to_string(kMaxWholeSaveSize) + " bytes (" +
                        std::to_string(kMaxWholeSaveSize >> 20) + " MiB)");
    }
    if (size < qm::kFullSaveSize) {
        throw qm::Error("\"" + path.string() + "\" is " + std::to_string(size) +
                        (size == 1 ? " byte" : " bytes") + " long, but " + std::string(kSaveKind) +
                        " holds at least " + std::to_string(qm::kFullSaveSize) + " bytes");
    }
}

}  // namespace

std::vector<std::uint8_t> ReadWholeSave(const fs::path& path) {
    // A file that cannot be examined here is left to ReadFilePrefix, whose message
    // says why; so is one that is too short.
    std::uint64_t count = qm::kFullSaveSize;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        const auto size = static_cast<std::uint64_t>(st.st_size);
        if (size > kMaxWholeSaveSize)
            CheckRewrittenSize(path, size);
        count = std::max(count, size);
    }
    return qm::ReadFilePrefix(path, static_cast<std::size_t>(count), kSaveKind);
}

std::vector<std::uint8_t> ReadWholeSave(const qm::LockedFile& file, qm::FileFingerprint& read) {
    CheckRewrittenSize(file.path(), file.size());
    std::vector<std::uint8_t> bytes;
    read = file.fingerprint(&bytes);
    // Measured again: a program that does not lock may have written it meanwhile.
    CheckRewrittenSize(file.path(), bytes.size());
    return bytes;
}

int ParseSlot(const QString& text) {
    const bool allDigits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (allDigits) {
        bool ok = false;
        const int index = text.toInt(&ok);
        if (ok && index >= 0 && index < qm::kSlotCount)
            return index;
    } else if (const auto found = qm::FindSlot(text.toStdString())) {
        return *found;
    }
    throw qm::Error("unknown slot \"" + text.toStdString() +
                    "\"; a slot is a label from P1-1 to SP4-64 or an index from 0 to 315");
}

int ParseIntOption(const QString& text, const QString& option, int min, int max) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < min || value > max) {
        throw UsageError(QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\"")
                             .arg(option)
                             .arg(min)
                             .arg(max)
                             .arg(text)
                             .toStdString());
    }
    return value;
}

QString SlotLabel(int itemindex) {
    const std::string_view label = qm::PatternSlotTable.at(itemindex).label();
    return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
}

QString Quoted(const std::u16string& text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()) + 2);
    out += u'"';
    for (const char16_t c : text) {
        switch (c) {
            case u'"':
                out += QStringLiteral("\\\"");
                break;
            case u'\\':
                out += QStringLiteral("\\\\");
                break;
            case u'\n':
                out += QStringLiteral("\\n");
                break;
            case u'\r':
                out += QStringLiteral("\\r");
                break;
            case u'\t':
                out += QStringLiteral("\\t");
                break;
            default:
                if (c < 0x20 || (c >= 0x7F && c < 0xA0))
                    out +=
                        QStringLiteral("\\x%1").arg(static_cast<unsigned>(c), 2, 16, QChar(u'0'));
                else
                    out += QChar(c);
        }
    }
    out += u'"';
    return out;
}

QString Hex(std::uint64_t value, int digits) {
    return QStringLiteral("0x") +
           QString::number(value, 16).toUpper().rightJustified(digits, QChar(u'0'));
}

QImage RenderRecord(std::span<const std::uint8_t> record, int selectorIndex, int scale) {
    const int side = 32 * scale;
    QImage image(2 * side, 2 * side, QImage::Format_RGB32);
    for (int section = 0; section < 4; ++section) {
        const qm::SectionColours colours = qm::RenderSection(record, section, selectorIndex);
        const int left = (section % 2) * side;
        const int top = (section / 2) * side;
        for (int y = 0; y < 32; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(top + y * scale)) + left;
            for (int x = 0; x < 32; ++x)
                std::fill_n(row + x * scale, scale, 0xFF000000u | colours[y * 32 + x]);
            // The other rows of this pattern row are copies of the first.
            for (int r = 1; r < scale; ++r) {
                auto* copy = reinterpret_cast<QRgb*>(image.scanLine(top + y * scale + r)) + left;
                std::copy_n(row, side, copy);
            }
        }
    }
    return image;
}

namespace {

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// One PNG chunk: length, type, data, CRC-32 over type and data.
void AppendChunk(std::vector<std::uint8_t>& out, const char type[4],
                 std::span<const std::uint8_t> data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    AppendBigEndian(out, static_cast<std::uint32_t>(
                             crc32(0, out.data() + typeAt, static_cast<uInt>(4 + data.size()))));
}

}  // namespace

PngEncoder::PngEncoder() {
    if (deflateInit2(&zs_, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
        throw qm::Error("Cannot encode pictures as PNG: out of memory");
}

PngEncoder::~PngEncoder() {
    deflateEnd(&zs_);
}

// Pattern pictures are large blocks of a few colours: every row is either a copy of
// the one above (filter "Up" turns it into zeros) or runs of equal pixels (filter
// "Sub" turns each run into zeros after its first pixel). Run-length deflate packs
// both well at a fraction of the cost of the general matcher, which matters when a
// dump writes hundreds of pictures.
std::vector<std::uint8_t> PngEncoder::Encode(const QImage& source) {
    const QImage image = source.format() == QImage::Format_RGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::size_t>(image.width());
    const auto height = static_cast<std::size_t>(image.height());
    const std::size_t rowBytes = 1 + 3 * width;

    raw_.assign(rowBytes * height, 0);
    for (std::size_t y = 0; y < height; ++y) {
        const uchar* scan = image.constScanLine(static_cast<int>(y));
        std::uint8_t* row = raw_.data() + y * rowBytes;
        if (y > 0 &&
            std::memcmp(scan, image.constScanLine(static_cast<int>(y - 1)), 4 * width) == 0) {
            row[0] = 2;  // Up: the row stays all zeros
            continue;
        }
        row[0] = 1;  // Sub: each byte minus the same colour byte of the pixel on the left
        const auto* pixels = reinterpret_cast<const QRgb*>(scan);
        std::uint8_t* out = row + 1;
        QRgb left = 0;
        for (std::size_t x = 0; x < width; ++x, out += 3) {
            const QRgb pixel = pixels[x];
            out[0] = static_cast<std::uint8_t>((pixel >> 16) - (left >> 16));
            out[1] = static_cast<std::uint8_t>((pixel >> 8) - (left >> 8));
            out[2] = static_cast<std::uint8_t>(pixel - left);
            left = pixel;
        }
    }

    // The stream keeps its window and tables; a reset only forgets the last picture.
    if (deflateReset(&zs_) != Z_OK)
        throw qm::Error("Cannot encode the picture as PNG: the compressor failed");
    packed_.resize(deflateBound(&zs_, static_cast<uLong>(raw_.size())));
    zs_.next_in = raw_.data();
    zs_.avail_in = static_cast<uInt>(raw_.size());
    zs_.next_out = packed_.data();
    zs_.avail_out = static_cast<uInt>(packed_.size());
    const int result = deflate(&zs_, Z_FINISH);
    if (result != Z_STREAM_END)
        throw qm::Error("Cannot encode the picture as PNG: zlib error " + std::to_string(result));
    const auto idat = std::span(packed_).first(zs_.total_out);

    std::uint8_t header[13] = {};
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        header[4 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    header[8] = 8;  // bits per sample
    header[9] = 2;  // truecolour, no alpha
    // Compression, filter method and interlacing stay 0.

    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> png(std::begin(kSignature), std::end(kSignature));
    png.reserve(idat.size() + 64);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", idat);
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace qmcli
