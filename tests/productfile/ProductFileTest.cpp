// The built program files read as bytes, on the host: the 32-bit product,
// which no machine here can run, and the 64-bit build of the same sources.
// Each is checked for what Windows needs of it before it runs a line: the
// format and machine, a GUI program, only Windows' own DLLs, the version
// block, the French MAINICON, the form description the form is read from,
// and the addresses the build was set to give.
//
// Each check is also shown to fail on a copy of the product with one fault
// put in, so that a check that passes means something.
#include "FormText.h"
#include "PeImage.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace {

using namespace productfile;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;
using Bytes = std::vector<std::uint8_t>;

struct Build {
    const char* Name;
    const char* Path;
    bool Pe32Plus;
    std::uint16_t Machine;
};
const Build Win32Build{"win32", PROMPTWRIGHT_WIN32_EXE, false, MachineI386};
const Build Win64Build{"win64", PROMPTWRIGHT_WIN64_EXE, true, MachineAmd64};

void PrintTo(const Build& B, std::ostream* Out) { *Out << B.Name << " (" << B.Path << ")"; }

constexpr std::uint16_t FrenchFrance = 0x040C;  // 1036

// ---------------------------------------------------------------- the checks

AssertionResult IsGuiProgramFor(const PeImage& Image, const Build& Expected)
{
    if (Image.IsPe32Plus() != Expected.Pe32Plus)
        return AssertionFailure() << "the optional header is " << (Image.IsPe32Plus() ? "PE32+" : "PE32")
                                  << ", not " << (Expected.Pe32Plus ? "PE32+" : "PE32");
    if (Image.Machine() != Expected.Machine)
        return AssertionFailure() << "the machine is 0x" << std::hex << Image.Machine() << ", not 0x"
                                  << Expected.Machine;
    if (Image.Subsystem() != SubsystemWindowsGui)
        return AssertionFailure() << "the subsystem is " << Image.Subsystem() << ", not the Windows GUI ("
                                  << SubsystemWindowsGui << ")";
    return AssertionSuccess();
}

std::string Lower(std::string Text)
{
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return Text;
}

// DLLs that every Windows since 7 has (anything newer is loaded at run time);
// never a compiler's run-time DLL such as libgcc, libstdc++ or libwinpthread.
const std::set<std::string> SystemDlls = {
    "kernel32.dll", "user32.dll",   "gdi32.dll",   "msvcrt.dll",  "advapi32.dll", "comctl32.dll",
    "comdlg32.dll", "shell32.dll",  "shlwapi.dll", "ole32.dll",   "oleaut32.dll", "oleacc.dll",
    "uxtheme.dll",  "version.dll",  "imm32.dll",   "winmm.dll",   "dwmapi.dll",   "psapi.dll",
};

AssertionResult ImportsOnlySystemDlls(const PeImage& Image)
{
    const auto dlls = Image.ImportedDlls();
    std::string foreign;
    for (const std::string& dll : dlls)
        if (!SystemDlls.contains(Lower(dll)))
            foreign += " " + dll;
    if (!foreign.empty())
        return AssertionFailure() << "imports DLLs that are not Windows' own:" << foreign;
    if (std::find_if(dlls.begin(), dlls.end(), [](const std::string& d) { return Lower(d) == "user32.dll"; }) ==
        dlls.end())
        return AssertionFailure() << "imports no user32.dll: not the window program";
    return AssertionSuccess();
}

// The single resource of that type and name, or a failure naming it.
AssertionResult OneResource(const PeImage& Image, const ResourceId& Type, const ResourceId& Name, Resource& Found)
{
    const auto found = Image.FindResources(Type, Name);
    if (found.size() != 1)
        return AssertionFailure() << "expected one resource " << ToString(Name) << " of type " << ToString(Type)
                                  << ", found " << found.size();
    Found = found.front();
    return AssertionSuccess();
}

