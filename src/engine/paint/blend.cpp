/*
 * Blends a row of premultiplied pixels, dimmed by one alpha, over another row. `overRowOnto` picks
 * a vector routine, which returns how many pixels it finished, and `overEach` does the rest;
 * `overRow` is the case where the row beneath is also the one written. The routines must agree to
 * the bit, since the row's length and the processor decide which of them handles a pixel.
 */
#include "engine/paint/blend.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define QUILLOMAR_X86_LANES
#endif

namespace engine {

namespace {

/// x * a / 255 in each of the two bytes that the mask 0x00ff00ff keeps, rounded as pixman rounds.
constexpr std::uint32_t twoTimesAlpha(std::uint32_t twoBytes, std::uint32_t alpha) {
    // Each byte has 16 bits to itself, and 255 * 255 + 128 is 65153, so nothing carries into its
    // neighbour. Adding the product's own upper byte turns the division by 256 into a rounded one
    // by 255: 200 * 128 + 128 is 25728, plus 100 is 25828, and the upper byte of that is 100.
    const std::uint32_t product = twoBytes * alpha + 0x00800080;
    return (product + (product >> 8 & 0x00ff00ff)) >> 8 & 0x00ff00ff;
}

/// The sum of two bytes at a time, made no more than 255 where the colours were not premultiplied.
constexpr std::uint32_t twoAdded(std::uint32_t a, std::uint32_t b) {
    // A sum above 255 sets bit 8 of its half. Then 0x100 - 1 gives 0xff, which fills the byte;
    // otherwise 0x100 stays and the mask drops it. So 200 + 100 gives 255, and 200 + 50 stays 250.
    const std::uint32_t sum = a + b;
    return (sum | (0x01000100 - (sum >> 8 & 0x00010001))) & 0x00ff00ff;
}

// `low` holds red and blue, `high` alpha and green. The alpha that remains after dimming decides
// how much of the target shows through: opaque white at alpha 128 over opaque black leaves 127 for
// the target and gives 0xff808080.
Pixel over(Pixel source, Pixel target, std::uint32_t alpha) {
    const std::uint32_t low = twoTimesAlpha(source & 0x00ff00ff, alpha);
    const std::uint32_t high = twoTimesAlpha(source >> 8 & 0x00ff00ff, alpha);
    const std::uint32_t through = 255 - (high >> 16);
    return twoAdded(low, twoTimesAlpha(target & 0x00ff00ff, through)) |
           twoAdded(high, twoTimesAlpha(target >> 8 & 0x00ff00ff, through)) << 8;
}

/// Where the lanes stop, one pixel at a time. `under` may be `to`.
void overEach(std::span<const Pixel> from, const Pixel* under, Pixel* to, std::uint32_t alpha) {
    // A source pixel of zero leaves the target as it is, so in place there is nothing to write,
    // while a separate row still needs the copy.
    for (std::size_t x = 0; x < from.size(); ++x)
        if (from[x])
            to[x] = over(from[x], under[x], alpha);
        else if (under != to)
            to[x] = under[x];
}

#ifdef QUILLOMAR_X86_LANES

// Each takes 16-bit lanes: x * a / 255, rounded as above; and the alpha of each pixel in all four of its lanes.
inline __m128i timesAlpha4(__m128i x, __m128i a) {
    // The upper half of t * 0x101 equals (t + (t >> 8)) >> 8, the same rounding as in
    // `twoTimesAlpha`. The sum before it is at most 65153 and fits an unsigned lane.
    return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80)), _mm_set1_epi16(0x101));
}
// Alpha is the highest byte of a pixel and so the last of its four lanes; 0xff selects lane 3 four
// times over.
inline __m128i alphas4(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xff), 0xff);
}

// Returns the number of pixels done, a multiple of four; up to three are left to the caller. Loads
// and stores are unaligned, so a row may start at any pixel.
std::size_t overFour(std::span<const Pixel> from, const Pixel* under, Pixel* to, std::uint16_t alpha) {
    const __m128i mask = _mm_set1_epi16(static_cast<short>(alpha));
    // The alpha of an opaque pixel after dimming is exactly `alpha`, as 255 * alpha / 255 has no
    // remainder.
    const __m128i behindOpaque = _mm_set1_epi16(static_cast<short>(0xff - alpha));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000));
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(0xff);
    std::size_t x = 0;
    for (; x + 4 <= from.size(); x += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from.data() + x));
        const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + x));
        const bool allOpaque = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(source, opaque), opaque)) == 0xffff;
        // Nothing to put there, as round a frame's lines; or the same opaque pixels, as where two pictures agree.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(source, zero)) == 0xffff ||
            (allOpaque && _mm_movemask_epi8(_mm_cmpeq_epi8(source, target)) == 0xffff)) {
            // Skipping equal opaque pixels is exact, since the two rounded shares add up to the
            // whole: for 200 at alpha 128 they are 100 and 100. Only a separate row needs the
            // target stored.
            if (under != to)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), target);
            continue;
        }
        // Pairing with zero widens the bytes to 16 bits, two pixels in each half.
        const __m128i low = timesAlpha4(_mm_unpacklo_epi8(source, zero), mask);
        const __m128i high = timesAlpha4(_mm_unpackhi_epi8(source, zero), mask);
        // For values up to 255, flipping the low eight bits is the same as 255 minus the value.
        const __m128i lowThrough = allOpaque ? behindOpaque : _mm_xor_si128(alphas4(low), full);
        const __m128i highThrough = allOpaque ? behindOpaque : _mm_xor_si128(alphas4(high), full);
        const __m128i lowBehind = timesAlpha4(_mm_unpacklo_epi8(target, zero), lowThrough);
        const __m128i highBehind = timesAlpha4(_mm_unpackhi_epi8(target, zero), highThrough);
        // Packing saturates at 255, which matches `twoAdded`.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x),
                         _mm_packus_epi16(_mm_add_epi16(low, lowBehind), _mm_add_epi16(high, highBehind)));
    }
    return x;
}

