// The application manifest in the program file: read back as XML, element by
// element, and as Windows reads it into an activation context.
#include <windows.h>

#include <shlwapi.h>
#include <xmllite.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

const wchar_t* const AsmV1 = L"urn:schemas-microsoft-com:asm.v1";
const wchar_t* const AsmV3 = L"urn:schemas-microsoft-com:asm.v3";
const wchar_t* const CompatibilityV1 = L"urn:schemas-microsoft-com:compatibility.v1";
const wchar_t* const Settings2005 = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
const wchar_t* const Settings2016 = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";

// The systems the program declares itself made for, by their GUIDs.
const std::set<std::wstring> SupportedSystems = {
    L"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
    L"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // Windows 8
    L"{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // Windows 8.1
    L"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
};

std::wstring Lower(std::wstring Text)
{
    std::transform(Text.begin(), Text.end(), Text.begin(), [](wchar_t c) { return towlower(c); });
    return Text;
}

std::wstring Wide(const char* Text)
{
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, Text, -1, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, Text, -1, wide.data(), static_cast<int>(wide.size()));
    wide.pop_back();
    return wide;
}

// An element of the XML, with its namespace.
struct Element {
    std::wstring Namespace;
    std::wstring Name;
    std::vector<std::pair<std::wstring, std::wstring>> Attributes;  // without a namespace
    std::wstring Text;
    std::vector<Element> Children;

    std::wstring Attribute(const std::wstring& Key) const
    {
        for (const auto& [key, value] : Attributes)
            if (key == Key)
                return value;
        return L"(none)";
    }
    std::vector<const Element*> All(const wchar_t* InNamespace, const wchar_t* Named) const
    {
        std::vector<const Element*> found;
        for (const Element& child : Children)
            if (child.Namespace == InNamespace && child.Name == Named)
                found.push_back(&child);
        return found;
    }
    // The one child of that name; fails the test when there is not exactly one.
    const Element& One(const wchar_t* InNamespace, const wchar_t* Named) const
    {
        const auto found = All(InNamespace, Named);
        if (found.size() != 1) {
            ADD_FAILURE() << "expected one <" << std::string(Named, Named + wcslen(Named)) << ">, found "
                          << found.size();
            static const Element none;
            return none;
        }
        return *found.front();
    }
};

template <class T>
class Ref {
public:
    ~Ref()
    {
        if (p_)
            p_->Release();
    }
    T** Out() { return &p_; }
    T* operator->() const { return p_; }
    T* Get() const { return p_; }

private:
    T* p_ = nullptr;
};

// A DLL loaded for a scope.
class Library {
public:
    explicit Library(const char* Name) : module_(LoadLibraryA(Name)) {}
    ~Library()
    {
        if (module_)
            FreeLibrary(module_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    HMODULE Get() const { return module_; }

private:
    HMODULE module_;
};

// XmlLite is part of Windows from Vista on; the cross compiler has no import
// library for it.
Element ParseXml(const std::string& Text)
{
    using CreateReader = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);
    const Library xmllite("xmllite.dll");  // outlives the reader made from it
    EXPECT_TRUE(xmllite.Get());
    const auto create = reinterpret_cast<CreateReader>(
        reinterpret_cast<void*>(GetProcAddress(xmllite.Get(), "CreateXmlReader")));
    EXPECT_TRUE(create);
    Element root;
    if (!create)
        return root;

    Ref<IStream> stream;
    *stream.Out() = SHCreateMemStream(reinterpret_cast<const BYTE*>(Text.data()), static_cast<UINT>(Text.size()));
    Ref<IXmlReader> reader;
    EXPECT_EQ(create(__uuidof(IXmlReader), reinterpret_cast<void**>(reader.Out()), nullptr), S_OK);
    EXPECT_EQ(reader->SetInput(stream.Get()), S_OK);

    std::vector<Element*> open;  // the elements whose end is still to come
    XmlNodeType type{};
    while (reader->Read(&type) == S_OK) {
        const wchar_t* value = nullptr;
        if (type == XmlNodeType_Element) {
            Element element;
            reader->GetNamespaceUri(&value, nullptr);
            element.Namespace = value;
            reader->GetLocalName(&value, nullptr);
            element.Name = value;
            const bool empty = reader->IsEmptyElement();
            for (HRESULT more = reader->MoveToFirstAttribute(); more == S_OK; more = reader->MoveToNextAttribute()) {
                const wchar_t *name = nullptr, *space = nullptr;
                reader->GetNamespaceUri(&space, nullptr);
                reader->GetLocalName(&name, nullptr);
                reader->GetValue(&value, nullptr);
                if (*space == L'\0')  // namespace declarations are not attributes here
                    element.Attributes.emplace_back(name, value);
            }
            Element* added = nullptr;
            if (open.empty()) {
                root = std::move(element);
                added = &root;
            } else {
                open.back()->Children.push_back(std::move(element));
                added = &open.back()->Children.back();
            }
            if (!empty)
                open.push_back(added);
        } else if (type == XmlNodeType_EndElement) {
            open.pop_back();
        } else if ((type == XmlNodeType_Text || type == XmlNodeType_CDATA) && !open.empty()) {
            reader->GetValue(&value, nullptr);
            open.back()->Text += value;
        }
    }
    EXPECT_TRUE(open.empty()) << "the XML ends inside an element";
    return root;
}

std::string ManifestResource()
{
    HMODULE program = LoadLibraryExA(PROMPTWRIGHT_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    EXPECT_TRUE(program);
    if (!program)
        return {};
    std::string text;
    if (HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24) /* RT_MANIFEST */)) {
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program, found)));
        text.assign(bytes, SizeofResource(program, found));
    }
    FreeLibrary(program);
    return text;
}