AssertionResult HasTheVersionBlock(const PeImage& Image)
{
    Resource resource;
    if (auto one = OneResource(Image, RtVersion, std::uint16_t{1}, resource); !one)
        return one;
    const VersionBlock version = ParseVersionBlock(resource.Bytes);
    const std::array<std::uint16_t, 4> oneZeroZeroZero{1, 0, 0, 0};
    if (version.FileVersion != oneZeroZeroZero)
        return AssertionFailure() << "the fixed file version is not 1.0.0.0";
    if (version.ProductVersion != oneZeroZeroZero)
        return AssertionFailure() << "the fixed product version is not 1.0.0.0";
    const std::map<std::string, std::string> strings = {
        {"CompanyName", ""},         {"FileDescription", "VERSION US"}, {"FileVersion", "1.0.0.0"},
        {"InternalName", ""},        {"LegalTrademarks", ""},           {"OriginalFilename", ""},
        {"ProductName", ""},         {"ProductVersion", "1.0.0.0"},
    };
    if (version.StringTables.size() != 1 || !version.StringTables.contains("040C04E4"))
        return AssertionFailure() << "the string tables are not the one table 040C04E4";
    const auto& table = version.StringTables.at("040C04E4");
    for (const auto& [name, value] : table)
        if (!strings.contains(name))
            return AssertionFailure() << "the string table holds " << name << ", which it should not";
    for (const auto& [name, value] : strings) {
        if (!table.contains(name))
            return AssertionFailure() << "the string table has no " << name;
        if (table.at(name) != value)
            return AssertionFailure() << name << " is \"" << table.at(name) << "\", not \"" << value << "\"";
    }
    const std::vector<std::pair<std::uint16_t, std::uint16_t>> french{{0x040C, 0x04E4}};
    if (version.Translations != french)
        return AssertionFailure() << "the Translation is not the one pair 0x040C, 0x04E4";
    return AssertionSuccess();
}

// MAINICON: an icon group in French (France) whose images are those of the
// icon file the program is built from.
AssertionResult HasTheFrenchMainIcon(const PeImage& Image, std::span<const std::uint8_t> IconFile)
{
    Resource group;
    if (auto one = OneResource(Image, RtGroupIcon, std::string("MAINICON"), group); !one)
        return one;
    if (group.Language != FrenchFrance)
        return AssertionFailure() << "MAINICON's language is " << group.Language << ", not French (France) "
                                  << FrenchFrance;
    const auto entries = ParseIconGroup(group.Bytes);
    const auto images = ParseIconFile(IconFile);
    if (entries.size() != images.size())
        return AssertionFailure() << "MAINICON has " << entries.size() << " images, the icon file " << images.size();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const IconImageEntry& entry = entries[i];
        const IconImageEntry& image = images[i];
        if (entry.Width != image.Width || entry.Height != image.Height || entry.BitCount != image.BitCount ||
            entry.ColourCount != image.ColourCount)
            return AssertionFailure() << "MAINICON's image " << i << " is described as " << entry.Width << "x"
                                      << entry.Height << ", not as in the icon file";
        Resource icon;
        if (auto one = OneResource(Image, RtIcon, entry.ResourceId, icon); !one)
            return one;
        if (icon.Bytes.size() != entry.ByteCount)
            return AssertionFailure() << "MAINICON's image " << i << " holds " << icon.Bytes.size()
                                      << " bytes where its group says " << entry.ByteCount;
        if (!std::ranges::equal(icon.Bytes, image.Image))
            return AssertionFailure() << "MAINICON's image " << i << " differs from the icon file's";
    }
    return AssertionSuccess();
}

AssertionResult HasTheFormDescription(const PeImage& Image)
{
    Resource resource;
    if (auto one = OneResource(Image, RtRcData, std::string("TFORM1"), resource); !one)
        return one;
    TFormObject form;
    try {
        form = ParseFormText(std::string(resource.Bytes.begin(), resource.Bytes.end()));
    } catch (const EReadError& e) {
        return AssertionFailure() << "the form reader cannot read TFORM1: " << e.what();
    }
    if (form.Name != "Form1" || form.ClassName != "TForm1")
        return AssertionFailure() << "TFORM1's root object is " << form.Name << ": " << form.ClassName
                                  << ", not Form1: TForm1";
    if (form.Children.empty())
        return AssertionFailure() << "TFORM1 describes no controls";
    return AssertionSuccess();
}

