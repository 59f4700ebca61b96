#include "CallPassedOver.h"

namespace CallReading {

TRemovedCode::TRemovedCode(TText Text)
{
    struct TBranch {
        bool Removed;  // this branch is removed
        bool Taken;    // a branch of the condition is known to be taken
    };
    std::vector<TBranch> open;
    std::size_t outermostRemoved = NotFound;  // the first removed branch of the stack
    std::size_t stretchBegin = NotFound;
    for (std::size_t line = 0; line < Text.size();) {
        std::size_t pos = line;
        while (pos < Text.size() && (Text[pos] == u' ' || Text[pos] == u'\t'))
            ++pos;
        // The line's end, past the continuations of a directive.
        std::size_t end = pos;
        while (end < Text.size() && !IsLineEnd(Text[end]))
            ++end;
        const bool directive = pos < Text.size() && Text[pos] == u'#';
        while (directive && end < Text.size() && end > pos && Text[end - 1] == u'\\') {
            end += Text[end] == u'\r' && end + 1 < Text.size() && Text[end + 1] == u'\n' ? 2 : 1;
            while (end < Text.size() && !IsLineEnd(Text[end]))
                ++end;
        }
        const std::size_t next = end + (end < Text.size() ? 1 : 0);
        line = next < Text.size() && Text[end] == u'\r' && Text[next] == u'\n' ? next + 1 : next;
        if (!directive)
            continue;

        std::size_t word = pos + 1;
        while (word < end && (Text[word] == u' ' || Text[word] == u'\t'))
            ++word;
        std::size_t wordEnd = word;
        while (wordEnd < end && IsIdentifierChar(Text[wordEnd]))
            ++wordEnd;
        if (wordEnd == word || IsDigit(Text[word]))
            continue;  // Pascal's #13 and the like: no directive
        const TText name = Text.substr(word, wordEnd - word);

        // The condition of #if and #elif, when it is a constant.
        std::size_t condition = wordEnd, conditionEnd = end;
        while (condition < end && IsBlank(Text[condition]))
            ++condition;
        if (const std::size_t comment = Text.substr(condition, end - condition).find(u"//"); comment != NotFound)
            conditionEnd = condition + comment;
        while (conditionEnd > condition && IsBlank(Text[conditionEnd - 1]))
            --conditionEnd;
        const TText value = Text.substr(condition, conditionEnd - condition);
        const bool isFalse = value == u"0" || value == u"false";
        const bool isTrue = value == u"1" || value == u"true";

        const bool removedBefore = outermostRemoved != NotFound;
        if (SameWord(name, "if", false) || SameWord(name, "ifdef", false) || SameWord(name, "ifndef", false)) {
            const bool isIf = SameWord(name, "if", false);
            open.push_back({isIf && isFalse, isIf && isTrue});
            if (open.back().Removed && outermostRemoved == NotFound)
                outermostRemoved = open.size() - 1;
        } else if (!open.empty() && (SameWord(name, "elif", false) || SameWord(name, "else", false))) {
            TBranch& branch = open.back();
            const bool isElse = SameWord(name, "else", false);
            branch.Removed = branch.Taken || (!isElse && isFalse);
            branch.Taken = branch.Taken || (!isElse && isTrue);
            if (branch.Removed && outermostRemoved == NotFound)
                outermostRemoved = open.size() - 1;
            else if (!branch.Removed && outermostRemoved == open.size() - 1)
                outermostRemoved = NotFound;
        } else if (!open.empty() && SameWord(name, "endif", false)) {
            if (outermostRemoved == open.size() - 1)
                outermostRemoved = NotFound;
            open.pop_back();
        }
        const bool removedAfter = outermostRemoved != NotFound;

        if (!removedBefore)
            stretchBegin = pos;
        if (!removedAfter)
            Stretches.emplace_back(stretchBegin, end);
    }
    if (outermostRemoved != NotFound)
        Stretches.emplace_back(stretchBegin, Text.size());
}

}  // namespace CallReading
