#include "cli/clisupport.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <zlib.h>

#include <QFile>

#include <algorithm>
#include <cerrno>

#include "patterns/renderer.h"
#include "save/errors.h"
#include "save/fileio.h"
#include "save/slots.h"

namespace qmcli {

namespace fs = std::filesystem;

fs::path ToPath(const QString& arg) {
    return fs::path(QFile::encodeName(arg).toStdString());
}

std::vector<std::uint8_t> ReadInputFile(const fs::path& path, std::size_t minSize,
                                        const std::string& kind, std::size_t maxRead) {
    qm::FileHandle fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        throw qm::Error(qm::FileErrorText("open", path, errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        throw qm::Error(qm::FileErrorText("read", path, errno));
    if (!S_ISREG(st.st_mode))
        throw qm::Error("Cannot read \"" + path.string() + "\": it is not a file");
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (size < minSize) {
        throw qm::Error("\"" + path.string() + "\" is " + std::to_string(size) + " bytes long; " +
                        kind + " holds at least " + std::to_string(minSize) + " bytes");
    }
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(std::min<std::uint64_t>(size, maxRead)));
    // ReadExactAt reports a file that shrank while it was read.
    qm::ReadExactAt(fd.get(), 0, bytes, path);
    return bytes;
}

long long FileSizeOrMinusOne(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return static_cast<long long>(st.st_size);
}

std::vector<std::uint8_t> ReadSave(const fs::path& path, std::size_t minSize) {
    return ReadInputFile(path, minSize, "a save");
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

std::span<const std::uint8_t> SlotRecord(std::span<const std::uint8_t> save, int itemindex) {
    return save.subspan(qm::SetOffset(itemindex), qm::kPatternRecordSize);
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

void AppendBigEndian(QByteArray& out, std::uint32_t value) {
    out.append(static_cast<char>(value >> 24));
    out.append(static_cast<char>(value >> 16));
    out.append(static_cast<char>(value >> 8));
    out.append(static_cast<char>(value));
}

// One PNG chunk: length, type, data, CRC-32 over type and data.
void AppendChunk(QByteArray& out, const char type[4], std::span<const std::uint8_t> data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const qsizetype typeAt = out.size();
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    const auto* typed = reinterpret_cast<const Bytef*>(out.constData() + typeAt);
    AppendBigEndian(
        out, static_cast<std::uint32_t>(crc32(0, typed, static_cast<uInt>(4 + data.size()))));
}

}  // namespace

// Pattern pictures are large blocks of a few colours: every row is either a copy of
// the one above (filter "Up" turns it into zeros) or runs of equal pixels (filter
// "Sub" turns each run into zeros after its first pixel). Run-length deflate packs
// both well at a fraction of the cost of the general matcher, which matters when a
// dump writes hundreds of pictures.
QByteArray EncodePng(const QImage& source) {
    const QImage image = source.format() == QImage::Format_RGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::size_t>(image.width());
    const auto height = static_cast<std::size_t>(image.height());
    const std::size_t lineBytes = 3 * width;
    const std::size_t rowBytes = 1 + lineBytes;

    std::vector<std::uint8_t> raw(rowBytes * height, 0);
    std::vector<std::uint8_t> line(lineBytes), previous(lineBytes);
    for (std::size_t y = 0; y < height; ++y) {
        const auto* pixels =
            reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(y)));
        for (std::size_t x = 0; x < width; ++x) {
            line[3 * x] = static_cast<std::uint8_t>(qRed(pixels[x]));
            line[3 * x + 1] = static_cast<std::uint8_t>(qGreen(pixels[x]));
            line[3 * x + 2] = static_cast<std::uint8_t>(qBlue(pixels[x]));
        }
        std::uint8_t* row = raw.data() + y * rowBytes;
        if (y > 0 && line == previous) {
            row[0] = 2;  // Up: the row stays all zeros
        } else {
            row[0] = 1;  // Sub: difference to the pixel on the left
            for (std::size_t i = 0; i < lineBytes; ++i)
                row[1 + i] = static_cast<std::uint8_t>(line[i] - (i >= 3 ? line[i - 3] : 0));
        }
        line.swap(previous);
    }

    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
        throw qm::Error("Cannot encode the picture as PNG: out of memory");
    std::vector<std::uint8_t> packed(deflateBound(&zs, static_cast<uLong>(raw.size())));
    zs.next_in = raw.data();
    zs.avail_in = static_cast<uInt>(raw.size());
    zs.next_out = packed.data();
    zs.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&zs, Z_FINISH);
    packed.resize(zs.total_out);
    deflateEnd(&zs);
    if (result != Z_STREAM_END)
        throw qm::Error("Cannot encode the picture as PNG: zlib error " + std::to_string(result));

    std::uint8_t header[13] = {};
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        header[4 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    header[8] = 8;  // bits per sample
    header[9] = 2;  // truecolour, no alpha
    // Compression, filter method and interlacing stay 0.

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png.reserve(static_cast<qsizetype>(packed.size()) + 64);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}

void WriteOutputFile(const fs::path& target, std::span<const std::uint8_t> bytes) {
    qm::ReplaceFileAtomically(target, bytes);
}

void WriteOutputFile(const fs::path& target, const QByteArray& bytes) {
    WriteOutputFile(target, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
}

}  // namespace qmcli
