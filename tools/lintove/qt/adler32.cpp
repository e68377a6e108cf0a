/*
 * Computes an Adler-32 checksum that can be continued from an earlier result. With SSE2, whole
 * 16-byte steps go through vector sums and the scalar loop takes the tail; without it, the scalar
 * loop takes everything.
 */
#include "adler32.hpp"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lintove {

namespace {

constexpr std::uint32_t kModulus = 65521;

}  // namespace

std::uint32_t Adler32(std::uint32_t adler, const unsigned char* data, std::size_t size) {
    // With size 0 neither loop runs, and the packed halves come back unchanged.
    std::uint64_t a = adler & 0xffff, b = adler >> 16;
#if defined(__SSE2__)
    // Sixteen bytes a step: their sum, and the sum weighted 16 down to 1
    // that they add to b, besides 16 times the a they found. Reduced once a
    // block, before a 32-bit lane of the weighted sums could overflow.
    constexpr std::size_t kBlock = 5552 / 16 * 16;
    const __m128i zero = _mm_setzero_si128();
    const __m128i first = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i second = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    while (size >= 16) {
        const std::size_t steps = std::min(size, kBlock) / 16;
        __m128i sums = zero, earlier = zero, weighted = zero;
        for (std::size_t k = 0; k < steps; ++k) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * k));
            // Must precede the update of sums: only bytes of earlier steps count here, each adding
            // 16 more to b for every later step.
            earlier = _mm_add_epi64(earlier, sums);
            sums = _mm_add_epi64(sums, _mm_sad_epu8(bytes, zero));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), first));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), second));
        }
        alignas(16) std::uint64_t s[2], e[2];
        alignas(16) std::uint32_t w[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(s), sums);
        _mm_store_si128(reinterpret_cast<__m128i*>(e), earlier);
        _mm_store_si128(reinterpret_cast<__m128i*>(w), weighted);
        // Must come before a changes, since it needs the a the block started with.
        b += 16 * steps * a + 16 * (e[0] + e[1]) + std::uint64_t(w[0]) + w[1] + w[2] + w[3];
        a += s[0] + s[1];
        a %= kModulus;
        b %= kModulus;
        data += 16 * steps;
        size -= 16 * steps;
    }
#endif
    while (size) {
        const std::size_t n = std::min<std::size_t>(size, 5552);
        for (std::size_t k = 0; k < n; ++k) {
            // Adding to a first makes b include the current byte: from adler 1, the single byte 97
            // gives a = 98, b = 98, result 0x00620062.
            a += data[k];
            b += a;
        }
        a %= kModulus;
        b %= kModulus;
        data += n;
        size -= n;
    }
    return static_cast<std::uint32_t>(b << 16 | a);
}

}  // namespace lintove
