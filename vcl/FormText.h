// The text form format of form descriptions:
//
//   object Form1: TForm1
//     Caption = 'My ' + 'form'       string (quoted runs, #nnn codes, joined by +)
//     ClientWidth = 529             integer
//     BorderStyle = bsSingle        identifier (also True and False)
//     BorderIcons = [biSystemMenu]  set
//     Lines.Strings = ('a' 'b')     list of strings
//     object Button1: TButton ... end
//   end
//
// Plain text processing: no window code here.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct TFormIdentifier {
    std::string Name;
    friend bool operator==(const TFormIdentifier&, const TFormIdentifier&) = default;
};
struct TFormSet {
    std::vector<std::string> Members;
    friend bool operator==(const TFormSet&, const TFormSet&) = default;
};
struct TFormStringList {
    std::vector<std::string> Items;
    friend bool operator==(const TFormStringList&, const TFormStringList&) = default;
};
using TFormValue = std::variant<std::int64_t, std::string, TFormIdentifier, TFormSet, TFormStringList>;

struct TFormProperty {
    std::string Name;  // may be dotted: Font.Height, Lines.Strings
    TFormValue Value;
    int Line = 0;      // where it stands in the text, for messages
};

struct TFormObject {
    std::string Name;
    std::string ClassName;
    std::vector<TFormProperty> Properties;
    std::vector<TFormObject> Children;
};

// Parses one top-level object. Throws EReadError with the line number on a
// malformed text.
TFormObject ParseFormText(const std::string& Text);