TEST(Manifest, DeclaresCommonControlsSixAsInvokerWindowsSevenToElevenAndPerMonitorDpi)
{
    const std::string text = ManifestResource();
    ASSERT_FALSE(text.empty()) << "no RT_MANIFEST resource 1 in " << PROMPTWRIGHT_EXE;
    const Element assembly = ParseXml(text);
    EXPECT_EQ(assembly.Namespace, AsmV1);
    EXPECT_EQ(assembly.Name, L"assembly");
    EXPECT_EQ(assembly.Attribute(L"manifestVersion"), L"1.0");

    const Element& controls = assembly.One(AsmV1, L"dependency")
                                  .One(AsmV1, L"dependentAssembly")
                                  .One(AsmV1, L"assemblyIdentity");
    const std::pair<const wchar_t*, const wchar_t*> identity[] = {
        {L"type", L"win32"},
        {L"name", L"Microsoft.Windows.Common-Controls"},
        {L"version", L"6.0.0.0"},
        {L"processorArchitecture", L"*"},
        {L"publicKeyToken", L"6595b64144ccf1df"},
        {L"language", L"*"},
    };
    for (const auto& [key, value] : identity)
        EXPECT_EQ(controls.Attribute(key), value) << std::string(key, key + wcslen(key));

    const Element& level = assembly.One(AsmV3, L"trustInfo")
                               .One(AsmV3, L"security")
                               .One(AsmV3, L"requestedPrivileges")
                               .One(AsmV3, L"requestedExecutionLevel");
    EXPECT_EQ(level.Attribute(L"level"), L"asInvoker");
    EXPECT_EQ(level.Attribute(L"uiAccess"), L"false");

    std::set<std::wstring> systems;
    for (const Element* os : assembly.One(CompatibilityV1, L"compatibility")
                                 .One(CompatibilityV1, L"application")
                                 .All(CompatibilityV1, L"supportedOS"))
        systems.insert(Lower(os->Attribute(L"Id")));
    EXPECT_EQ(systems, SupportedSystems);

    const Element& settings = assembly.One(AsmV3, L"application").One(AsmV3, L"windowsSettings");
    EXPECT_EQ(settings.One(Settings2016, L"dpiAwareness").Text, L"PerMonitorV2, PerMonitor");
    EXPECT_EQ(settings.One(Settings2005, L"dpiAware").Text, L"true/pm");
}

