#include "CallReader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

using TText = std::u16string_view;
constexpr std::size_t NotFound = TText::npos;

// Parentheses and wrappers nest at most this deep in one argument; deeper is
// refused rather than followed down the stack.
constexpr int MaxNesting = 64;

// What the reader could not read. Thrown where it is found, caught once in
// ReadMessageBoxCall.
struct TCannotRead {
    std::string Message;
};

[[noreturn]] void Refuse(std::string Message)
{
    throw TCannotRead{std::move(Message)};
}

// ---------------------------------------------------------------- characters

bool IsDigit(char16_t C)
{
    return C >= u'0' && C <= u'9';
}

bool IsHexDigit(char16_t C)
{
    return IsDigit(C) || (C >= u'a' && C <= u'f') || (C >= u'A' && C <= u'F');
}

unsigned HexValue(char16_t C)
{
    return IsDigit(C) ? C - u'0' : (C | 0x20) - u'a' + 10;
}

bool IsIdentifierChar(char16_t C)
{
    return IsDigit(C) || (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || C == u'_';
}

bool IsLineEnd(char16_t C)
{
    return C == u'\n' || C == u'\r';
}

// Spacing between tokens, with the spaces that text copied from a web page
// or a word processor brings along.
bool IsBlank(char16_t C)
{
    return C == u' ' || C == u'\t' || IsLineEnd(C) || C == u'\v' || C == u'\f' || C == 0xA0 || C == 0xFEFF ||
           C == 0x2028 || C == 0x2029 || C == 0x3000;
}

char16_t LowerAscii(char16_t C)
{
    return C >= u'A' && C <= u'Z' ? static_cast<char16_t>(C | 0x20) : C;
}

// Text against an ASCII word, exactly or in any letter case.
bool SameWord(TText Text, std::string_view Word, bool IgnoreCase)
{
    if (Text.size() != Word.size())
        return false;
    for (std::size_t i = 0; i < Word.size(); ++i) {
        const char16_t a = Text[i], b = static_cast<unsigned char>(Word[i]);
        if (IgnoreCase ? LowerAscii(a) != LowerAscii(b) : a != b)
            return false;
    }
    return true;
}

void AppendUtf8(std::string& Out, char32_t C)
{
    if (C < 0x80) {
        Out.push_back(static_cast<char>(C));
    } else if (C < 0x800) {
        Out.push_back(static_cast<char>(0xC0 | (C >> 6)));
        Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
    } else if (C < 0x10000) {
        Out.push_back(static_cast<char>(0xE0 | (C >> 12)));
        Out.push_back(static_cast<char>(0x80 | ((C >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
    } else {
        Out.push_back(static_cast<char>(0xF0 | (C >> 18)));
        Out.push_back(static_cast<char>(0x80 | ((C >> 12) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | ((C >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
    }
}

// UTF-16 to UTF-8; a surrogate without its partner becomes U+FFFD.
std::string Utf8(TText Text)
{
    std::string out;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char16_t c = Text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < Text.size() && Text[i + 1] >= 0xDC00 && Text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (Text[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c);
        }
    }
    return out;
}

// Source text quoted in a message: on one line, every run of blanks and
// control characters made one space, cut after 40 characters.
std::string Quoted(TText Source)
{
    constexpr std::size_t Shown = 40;
    std::u16string shown;
    bool space = false, cut = false;
    for (char16_t c : Source) {
        if (c < 0x20 || c == 0x7F || IsBlank(c)) {
            space = !shown.empty();
            continue;
        }
        if (shown.size() >= Shown) {
            cut = true;
            break;
        }
        if (space)
            shown.push_back(u' ');
        space = false;
        shown.push_back(c);
    }
    if (cut && shown.back() >= 0xD800 && shown.back() <= 0xDBFF)
        shown.pop_back();  // half of a pair
    return "'" + Utf8(shown) + (cut ? "...'" : "'");
}

std::string Hex(std::uint64_t Value)
{
    static const char Digits[] = "0123456789ABCDEF";
    std::string digits;
    do {
        digits.insert(digits.begin(), Digits[Value & 15]);
        Value >>= 4;
    } while (Value != 0);
    return "0x" + digits;
}

void AppendCodePoint(std::u16string& Out, char32_t C)
{
    if (C < 0x10000) {
        Out.push_back(static_cast<char16_t>(C));
    } else {
        Out.push_back(static_cast<char16_t>(0xD800 + ((C - 0x10000) >> 10)));
        Out.push_back(static_cast<char16_t>(0xDC00 + ((C - 0x10000) & 0x3FF)));
    }
}

// ---------------------------------------------------------------- searching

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

// What is passed over in one text, shared by everything that reads it: the
// closers of the block comments, and the code the preprocessor removes.
struct TPassedOver {
    explicit TPassedOver(TText Text)
        : C(Text, u"*/"), Pascal(Text, u"*)"), Brace(Text, u"}"), Preprocessor(Text)
    {
    }
    TNextOccurrence C, Pascal, Brace;
    TRemovedCode Preprocessor;
};

// ---------------------------------------------------------------- tokens

// Which language's rules the call follows. Unknown: a bare MessageBox call,
// C or Pascal, until its first token that only one of them has.
enum class TDialect { Unknown, C, CSharp, Pascal };

bool MayBePascal(TDialect D)
{
    return D == TDialect::Unknown || D == TDialect::Pascal;
}

enum class TKind {
    End,
    Identifier,
    Number,          // 64, 0x40u, $40
    CString,         // "..."
    WideCString,     // L"..."
    CharLiteral,     // '...' in C and C#
    PascalString,    // '...' in Pascal
    CharCode,        // #13, #$0D
    Verbatim,        // @"..." in C#
    Interpolated,    // $"..." in C#
    InterpolatedVerbatim,  // $@"..." or @$"..." in C#
    Punct,           // one character, or -> and ::
    UnclosedLiteral,
    UnclosedComment,
};

struct TToken {
    TKind Kind = TKind::End;
    std::size_t Begin = 0, End = 0;
};

// Splits [Begin, Limit) of the text into tokens, skipping blanks and the
// comments of the dialect. The dialect is settled by the first token that
// only C or only Pascal has.
class TLexer {
public:
    TLexer(TText Text, std::size_t Begin, std::size_t Limit, TDialect Dialect, TPassedOver& PassedOver)
        : Text(Text), Limit(Limit), PassedOver(PassedOver), State{Begin, Dialect}
    {
    }

    TToken Next()
    {
        if (Peeked) {
            Peeked = false;
            State = AfterPeek;
            return PeekedToken;
        }
        return Lex();
    }

    TToken Peek()
    {
        if (!Peeked) {
            const TState before = State;
            PeekedToken = Lex();
            AfterPeek = State;
            State = before;
            Peeked = true;
        }
        return PeekedToken;
    }

    bool PeekIs(TKind Kind) { return Peek().Kind == Kind; }

    bool PeekIsPunct(TText Punct)
    {
        const TToken t = Peek();
        return t.Kind == TKind::Punct && Source(t) == Punct;
    }

    bool PeekIsWord(std::string_view Word, bool IgnoreCase)
    {
        const TToken t = Peek();
        return t.Kind == TKind::Identifier && SameWord(Source(t), Word, IgnoreCase);
    }

    TText Source(const TToken& T) const { return Text.substr(T.Begin, T.End - T.Begin); }
    TDialect Dialect() const { return State.Dialect; }

    struct TState {
        std::size_t Pos;
        TDialect Dialect;
    };
    TState Mark() const { return State; }  // a peeked token is not taken yet
    void Reset(TState Mark)
    {
        State = Mark;
        Peeked = false;
    }

private:
    char16_t At(std::size_t Pos) const { return Pos < Limit ? Text[Pos] : u'\0'; }

    // Past the comment whose closer the search gives, if it closes in range.
    bool SkipTo(std::size_t Closer, std::size_t CloserSize)
    {
        if (Closer == NotFound || Closer + CloserSize > Limit)
            return false;
        State.Pos = Closer + CloserSize;
        return true;
    }

    // False at a comment that does not close.
    bool SkipBlanks()
    {
        std::size_t& pos = State.Pos;
        for (;;) {
            while (pos < Limit && IsBlank(Text[pos]))
                ++pos;
            if (pos >= Limit)
                return true;
            const char16_t c = Text[pos], next = At(pos + 1);
            if (c == u'/' && next == u'/') {
                while (pos < Limit && !IsLineEnd(Text[pos]))
                    ++pos;
            } else if (c == u'/' && next == u'*') {
                if (!SkipTo(PassedOver.C.From(pos + 2), 2))
                    return false;
            } else if (const std::size_t removed = c == u'#' ? PassedOver.Preprocessor.SkipFrom(pos) : pos;
                       removed != pos) {
                pos = std::min(removed, Limit);
            } else if (c == u'{' && MayBePascal(State.Dialect)) {
                if (!SkipTo(PassedOver.Brace.From(pos + 1), 1))
                    return false;
                State.Dialect = TDialect::Pascal;
            } else if (c == u'(' && next == u'*' && MayBePascal(State.Dialect)) {
                // In C, "(*p)" is no comment: an undecided call takes it for
                // one only when it closes.
                if (!SkipTo(PassedOver.Pascal.From(pos + 2), 2)) {
                    if (State.Dialect == TDialect::Pascal)
                        return false;
                    return true;
                }
                State.Dialect = TDialect::Pascal;
            } else {
                return true;
            }
        }
    }

    // From the opening quote at Pos: up to and over the closing one. Quote
    // doubled inside when Doubled, else escaped by a backslash; a line end
    // ends the literal unclosed unless MultiLine.
    TToken Literal(TKind Kind, std::size_t Begin, std::size_t Quote, char16_t QuoteChar, bool Doubled, bool MultiLine)
    {
        std::size_t i = Quote + 1;
        for (;;) {
            if (i >= Limit)
                return {TKind::UnclosedLiteral, Begin, Limit};
            const char16_t c = Text[i];
            if (c == QuoteChar) {
                if (Doubled && At(i + 1) == QuoteChar) {
                    i += 2;
                    continue;
                }
                State.Pos = i + 1;
                return {Kind, Begin, i + 1};
            }
            if (IsLineEnd(c) && !MultiLine)
                return {TKind::UnclosedLiteral, Begin, i};
            if (c == u'\\' && !Doubled && i + 1 < Limit) {
                i += 2;  // the escaped character, or a line continuation
                if (Text[i - 1] == u'\r' && At(i) == u'\n')
                    ++i;
                continue;
            }
            ++i;
        }
    }

    TToken Lex()
    {
        if (!SkipBlanks())
            return {TKind::UnclosedComment, State.Pos, Limit};
        std::size_t& pos = State.Pos;
        TDialect& dialect = State.Dialect;
        if (pos >= Limit)
            return {TKind::End, Limit, Limit};

        const std::size_t begin = pos;
        const char16_t c = Text[pos], next = At(pos + 1);
        if (IsIdentifierChar(c)) {
            while (pos < Limit && IsIdentifierChar(Text[pos]))
                ++pos;
            if (IsDigit(c))
                return {TKind::Number, begin, pos};
            if (pos == begin + 1 && c == u'L' && At(pos) == u'"' && dialect != TDialect::Pascal) {
                if (dialect == TDialect::Unknown)
                    dialect = TDialect::C;
                return Literal(TKind::WideCString, begin, pos, u'"', false, false);
            }
            return {TKind::Identifier, begin, pos};
        }
        if (c == u'"' && dialect != TDialect::Pascal) {
            if (dialect == TDialect::Unknown)
                dialect = TDialect::C;
            return Literal(TKind::CString, begin, pos, u'"', false, false);
        }
        if (dialect == TDialect::CSharp && c == u'$' && next == u'"')
            return Literal(TKind::Interpolated, begin, pos + 1, u'"', false, false);
        if (dialect == TDialect::CSharp && ((c == u'$' && next == u'@') || (c == u'@' && next == u'$')) &&
            At(pos + 2) == u'"')
            return Literal(TKind::InterpolatedVerbatim, begin, pos + 2, u'"', true, true);
        if (c == u'@' && next == u'"' && dialect != TDialect::Pascal)
            return Literal(TKind::Verbatim, begin, pos + 1, u'"', true, true);
        if (c == u'\'') {
            if (!MayBePascal(dialect))
                return Literal(TKind::CharLiteral, begin, pos, u'\'', false, false);
            dialect = TDialect::Pascal;
            return Literal(TKind::PascalString, begin, pos, u'\'', true, false);
        }
        if (MayBePascal(dialect)) {
            const bool hex = next == u'$' && IsHexDigit(At(pos + 2));
            if (c == u'#' && (IsDigit(next) || hex)) {
                pos += hex ? 2 : 1;
                while (pos < Limit && (hex ? IsHexDigit(Text[pos]) : IsDigit(Text[pos])))
                    ++pos;
                dialect = TDialect::Pascal;
                return {TKind::CharCode, begin, pos};
            }
            if (c == u'$' && IsHexDigit(next)) {
                ++pos;
                while (pos < Limit && IsIdentifierChar(Text[pos]))
                    ++pos;
                dialect = TDialect::Pascal;
                return {TKind::Number, begin, pos};
            }
        }
        if ((c == u'-' && next == u'>') || (c == u':' && next == u':')) {
            pos += 2;
            return {TKind::Punct, begin, pos};
        }
        ++pos;
        return {TKind::Punct, begin, pos};
    }

    TText Text;
    std::size_t Limit;
    TPassedOver& PassedOver;
    TState State;
    bool Peeked = false;
    TToken PeekedToken;
    TState AfterPeek{};
};

// ---------------------------------------------------------------- finding the call

// A message-box call: where its arguments start and how to read them.
struct TCall {
    std::size_t ArgumentsBegin;  // just after the opening parenthesis
    TDialect Dialect;
    bool CSharp;              // MessageBox.Show: text, caption and three enum arguments
    bool TextMacrosAreWide;   // _T and TEXT: narrow for MessageBoxA only
};

std::size_t EndOfLine(TText Text, std::size_t Pos)
{
    while (Pos < Text.size() && !IsLineEnd(Text[Pos]))
        ++Pos;
    return Pos;
}

// A call name followed by a parenthesis, or MessageBox.Show followed by one.
std::optional<TCall> CallAt(TText Text, std::size_t NameBegin, std::size_t NameEnd, TPassedOver& PassedOver)
{
    TLexer after(Text, NameEnd, Text.size(), TDialect::Unknown, PassedOver);  // comments of either language
    const TToken t = after.Next();
    const bool wide = LowerAscii(Text[NameEnd - 1]) != u'a';
    if (t.Kind == TKind::Punct && Text[t.Begin] == u'(') {
        // Application->MessageBox and ::MessageBox are C++; any other may
        // be C or Delphi (Application.MessageBox, Windows.MessageBox, a
        // bare MessageBox) until its arguments tell.
        std::size_t p = NameBegin;
        while (p > 0 && IsBlank(Text[p - 1]))
            --p;
        const bool cpp = p >= 2 && ((Text[p - 2] == u'-' && Text[p - 1] == u'>') ||
                                    (Text[p - 2] == u':' && Text[p - 1] == u':'));
        return TCall{t.End, cpp ? TDialect::C : TDialect::Unknown, false, wide};
    }
    if (t.Kind == TKind::Punct && t.End - t.Begin == 1 && Text[t.Begin] == u'.' && after.PeekIsWord("Show", false)) {
        after.Next();
        const TToken open = after.Next();
        if (open.Kind == TKind::Punct && Text[open.Begin] == u'(')
            return TCall{open.End, TDialect::CSharp, true, true};
    }
    return std::nullopt;
}

// Whether the "//" at Pos is that of a web address (http://), not a comment.
bool IsWebAddress(TText Text, std::size_t Pos)
{
    if (Pos == 0 || Text[Pos - 1] != u':')
        return false;
    std::size_t scheme = Pos - 1;
    while (scheme > 0 && IsIdentifierChar(Text[scheme - 1]))
        --scheme;
    const TText name = Text.substr(scheme, Pos - 1 - scheme);
    for (std::string_view known : {"http", "https", "ftp", "file"})
        if (SameWord(name, known, true))
            return true;
    return false;
}

bool IsAsciiLetter(char16_t C)
{
    return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z');
}

// Which comments the finder passes over: those of C, C++ and C# (// and
// /* */), or Pascal's too ({ } and (* *)), which are code in C.
enum class TCommentRules { C, Pascal };

// The first MessageBox, MessageBoxA or MessageBoxW (any letter case, as
// Pascal allows) that is called. Line comments, closed block comments, the
// code that the preprocessor removes and string literals that close on
// their line are passed over, so that neither a call commented out nor a
// name in a string is taken for the call.
std::optional<TCall> FindCall(TText Text, TPassedOver& PassedOver, TCommentRules Rules)
{
    const std::size_t n = Text.size();
    std::size_t plainUntil = 0;  // a quote before here found no partner: it opens nothing
    for (std::size_t pos = 0; pos < n;) {
        const char16_t c = Text[pos];
        const char16_t next = pos + 1 < n ? Text[pos + 1] : u'\0';
        if (c == u'/' && next == u'/' && !IsWebAddress(Text, pos)) {
            pos = EndOfLine(Text, pos);
            continue;
        }
        if (c == u'/' && next == u'*') {
            const std::size_t closer = PassedOver.C.From(pos + 2);
            pos = closer != NotFound ? closer + 2 : pos + 2;
            continue;
        }
        if (Rules == TCommentRules::Pascal && (c == u'{' || (c == u'(' && next == u'*'))) {
            const std::size_t closer = c == u'{' ? PassedOver.Brace.From(pos + 1) : PassedOver.Pascal.From(pos + 2);
            pos = closer != NotFound ? closer + (c == u'{' ? 1 : 2) : pos + 1;
            continue;
        }
        if (c == u'#') {
            const std::size_t removed = PassedOver.Preprocessor.SkipFrom(pos);
            pos = removed != pos ? removed : pos + 1;
            continue;
        }
        if (c == u'"' && pos >= plainUntil) {
            const bool verbatim = (pos > 0 && Text[pos - 1] == u'@') || (pos > 1 && Text[pos - 2] == u'@');
            std::size_t i = pos + 1;
            while (i < n && Text[i] != u'"' && (verbatim || !IsLineEnd(Text[i])))
                i += !verbatim && Text[i] == u'\\' && i + 1 < n && !IsLineEnd(Text[i + 1]) ? 2 : 1;
            if (i < n && Text[i] == u'"') {
                pos = i + 1;
            } else {
                plainUntil = verbatim ? n : EndOfLine(Text, pos);
                ++pos;
            }
            continue;
        }
        // A Pascal string or a C character: up to the next quote on the line
        // (Pascal's doubled quote closes one string and opens the next). An
        // apostrophe between letters (it's) is prose; '\'' is a C character.
        if (c == u'\'' && pos >= plainUntil && !(pos > 0 && IsAsciiLetter(Text[pos - 1]) && IsAsciiLetter(next))) {
            if (next == u'\\' && pos + 3 < n && Text[pos + 3] == u'\'') {
                pos += 4;
                continue;
            }
            std::size_t i = pos + 1;
            while (i < n && Text[i] != u'\'' && !IsLineEnd(Text[i]))
                ++i;
            if (i < n && Text[i] == u'\'') {
                pos = i + 1;
            } else {
                plainUntil = EndOfLine(Text, pos);
                ++pos;
            }
            continue;
        }
        if (IsIdentifierChar(c)) {
            std::size_t end = pos;
            while (end < n && IsIdentifierChar(Text[end]))
                ++end;
            const TText word = Text.substr(pos, end - pos);
            if (SameWord(word, "MessageBox", true) || SameWord(word, "MessageBoxA", true) ||
                SameWord(word, "MessageBoxW", true)) {
                if (std::optional<TCall> call = CallAt(Text, pos, end, PassedOver))
                    return call;
            }
            pos = end;
            continue;
        }
        ++pos;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- arguments

struct TArgument {
    std::size_t Begin = 0, End = 0;  // source between the parenthesis or commas around it
};

// The arguments up to the closing parenthesis, split at the commas outside
// nested brackets and literals. Also settles the dialect of a bare call.
std::vector<TArgument> SplitArguments(TText Text, const TCall& Call, TPassedOver& PassedOver, TDialect& Dialect)
{
    const std::size_t most = Call.CSharp ? 10 : 4;
    TLexer lexer(Text, Call.ArgumentsBegin, Text.size(), Call.Dialect, PassedOver);
    std::vector<TArgument> arguments;
    std::size_t begin = Call.ArgumentsBegin, depth = 0;
    bool empty = true;  // no token since the opening parenthesis
    for (;;) {
        const TToken t = lexer.Next();
        switch (t.Kind) {
        case TKind::End:
            Refuse("The call is not closed: no ')' after its arguments");
        case TKind::UnclosedComment:
            Refuse("A comment in the call is not closed: " + Quoted(lexer.Source(t)));
        case TKind::UnclosedLiteral:
            Refuse("A string literal in the call is not closed: " + Quoted(lexer.Source(t)));
        case TKind::Punct:
            if (t.End - t.Begin == 1) {
                const char16_t c = Text[t.Begin];
                if (c == u'(' || c == u'[' || c == u'{') {
                    ++depth;
                } else if ((c == u')' || c == u']' || c == u'}') && depth > 0) {
                    --depth;
                } else if (c == u')') {
                    if (!empty || !arguments.empty())
                        arguments.push_back({begin, t.Begin});
                    Dialect = lexer.Dialect();
                    return arguments;
                } else if (c == u',' && depth == 0) {
                    arguments.push_back({begin, t.Begin});
                    if (arguments.size() == most)
                        Refuse(Call.CSharp ? "MessageBox.Show has more than 10 arguments: none of its overloads "
                                             "takes more"
                                           : "The call has more than 4 arguments: a message box takes an owner, a "
                                             "text, a caption and flags");
                    begin = t.End;
                } else if (c == u';' && depth == 0) {
                    Refuse("The call is not closed: ';' comes before its ')'");
                }
            }
            break;
        default:
            break;
        }
        empty = false;
    }
}

// The language a call's arguments settle on, read up to its closing
// parenthesis or up to what ends the reading there.
TDialect SettledDialect(TText Text, const TCall& Call, TPassedOver& PassedOver)
{
    TLexer lexer(Text, Call.ArgumentsBegin, Text.size(), Call.Dialect, PassedOver);
    for (int depth = 0;;) {
        const TToken t = lexer.Next();
        if (t.Kind == TKind::End || t.Kind == TKind::UnclosedComment || t.Kind == TKind::UnclosedLiteral)
            return lexer.Dialect();
        const TText source = lexer.Source(t);
        if (t.Kind != TKind::Punct)
            continue;
        if (source == u"(")
            ++depth;
        else if ((source == u")" && depth-- == 0) || source == u";")
            return lexer.Dialect();
    }
}

// Pascal's comments are code in C ({ } a block, (* a dereference). The call
// found with them passed over is the one when it is Pascal; otherwise the
// text is read as C, C++ or C#.
std::optional<TCall> FindFirstCall(TText Text, TPassedOver& PassedOver)
{
    std::optional<TCall> call = FindCall(Text, PassedOver, TCommentRules::Pascal);
    if (call && SettledDialect(Text, *call, PassedOver) == TDialect::Pascal)
        return call;
    return FindCall(Text, PassedOver, TCommentRules::C);
}

// ---------------------------------------------------------------- literals

// Appends Body from Pos up to the next Stop in one piece; returns where that
// Stop is, or the end.
std::size_t AppendUpTo(TText Body, std::size_t Pos, char16_t Stop, std::u16string& Out)
{
    const std::size_t stop = std::min(Body.find(Stop, Pos), Body.size());
    Out.append(Body.substr(Pos, stop - Pos));
    return stop;
}

enum class TWidth { Narrow, Wide };

// The text of a literal argument: string literals, Pascal's #nnn, and the
// line-break constants, adjacent or joined by '+', inside parentheses, casts
// and the macros and typecasts that only change a literal's type.
class TLiteralReader {
public:
    TLiteralReader(TText Text, TArgument Argument, TDialect Dialect, TPassedOver& PassedOver, bool MacrosAreWide,
                   std::string_view Role)
        : Text(Text), Argument(Argument), Lexer(Text, Argument.Begin, Argument.End, Dialect, PassedOver),
          MacrosAreWide(MacrosAreWide), Role(Role)
    {
    }

    std::u16string Read()
    {
        std::u16string out;
        out.reserve(Argument.End - Argument.Begin);  // no piece gives more units than its source has
        ReadSequence(out, 0, false, TWidth::Narrow);
        if (const std::size_t nul = out.find(u'\0'); nul != std::u16string::npos)
            out.resize(nul);  // the message box shows the text up to it
        return out;
    }

private:
    bool IgnoreCase() const { return Lexer.Dialect() == TDialect::Pascal; }

    [[noreturn]] void NotALiteral()
    {
        Refuse("The " + std::string(Role) + " is not a literal: " +
               Quoted(Text.substr(Argument.Begin, Argument.End - Argument.Begin)));
    }

    // Pieces up to the end of the argument, or up to ')' when Nested.
    void ReadSequence(std::u16string& Out, int Depth, bool Nested, TWidth Width)
    {
        if (Depth > MaxNesting)
            Refuse("The " + std::string(Role) + " is nested too deeply to read");
        bool needPiece = true;
        for (;;) {
            if (!needPiece && (Lexer.PeekIs(TKind::End) || (Nested && Lexer.PeekIsPunct(u")"))))
                return;
            if (!needPiece && Lexer.PeekIsPunct(u"+")) {
                Lexer.Next();
                needPiece = true;
                continue;
            }
            if (!ReadPiece(Out, Depth, Width))
                NotALiteral();
            needPiece = false;
        }
    }

    void ReadClosedSequence(std::u16string& Out, int Depth, TWidth Width)
    {
        ReadSequence(Out, Depth + 1, true, Width);
        if (!Lexer.PeekIsPunct(u")"))
            NotALiteral();
        Lexer.Next();
    }

    // What a name called on a literal does to it: _T and TEXT give it the
    // character width of the call; the typecasts leave it as it is.
    enum class TWrapper { None, TextMacro, Typecast };

    TWrapper WrapperOf(TText Name) const
    {
        static constexpr std::string_view Macros[] = {"_T", "_TEXT", "TEXT"};
        static constexpr std::string_view Typecasts[] = {"PChar",  "PWideChar", "PAnsiChar", "LPCSTR", "LPCWSTR",
                                                         "LPCTSTR", "LPSTR",     "LPWSTR",    "LPTSTR"};
        for (std::string_view m : Macros)
            if (SameWord(Name, m, false))
                return TWrapper::TextMacro;
        for (std::string_view c : Typecasts)
            if (SameWord(Name, c, IgnoreCase()))
                return TWrapper::Typecast;
        return TWrapper::None;
    }

    // Just after '(': takes a C cast, type words and '*' up to ')' with a
    // piece after it, such as (LPCSTR) or (const char *). Else takes nothing.
    bool SkipCast()
    {
        if (Lexer.Dialect() == TDialect::Pascal || !Lexer.PeekIs(TKind::Identifier))
            return false;
        const TLexer::TState mark = Lexer.Mark();
        while (Lexer.PeekIs(TKind::Identifier) || Lexer.PeekIsPunct(u"*") || Lexer.PeekIsPunct(u"::"))
            Lexer.Next();
        if (Lexer.PeekIsPunct(u")")) {
            Lexer.Next();
            if (Lexer.PeekIs(TKind::CString) || Lexer.PeekIs(TKind::WideCString) || Lexer.PeekIs(TKind::Verbatim) ||
                Lexer.PeekIs(TKind::Interpolated) || Lexer.PeekIs(TKind::InterpolatedVerbatim) ||
                Lexer.PeekIs(TKind::Identifier) || Lexer.PeekIsPunct(u"("))
                return true;
        }
        Lexer.Reset(mark);
        return false;
    }

    bool ReadPiece(std::u16string& Out, int Depth, TWidth Width)
    {
        if (Depth > MaxNesting)
            Refuse("The " + std::string(Role) + " is nested too deeply to read");
        const TToken t = Lexer.Peek();
        const TText source = Lexer.Source(t);
        switch (t.Kind) {
        case TKind::CString:
            Lexer.Next();
            if (Lexer.Dialect() == TDialect::CSharp)
                DecodeCSharp(source.substr(1, source.size() - 2), Out);
            else
                DecodeC(source.substr(1, source.size() - 2), Width, Out);
            return true;
        case TKind::WideCString:
            Lexer.Next();
            DecodeC(source.substr(2, source.size() - 3), TWidth::Wide, Out);
            return true;
        case TKind::Verbatim:
            Lexer.Next();
            DecodeDoubled(source.substr(2, source.size() - 3), u'"', Out);
            return true;
        case TKind::Interpolated:
            Lexer.Next();
            DecodeCSharp(WithoutHoles(source.substr(2, source.size() - 3), true), Out);
            return true;
        case TKind::InterpolatedVerbatim:
            Lexer.Next();
            DecodeDoubled(WithoutHoles(source.substr(3, source.size() - 4), false), u'"', Out);
            return true;
        case TKind::PascalString:
            Lexer.Next();
            DecodeDoubled(source.substr(1, source.size() - 2), u'\'', Out);
            return true;
        case TKind::CharCode:
            Lexer.Next();
            DecodeCharCode(source, Out);
            return true;
        case TKind::Identifier:
            return ReadNamedPiece(Out, Depth, Width);
        case TKind::Punct:
            if (source != u"(")
                return false;
            Lexer.Next();
            if (SkipCast())
                return ReadPiece(Out, Depth + 1, Width);
            ReadClosedSequence(Out, Depth, Width);
            return true;
        default:
            return false;
        }
    }

    // _T(...), PChar(...) and the like, or a line-break constant.
    bool ReadNamedPiece(std::u16string& Out, int Depth, TWidth Width)
    {
        const TToken name = Lexer.Next();
        const TText source = Lexer.Source(name);
        if (Lexer.PeekIsPunct(u"(")) {
            const TWrapper wrapper = WrapperOf(source);
            if (wrapper == TWrapper::None)
                return false;  // a function call
            Lexer.Next();
            if (wrapper == TWrapper::TextMacro)
                Width = MacrosAreWide ? TWidth::Wide : TWidth::Narrow;
            ReadClosedSequence(Out, Depth, Width);
            return true;
        }
        // sLineBreak in Delphi; [System.]Environment.NewLine in C#.
        TText last = source;
        std::size_t parts = 1;
        while (Lexer.PeekIsPunct(u".")) {
            Lexer.Next();
            if (!Lexer.PeekIs(TKind::Identifier))
                return false;
            last = Lexer.Source(Lexer.Next());
            ++parts;
        }
        const bool lineBreak = Lexer.Dialect() == TDialect::CSharp
                                   ? parts >= 2 && SameWord(last, "NewLine", false)
                                   : IgnoreCase() && parts == 1 && SameWord(last, "sLineBreak", true);
        if (!lineBreak)
            return false;
        Out += u"\r\n";
        return true;
    }

    [[noreturn]] void BadEscape(TText Escape, std::string_view Why)
    {
        Refuse("The escape " + Quoted(Escape) + " in the " + std::string(Role) + " " + std::string(Why));
    }

    // Up to Most hex digits from Pos (at least Least); the value saturates
    // just past 0x10FFFF, which every caller refuses.
    char32_t HexDigits(TText Body, std::size_t& Pos, std::size_t Least, std::size_t Most, std::size_t EscapeBegin)
    {
        char32_t value = 0;
        std::size_t count = 0;
        while (count < Most && Pos < Body.size() && IsHexDigit(Body[Pos])) {
            value = std::min<char32_t>(value * 16 + HexValue(Body[Pos]), 0x110000);
            ++Pos;
            ++count;
        }
        if (count < Least)
            BadEscape(Body.substr(EscapeBegin, Pos - EscapeBegin), "lacks its hex digits");
        return value;
    }

    void AppendUniversal(std::u16string& Out, char32_t C, TText Escape)
    {
        if (C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF))
            BadEscape(Escape, "is no Unicode character");
        AppendCodePoint(Out, C);
    }

    // A byte or a code unit given by number in a C literal.
    void AppendNumbered(std::u16string& Out, char32_t Value, TWidth Width, TText Escape)
    {
        if (Width == TWidth::Narrow) {
            if (Value > 0xFF)
                BadEscape(Escape, "is past 0xFF, out of range for a narrow literal");
            Out.push_back(Windows1252ToUnicode(static_cast<unsigned char>(Value)));
        } else {
            if (Value > 0xFFFF)
                BadEscape(Escape, "is past 0xFFFF, out of range for a wide literal");
            Out.push_back(static_cast<char16_t>(Value));
        }
    }

    static char16_t SimpleEscape(char16_t C)
    {
        switch (C) {
        case u'n': return u'\n';
        case u'r': return u'\r';
        case u't': return u'\t';
        case u'v': return u'\v';
        case u'f': return u'\f';
        case u'a': return u'\a';
        case u'b': return u'\b';
        case u'\\': return u'\\';
        case u'\'': return u'\'';
        case u'"': return u'"';
        default: return 0;
        }
    }

    // The body of a C or C++ literal. Characters as pasted are already Unicode.
    void DecodeC(TText Body, TWidth Width, std::u16string& Out)
    {
        for (std::size_t i = AppendUpTo(Body, 0, u'\\', Out); i < Body.size(); i = AppendUpTo(Body, i, u'\\', Out)) {
            const std::size_t begin = i;
            const char16_t e = Body[i + 1];  // a closed literal never ends in a lone backslash
            i += 2;
            if (const char16_t simple = SimpleEscape(e)) {
                Out.push_back(simple);
            } else if (e == u'?') {
                Out.push_back(u'?');
            } else if (e >= u'0' && e <= u'7') {
                char32_t value = e - u'0';
                for (int k = 0; k < 2 && i < Body.size() && Body[i] >= u'0' && Body[i] <= u'7'; ++k)
                    value = value * 8 + (Body[i++] - u'0');
                AppendNumbered(Out, value, Width, Body.substr(begin, i - begin));
            } else if (e == u'x') {
                const char32_t value = HexDigits(Body, i, 1, NotFound, begin);
                AppendNumbered(Out, value, Width, Body.substr(begin, i - begin));
            } else if (e == u'u' || e == u'U') {
                const char32_t value = HexDigits(Body, i, e == u'u' ? 4 : 8, e == u'u' ? 4 : 8, begin);
                AppendUniversal(Out, value, Body.substr(begin, i - begin));
            } else if (IsLineEnd(e)) {
                if (e == u'\r' && i < Body.size() && Body[i] == u'\n')
                    ++i;  // a line continuation adds nothing
            } else {
                BadEscape(Body.substr(begin, 2), "is unknown");
            }
        }
    }

    // The body of a C# regular literal: \x takes one to four hex digits,
    // \0 is NUL alone; everything is a code unit.
    void DecodeCSharp(TText Body, std::u16string& Out)
    {
        for (std::size_t i = AppendUpTo(Body, 0, u'\\', Out); i < Body.size(); i = AppendUpTo(Body, i, u'\\', Out)) {
            const std::size_t begin = i;
            const char16_t e = Body[i + 1];
            i += 2;
            if (const char16_t simple = SimpleEscape(e)) {
                Out.push_back(simple);
            } else if (e == u'0') {
                Out.push_back(u'\0');
            } else if (e == u'x' || e == u'u') {
                const char32_t value = HexDigits(Body, i, e == u'u' ? 4 : 1, 4, begin);
                Out.push_back(static_cast<char16_t>(value));
            } else if (e == u'U') {
                const char32_t value = HexDigits(Body, i, 8, 8, begin);
                AppendUniversal(Out, value, Body.substr(begin, i - begin));
            } else {
                BadEscape(Body.substr(begin, 2), "is unknown");
            }
        }
    }

    // The body of a C# interpolated string that has no holes, its braces
    // undoubled; a hole makes it no literal. Escapes (when the string has
    // them) are left for the decoder.
    std::u16string WithoutHoles(TText Body, bool Escapes)
    {
        std::u16string body;
        for (std::size_t i = 0; i < Body.size(); ++i) {
            const char16_t c = Body[i];
            if (Escapes && c == u'\\') {
                body.append(Body.substr(i, 2));
                ++i;
            } else if (c == u'{' || c == u'}') {
                if (i + 1 >= Body.size() || Body[i + 1] != c)
                    NotALiteral();
                body.push_back(c);
                ++i;
            } else {
                body.push_back(c);
            }
        }
        return body;
    }

    // A Pascal literal, or a C# verbatim one: the quote doubled inside.
    static void DecodeDoubled(TText Body, char16_t Quote, std::u16string& Out)
    {
        for (std::size_t i = AppendUpTo(Body, 0, Quote, Out); i < Body.size(); i = AppendUpTo(Body, i + 2, Quote, Out))
            Out.push_back(Quote);  // one for the pair
    }

    // #13 or #$0D: up to 255 a Windows-1252 byte, above a code unit.
    void DecodeCharCode(TText Source, std::u16string& Out)
    {
        const bool hex = Source[1] == u'$';
        char32_t value = 0;
        for (std::size_t i = hex ? 2 : 1; i < Source.size(); ++i)
            value = std::min<char32_t>(value * (hex ? 16 : 10) + HexValue(Source[i]), 0x10000);
        if (value > 0xFFFF)
            Refuse("The character " + Utf8(Source.substr(0, 12)) + (Source.size() > 12 ? "..." : "") + " in the " +
                   std::string(Role) + " is past #65535");
        Out.push_back(value <= 0xFF ? Windows1252ToUnicode(static_cast<unsigned char>(value))
                                    : static_cast<char16_t>(value));
    }

    TText Text;
    TArgument Argument;
    TLexer Lexer;
    bool MacrosAreWide;
    std::string_view Role;
};

// ---------------------------------------------------------------- flags

// A style word with three parts the window shows and the rest it cannot.
constexpr TStyleWord ButtonsMask = 0x00F, IconMask = 0x0F0, DefaultMask = 0xF00;

enum class TFlagGroup { Buttons, Icon, Default, Other };

struct TConstant {
    std::string_view Name;
    TStyleWord Value;
    TFlagGroup Group;
};

constexpr TConstant Win32Constants[] = {
    {"MB_OK", 0x0, TFlagGroup::Buttons},
    {"MB_OKCANCEL", 0x1, TFlagGroup::Buttons},
    {"MB_ABORTRETRYIGNORE", 0x2, TFlagGroup::Buttons},
    {"MB_YESNOCANCEL", 0x3, TFlagGroup::Buttons},
    {"MB_YESNO", 0x4, TFlagGroup::Buttons},
    {"MB_RETRYCANCEL", 0x5, TFlagGroup::Buttons},
    {"MB_CANCELTRYCONTINUE", 0x6, TFlagGroup::Buttons},
    {"MB_ICONHAND", 0x10, TFlagGroup::Icon},
    {"MB_ICONSTOP", 0x10, TFlagGroup::Icon},
    {"MB_ICONERROR", 0x10, TFlagGroup::Icon},
    {"MB_ICONQUESTION", 0x20, TFlagGroup::Icon},
    {"MB_ICONEXCLAMATION", 0x30, TFlagGroup::Icon},
    {"MB_ICONWARNING", 0x30, TFlagGroup::Icon},
    {"MB_ICONASTERISK", 0x40, TFlagGroup::Icon},
    {"MB_ICONINFORMATION", 0x40, TFlagGroup::Icon},
    {"MB_USERICON", 0x80, TFlagGroup::Icon},
    {"MB_DEFBUTTON1", 0x000, TFlagGroup::Default},
    {"MB_DEFBUTTON2", 0x100, TFlagGroup::Default},
    {"MB_DEFBUTTON3", 0x200, TFlagGroup::Default},
    {"MB_DEFBUTTON4", 0x300, TFlagGroup::Default},
    {"MB_APPLMODAL", 0x0, TFlagGroup::Other},
    {"MB_SYSTEMMODAL", 0x1000, TFlagGroup::Other},
    {"MB_TASKMODAL", 0x2000, TFlagGroup::Other},
    {"MB_HELP", 0x4000, TFlagGroup::Other},
    {"MB_NOFOCUS", 0x8000, TFlagGroup::Other},
    {"MB_SETFOREGROUND", 0x10000, TFlagGroup::Other},
    {"MB_DEFAULT_DESKTOP_ONLY", 0x20000, TFlagGroup::Other},
    {"MB_TOPMOST", 0x40000, TFlagGroup::Other},
    {"MB_RIGHT", 0x80000, TFlagGroup::Other},
    {"MB_RTLREADING", 0x100000, TFlagGroup::Other},
    {"MB_SERVICE_NOTIFICATION", 0x200000, TFlagGroup::Other},
};

struct TEnumMember {
    std::string_view Name;
    TStyleWord Value;
};
constexpr TEnumMember CSharpButtons[] = {{"OK", 0},          {"OKCancel", 1}, {"AbortRetryIgnore", 2},
                                         {"YesNoCancel", 3}, {"YesNo", 4},    {"RetryCancel", 5},
                                         {"CancelTryContinue", 6}};
constexpr TEnumMember CSharpIcons[] = {{"None", 0x00},        {"Hand", 0x10},    {"Stop", 0x10},
                                       {"Error", 0x10},       {"Question", 0x20}, {"Exclamation", 0x30},
                                       {"Warning", 0x30},     {"Asterisk", 0x40}, {"Information", 0x40}};
constexpr TEnumMember CSharpDefaults[] = {{"Button1", 0x000}, {"Button2", 0x100}, {"Button3", 0x200},
                                          {"Button4", 0x300}};

// How messages name the button sets and default buttons, by value.
struct TNaming {
    std::array<std::string_view, 7> Sets;
    std::array<std::string_view, 4> Defaults;
};
constexpr TNaming Win32Naming{
    {"MB_OK", "MB_OKCANCEL", "MB_ABORTRETRYIGNORE", "MB_YESNOCANCEL", "MB_YESNO", "MB_RETRYCANCEL",
     "MB_CANCELTRYCONTINUE"},
    {"MB_DEFBUTTON1", "MB_DEFBUTTON2", "MB_DEFBUTTON3", "MB_DEFBUTTON4"}};
constexpr TNaming CSharpNaming{
    {"MessageBoxButtons.OK", "MessageBoxButtons.OKCancel", "MessageBoxButtons.AbortRetryIgnore",
     "MessageBoxButtons.YesNoCancel", "MessageBoxButtons.YesNo", "MessageBoxButtons.RetryCancel",
     "MessageBoxButtons.CancelTryContinue"},
    {"MessageBoxDefaultButton.Button1", "MessageBoxDefaultButton.Button2", "MessageBoxDefaultButton.Button3",
     "MessageBoxDefaultButton.Button4"}};

std::string CannotBeShown(std::string_view Name, TStyleWord Value)
{
    return std::string(Name) + " (" + Hex(Value) + ") cannot be shown by Promptwright";
}

// The style word as the window shows it: the icon (or none) and a grid cell.
void DecodeStyle(TStyleWord Style, const TNaming& Naming, TReadCall& Call)
{
    if (const TStyleWord rest = Style & ~(ButtonsMask | IconMask | DefaultMask)) {
        std::string names;
        for (TStyleWord bit = 0x1000; bit != 0; bit <<= 1) {
            if (!(rest & bit))
                continue;
            std::string_view name;
            for (const TConstant& c : Win32Constants)
                if (c.Group == TFlagGroup::Other && c.Value == bit)
                    name = c.Name;
            if (!names.empty())
                names += ", ";
            names += name.empty() ? "the flag " + Hex(bit) : std::string(name) + " (" + Hex(bit) + ")";
        }
        Refuse(names + " cannot be shown by Promptwright");
    }

    switch (Style & IconMask) {
    case 0x00: Call.Icon.reset(); break;
    case 0x10: Call.Icon = TBoxIcon::biStop; break;
    case 0x20: Call.Icon = TBoxIcon::biQuestion; break;
    case 0x30: Call.Icon = TBoxIcon::biExclamation; break;
    case 0x40: Call.Icon = TBoxIcon::biInformation; break;
    case 0x80: Refuse(CannotBeShown("MB_USERICON", 0x80));
    default: Refuse("The icon bits " + Hex(Style & IconMask) + " name no icon that Promptwright shows");
    }

    static constexpr TButtonSet Sets[] = {TButtonSet::bsOk,          TButtonSet::bsOkCancel,
                                          TButtonSet::bsAbortRetryIgnore, TButtonSet::bsYesNoCancel,
                                          TButtonSet::bsYesNo,       TButtonSet::bsRetryCancel};
    static constexpr unsigned ButtonCounts[] = {1, 2, 3, 3, 2, 2};
    static constexpr TDefaultButton Defaults[] = {TDefaultButton::dbFirst, TDefaultButton::dbSecond,
                                                  TDefaultButton::dbThird};
    const TStyleWord set = Style & ButtonsMask;
    const TStyleWord defaultButton = (Style & DefaultMask) >> 8;
    if (set == 6)
        Refuse(CannotBeShown(Naming.Sets[6], 6));
    if (set > 6)
        Refuse("The button-set bits " + Hex(set) + " name no buttons that Promptwright shows");
    if (defaultButton == 3)
        Refuse(CannotBeShown(Naming.Defaults[3], 0x300));
    if (defaultButton > 3)
        Refuse("The default-button bits " + Hex(Style & DefaultMask) + " name no button that Promptwright shows");
    if (defaultButton >= ButtonCounts[set])
        Refuse(std::string(Naming.Defaults[defaultButton]) + " is past the last button of " +
               std::string(Naming.Sets[set]));
    Call.Cell = {Sets[set], Defaults[defaultButton]};
}

// The flags argument of a Win32 or VCL call: numbers and MB_ constants
// joined by '|' and '+' (C), or by 'or' and '+' (Pascal, in any letter case),
// in parentheses as deep as they go. Computed as the compiler would.
class TFlagsReader {
public:
    TFlagsReader(TText Text, TArgument Argument, TDialect Dialect, TPassedOver& PassedOver)
        : Text(Text), Argument(Argument), Lexer(Text, Argument.Begin, Argument.End, Dialect, PassedOver),
          Pascal(Dialect == TDialect::Pascal)
    {
    }

    TStyleWord Read()
    {
        const std::uint64_t value = ReadExpression(0);
        if (!Lexer.PeekIs(TKind::End))
            NotConstant();
        return static_cast<TStyleWord>(value);
    }

private:
    [[noreturn]] void NotConstant()
    {
        Refuse("The flags are not constants: " + Quoted(Text.substr(Argument.Begin, Argument.End - Argument.Begin)));
    }

    std::uint64_t Checked(std::uint64_t Value)
    {
        if (Value > 0xFFFFFFFFu)
            Refuse("The flags are past 32 bits: " + Quoted(Text.substr(Argument.Begin, Argument.End - Argument.Begin)));
        return Value;
    }

    bool AtOr()
    {
        return Pascal ? Lexer.PeekIsWord("or", true) : Lexer.PeekIsPunct(u"|");
    }

    // C: '+' binds tighter than '|'. Pascal: 'or' and '+' alike, from the left.
    std::uint64_t ReadExpression(int Depth)
    {
        std::uint64_t value = Pascal ? ReadTerm(Depth) : ReadSum(Depth);
        for (;;) {
            if (AtOr()) {
                Lexer.Next();
                value |= Pascal ? ReadTerm(Depth) : ReadSum(Depth);
            } else if (Pascal && Lexer.PeekIsPunct(u"+")) {
                Lexer.Next();
                value = Checked(value + ReadTerm(Depth));
            } else {
                return value;
            }
        }
    }

    std::uint64_t ReadSum(int Depth)
    {
        std::uint64_t value = ReadTerm(Depth);
        while (Lexer.PeekIsPunct(u"+")) {
            Lexer.Next();
            value = Checked(value + ReadTerm(Depth));
        }
        return value;
    }

    std::uint64_t ReadTerm(int Depth)
    {
        if (Depth > MaxNesting)
            Refuse("The flags are nested too deeply to read");
        const TToken t = Lexer.Next();
        const TText source = Lexer.Source(t);
        if (t.Kind == TKind::Number)
            return ReadNumber(source);
        if (t.Kind == TKind::Identifier) {
            if (!Pascal && SameWord(source, "static_cast", false) && Lexer.PeekIsPunct(u"<")) {
                while (!Lexer.PeekIsPunct(u">") && !Lexer.PeekIs(TKind::End))
                    Lexer.Next();
                Lexer.Next();
                return ReadCastOperand(Depth);
            }
            if (Lexer.PeekIsPunct(u"(") && IsIntegerType(source))
                return ReadCastOperand(Depth);
            return ReadConstant(source);
        }
        if (t.Kind == TKind::Punct && source == u"(") {
            if (SkipCast())
                return ReadTerm(Depth + 1);
            const std::uint64_t value = ReadExpression(Depth + 1);
            if (!Lexer.PeekIsPunct(u")"))
                NotConstant();
            Lexer.Next();
            return value;
        }
        NotConstant();
    }

    // Just after '(' in C: takes a cast to an integer type, such as (UINT) or
    // (unsigned int), when a term follows it. Else takes nothing.
    bool SkipCast()
    {
        if (Pascal || !Lexer.PeekIs(TKind::Identifier))
            return false;
        const TLexer::TState mark = Lexer.Mark();
        while (Lexer.PeekIs(TKind::Identifier))
            Lexer.Next();
        if (Lexer.PeekIsPunct(u")")) {
            Lexer.Next();
            if (Lexer.PeekIs(TKind::Number) || Lexer.PeekIs(TKind::Identifier) || Lexer.PeekIsPunct(u"("))
                return true;
        }
        Lexer.Reset(mark);
        return false;
    }

    // The integer types that a functional cast or a Pascal typecast names:
    // UINT(...), Cardinal(...).
    bool IsIntegerType(TText Name) const
    {
        static constexpr std::string_view Types[] = {"UINT",     "DWORD",   "ULONG",    "LONG",     "INT",
                                                     "int",      "unsigned", "long",    "UINT32",   "uint32_t",
                                                     "Cardinal", "LongWord", "LongInt", "Integer",  "NativeUInt",
                                                     "NativeInt"};
        for (std::string_view type : Types)
            if (SameWord(Name, type, Pascal))
                return true;
        return false;
    }

    // The expression in parentheses after a cast's name.
    std::uint64_t ReadCastOperand(int Depth)
    {
        if (!Lexer.PeekIsPunct(u"("))
            NotConstant();
        Lexer.Next();
        const std::uint64_t value = ReadExpression(Depth + 1);
        if (!Lexer.PeekIsPunct(u")"))
            NotConstant();
        Lexer.Next();
        return value;
    }

    // C: 64, 0x40, 0100 (octal), with u, U, l, L after. Pascal: 64, $40.
    std::uint64_t ReadNumber(TText Source)
    {
        unsigned base = 10;
        std::size_t i = 0;
        if (Source[0] == u'$') {
            base = 16;
            i = 1;
        } else if (!Pascal && Source.size() > 1 && Source[0] == u'0' && LowerAscii(Source[1]) == u'x') {
            base = 16;
            i = 2;
        } else if (!Pascal && Source[0] == u'0') {
            base = 8;
        }
        const std::size_t first = i;
        std::uint64_t value = 0;
        for (; i < Source.size() && IsHexDigit(Source[i]) && HexValue(Source[i]) < base; ++i)
            value = std::min<std::uint64_t>(value * base + HexValue(Source[i]), 0x100000000u);
        while (!Pascal && i < Source.size() && (LowerAscii(Source[i]) == u'u' || LowerAscii(Source[i]) == u'l'))
            ++i;
        if (i == first || i != Source.size())
            Refuse("The number " + Utf8(Source.substr(0, 20)) + " in the flags cannot be read");
        return Checked(value);
    }

    // A constant, qualified or not (Windows.MB_OK); one name per group, so
    // that two icons are not silently OR-ed into a third.
    std::uint64_t ReadConstant(TText Name)
    {
        while (Lexer.PeekIsPunct(u".") || Lexer.PeekIsPunct(u"::")) {
            Lexer.Next();
            if (!Lexer.PeekIs(TKind::Identifier))
                NotConstant();
            Name = Lexer.Source(Lexer.Next());
        }
        if (Lexer.PeekIsPunct(u"("))
            NotConstant();  // a function call
        for (const TConstant& c : Win32Constants) {
            if (!SameWord(Name, c.Name, Pascal))
                continue;
            // MB_OK and MB_DEFBUTTON1 add nothing, so they stand beside any
            // button set or default button.
            if (c.Group != TFlagGroup::Other && c.Value != 0) {
                std::optional<std::pair<std::string, TStyleWord>>& seen = Seen[static_cast<std::size_t>(c.Group)];
                if (seen && seen->second != c.Value) {
                    static constexpr std::string_view What[] = {"Two button sets: ", "Two icons: ",
                                                                "Two default buttons: "};
                    Refuse(std::string(What[static_cast<std::size_t>(c.Group)]) + seen->first + " and " + Utf8(Name));
                }
                seen.emplace(Utf8(Name), c.Value);
            }
            return c.Value;
        }
        Refuse("Unknown constant " + Utf8(Name.substr(0, 60)));
    }

    TText Text;
    TArgument Argument;
    TLexer Lexer;
    bool Pascal;
    std::array<std::optional<std::pair<std::string, TStyleWord>>, 3> Seen;
};

// A C# argument that names a member: the last two names of a dotted chain,
// such as MessageBoxButtons and YesNo in System.Windows.Forms.MessageBoxButtons.YesNo.
struct TMemberName {
    TText Type, Member;
};

std::optional<TMemberName> MemberNamed(TText Text, TArgument Argument, TPassedOver& PassedOver)
{
    TLexer lexer(Text, Argument.Begin, Argument.End, TDialect::CSharp, PassedOver);
    TMemberName name;
    if (!lexer.PeekIs(TKind::Identifier))
        return std::nullopt;
    name.Member = lexer.Source(lexer.Next());
    while (lexer.PeekIsPunct(u".")) {
        lexer.Next();
        if (!lexer.PeekIs(TKind::Identifier))
            return std::nullopt;
        name.Type = name.Member;
        name.Member = lexer.Source(lexer.Next());
    }
    if (!lexer.PeekIs(TKind::End))
        return std::nullopt;
    return name;
}

// Whether a C# argument is the single word Word (false, true, null).
bool IsWord(TText Text, TArgument Argument, TPassedOver& PassedOver, std::string_view Word)
{
    TLexer lexer(Text, Argument.Begin, Argument.End, TDialect::CSharp, PassedOver);
    return lexer.PeekIsWord(Word, false) && (lexer.Next(), lexer.PeekIs(TKind::End));
}

bool IsMemberOf(TText Text, TArgument Argument, TPassedOver& PassedOver, std::string_view Type)
{
    const std::optional<TMemberName> name = MemberNamed(Text, Argument, PassedOver);
    return name && SameWord(name->Type, Type, false);
}

// One C# enum argument: MessageBoxButtons.YesNo, or fully qualified.
TStyleWord ReadEnumArgument(TText Text, TArgument Argument, TPassedOver& PassedOver, std::string_view Type,
                            const TEnumMember* Members, std::size_t Count)
{
    const std::optional<TMemberName> name = MemberNamed(Text, Argument, PassedOver);
    if (!name || !SameWord(name->Type, Type, false))
        Refuse("The argument is not a " + std::string(Type) + " member: " +
               Quoted(Text.substr(Argument.Begin, Argument.End - Argument.Begin)));
    for (std::size_t i = 0; i < Count; ++i)
        if (SameWord(name->Member, Members[i].Name, false))
            return Members[i].Value;
    Refuse("Unknown constant " + std::string(Type) + "." + Utf8(name->Member.substr(0, 60)));
}

std::vector<std::u16string> SplitLines(std::u16string_view Text)
{
    std::vector<std::u16string> lines;
    if (Text.empty())
        return lines;
    lines.reserve(1 + std::count_if(Text.begin(), Text.end(), IsLineEnd));
    std::size_t start = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (!IsLineEnd(Text[i]))
            continue;
        lines.emplace_back(Text.substr(start, i - start));
        if (Text[i] == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines.emplace_back(Text.substr(start));
    return lines;
}

constexpr std::string_view NoIconNote =
    "Promptwright's boxes always carry an icon; the call names none, so the icon choice was left as it is.";

// Whether a C# argument is a text that the reader reads, or begins as one
// (a literal that it then refuses is a text all the same).
bool IsText(TText Text, TArgument Argument, TPassedOver& PassedOver)
{
    TLexer lexer(Text, Argument.Begin, Argument.End, TDialect::CSharp, PassedOver);
    if (lexer.PeekIs(TKind::CString) || lexer.PeekIs(TKind::Verbatim) || lexer.PeekIs(TKind::Interpolated) ||
        lexer.PeekIs(TKind::InterpolatedVerbatim))
        return true;
    try {
        TLiteralReader(Text, Argument, TDialect::CSharp, PassedOver, true, "text").Read();
        return true;
    } catch (const TCannotRead&) {
        return false;
    }
}

// The arguments of MessageBox.Show by what they are, given in order or by name.
enum TShowSlot : std::size_t {
    OwnerSlot,
    TextSlot,
    CaptionSlot,
    ButtonsSlot,
    IconSlot,
    DefaultButtonSlot,
    OptionsSlot,
    HelpSlot,
    HelpTopicSlot,
    HelpParameterSlot,
    SlotCount
};

struct TShowParameter {
    std::string_view Name;
    TShowSlot Slot;
};
constexpr TShowParameter ShowParameters[] = {
    {"owner", OwnerSlot},     {"text", TextSlot},           {"caption", CaptionSlot},      {"buttons", ButtonsSlot},
    {"icon", IconSlot},       {"defaultButton", DefaultButtonSlot}, {"options", OptionsSlot}, {"displayHelpButton", HelpSlot},
    {"helpFilePath", HelpSlot}, {"navigator", HelpTopicSlot}, {"keyword", HelpTopicSlot},  {"param", HelpParameterSlot}};
constexpr std::string_view ShowSlotNames[] = {"owner",   "text",    "caption", "buttons",    "icon",
                                              "default button", "options", "help", "help topic", "help parameter"};

using TShowArguments = std::array<std::optional<TArgument>, SlotCount>;

// Which argument of MessageBox.Show is which. Named arguments say; an
// argument in order is the owner, or the text when the call has no owner.
// The call has one when its buttons come fourth, or, with no buttons to
// tell, when its first argument is no literal (this, an owner's name).
TShowArguments ArrangeShowArguments(TText Text, const std::vector<TArgument>& Arguments, TPassedOver& PassedOver)
{
    TShowArguments slots;
    std::vector<std::pair<TText, TArgument>> named;
    std::vector<TArgument> inOrder;
    for (const TArgument& argument : Arguments) {
        TLexer lexer(Text, argument.Begin, argument.End, TDialect::CSharp, PassedOver);
        const TToken name = lexer.Next();
        if (name.Kind == TKind::Identifier && lexer.PeekIsPunct(u":"))
            named.emplace_back(lexer.Source(name), TArgument{lexer.Next().End, argument.End});
        else
            inOrder.push_back(argument);
    }
    auto isNamed = [&](std::string_view Name) {
        return std::any_of(named.begin(), named.end(), [&](const auto& n) { return SameWord(n.first, Name, false); });
    };
    bool owner = false;
    if (isNamed("text"))
        owner = !inOrder.empty() && !IsText(Text, inOrder[0], PassedOver);
    else if (!isNamed("owner") && inOrder.size() >= 2) {
        if (inOrder.size() >= 3 && IsMemberOf(Text, inOrder[2], PassedOver, "MessageBoxButtons"))
            owner = false;
        else if (inOrder.size() >= 4 && IsMemberOf(Text, inOrder[3], PassedOver, "MessageBoxButtons"))
            owner = true;
        else
            owner = !IsText(Text, inOrder[0], PassedOver);
    }
    auto place = [&](TShowSlot Slot, TArgument Argument) {
        if (slots[Slot])
            Refuse("The " + std::string(ShowSlotNames[Slot]) + " is given twice");
        slots[Slot] = Argument;
    };
    for (std::size_t i = 0; i < inOrder.size(); ++i)
        place(static_cast<TShowSlot>(owner ? i : i + 1), inOrder[i]);
    for (const auto& [name, value] : named) {
        const auto parameter = std::find_if(std::begin(ShowParameters), std::end(ShowParameters),
                                            [&](const TShowParameter& p) { return SameWord(name, p.Name, false); });
        if (parameter == std::end(ShowParameters))
            Refuse("MessageBox.Show has no argument named " + Utf8(name.substr(0, 60)));
        place(parameter->Slot, value);
    }
    return slots;
}

constexpr TEnumMember CSharpOptions[] = {{"DefaultDesktopOnly", 0x20000},
                                         {"RightAlign", 0x80000},
                                         {"RtlReading", 0x100000},
                                         {"ServiceNotification", 0x200000}};

// MessageBox.Show's options: none (0, or (MessageBoxOptions)0) is all that
// the window shows; members joined by '|' are named in the refusal.
void ReadNoOptions(TText Text, TArgument Argument, TPassedOver& PassedOver)
{
    TLexer lexer(Text, Argument.Begin, Argument.End, TDialect::CSharp, PassedOver);
    auto notOptions = [&] {
        Refuse("The argument is not a MessageBoxOptions member: " +
               Quoted(Text.substr(Argument.Begin, Argument.End - Argument.Begin)));
    };
    if (lexer.PeekIsPunct(u"(")) {  // a cast
        lexer.Next();
        TText type;
        while (lexer.PeekIs(TKind::Identifier) || lexer.PeekIsPunct(u".")) {
            const TToken t = lexer.Next();
            if (t.Kind == TKind::Identifier)
                type = lexer.Source(t);
        }
        if (!SameWord(type, "MessageBoxOptions", false) || !lexer.PeekIsPunct(u")"))
            notOptions();
        lexer.Next();
    }
    std::string names;
    for (;;) {
        const TToken t = lexer.Next();
        if (t.Kind == TKind::Number && lexer.Source(t) == u"0") {
            // adds nothing
        } else if (t.Kind == TKind::Identifier) {
            TText type, member = lexer.Source(t);
            while (lexer.PeekIsPunct(u".")) {
                lexer.Next();
                if (!lexer.PeekIs(TKind::Identifier))
                    notOptions();
                type = member;
                member = lexer.Source(lexer.Next());
            }
            if (!SameWord(type, "MessageBoxOptions", false))
                notOptions();
            const auto known = std::find_if(std::begin(CSharpOptions), std::end(CSharpOptions),
                                            [&](const TEnumMember& m) { return SameWord(member, m.Name, false); });
            if (known == std::end(CSharpOptions))
                Refuse("Unknown constant MessageBoxOptions." + Utf8(member.substr(0, 60)));
            names += (names.empty() ? "" : ", ") + std::string("MessageBoxOptions.") + std::string(known->Name) +
                     " (" + Hex(known->Value) + ")";
        } else {
            notOptions();
        }
        if (lexer.PeekIs(TKind::End))
            break;
        if (!lexer.PeekIsPunct(u"|"))
            notOptions();
        lexer.Next();
    }
    if (!names.empty())
        Refuse(names + " cannot be shown by Promptwright");
}

TReadCall ReadCall(TText Text, const TCall& Call, TPassedOver& PassedOver)
{
    TDialect dialect = Call.Dialect;
    const std::vector<TArgument> arguments = SplitArguments(Text, Call, PassedOver, dialect);
    const std::size_t count = arguments.size();
    if (Call.CSharp ? count < 1 : count < 2)
        Refuse("The call has " + std::to_string(count) + (count == 1 ? " argument" : " arguments") +
               (Call.CSharp ? ": MessageBox.Show needs at least a text" : ": a message box needs a text and a caption"));

    // Win32 calls take an owner first; the VCL's do not; C#'s may.
    TShowArguments slots;
    if (Call.CSharp) {
        slots = ArrangeShowArguments(Text, arguments, PassedOver);
        if (!slots[TextSlot])
            Refuse("MessageBox.Show needs at least a text");
    } else {
        const std::size_t first = count == 4 ? 1 : 0;
        slots[TextSlot] = arguments[first];
        if (count > first + 1)
            slots[CaptionSlot] = arguments[first + 1];
    }
    auto literal = [&](TArgument Argument, std::string_view Role) {
        return TLiteralReader(Text, Argument, dialect, PassedOver, Call.TextMacrosAreWide, Role).Read();
    };

    TReadCall read{};
    const std::u16string text = literal(*slots[TextSlot], "text");
    if (slots[CaptionSlot]) {
        read.Caption = literal(*slots[CaptionSlot], "caption");
        if (read.Caption.find_first_of(u"\r\n") != std::u16string::npos)
            Refuse("The caption holds a line break: Promptwright's caption is one line");
    }
    read.Lines = SplitLines(text);

    TStyleWord style = 0;  // MB_OK when the flags are left out
    if (Call.CSharp) {
        if (slots[ButtonsSlot])
            style |= ReadEnumArgument(Text, *slots[ButtonsSlot], PassedOver, "MessageBoxButtons", CSharpButtons,
                                      std::size(CSharpButtons));
        if (slots[IconSlot])
            style |= ReadEnumArgument(Text, *slots[IconSlot], PassedOver, "MessageBoxIcon", CSharpIcons,
                                      std::size(CSharpIcons));
        if (slots[DefaultButtonSlot])
            style |= ReadEnumArgument(Text, *slots[DefaultButtonSlot], PassedOver, "MessageBoxDefaultButton",
                                      CSharpDefaults, std::size(CSharpDefaults));
        DecodeStyle(style, CSharpNaming, read);
        if (slots[OptionsSlot])
            ReadNoOptions(Text, *slots[OptionsSlot], PassedOver);
        const bool helpButton =
            (slots[HelpSlot] && !IsWord(Text, *slots[HelpSlot], PassedOver, "false")) || slots[HelpTopicSlot] || slots[HelpParameterSlot];
        if (helpButton)
            Refuse("The Help button cannot be shown by Promptwright");
    } else {
        if (const std::size_t flags = count == 4 ? 3 : 2; count > flags)
            style = TFlagsReader(Text, arguments[flags], dialect, PassedOver).Read();
        DecodeStyle(style, Win32Naming, read);
    }
    if (!read.Icon)
        read.Note = NoIconNote;
    return read;
}

}  // namespace

char16_t Windows1252ToUnicode(unsigned char Byte)
{
    static constexpr char16_t High[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
    };
    return Byte >= 0x80 && Byte <= 0x9F ? High[Byte - 0x80] : char16_t(Byte);
}

std::u16string Windows1252ToUnicode(std::string_view Text)
{
    std::u16string text;
    text.reserve(Text.size());
    for (char c : Text)
        text.push_back(Windows1252ToUnicode(static_cast<unsigned char>(c)));
    return text;
}

TCallReading ReadMessageBoxCall(std::u16string_view ClipboardText)
{
    try {
        TPassedOver passedOver(ClipboardText);
        const std::optional<TCall> call = FindFirstCall(ClipboardText, passedOver);
        if (!call)
            return TReadRefusal{"No message-box call found: Promptwright reads MessageBox(...), "
                                "Application->MessageBox(...), Application.MessageBox(...) and MessageBox.Show(...)"};
        return ReadCall(ClipboardText, *call, passedOver);
    } catch (const TCannotRead& e) {
        return TReadRefusal{e.Message};
    } catch (const std::bad_alloc&) {
        return TReadRefusal{"The text is too large to read"};
    } catch (const std::length_error&) {
        return TReadRefusal{"The text is too large to read"};
    }
}
