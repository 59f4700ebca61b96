// Objects, ownership and string lists.
#pragma once

#include "FormText.h"
#include "SysUtils.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Gives a class the name by which form descriptions and window classes know it.
#define VCL_CLASS_NAME(Name)                                  \
    static constexpr std::string_view StaticClassName = Name; \
    std::string_view ClassName() const override { return StaticClassName; }

// A component is owned by another and frees what it owns, newest first.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    virtual std::string_view ClassName() const = 0;
    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    void SetName(const std::string& Name) { name_ = Name; }
    const std::vector<TComponent*>& Components() const { return components_; }
    TComponent* FindComponent(std::string_view Name) const;

    // Reading a form description (Reader.h): the parent component (the
    // object around this one in the text), each property and event, then
    // Loaded once every component read is set; a value that depends on others
    // is kept until then. Unknown names are read errors.
    virtual void SetParentComponent(TComponent* /*Parent*/) {}
    virtual void SetProperty(const TFormProperty& Property);
    virtual void SetEvent(const std::string& Name, TNotifyEvent Handler);
    virtual void Loaded() {}

    // What a root component (a form) publishes to its description: fields
    // bound to the components of the same names, methods bound to events.
    struct TPublishedField {
        std::string_view Name;
        std::function<void(TComponent& Root, TComponent* Component)> Bind;  // throws when the class differs
    };
    struct TPublishedMethod {
        std::string_view Name;
        std::function<TNotifyEvent(TComponent& Root)> Handler;
    };
    struct TPublished {
        std::vector<TPublishedField> Fields;
        std::vector<TPublishedMethod> Methods;
    };
    // None by default.
    virtual const TPublished& Published() const;

protected:
    template <class TRootClass, class TComponentClass>
    static TPublishedField PublishedField(std::string_view Name, TComponentClass* TRootClass::*Field)
    {
        return {Name, [Name, Field](TComponent& Root, TComponent* Component) {
                    auto* typed = dynamic_cast<TComponentClass*>(Component);
                    if (!typed)
                        throw EReadError("Invalid class for the field " + std::string(Name));
                    static_cast<TRootClass&>(Root).*Field = typed;
                }};
    }
    template <class TRootClass>
    static TPublishedMethod PublishedMethod(std::string_view Name, void (TRootClass::*Method)(TObject*))
    {
        return {Name, [Method](TComponent& Root) -> TNotifyEvent {
                    auto* root = &static_cast<TRootClass&>(Root);
                    return [root, Method](TObject* Sender) { (root->*Method)(Sender); };
                }};
    }

private:
    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> components_;
};

#define PUBLISHED_FIELD(RootClass, Field) PublishedField<RootClass>(#Field, &RootClass::Field)
#define PUBLISHED_METHOD(RootClass, Method) PublishedMethod<RootClass>(#Method, &RootClass::Method)

// Helpers for SetProperty overrides: the value as the type the property wants.
int PropertyInt(const TFormProperty& Property);
bool PropertyBool(const TFormProperty& Property);
const TFormString& PropertyString(const TFormProperty& Property);
const std::string& PropertyIdentifier(const TFormProperty& Property);
const std::vector<std::string>& PropertySet(const TFormProperty& Property);
const std::vector<TFormString>& PropertyStringList(const TFormProperty& Property);
[[noreturn]] void UnknownProperty(const TComponent& Component, const std::string& Name);
[[noreturn]] void BadPropertyValue(const TFormProperty& Property, const std::string& Why);

// A list of lines of wide text (UTF-16).
class TStrings : public TObject {
public:
    virtual int Count() const = 0;
    virtual std::wstring Get(int Index) const = 0;
    std::wstring operator[](int Index) const { return Get(Index); }
    virtual void Clear() = 0;
    virtual void Add(const std::wstring& S) = 0;
};


// The lines that line breaks end, as a memo's lines are read from its text:
// CR LF, a bare CR and a bare LF each end a line, so a final line break adds
// no empty line after it, and an empty text has none. (The call reader's
// SplitSeparatedLines follows the message box's rule instead.)
std::vector<std::string> SplitTerminatedLines(std::string_view Text);
std::vector<std::wstring> SplitTerminatedLines(std::wstring_view Text);
