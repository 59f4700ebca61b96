#include "Reader.h"

#include "FormText.h"
#include "SysUtils.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <vector>

namespace {

std::map<std::string, TComponentFactory, std::less<>>& RegisteredClasses()
{
    static std::map<std::string, TComponentFactory, std::less<>> classes;
    return classes;
}

bool IsEventName(const std::string& Name)
{
    return Name.size() > 2 && Name.starts_with("On") && std::isupper(static_cast<unsigned char>(Name[2]));
}

class TReader {
public:
    explicit TReader(TComponent& Root) : root_(Root) {}

    void ReadRoot(const TFormObject& Object)
    {
        if (Object.ClassName != root_.ClassName())
            throw EReadError("The form description is of " + Object.ClassName + ", not of " +
                             std::string(root_.ClassName()));
        root_.SetName(Object.Name);
        ReadProperties(root_, Object);
        for (const TFormObject& child : Object.Children)
            ReadObject(child, root_);
        for (const TComponent::TPublishedField& field : root_.Published().Fields)
            if (!bound_.contains(field.Name))
                throw EReadError("No object of the form description is bound to the field " +
                                 std::string(field.Name));
        for (TComponent* component : loaded_)
            component->Loaded();
        root_.Loaded();
    }

private:
    void ReadObject(const TFormObject& Object, TComponent& Parent)
    {
        if (root_.FindComponent(Object.Name))
            throw EReadError("A component named " + Object.Name + " already exists");
        TComponent* component = FindClass(Object.ClassName)(&root_);
        loaded_.push_back(component);
        component->SetName(Object.Name);
        component->SetParentComponent(&Parent);
        ReadProperties(*component, Object);
        for (const TComponent::TPublishedField& field : root_.Published().Fields)
            if (field.Name == Object.Name) {
                field.Bind(root_, component);
                bound_.insert(field.Name);
            }
        for (const TFormObject& child : Object.Children)
            ReadObject(child, *component);
    }

    void ReadProperties(TComponent& Component, const TFormObject& Object)
    {
        for (const TFormProperty& property : Object.Properties) {
            if (!IsEventName(property.Name)) {
                Component.SetProperty(property);
                continue;
            }
            const std::string& methodName = PropertyIdentifier(property);
            const auto& methods = root_.Published().Methods;
            const auto method = std::find_if(methods.begin(), methods.end(),
                                             [&](const TComponent::TPublishedMethod& m) { return m.Name == methodName; });
            if (method == methods.end())
                throw EReadError("The method " + methodName + " referenced by " + Object.Name + "." + property.Name +
                                 " does not exist");
            Component.SetEvent(property.Name, method->Handler(root_));
        }
    }

    TComponent& root_;
    std::vector<TComponent*> loaded_;  // the components made, in the order read
    std::set<std::string_view> bound_;
};

}  // namespace

void RegisterClassFactory(std::string_view ClassName, TComponentFactory Create)
{
    auto& classes = RegisteredClasses();
    const auto [at, added] = classes.try_emplace(std::string(ClassName), Create);
    if (!added && at->second != Create)
        throw EReadError("A class named " + std::string(ClassName) + " is already registered");
}

TComponentFactory FindClass(std::string_view ClassName)
{
    const auto& classes = RegisteredClasses();
    const auto found = classes.find(ClassName);
    if (found == classes.end())
        throw EReadError("Class " + std::string(ClassName) + " not found");
    return found->second;
}

void ReadRootComponent(TComponent& Root, const std::string& Text)
{
    TReader(Root).ReadRoot(ParseFormText(Text));
}
