/*
 * Encodes a picture as PNG bytes in memory. EncodePng has MakeRows choose the smallest of three
 * pixel layouts and pack the rows, then Write drives libpng, whose output reaches the result
 * vector through OnWrite. Errors travel by longjmp from OnError back into Write, which frees
 * libpng's structures and returns false, and EncodePng turns that into an exception. The Sink
 * carries both the output and the error text, and must outlive the libpng calls along with the
 * rows and their pointers.
 */
#include "pictures/png.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "save/errors.h"

namespace qm {

namespace {

// Everything libpng's callbacks touch. libpng reports errors by longjmp, so the
// function that calls it keeps no object with a destructor alive across the calls
// (the output vector lives here, owned by the caller's frame before setjmp).
struct Sink {
    std::vector<std::uint8_t>* out = nullptr;
    // A fixed array needs no allocation, so the text can be stored even when memory has run out;
    // longer messages are cut to fit.
    char message[200] = {};
};

// libpng requires an error handler not to return. The text is copied before the jump because Write
// destroys the png structure after it.
void OnError(png_structp png, png_const_charp text) {
    auto* sink = static_cast<Sink*>(png_get_error_ptr(png));
    std::snprintf(sink->message, sizeof sink->message, "%s", text ? text : "unknown error");
    png_longjmp(png, 1);
}

// Without a handler of its own, libpng would print warnings to stderr.
void OnWarning(png_structp, png_const_charp) {}

void OnWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    bool failed = false;
    // A C++ exception must not travel through libpng's C frames, so it is caught here and turned
    // into a libpng error.
    try {
        sink->out->insert(sink->out->end(), data, data + length);
    } catch (...) {
        failed = true;
    }
    // png_error leaves by longjmp, so it is called after the handler has ended; jumping out of the
    // catch block would skip the release of the caught exception.
    if (failed)
        png_error(png, "out of memory");
}

// The bytes are already in the vector, so there is nothing to flush. Passing null instead could
// make libpng use its default, which takes the io pointer for a FILE.
void OnFlush(png_structp) {}

// The picture's colours if there are at most 16 (transparent pixels as one entry
// 0x00000000), else empty; `indexes` gets each pixel's entry.
bool Palettise(const RgbaPicture& picture, std::vector<Argb>& entries,
               std::vector<std::uint8_t>& indexes) {
    entries.clear();
    indexes.resize(picture.pixels.size());
    Argb last = 0;
    std::uint8_t lastIndex = 0;
    // 0 is a real colour, so last alone cannot mean "none yet": a transparent first pixel would
    // match it and get index 0 without an entry being added.
    bool haveLast = false;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        Argb p = picture.pixels[i];
        if ((p >> 24) == 0)
            p = 0;
        // Neighbouring pixels often repeat, and a run of one colour is searched for once.
        if (!haveLast || p != last) {
            const auto found = std::find(entries.begin(), entries.end(), p);
            if (found == entries.end()) {
                // A seventeenth colour ends the attempt. entries then still holds sixteen, so the
                // caller must go by the return value.
                if (entries.size() == 16)
                    return false;
                entries.push_back(p);
                lastIndex = static_cast<std::uint8_t>(entries.size() - 1);
            } else {
                lastIndex = static_cast<std::uint8_t>(found - entries.begin());
            }
            last = p;
            haveLast = true;
        }
        indexes[i] = lastIndex;
    }
    return true;
}

// Rows of the image in the form libpng takes: packed 4-bit indexes, RGB or RGBA.
struct Rows {
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    std::size_t rowBytes = 0;
    std::vector<std::uint8_t> data;
    std::vector<Argb> entries;
};