// The application manifest, resource 1 of RT_MANIFEST, as the manifest file
// the program is built from holds it (what it declares is checked element by
// element in the Windows tests, on that file's text in a running program).
AssertionResult HasTheManifest(const PeImage& Image, std::span<const std::uint8_t> ManifestFile)
{
    Resource manifest;
    if (auto one = OneResource(Image, RtManifest, std::uint16_t{1}, manifest); !one)
        return one;
    if (!std::ranges::equal(manifest.Bytes, ManifestFile))
        return AssertionFailure() << "the manifest resource differs from the manifest file";
    return AssertionSuccess();
}

// The project's version (the top CMakeLists.txt), as the version block
// writes it: four numbers, the fourth 0.
std::string ProjectFileVersion() { return std::string(PROMPTWRIGHT_PROJECT_VERSION) + ".0"; }

std::string Dotted(const std::array<std::uint16_t, 4>& Numbers)
{
    return std::to_string(Numbers[0]) + "." + std::to_string(Numbers[1]) + "." + std::to_string(Numbers[2]) + "." +
           std::to_string(Numbers[3]);
}

// The version block says the project's version, in its numbers and its texts:
// the version is written once, and the release is named with it too.
AssertionResult HasTheProjectsVersion(const PeImage& Image)
{
    Resource resource;
    if (auto one = OneResource(Image, RtVersion, std::uint16_t{1}, resource); !one)
        return one;
    const VersionBlock version = ParseVersionBlock(resource.Bytes);
    const std::string want = ProjectFileVersion();
    if (Dotted(version.FileVersion) != want || Dotted(version.ProductVersion) != want)
        return AssertionFailure() << "the fixed versions are " << Dotted(version.FileVersion) << " and "
                                  << Dotted(version.ProductVersion) << ", the project's is " << want;
    for (const auto& [key, table] : version.StringTables)
        for (const char* name : {"FileVersion", "ProductVersion"})
            if (!table.contains(name) || table.at(name) != want)
                return AssertionFailure() << "the text " << name << " of table " << key << " is not the project's version "
                                          << want;
    return AssertionSuccess();
}

// The contact address (of every snippet and the About box) and where to
// report problems, as the build was set (the top CMakeLists.txt): each a
// whole text of the program, ended by its NUL.
AssertionResult HoldsTheAddresses(const PeImage& Image)
{
    for (const std::string_view address : {PROMPTWRIGHT_CONTACT_ADDRESS, PROMPTWRIGHT_PROBLEMS_ADDRESS}) {
        const std::span<const std::uint8_t> file = Image.FileBytes();
        const std::string whole = std::string(1, '\0') + std::string(address) + std::string(1, '\0');
        if (std::search(file.begin(), file.end(), whole.begin(), whole.end()) == file.end())
            return AssertionFailure() << "the program does not hold the address " << address;
    }
    return AssertionSuccess();
}

Bytes IconFileBytes() { return ReadWholeFile(PROMPTWRIGHT_ICO); }
Bytes ManifestFileBytes() { return ReadWholeFile(PROMPTWRIGHT_MANIFEST); }

// A check of a program file: what is wrong with it, or success.
using Check = std::function<AssertionResult(const PeImage&)>;

Check FormatOf(const Build& Expected)
{
    return [&Expected](const PeImage& I) { return IsGuiProgramFor(I, Expected); };
}
const Check Imports = ImportsOnlySystemDlls;
const Check Version = HasTheVersionBlock;
const Check ProjectVersion = HasTheProjectsVersion;
const Check MainIcon = [](const PeImage& I) { return HasTheFrenchMainIcon(I, IconFileBytes()); };
const Check Form = HasTheFormDescription;
const Check Manifest = [](const PeImage& I) { return HasTheManifest(I, ManifestFileBytes()); };
const Check Addresses = HoldsTheAddresses;

