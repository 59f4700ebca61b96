#include "BoxStyle.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using enum TBoxIcon;
using enum TButtonSet;
using enum TDefaultButton;

const std::vector<TBoxIcon> AllIcons = {biInformation, biExclamation, biQuestion, biStop};

// The thirteen cells that the grid offers, with the Win32 flags each stands for.
struct CellCase {
    TGridCell Cell;
    TStyleWord Win32Flags;
};
const std::vector<CellCase> GridCells = {
    {{bsOk, dbFirst}, 0x000},
    {{bsOkCancel, dbFirst}, 0x001},          {{bsOkCancel, dbSecond}, 0x101},
    {{bsYesNo, dbFirst}, 0x004},             {{bsYesNo, dbSecond}, 0x104},
    {{bsAbortRetryIgnore, dbFirst}, 0x002},  {{bsAbortRetryIgnore, dbSecond}, 0x102},
    {{bsAbortRetryIgnore, dbThird}, 0x202},
    {{bsRetryCancel, dbFirst}, 0x005},       {{bsRetryCancel, dbSecond}, 0x105},
    {{bsYesNoCancel, dbFirst}, 0x003},       {{bsYesNoCancel, dbSecond}, 0x103},
    {{bsYesNoCancel, dbThird}, 0x203},
};

TEST(ComposeBoxStyle, AllFiftyTwoPairsAreDistinctAndEqualTheOrOfTheirParts)
{
    std::set<TStyleWord> seen;
    for (TBoxIcon icon : AllIcons) {
        for (const CellCase& c : GridCells) {
            const TStyleWord word = ComposeBoxStyle(icon, c.Cell);
            const TStyleWord parts = static_cast<TStyleWord>(icon) | c.Win32Flags;
            EXPECT_EQ(word, parts);
            EXPECT_GE(word, 16u);
            EXPECT_LE(word, 579u);
            seen.insert(word);
        }
    }
    EXPECT_EQ(seen.size(), 52u);
}

TEST(ComposeBoxStyle, NoCellGivesTheIconAloneLikeTheOkCell)
{
    for (TBoxIcon icon : AllIcons) {
        EXPECT_EQ(ComposeBoxStyle(icon, std::nullopt), static_cast<TStyleWord>(icon));
        EXPECT_EQ(ComposeBoxStyle(icon, std::nullopt), ComposeBoxStyle(icon, TGridCell{bsOk, dbFirst}));
    }
}

TEST(ComposeBoxStyle, WorkedValues)
{
    struct Case {
        TBoxIcon Icon;
        std::optional<TGridCell> Cell;
        const char* Text;
    };
    const Case cases[] = {
        {biInformation, std::nullopt, "64"},
        {biInformation, TGridCell{bsOk, dbFirst}, "64"},
        {biExclamation, TGridCell{bsOkCancel, dbFirst}, "49"},
        {biQuestion, TGridCell{bsYesNo, dbSecond}, "292"},
        {biInformation, TGridCell{bsRetryCancel, dbSecond}, "325"},
        {biStop, TGridCell{bsAbortRetryIgnore, dbThird}, "530"},
        {biExclamation, TGridCell{bsYesNoCancel, dbThird}, "563"},
        {biStop, TGridCell{bsOk, dbFirst}, "16"},
        {biInformation, TGridCell{bsYesNoCancel, dbThird}, "579"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StyleWordText(ComposeBoxStyle(c.Icon, c.Cell)), c.Text);
}

TEST(StyleWordText, IsUnsignedDecimalLikePercentU)
{
    EXPECT_EQ(StyleWordText(0), "0");
    EXPECT_EQ(StyleWordText(7), "7");
    EXPECT_EQ(StyleWordText(4294967295u), "4294967295");  // never a minus sign
}

}  // namespace
