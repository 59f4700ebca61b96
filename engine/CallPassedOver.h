// What the call reader passes over in one text, found once for the whole
// text and shared by everything that reads it: the closers of the block
// comments, and the code that the preprocessor removes.
#pragma once

#include "CallText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace CallReading {

// The next place of a fixed needle at or after a position. It keeps its last
// answer, which also answers any later position up to that place, so that a
// text with many openers and one far closer (or none) is scanned once.
class TNextOccurrence {
public:
    TNextOccurrence(TText Text, TText Needle) : Text(Text), Needle(Needle) {}

    std::size_t From(std::size_t Pos)
    {
        if (!(AskedFrom != NotFound && Pos >= AskedFrom && (Answer == NotFound || Answer >= Pos))) {
            AskedFrom = Pos;
            Answer = Text.find(Needle, Pos);
        }
        return Answer;
    }

private:
    TText Text, Needle;
    std::size_t AskedFrom = NotFound, Answer = NotFound;
};

// The preprocessor's lines (#if, #else, #define ...) and the code that it
// removes for certain: the branches of #if 0 (#if false in C#), and those
// after a branch of #if 1 (#if true). A branch under any other condition is
// kept, as the reader cannot know the condition. Found in one pass over the
// text; each stretch begins at the '#' of its first line.
class TRemovedCode {
public:
    explicit TRemovedCode(TText Text);

    // The end of the stretch that begins at Pos, or Pos.
    std::size_t SkipFrom(std::size_t Pos) const
    {
        const auto at = std::lower_bound(Stretches.begin(), Stretches.end(), std::pair{Pos, std::size_t{0}});
        return at != Stretches.end() && at->first == Pos ? at->second : Pos;
    }

private:
    std::vector<std::pair<std::size_t, std::size_t>> Stretches;  // [begin, end), in order
};

struct TPassedOver {
    explicit TPassedOver(TText Text) : C(Text, u"*/"), Pascal(Text, u"*)"), Brace(Text, u"}"), Preprocessor(Text) {}
    TNextOccurrence C, Pascal, Brace;
    TRemovedCode Preprocessor;
};

}  // namespace CallReading