// The supported systems of an activation context's compatibility
// information. Windows 10 1903 and later, and Wine, give each element a
// MaxVersionTested field that the cross compiler's header lacks: the size
// written tells which layout it is. Read byte-wise: the type field may hold
// a value the header's enumeration does not name.
std::vector<GUID> SupportedOsIds(const BYTE* Information, SIZE_T Size)
{
    DWORD count = 0;
    std::memcpy(&count, Information, sizeof count);
    struct Layout {
        SIZE_T First, Stride;
    };
    const Layout withVersion{8, 32}, withoutVersion{4, 20};
    const Layout layout = Size == withVersion.First + withVersion.Stride * count ? withVersion : withoutVersion;
    EXPECT_EQ(Size, layout.First + layout.Stride * count) << "compatibility information of an unknown layout";
    std::vector<GUID> ids;
    for (DWORD i = 0; i < count && layout.First + layout.Stride * (i + 1) <= Size; ++i) {
        const BYTE* element = Information + layout.First + layout.Stride * i;
        DWORD type = 0;
        std::memcpy(&type, element + sizeof(GUID), sizeof type);
        if (type != ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS)
            continue;
        GUID id;
        std::memcpy(&id, element, sizeof id);
        ids.push_back(id);
    }
    return ids;
}

// The activation context that Windows makes from the program's manifest.
class ProgramContext {
public:
    ProgramContext()
    {
        path_ = Wide(PROMPTWRIGHT_EXE);
        ACTCTXW request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = path_.c_str();
        request.lpResourceName = MAKEINTRESOURCEW(1);
        context_ = CreateActCtxW(&request);
    }
    ~ProgramContext()
    {
        if (context_ != INVALID_HANDLE_VALUE)
            ReleaseActCtx(context_);
    }
    HANDLE Get() const { return context_; }

    std::wstring Setting(const wchar_t* Namespace, const wchar_t* Name) const
    {
        wchar_t value[64] = {};
        SIZE_T written = 0;
        if (!QueryActCtxSettingsW(0, context_, Namespace, Name, value, std::size(value), &written))
            return L"(not set)";
        return value;
    }

private:
    std::wstring path_;
    HANDLE context_ = INVALID_HANDLE_VALUE;
};

TEST(Manifest, WindowsReadsTheSameFromIt)
{
    const ProgramContext context;
    ASSERT_NE(context.Get(), INVALID_HANDLE_VALUE) << "error " << GetLastError();

    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level{};
    SIZE_T size = 0;
    ASSERT_TRUE(QueryActCtxW(0, context.Get(), nullptr, RunlevelInformationInActivationContext, &level, sizeof level,
                             &size));
    EXPECT_EQ(level.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_EQ(level.UiAccess, 0u);

    std::vector<BYTE> buffer(4096);
    ASSERT_TRUE(QueryActCtxW(0, context.Get(), nullptr, CompatibilityInformationInActivationContext, buffer.data(),
                             buffer.size(), &size));
    std::set<std::wstring> systems;
    for (const GUID& id : SupportedOsIds(buffer.data(), size)) {
        wchar_t guid[40] = {};
        StringFromGUID2(id, guid, static_cast<int>(std::size(guid)));
        systems.insert(Lower(guid));
    }
    EXPECT_EQ(systems, SupportedSystems);

    EXPECT_EQ(context.Setting(Settings2016, L"dpiAwareness"), L"PerMonitorV2, PerMonitor");
    EXPECT_EQ(context.Setting(Settings2005, L"dpiAware"), L"true/pm");

    // The program's own assembly and the common controls it depends on.
    ASSERT_TRUE(QueryActCtxW(0, context.Get(), nullptr, ActivationContextDetailedInformation, buffer.data(),
                             buffer.size(), &size));  // the paths it names follow the structure
    const DWORD assemblyCount =
        reinterpret_cast<const ACTIVATION_CONTEXT_DETAILED_INFORMATION*>(buffer.data())->ulAssemblyCount;
    std::vector<std::wstring> assemblies;
    for (DWORD index = 1; index <= assemblyCount; ++index) {
        ASSERT_TRUE(QueryActCtxW(0, context.Get(), &index, AssemblyDetailedInformationInActivationContext,
                                 buffer.data(), buffer.size(), &size));
        const auto* assembly = reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(buffer.data());
        assemblies.emplace_back(assembly->lpAssemblyEncodedAssemblyIdentity,
                                assembly->ulEncodedAssemblyIdentityLength / sizeof(wchar_t));
    }
    ASSERT_EQ(assemblies.size(), 2u);
    EXPECT_NE(assemblies[0].find(L"Promptwright"), std::wstring::npos);
    EXPECT_NE(assemblies[1].find(L"Microsoft.Windows.Common-Controls"), std::wstring::npos);
    EXPECT_NE(assemblies[1].find(L"6.0."), std::wstring::npos);
}

}  // namespace