// Runs a check on a file's bytes; a file that cannot be read fails it with
// the reason.
AssertionResult Verdict(const Check& Run, const Bytes& File)
{
    try {
        return Run(PeImage(File));
    } catch (const std::exception& e) {
        return AssertionFailure() << "cannot read the file: " << e.what();
    }
}

// The bytes of a built program; fails the test when it is not there.
std::optional<Bytes> BuiltFile(const Build& B)
{
    try {
        return ReadWholeFile(B.Path);
    } catch (const PeFormatError& e) {
        ADD_FAILURE() << e.what() << " (build it first: cmake --build --preset " << B.Name << ")";
        return std::nullopt;
    }
}

// ---------------------------------------------------------------- the built files

class ProductFile : public testing::TestWithParam<Build> {
protected:
    void SetUp() override
    {
        file_ = BuiltFile(GetParam());
        ASSERT_TRUE(file_);
    }
    AssertionResult Passes(const Check& C) const { return Verdict(C, *file_); }

private:
    std::optional<Bytes> file_;
};

TEST_P(ProductFile, IsAWindowsGuiProgramForItsMachine) { EXPECT_TRUE(Passes(FormatOf(GetParam()))); }

TEST_P(ProductFile, ImportsOnlyWindowsOwnDlls) { EXPECT_TRUE(Passes(Imports)); }

TEST_P(ProductFile, CarriesTheFrenchVersionBlock) { EXPECT_TRUE(Passes(Version)); }

TEST_P(ProductFile, SaysTheProjectsVersion) { EXPECT_TRUE(Passes(ProjectVersion)); }

TEST_P(ProductFile, CarriesTheFrenchMainIconOfTheIconFile) { EXPECT_TRUE(Passes(MainIcon)); }

TEST_P(ProductFile, CarriesAFormDescriptionTheFormReaderReads) { EXPECT_TRUE(Passes(Form)); }

TEST_P(ProductFile, CarriesTheApplicationManifest) { EXPECT_TRUE(Passes(Manifest)); }

TEST_P(ProductFile, HoldsTheAddressesTheBuildWasSetTo) { EXPECT_TRUE(Passes(Addresses)); }

INSTANTIATE_TEST_SUITE_P(Builds, ProductFile, testing::Values(Win32Build, Win64Build),
                         [](const testing::TestParamInfo<Build>& Info) { return std::string(Info.param.Name); });

// ---------------------------------------------------------------- each check can fail

std::size_t PeHeaderOffset(const Bytes& File)
{
    return File.at(0x3C) | File.at(0x3D) << 8 | File.at(0x3E) << 16 | static_cast<std::size_t>(File.at(0x3F)) << 24;
}

void PutU16(Bytes& File, std::size_t At, std::uint16_t Value)
{
    File.at(At) = static_cast<std::uint8_t>(Value);
    File.at(At + 1) = static_cast<std::uint8_t>(Value >> 8);
}

Bytes Ascii(std::string_view Text) { return Bytes(Text.begin(), Text.end()); }

Bytes Utf16(std::string_view Text)
{
    Bytes units;
    for (char c : Text) {
        units.push_back(static_cast<std::uint8_t>(c));
        units.push_back(0);
    }
    return units;
}

// Replaces every run of From within Part of the file by To, of the same
// length; throws when there is none, so that a fault is never left out.
void ReplaceIn(std::span<std::uint8_t> Part, const Bytes& From, const Bytes& To)
{
    if (From.size() != To.size())
        throw std::logic_error("a replacement of another length");
    int replaced = 0;
    for (auto at = Part.begin();; ++replaced) {
        at = std::search(at, Part.end(), From.begin(), From.end());
        if (at == Part.end())
            break;
        at = std::copy(To.begin(), To.end(), at);
    }
    if (replaced == 0)
        throw std::logic_error("the file holds no such bytes to replace");
}

