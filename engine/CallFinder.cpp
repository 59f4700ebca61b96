#include "CallFinder.h"

namespace CallReading {

namespace {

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
// PassedPascalComment tells whether a Pascal comment was passed over before
// the call, or in the whole text when none was found.
std::optional<TCall> FindCall(TText Text, TPassedOver& PassedOver, TCommentRules Rules, bool& PassedPascalComment)
{
    PassedPascalComment = false;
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
            PassedPascalComment = PassedPascalComment || closer != NotFound;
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

}  // namespace

std::optional<TCall> FindFirstCall(TText Text, TPassedOver& PassedOver)
{
    bool passedPascalComment = false;
    std::optional<TCall> call = FindCall(Text, PassedOver, TCommentRules::Pascal, passedPascalComment);
    // With no Pascal comment passed over, C's rules find the same call.
    if (!passedPascalComment || (call && SettledDialect(Text, *call, PassedOver) == TDialect::Pascal))
        return call;
    return FindCall(Text, PassedOver, TCommentRules::C, passedPascalComment);
}

}  // namespace CallReading
