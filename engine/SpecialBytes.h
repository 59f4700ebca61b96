// Whether a stretch of 32 bytes of text holds one of a few special bytes
// (those a language must escape inside a literal): the test that lets the
// snippet writers copy ordinary text whole instead of byte by byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Text is tested a stretch of 32 bytes at once: where special bytes are
// dense nearly every stretch holds one, so that the test seldom changes its
// answer and seldom costs a mispredicted branch.
inline constexpr std::size_t SpecialStretch = 32;

template <std::size_t Count>
class TSpecialBytes {
public:
    // Every special byte lies below 0x80, which the portable test relies on.
    constexpr explicit TSpecialBytes(const std::array<char, Count>& Bytes)
    {
        for (std::size_t i = 0; i < Count; ++i) {
            const auto byte = static_cast<unsigned char>(Bytes[i]);
            if (byte >= 0x80)
                throw "a special byte at or above 0x80";  // stops the constant's evaluation
            Repeated[i] = EveryByte(byte);
        }
    }

    // Whether the stretch at From holds a special byte: sixteen bytes to a
    // comparison where the processor has SSE2 (every x64 one), else the
    // portable test (the 32-bit build, which Windows 7 lets run without it).
    bool Holds(const char* From) const
    {
#ifdef __SSE2__
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(From));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(From + 16));
        __m128i found = _mm_setzero_si128();
        for (TWord repeated : Repeated) {
            const __m128i special = _mm_set1_epi8(static_cast<char>(repeated));
            found = _mm_or_si128(found, _mm_or_si128(_mm_cmpeq_epi8(first, special), _mm_cmpeq_epi8(second, special)));
        }
        return _mm_movemask_epi8(found) != 0;
#else
        return HoldsPortable(From);
#endif
    }

    // The same answer from plain integer arithmetic, a word of eight bytes at
    // a time: the classic test for a zero byte, in its exact form, applied to
    // the word xor each special byte repeated. For a byte b below 0x80 and
    // x = (b ^ s) & 0x7F, x + 0x7F has its high bit clear exactly when
    // b == s, and never carries into the next byte. As every special byte
    // lies below 0x80, the low seven bits are taken once for all, and a byte
    // at or above 0x80 is ruled out once.
    bool HoldsPortable(const char* From) const
    {
        constexpr TWord Low7 = EveryByte(0x7F), High = EveryByte(0x80);
        TWord found = 0;
        for (std::size_t at = 0; at < SpecialStretch; at += sizeof(TWord)) {
            TWord word;
            std::memcpy(&word, From + at, sizeof word);
            const TWord low = word & Low7;
            TWord noneEqual = High;
            for (TWord repeated : Repeated)
                noneEqual &= (low ^ repeated) + Low7;
            found |= ~(noneEqual | word) & High;
        }
        return found != 0;
    }

private:
    using TWord = std::uint64_t;

    static constexpr TWord EveryByte(unsigned char Byte) { return TWord{0x0101010101010101} * Byte; }

    std::array<TWord, Count> Repeated{};  // each special byte in every byte of a word
};
