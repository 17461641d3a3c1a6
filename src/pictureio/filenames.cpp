#include "pictureio/filenames.h"

namespace qmpic {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at the start of `bytes`, 0 if there is none.
std::size_t ValidSequence(std::string_view bytes) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const auto follows = [&](std::size_t i) { return i < bytes.size() && (b(i) & 0xC0) == 0x80; };
    const unsigned char lead = b(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!follows(1) || !follows(2))
            return 0;
        // No overlong forms and no surrogates.
        if ((lead == 0xE0 && b(1) < 0xA0) || (lead == 0xED && b(1) >= 0xA0))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!follows(1) || !follows(2) || !follows(3))
            return 0;
        if ((lead == 0xF0 && b(1) < 0x90) || (lead == 0xF4 && b(1) >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

}  // namespace

QString DecodeFileName(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Runs of valid UTF-8 are decoded as such.
        std::size_t end = i;
        while (end < bytes.size()) {
            const std::size_t n = ValidSequence(bytes.substr(end));
            if (n == 0)
                break;
            end += n;
        }
        text += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(end - i));
        if (end < bytes.size())
            text += QChar(
                static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[end++])));
        i = end;
    }
    return text;
}

std::filesystem::path ToPath(const QString& name) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(name.size()));
    qsizetype start = 0;
    const auto flush = [&](qsizetype end) {
        bytes += name.mid(start, end - start).toUtf8().toStdString();
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // A lone low surrogate in 0xDC80..0xDCFF is an escaped byte; one that
        // follows a high surrogate is half of a real character.
        const bool paired = i > 0 && name[i - 1].isHighSurrogate();
        if (c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF && !paired) {
            flush(i);
            bytes += static_cast<char>(c - kEscapeBase);
            start = i + 1;
        }
    }
    flush(name.size());
    return std::filesystem::path(bytes);
}

QString FromPath(const std::filesystem::path& path) {
    return DecodeFileName(path.native());
}

QStringList DecodeArguments(int argc, const char* const* argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << DecodeFileName(argv[i]);
    return args;
}

}  // namespace qmpic
