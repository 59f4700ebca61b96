// The text form format of form descriptions:
//
//   object Form1: TForm1
//     Caption = 'My ' + 'form'       string (quoted runs, #nnn codes, joined by +)
//     Caption = 'Caf'#233           #nnn: one UTF-16 code unit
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
// A string value is wide text: UTF-16 code units, as Windows keeps text (on
// a host whose wchar_t is wider, each still holds one unit). Quoted runs are
// read as UTF-8; #nnn gives the code unit nnn, as the class library writes
// every character outside ASCII.
using TFormString = std::wstring;

struct TFormStringList {
    std::vector<TFormString> Items;
    friend bool operator==(const TFormStringList&, const TFormStringList&) = default;
};
using TFormValue = std::variant<std::int64_t, TFormString, TFormIdentifier, TFormSet, TFormStringList>;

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