Rows MakeRows(const RgbaPicture& picture) {
    Rows rows;
    const auto w = static_cast<std::size_t>(picture.width);
    const auto h = static_cast<std::size_t>(picture.height);
    std::vector<std::uint8_t> indexes;
    if (Palettise(picture, rows.entries, indexes)) {
        rows.colourType = PNG_COLOR_TYPE_PALETTE;
        rows.bitDepth = 4;
        // Rounded up for odd widths: 5 pixels take 3 bytes, and the last half byte stays 0.
        rows.rowBytes = (w + 1) / 2;
        // The zero fill matters because the two pixels of a byte are joined by OR. PNG puts the
        // left pixel in the high half, so indexes 5 and 2 make 0x52.
        rows.data.assign(rows.rowBytes * h, 0);
        for (std::size_t y = 0; y < h; ++y)
            for (std::size_t x = 0; x < w; ++x)
                rows.data[y * rows.rowBytes + x / 2] |=
                    static_cast<std::uint8_t>(indexes[y * w + x] << (x % 2 ? 0 : 4));
        return rows;
    }
    // One pixel short of full alpha is enough to give the whole picture a fourth channel.
    const bool alpha = std::any_of(picture.pixels.begin(), picture.pixels.end(),
                                   [](Argb p) { return (p >> 24) != 0xFF; });
    rows.colourType = alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    const std::size_t channels = alpha ? 4 : 3;
    rows.rowBytes = w * channels;
    rows.data.resize(rows.rowBytes * h);
    std::uint8_t* out = rows.data.data();
    // Shifting out single bytes gives PNG's order of red, green, blue on any machine, which
    // copying the 32-bit values would not.
    for (const Argb p : picture.pixels) {
        *out++ = static_cast<std::uint8_t>(p >> 16);
        *out++ = static_cast<std::uint8_t>(p >> 8);
        *out++ = static_cast<std::uint8_t>(p);
        if (alpha)
            *out++ = static_cast<std::uint8_t>(p >> 24);
    }
    return rows;
}

// The libpng calls. Returns false (with sink.message set) when libpng failed.
bool Write(const Rows& rows, int width, int height, png_bytepp rowPointers, Sink& sink) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnError, OnWarning);
    if (!png) {
        std::snprintf(sink.message, sizeof sink.message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(sink.message, sizeof sink.message, "out of memory");
        return false;
    }
    // OnError's jump arrives here as a second return, with a value other than 0. This must come
    // before the calls below that can fail, and png and info are not changed after it, so both are
    // still valid to free.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &sink, OnWrite, OnFlush);
    // Pictures of patterns are large blocks of few colours; the fastest level packs
    // them nearly as well as the best, and a dump writes hundreds of them.
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                 rows.bitDepth, rows.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (rows.colourType == PNG_COLOR_TYPE_PALETTE) {
        // Plain arrays, since a jump out of the calls below would not run destructors.
        png_color colours[16] = {};
        png_byte alphas[16] = {};
        // PNG treats palette entries beyond the end of the alpha list as opaque, so the list stops
        // at the last translucent one. If just the second of three entries is transparent, two
        // alphas are written; if none is, the list is left out.
        int lastTranslucent = -1;
        for (std::size_t i = 0; i < rows.entries.size(); ++i) {
            const Argb e = rows.entries[i];
            colours[i] = {static_cast<png_byte>(e >> 16), static_cast<png_byte>(e >> 8),
                          static_cast<png_byte>(e)};
            alphas[i] = static_cast<png_byte>(e >> 24);
            if (alphas[i] != 0xFF)
                lastTranslucent = static_cast<int>(i);
        }
        png_set_PLTE(png, info, colours, static_cast<int>(rows.entries.size()));
        if (lastTranslucent >= 0)
            png_set_tRNS(png, info, alphas, lastTranslucent + 1, nullptr);
        // Filters store differences between neighbouring bytes, which mean little for packed
        // palette indexes.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    }
    // libpng keeps these pointers and reads the rows during png_write_png, so they must stay valid
    // until it returns.
    png_set_rows(png, info, rowPointers);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const RgbaPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0)
        throw Error("Cannot write an empty picture as PNG");
    Rows rows = MakeRows(picture);
    // The pointers lead into rows.data, which must not be resized from here on.
    std::vector<png_bytep> pointers(static_cast<std::size_t>(picture.height));
    for (std::size_t y = 0; y < pointers.size(); ++y)
        pointers[y] = rows.data.data() + y * rows.rowBytes;
    std::vector<std::uint8_t> out;
    // A first estimate to save regrowth; OnWrite extends the vector when the file is larger.
    out.reserve(rows.data.size() / 4 + 256);
    Sink sink;
    sink.out = &out;
    if (!Write(rows, picture.width, picture.height, pointers.data(), sink))
        throw Error(std::string("Cannot write the picture as PNG: libpng: ") + sink.message);
    return out;
}

}  // namespace qm
