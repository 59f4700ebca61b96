#include "SpecialBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

// The 64-bit builds take the SSE2 test and the 32-bit product the portable
// one; both must give a plain search's answer. Each byte value at each place
// of a stretch, among fillers that are plain, special, or a special byte
// with its high bit set (the portable test's hard case).
template <std::size_t Count>
void ExpectBothTestsFindExactlyTheSpecialBytes(const std::array<char, Count>& Specials)
{
    const TSpecialBytes<Count> test(Specials);
    const auto isSpecial = [&](char c) { return std::find(Specials.begin(), Specials.end(), c) != Specials.end(); };
    for (const char filler : {'a', static_cast<char>(Specials[0] | 0x80), '\xFF', '\0'}) {
        if (isSpecial(filler))
            continue;
        for (std::size_t at = 0; at < SpecialStretch; ++at) {
            for (int value = 0; value < 256; ++value) {
                std::string stretch(SpecialStretch, filler);
                stretch[at] = static_cast<char>(value);
                const bool expected = isSpecial(stretch[at]);
                ASSERT_EQ(test.Holds(stretch.data()), expected) << "byte " << value << " at " << at;
                ASSERT_EQ(test.HoldsPortable(stretch.data()), expected) << "byte " << value << " at " << at;
            }
        }
    }
}

TEST(SpecialBytes, BothTestsFindExactlyTheBytesOfEachLanguage)
{
    ExpectBothTestsFindExactlyTheSpecialBytes(std::array<char, 5>{'"', '\\', '\r', '\n', '?'});  // C++
    ExpectBothTestsFindExactlyTheSpecialBytes(std::array<char, 4>{'\'', '\r', '\n', '\x1A'});  // Delphi
    ExpectBothTestsFindExactlyTheSpecialBytes(std::array<char, 1>{'\0'});
}

}  // namespace