__attribute__((target("avx2"))) inline __m256i timesAlpha8(__m256i x, __m256i a) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(x, a), _mm256_set1_epi16(0x80)),
                              _mm256_set1_epi16(0x101));
}
__attribute__((target("avx2"))) inline __m256i alphas8(__m256i x) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, 0xff), 0xff);
}

// Compiled for AVX2 whatever the rest of the file is built for, so it may run only where
// `widestLanes` says eight. Up to seven pixels are left over.
__attribute__((target("avx2"))) std::size_t overEight(std::span<const Pixel> from, const Pixel* under, Pixel* to,
                                                      std::uint16_t alpha) {
    const __m256i mask = _mm256_set1_epi16(static_cast<short>(alpha));
    const __m256i behindOpaque = _mm256_set1_epi16(static_cast<short>(0xff - alpha));
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(0xff);
    std::size_t x = 0;
    for (; x + 8 <= from.size(); x += 8) {
        const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from.data() + x));
        const __m256i target = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(under + x));
        // True when no alpha bit is missing from the eight pixels.
        const bool allOpaque = _mm256_testc_si256(source, opaque);
        if (_mm256_testz_si256(source, source) ||
            (allOpaque && _mm256_movemask_epi8(_mm256_cmpeq_epi8(source, target)) == -1)) {
            if (under != to)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x), target);
            continue;
        }
        // Unpacking works within each 128-bit half, so `low` has pixels 0, 1, 4 and 5 and `high`
        // has 2, 3, 6 and 7. Packing works by halves too and restores the order.
        const __m256i low = timesAlpha8(_mm256_unpacklo_epi8(source, zero), mask);
        const __m256i high = timesAlpha8(_mm256_unpackhi_epi8(source, zero), mask);
        // An opaque pixel's own alpha becomes the mask's, so what shows through is the same in every lane.
        const __m256i lowThrough = allOpaque ? behindOpaque : _mm256_xor_si256(alphas8(low), full);
        const __m256i highThrough = allOpaque ? behindOpaque : _mm256_xor_si256(alphas8(high), full);
        const __m256i lowBehind = timesAlpha8(_mm256_unpacklo_epi8(target, zero), lowThrough);
        const __m256i highBehind = timesAlpha8(_mm256_unpackhi_epi8(target, zero), highThrough);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x),
                            _mm256_packus_epi16(_mm256_add_epi16(low, lowBehind), _mm256_add_epi16(high, highBehind)));
    }
    return x;
}

#endif

} // namespace

Lanes widestLanes() {
#ifdef QUILLOMAR_X86_LANES
    // The processor is asked once. Four is the least here, as every x86-64 processor has SSE2.
    static const Lanes widest = __builtin_cpu_supports("avx2") ? Lanes::eight : Lanes::four;
    return widest;
#else
    return Lanes::one;
#endif
}

void overRow(std::span<const Pixel> from, std::span<Pixel> to, std::uint8_t alpha, Lanes lanes) {
    overRowOnto(from, to, to, alpha, lanes);
}

void overRowOnto(std::span<const Pixel> from, std::span<const Pixel> under, std::span<Pixel> to, std::uint8_t alpha,
                 Lanes lanes) {
    std::size_t done = 0;
#ifdef QUILLOMAR_X86_LANES
    // A request for eight falls back to four where AVX2 is missing, instead of running
    // instructions that the processor does not know.
    if (lanes == Lanes::eight && widestLanes() == Lanes::eight)
        done = overEight(from, under.data(), to.data(), alpha);
    else if (lanes != Lanes::one)
        done = overFour(from, under.data(), to.data(), alpha);
#else
    (void)lanes;
#endif
    // Of 23 pixels in lanes of eight, 16 are done by now and 7 remain; with `Lanes::one` it is the
    // whole row.
    overEach(from.subspan(done), under.data() + done, to.data() + done, alpha);
}

} // namespace engine