void Replace(Bytes& File, const Bytes& From, const Bytes& To) { ReplaceIn(File, From, To); }

// The one resource of that type and name in the file, its bytes within File
// (the image that found it reads a copy).
Resource ResourceIn(const Bytes& File, const ResourceId& Type, const ResourceId& Name)
{
    const auto found = PeImage(File).FindResources(Type, Name);
    if (found.size() != 1)
        throw std::logic_error("the product has not one resource " + ToString(Name));
    Resource resource = found.front();
    resource.Bytes = std::span(File).subspan(resource.DataOffset, resource.Bytes.size());
    return resource;
}

std::span<std::uint8_t> DataOf(Bytes& File, const Resource& R)
{
    return std::span(File).subspan(R.DataOffset, R.Bytes.size());
}

struct Fault {
    const char* Name;
    std::function<void(Bytes&)> PutIn;
    Check Catches;
    const char* Says;  // a part of the failure message
};

void PrintTo(const Fault& F, std::ostream* Out) { *Out << F.Name; }

const Fault Faults[] = {
    {"OptionalHeaderOfPe32Plus", [](Bytes& F) { PutU16(F, PeHeaderOffset(F) + 24, 0x20B); }, FormatOf(Win32Build),
     "PE32+"},
    {"MachineX64", [](Bytes& F) { PutU16(F, PeHeaderOffset(F) + 4, MachineAmd64); }, FormatOf(Win32Build),
     "machine"},
    {"ConsoleSubsystem", [](Bytes& F) { PutU16(F, PeHeaderOffset(F) + 24 + 68, 3); }, FormatOf(Win32Build),
     "subsystem"},
    {"CompilerRunTimeDll", [](Bytes& F) { Replace(F, Ascii("msvcrt.dll"), Ascii("libgcc.dll")); }, Imports,
     "libgcc.dll"},
    {"FileDescription", [](Bytes& F) { Replace(F, Utf16("VERSION US"), Utf16("VERSION UK")); }, Version,
     "FileDescription"},
    {"FixedFileVersion",
     [](Bytes& F) {
         // VS_FIXEDFILEINFO: its signature, 4 bytes, then the file version,
         // whose major part is the high word of its first double word.
         const Resource version = ResourceIn(F, RtVersion, std::uint16_t{1});
         const auto block = DataOf(F, version);
         const Bytes signature{0xBD, 0x04, 0xEF, 0xFE};
         const auto at = std::search(block.begin(), block.end(), signature.begin(), signature.end());
         if (at == block.end())
             throw std::logic_error("the version block has no fixed part");
         PutU16(F, version.DataOffset + static_cast<std::size_t>(at - block.begin()) + 10, 2);
     },
     Version, "file version"},
    {"StringTableOfUsEnglish", [](Bytes& F) { Replace(F, Utf16("040C04E4"), Utf16("040904E4")); }, Version,
     "040C04E4"},
    {"TranslationOfUsEnglish",
     [](Bytes& F) {
         ReplaceIn(DataOf(F, ResourceIn(F, RtVersion, std::uint16_t{1})), {0x0C, 0x04, 0xE4, 0x04},
                   {0x09, 0x04, 0xE4, 0x04});
     },
     Version, "Translation"},
    {"VersionTextsOfAnother",
     [](Bytes& F) {
         std::string other = ProjectFileVersion();
         other.back() = '9';
         ReplaceIn(DataOf(F, ResourceIn(F, RtVersion, std::uint16_t{1})), Utf16(ProjectFileVersion()), Utf16(other));
     },
     ProjectVersion, "is not the project's version"},
    {"MainIconOfUsEnglish",
     [](Bytes& F) { PutU16(F, ResourceIn(F, RtGroupIcon, std::string("MAINICON")).LanguageEntryOffset, 0x0409); },
     MainIcon, "1036"},
    {"MainIconRenamed", [](Bytes& F) { Replace(F, Utf16("MAINICON"), Utf16("MAINICOM")); }, MainIcon, "MAINICON"},
    {"MainIconImage",
     [](Bytes& F) {
         const auto group = ParseIconGroup(ResourceIn(F, RtGroupIcon, std::string("MAINICON")).Bytes);
         const auto image = DataOf(F, ResourceIn(F, RtIcon, group.at(0).ResourceId));
         image[image.size() / 2] ^= 0xFF;
     },
     MainIcon, "differs"},
    {"FormDescriptionRenamed", [](Bytes& F) { Replace(F, Utf16("TFORM1"), Utf16("TFORMX")); }, Form, "TFORM1"},
    {"FormOfAnotherClass", [](Bytes& F) { Replace(F, Ascii("object Form1: TForm1"), Ascii("object Form1: TForm2")); },
     Form, "not Form1: TForm1"},
    {"ManifestOfSystemDpi", [](Bytes& F) { Replace(F, Ascii("PerMonitorV2"), Ascii("SystemAware0")); }, Manifest,
     "differs"},
    {"ContactAddressOfAnother",
     [](Bytes& F) {
         std::string other = PROMPTWRIGHT_CONTACT_ADDRESS;
         other.back() = other.back() == 'x' ? 'y' : 'x';
         Replace(F, Ascii(PROMPTWRIGHT_CONTACT_ADDRESS), Ascii(other));
     },
     Addresses, PROMPTWRIGHT_CONTACT_ADDRESS},
    {"FormUnreadable",
     [](Bytes& F) { Replace(F, Ascii("object Button1: TButton"), Ascii("objekt Button1: TButton")); }, Form,
     "cannot read TFORM1"},
};

