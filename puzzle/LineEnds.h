#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The line-end rule of a tag file, found a block of 64 bytes at a time: LF, CR LF and a lone CR
// each end a line. In a mask, bit i stands for byte i of the block.
struct BlockLineEnds {
    std::uint64_t ends = 0;      // the bytes where a line ends: a CR, or an LF after no CR
    std::uint64_t emptyEnds = 0; // those of `ends` that end an empty line
    std::uint64_t breaks = 0;    // every CR and LF, a CR LF's LF included
};

// What a block leaves to the next one: the kind of byte just before it.
struct LineEndCarry {
    bool afterBreak = true; // a CR or an LF, or the start of the file: a line end there is empty
    bool afterCR = false;   // a CR: an LF there completes its CR LF
};

inline constexpr std::size_t kLineEndBlock = 64;

// The bits of the bytes equal to `c` among the 64 at `bytes`, found 16 bytes at a time: with
// SSE2's byte comparison and mask where the compiler targets it (every x86-64 does), and
// otherwise with its generic vector extensions, where each byte that matches keeps its weight
// within its group of eight and a multiplication adds each group's weights up into one byte of
// the mask.
inline std::uint64_t BytesEqualTo(const unsigned char* bytes, unsigned char c)
{
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(c));
    const auto part = [&](int at) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        return std::uint64_t{
                   static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, wanted)))}
               << at;
    };
    return part(0) | part(16) | part(32) | part(48);
#else
    using Bytes16 = unsigned char __attribute__((vector_size(16)));
    constexpr Bytes16 weights = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    constexpr std::uint64_t addUp = 0x0101010101010101;
    Bytes16 wanted;
    std::memset(&wanted, c, sizeof wanted);
    std::uint64_t mask = 0;
    for (int part = 0; part < 4; ++part) {
        Bytes16 chunk;
        std::memcpy(&chunk, bytes + 16 * part, 16);
        const Bytes16 hits = (Bytes16)(chunk == wanted) & weights;
        std::uint64_t low, high;
        std::memcpy(&low, &hits, 8);
        std::memcpy(&high, reinterpret_cast<const char*>(&hits) + 8, 8);
        mask |= ((low * addUp) >> 56 | ((high * addUp) >> 56) << 8) << (16 * part);
    }
    return mask;
#endif
}

// The number of bits set in `mask`. Without the popcnt instruction, which the x86-64 baseline
// lacks, std::popcount is a call into the compiler's library; this adds the bits up in place.
inline int CountBits(std::uint64_t mask)
{
#if defined(__POPCNT__) || !defined(__x86_64__)
    return std::popcount(mask);
#else
    mask -= (mask >> 1) & 0x5555555555555555;
    mask = (mask & 0x3333333333333333) + ((mask >> 2) & 0x3333333333333333);
    mask = (mask + (mask >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((mask * 0x0101010101010101) >> 56);
#endif
}

// Finds the LFs of whole blocks of 64 bytes, one after another, and counts them all. With SSE2
// the counting is done 16 bytes at a time, a count for each byte in a lane of its own, added up
// now and then; elsewhere it adds up the bits of each block's mask.
class LineFeedCounter {
public:
    // The mask of the LFs of the 64 bytes at `block`, whose LFs it counts.
    std::uint64_t Take(const unsigned char* block)
    {
#if defined(__SSE2__)
        const __m128i lineFeed = _mm_set1_epi8('\n');
        const auto hitsAt = [&](int at) {
            return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + at)),
                                  lineFeed);
        };
        const auto maskOf = [](__m128i hits, int at) {
            return std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(hits))} << at;
        };
        const __m128i hits0 = hitsAt(0), hits16 = hitsAt(16), hits32 = hitsAt(32),
                      hits48 = hitsAt(48);
        const std::uint64_t mask =
            maskOf(hits0, 0) | maskOf(hits16, 16) | maskOf(hits32, 32) | maskOf(hits48, 48);
        // Each hit is -1 in its lane: at most 4 a block, so the lanes hold 63 blocks.
        lanes = _mm_sub_epi8(
            lanes, _mm_add_epi8(_mm_add_epi8(hits0, hits16), _mm_add_epi8(hits32, hits48)));
        if (++blocks == 63)
            AddUpLanes();
        return mask;
#else
        const std::uint64_t mask = BytesEqualTo(block, '\n');
        total += static_cast<std::uint64_t>(CountBits(mask));
        return mask;
#endif
    }

    // The LFs of every block taken.
    std::uint64_t Count()
    {
#if defined(__SSE2__)
        AddUpLanes();
#endif
        return total;
    }

private:
#if defined(__SSE2__)
    void AddUpLanes()
    {
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        total += static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums)) +
                 static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
        lanes = _mm_setzero_si128();
        blocks = 0;
    }

    __m128i lanes = _mm_setzero_si128();
    int blocks = 0;
#endif
    std::uint64_t total = 0;
};

// The line ends of the `size` bytes (1 to 64) at `bytes`, after `carry`, which it then updates
// for the next block. With `mayHoldCR` false the bytes are known to hold no CR, which saves a
// search.
inline BlockLineEnds FindLineEnds(const char* bytes, std::size_t size, bool mayHoldCR,
                                  LineEndCarry& carry)
{
    std::uint64_t lf = 0, cr = 0;
    if (size == kLineEndBlock) [[likely]] {
        const auto* block = reinterpret_cast<const unsigned char*>(bytes);
        lf = BytesEqualTo(block, '\n');
        cr = mayHoldCR ? BytesEqualTo(block, '\r') : 0;
    } else {
        // The last bytes of a buffer, fewer than a block, one at a time.
        for (std::size_t i = 0; i < size; ++i) {
            lf |= std::uint64_t{bytes[i] == '\n'} << i;
            cr |= std::uint64_t{bytes[i] == '\r'} << i;
        }
    }
    BlockLineEnds found;
    found.breaks = lf | cr;
    const std::uint64_t afterCR = cr << 1 | (carry.afterCR ? 1 : 0);
    found.ends = cr | (lf & ~afterCR);
    found.emptyEnds = found.ends & (found.breaks << 1 | (carry.afterBreak ? 1 : 0));
    const int last = static_cast<int>(size) - 1;
    carry.afterBreak = found.breaks >> last & 1;
    carry.afterCR = cr >> last & 1;
    return found;
}

// The position of the highest set bit of `mask`, which must not be 0.
inline int HighestBit(std::uint64_t mask)
{
    return 63 - std::countl_zero(mask);
}
