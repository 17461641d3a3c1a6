#include "save/crc32.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define QM_CRC32_FOLDING 1
#endif

namespace qm {

std::uint32_t Crc32UpdateByTable(std::uint32_t crc, std::span<const std::uint8_t> data) {
    uLong value = crc;
    // zlib takes uInt lengths; large spans go in pieces.
    while (!data.empty()) {
        const std::size_t n = std::min<std::size_t>(data.size(), 1u << 30);
        value = crc32(value, data.data(), static_cast<uInt>(n));
        data = data.subspan(n);
    }
    return static_cast<std::uint32_t>(value);
}

#ifdef QM_CRC32_FOLDING

namespace {

#define QM_FOLDING_TARGET __attribute__((target("pclmul,sse4.1")))

QM_FOLDING_TARGET inline __m128i Load(const std::uint8_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// `x` carried over a fold distance (its constants in `k`) and added to `next`.
QM_FOLDING_TARGET inline __m128i Fold(__m128i x, __m128i k, __m128i next) {
    const __m128i lo = _mm_clmulepi64_si128(x, k, 0x00);
    const __m128i hi = _mm_clmulepi64_si128(x, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(hi, lo), next);
}

// Folding by carry-less multiplication, after Gopal et al., "Fast CRC Computation
// for Generic Polynomials Using PCLMULQDQ Instruction" (Intel, 2009), in the
// bit-reflected form that CRC-32 uses. The constants are x^k mod P(x) for the
// fold distances (reflected and shifted), then P(x) itself and floor(x^64 / P(x))
// for the final Barrett reduction.
//
// Takes and returns the CRC register itself (not inverted); `n` is at least 64
// and a multiple of 16.
QM_FOLDING_TARGET std::uint32_t FoldCrc32(std::uint32_t reg, const std::uint8_t* p, std::size_t n) {
    const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i polyMu = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);

    __m128i x1 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(static_cast<int>(reg)));
    __m128i x2 = Load(p + 16);
    __m128i x3 = Load(p + 32);
    __m128i x4 = Load(p + 48);
    p += 64;
    n -= 64;

    // Four lanes, 64 bytes a turn.
    while (n >= 64) {
        x1 = Fold(x1, k1k2, Load(p));
        x2 = Fold(x2, k1k2, Load(p + 16));
        x3 = Fold(x3, k1k2, Load(p + 32));
        x4 = Fold(x4, k1k2, Load(p + 48));
        p += 64;
        n -= 64;
    }

    // The four lanes into one, then 16 bytes a turn.
    x1 = Fold(x1, k3k4, x2);
    x1 = Fold(x1, k3k4, x3);
    x1 = Fold(x1, k3k4, x4);
    while (n >= 16) {
        x1 = Fold(x1, k3k4, Load(p));
        p += 16;
        n -= 16;
    }

    // 128 bits to 64.
    __m128i x2r = _mm_clmulepi64_si128(x1, k3k4, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2r);
    x2r = _mm_srli_si128(x1, 4);
    x1 = _mm_and_si128(x1, low32);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(x1, k5, 0x00), x2r);

    // Barrett reduction to 32 bits.
    __m128i t = _mm_and_si128(x1, low32);
    t = _mm_clmulepi64_si128(t, polyMu, 0x10);
    t = _mm_and_si128(t, low32);
    t = _mm_clmulepi64_si128(t, polyMu, 0x00);
    x1 = _mm_xor_si128(x1, t);
    return static_cast<std::uint32_t>(_mm_extract_epi32(x1, 1));
}

bool CanFold() {
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return can;
}

}  // namespace

std::uint32_t Crc32Update(std::uint32_t crc, std::span<const std::uint8_t> data) {
    if (data.size() >= 64 && CanFold()) {
        const std::size_t folded = data.size() & ~std::size_t{15};
        crc = ~FoldCrc32(~crc, data.data(), folded);
        data = data.subspan(folded);
    }
    return Crc32UpdateByTable(crc, data);
}

#else

std::uint32_t Crc32Update(std::uint32_t crc, std::span<const std::uint8_t> data) {
    return Crc32UpdateByTable(crc, data);
}

#endif

}  // namespace qm