class EachCheck : public testing::TestWithParam<Fault> {};

TEST_P(EachCheck, FailsOnTheProductWithItsFaultPutIn)
{
    const Fault& fault = GetParam();
    const auto product = BuiltFile(Win32Build);
    ASSERT_TRUE(product);
    ASSERT_TRUE(Verdict(fault.Catches, *product)) << "the check fails on the product itself";
    Bytes faulty = *product;
    fault.PutIn(faulty);
    const AssertionResult verdict = Verdict(fault.Catches, faulty);
    ASSERT_FALSE(verdict) << "the check passes with the fault put in";
    EXPECT_NE(std::string(verdict.message()).find(fault.Says), std::string::npos) << verdict.message();
}

INSTANTIATE_TEST_SUITE_P(Faults, EachCheck, testing::ValuesIn(Faults),
                         [](const testing::TestParamInfo<Fault>& Info) { return std::string(Info.param.Name); });

TEST(ProductFileReader, RefusesAFileThatIsMissingOrNotAProgram)
{
    EXPECT_THROW(ReadWholeFile(std::string(PROMPTWRIGHT_WIN32_EXE) + ".missing"), PeFormatError);
    EXPECT_THROW(PeImage{IconFileBytes()}, PeFormatError);
    EXPECT_FALSE(Verdict(FormatOf(Win32Build), IconFileBytes()));
}

TEST(ProductFileReader, FailsTheChecksOfAFileCutShortInsteadOfReadingPastIt)
{
    const auto product = BuiltFile(Win32Build);
    ASSERT_TRUE(product);
    // The headers stay (SizeOfHeaders, in the optional header), the sections
    // they point to are gone.
    const std::size_t optional = PeHeaderOffset(*product) + 24;
    const std::size_t headerSize = product->at(optional + 60) | product->at(optional + 61) << 8;
    ASSERT_LT(headerSize, product->size());
    const Bytes headersOnly(product->begin(), product->begin() + static_cast<std::ptrdiff_t>(headerSize));
    EXPECT_TRUE(Verdict(FormatOf(Win32Build), headersOnly));
    for (const Check& check : {Imports, Version, ProjectVersion, MainIcon, Form}) {
        const AssertionResult verdict = Verdict(check, headersOnly);
        EXPECT_FALSE(verdict);
        EXPECT_NE(std::string(verdict.message()).find("cannot read the file"), std::string::npos)
            << verdict.message();
    }
}

}  // namespace
