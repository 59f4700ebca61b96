#include "CallLexer.h"

#include <algorithm>

namespace CallReading {

bool TLexer::SkipTo(std::size_t Closer, std::size_t CloserSize)
{
    if (Closer == NotFound || Closer + CloserSize > Limit)
        return false;
    State.Pos = Closer + CloserSize;
    return true;
}

bool TLexer::SkipBlanks()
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

TToken TLexer::Literal(TKind Kind, std::size_t Begin, std::size_t Quote, char16_t QuoteChar, bool Doubled,
                       bool MultiLine)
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

TToken TLexer::Lex()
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

}  // namespace CallReading
