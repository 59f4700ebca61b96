#include "FormText.h"

#include "SysUtils.h"

#include <cctype>
#include <charconv>
#include <string_view>

namespace {

class TFormParser {
public:
    explicit TFormParser(const std::string& Text) : text_(Text) {}

    TFormObject ParseRoot()
    {
        TFormObject root = ParseObject();
        SkipBlanks();
        if (pos_ != text_.size())
            Fail("text after the end of the form");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& What) const { FailAt(line_, What); }
    [[noreturn]] static void FailAt(int Line, const std::string& What)
    {
        throw EReadError("Form description, line " + std::to_string(Line) + ": " + What);
    }

    void SkipBlanks()
    {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n')
                ++line_;
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                break;
            ++pos_;
        }
    }

    bool AtEnd()
    {
        SkipBlanks();
        return pos_ >= text_.size();
    }

    char Peek()
    {
        SkipBlanks();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }

    void Expect(char c)
    {
        if (Peek() != c)
            Fail(std::string("'") + c + "' expected");
        ++pos_;
    }

    static bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    // A name, dotted when Dotted (Font.Height).
    std::string ReadName(bool Dotted)
    {
        SkipBlanks();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && (IsNameChar(text_[pos_]) || (Dotted && text_[pos_] == '.')))
            ++pos_;
        if (start == pos_ || std::isdigit(static_cast<unsigned char>(text_[start])))
            Fail("name expected");
        return text_.substr(start, pos_ - start);
    }

    TFormObject ParseObject()
    {
        TFormObject object;
        if (AtEnd() || ReadName(false) != "object")
            Fail("'object' expected");
        object.Name = ReadName(false);
        Expect(':');
        object.ClassName = ReadName(false);
        for (;;) {
            if (AtEnd())
                Fail("'end' expected");
            const std::size_t mark = pos_;
            const int markLine = line_;
            const std::string word = ReadName(true);
            if (word == "end")
                return object;
            if (word == "object") {
                pos_ = mark;
                line_ = markLine;
                object.Children.push_back(ParseObject());
                continue;
            }
            Expect('=');
            object.Properties.push_back({word, ParseValue(word, markLine), markLine});
        }
    }

    // The value of the property Name, which stands on line Line. A value left
    // out is told there, not where the reader next stumbles: the word after
    // the '=' is then "end", "object" or the next property's name.
    TFormValue ParseValue(const std::string& Name, int Line)
    {
        const char c = Peek();
        if (c == '\'' || c == '#')
            return ParseString();
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c)))
            return ParseInteger();
        if (c == '[')
            return ParseSet();
        if (c == '(')
            return ParseList();
        if (!IsNameChar(c))
            FailAt(Line, "value expected for " + Name);
        TFormIdentifier identifier{ReadName(true)};
        if (identifier.Name == "end" || identifier.Name == "object" || Peek() == '=')
            FailAt(Line, "value expected for " + Name);
        return identifier;
    }

    std::int64_t ParseInteger()
    {
        SkipBlanks();
        std::int64_t value = 0;
        const char* first = text_.data() + pos_;
        const char* last = text_.data() + text_.size();
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || (end < last && IsNameChar(*end)))
            Fail("integer expected");
        pos_ += static_cast<std::size_t>(end - first);
        return value;
    }

    // 'quoted '' runs' and #nnn codes side by side, parts joined by +.
    TFormString ParseString()
    {
        TFormString value;
        for (;;) {
            SkipBlanks();
            bool any = false;
            while (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) {
                any = true;
                if (text_[pos_] == '#') {
                    ++pos_;
                    unsigned code = 0;
                    const auto [end, error] = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), code);
                    if (error != std::errc() || code > 0xFFFF)
                        Fail("character code expected after #");
                    pos_ = static_cast<std::size_t>(end - text_.data());
                    value.push_back(static_cast<wchar_t>(code));
                    continue;
                }
                std::string run;
                for (++pos_;; ++pos_) {
                    if (pos_ >= text_.size() || text_[pos_] == '\n')
                        Fail("unterminated string");
                    if (text_[pos_] == '\'') {
                        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                            run.push_back('\'');
                            ++pos_;
                            continue;
                        }
                        ++pos_;
                        break;
                    }
                    run.push_back(text_[pos_]);
                }
                if (!AppendUtf8AsUtf16(run, value))
                    Fail("a string is not UTF-8 text");
            }
            if (!any)
                Fail("string expected");
            if (Peek() != '+')
                return value;
            ++pos_;
        }
    }

    TFormSet ParseSet()
    {
        TFormSet set;
        Expect('[');
        if (Peek() == ']') {
            ++pos_;
            return set;
        }
        for (;;) {
            set.Members.push_back(ReadName(false));
            if (Peek() == ']') {
                ++pos_;
                return set;
            }
            Expect(',');
        }
    }

    TFormStringList ParseList()
    {
        TFormStringList list;
        Expect('(');
        while (Peek() != ')') {
            if (AtEnd())
                Fail("')' expected");
            list.Items.push_back(ParseString());
        }
        ++pos_;
        return list;
    }

    const std::string& text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

TFormObject ParseFormText(const std::string& Text)
{
    return TFormParser(Text).ParseRoot();
}
