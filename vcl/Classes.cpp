#include "Classes.h"

#include "SysUtils.h"

#include <algorithm>

TComponent::TComponent(TComponent* Owner) : owner_(Owner)
{
    if (owner_)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    while (!components_.empty())
        delete components_.back();  // its destructor takes it off the list
    if (owner_)
        std::erase(owner_->components_, this);
}

TComponent* TComponent::FindComponent(std::string_view Name) const
{
    for (TComponent* component : components_)
        if (component->Name() == Name)
            return component;
    return nullptr;
}

const TComponent::TPublished& TComponent::Published() const
{
    static const TPublished none;
    return none;
}

void TComponent::SetProperty(const TFormProperty& Property)
{
    UnknownProperty(*this, Property.Name);
}

void TComponent::SetEvent(const std::string& Name, TNotifyEvent)
{
    UnknownProperty(*this, Name);
}

[[noreturn]] void UnknownProperty(const TComponent& Component, const std::string& Name)
{
    throw EReadError("Error reading " + Component.Name() + "." + Name + ": Property " + Name + " does not exist");
}

[[noreturn]] void BadPropertyValue(const TFormProperty& Property, const std::string& Why)
{
    throw EReadError("Form description, line " + std::to_string(Property.Line) + ": property " + Property.Name + ": " +
                     Why);
}

namespace {
template <class T>
const T& ValueAs(const TFormProperty& Property, const char* What)
{
    if (const T* value = std::get_if<T>(&Property.Value))
        return *value;
    BadPropertyValue(Property, std::string(What) + " expected");
}
}  // namespace

int PropertyInt(const TFormProperty& Property)
{
    const std::int64_t value = ValueAs<std::int64_t>(Property, "an integer");
    if (value < INT32_MIN || value > INT32_MAX)
        BadPropertyValue(Property, "integer out of range");
    return static_cast<int>(value);
}

bool PropertyBool(const TFormProperty& Property)
{
    const std::string& name = ValueAs<TFormIdentifier>(Property, "True or False").Name;
    if (name == "True")
        return true;
    if (name == "False")
        return false;
    BadPropertyValue(Property, "True or False expected");
}

const TFormString& PropertyString(const TFormProperty& Property)
{
    return ValueAs<TFormString>(Property, "a string");
}

const std::string& PropertyIdentifier(const TFormProperty& Property)
{
    return ValueAs<TFormIdentifier>(Property, "an identifier").Name;
}

const std::vector<std::string>& PropertySet(const TFormProperty& Property)
{
    return ValueAs<TFormSet>(Property, "a set").Members;
}

const std::vector<TFormString>& PropertyStringList(const TFormProperty& Property)
{
    return ValueAs<TFormStringList>(Property, "a list of strings").Items;
}

namespace {

template <class TChar>
std::vector<std::basic_string<TChar>> SplitTextLines(std::basic_string_view<TChar> Text)
{
    constexpr TChar LineBreaks[] = {'\r', '\n', 0};
    std::vector<std::basic_string<TChar>> lines;
    std::size_t start = 0;
    while (start < Text.size()) {
        const std::size_t end = Text.find_first_of(LineBreaks, start);
        if (end == std::basic_string_view<TChar>::npos) {
            lines.emplace_back(Text.substr(start));
            break;
        }
        lines.emplace_back(Text.substr(start, end - start));
        start = end + ((Text[end] == '\r' && end + 1 < Text.size() && Text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

}  // namespace

std::vector<std::string> SplitTerminatedLines(std::string_view Text)
{
    return SplitTextLines(Text);
}

std::vector<std::wstring> SplitTerminatedLines(std::wstring_view Text)
{
    return SplitTextLines(Text);
}
