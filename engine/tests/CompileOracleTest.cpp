// The compile oracle: generated snippets are compiled for real, C++ by g++ and
// Delphi by Free Pascal, against a stand-in Application whose MessageBox
// records its arguments. Run, the recorded text, caption and flags must equal
// the request, the message lines joined by line feeds.
#include "Snippets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Joined(const TStringList& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 0)
            text += '\n';
        text += lines[i];
    }
    return text;
}

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : bytes) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 15]);
    }
    return hex;
}

// What the stand-in prints for one call: text and caption in hex, then flags.
std::string ExpectedRecord(const TBoxRequest& r)
{
    return Hex(Joined(r.Lines)) + " " + Hex(r.Caption) + " " + std::to_string(r.Style);
}

std::vector<TBoxRequest> HardRequests()
{
    return {
        {{"You can", "write", "many \"LINES\""}, "My title", 64},
        {{}, "", 16},
        {{""}, "empty line only", 17},
        {{"", "", ""}, "three empty lines", 18},
        {{"a", "", "b"}, "gap", 292},
        {{R"(C:\Temp\x)", R"(\\server\share\)"}, R"(back\slash)", 563},
        {{"\"", "\"\"", "say \"hi\""}, "\"quoted\"", 579},
        {{"'", "''", "it's"}, "Bob's", 530},
        {{"\\"}, "\\", 325},
        {{"\\n is not a line feed", "\\\"", "\\'"}, "\\\\", 49},
        {{"tab\there", "\t"}, "\tcaption", 64},
        {{"caf\xE9", "R\xE9" "essayer", "\x80\x91\x92\x93\x94\xA0\xFF"}, "\xE9t\xE9", 64},
        {{"/* not a comment */", "// nor this", "{ nor this } (* nor *)"}, "end; case", 64},
        {{"a;b,(c)#10+'x'+#13"}, "#10", 64},
        {{"%s %d %u %%"}, "%n", 64},
        {{"?" "?= ?" "?/ trigraph-looking"}, "?" "?'", 64},
        {{std::string(300, 'L'), std::string(5000, 'M') + "'\"\\"}, std::string(400, 'C'), 64},
        {{"x"}, "old\rfile", 64},
        {{"a"}, "\r", 16},
        {{}, "\r\n", 17},
        {{"b"}, "\n\ntwo lines\n", 18},
        {{"end of file \x1A here", "\x1A", "\x1A\x1A"}, "\x1A", 292},
        {{"'\x1A'", "\"\x1A\\"}, "'\r'\"\r\"\\\r\x1A\n'", 530},
        {{"\\\x1A", "#13", "'+#10+'"}, "\\\r\\n", 563},
        {{"0123456789'\"\\\x1A" "abcdefghijklmnopqrstuvwxyz'\"\\\x1A" "ABCDEFGHIJKLMNOP\xE9\x1A\x1A"},
         "0123456789abcdefghijklmnopqrstuvwxyz\r\n'\"\\\x1A", 64},
    };
}

// Any byte but NUL: a message line holds no line break, as the message is
// split at them, while a caption may hold a carriage return or a line feed.
std::vector<TBoxRequest> RandomRequests(unsigned seed, int count)
{
    std::mt19937 random(seed);
    const std::string favourites = "\"\\'\t\xE9\x92 #+;,()\x1A\r\n";
    auto pickByte = [&](bool lineBreaks) -> char {
        for (;;) {
            char c = (random() % 2) ? favourites[random() % favourites.size()] : static_cast<char>(1 + random() % 255);
            if (lineBreaks || (c != '\r' && c != '\n'))
                return c;
        }
    };
    auto pickText = [&](int maxLength, bool lineBreaks) {
        std::string text(random() % (maxLength + 1), ' ');
        for (char& c : text)
            c = pickByte(lineBreaks);
        return text;
    };
    std::vector<TBoxRequest> requests;
    for (int i = 0; i < count; ++i) {
        TBoxRequest r;
        r.Lines.resize(random() % 5);
        for (std::string& line : r.Lines)
            line = pickText(40, false);
        r.Caption = pickText(40, true);
        r.Style = 16 + random() % 564;
        requests.push_back(r);
    }
    return requests;
}

std::string Shell(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    const int status = pclose(pipe);
    if (status != 0)
        output += "\n[exit status " + std::to_string(status) + "]";
    return output;
}

// The path in single quotes, for the shell (the temporary folder has none).
std::string Quoted(const fs::path& path)
{
    std::string quoted = "'";
    quoted.append(path.string());
    quoted.push_back('\'');
    return quoted;
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string CppProgram(const std::vector<TBoxRequest>& requests)
{
    std::string source = R"(#include <cstdio>
struct TStandInApplication {
    int MessageBox(const char* Text, const char* Caption, int Flags)
    {
        for (const char* p = Text; *p; ++p) std::printf("%02X", (unsigned char)*p);
        std::printf(" ");
        for (const char* p = Caption; *p; ++p) std::printf("%02X", (unsigned char)*p);
        std::printf(" %d\n", Flags);
        return 1;
    }
};
static TStandInApplication TheApplication;
static TStandInApplication* Application = &TheApplication;
)";
    for (std::size_t i = 0; i < requests.size(); ++i) {
        source += "static void Snippet" + std::to_string(i) + "()\n{\n";
        for (const std::string& line : BuildCppSnippet(requests[i]))
            source += line + "\n";
        source += "}\n";
    }
    source += "int main()\n{\n";
    for (std::size_t i = 0; i < requests.size(); ++i)
        source += "    Snippet" + std::to_string(i) + "();\n";
    source += "}\n";
    return source;
}

std::string DelphiProgram(const std::vector<TBoxRequest>& requests)
{
    std::string source = R"(program oracle;
{$mode delphi}{$H+}
uses SysUtils;
type
  TStandInApplication = class
    function MessageBox(Text, Caption: PChar; Flags: Longint): Integer;
  end;
function TStandInApplication.MessageBox(Text, Caption: PChar; Flags: Longint): Integer;
var p: PChar;
begin
  p := Text;
  if p <> nil then while p^ <> #0 do begin Write(IntToHex(Ord(p^), 2)); Inc(p); end;
  Write(' ');
  p := Caption;
  if p <> nil then while p^ <> #0 do begin Write(IntToHex(Ord(p^), 2)); Inc(p); end;
  WriteLn(' ', Flags);
  Result := 1;
end;
var Application: TStandInApplication;
)";
    for (std::size_t i = 0; i < requests.size(); ++i) {
        source += "procedure Snippet" + std::to_string(i) + ";\nbegin\n";
        for (const std::string& line : BuildDelphiSnippet(requests[i]))
            source += line + "\n";
        source += "end;\n";
    }
    source += "begin\n  Application := TStandInApplication.Create;\n";
    for (std::size_t i = 0; i < requests.size(); ++i)
        source += "  Snippet" + std::to_string(i) + ";\n";
    source += "end.\n";
    return source;
}

class CompileOracle : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        dir = fs::temp_directory_path() / ("promptwright-oracle-" + std::to_string(stamp));
        fs::create_directories(dir);
        seed = std::getenv("ORACLE_SEED") ? static_cast<unsigned>(std::atoi(std::getenv("ORACLE_SEED")))
                                          : static_cast<unsigned>(stamp);
        requests = HardRequests();
        for (TBoxRequest& r : RandomRequests(seed, 300))
            requests.push_back(std::move(r));
    }
    void TearDown() override
    {
        if (!HasFailure())
            fs::remove_all(dir);
    }

    void ExpectRecordsMatch(const std::string& output)
    {
        std::istringstream lines(output);
        std::string record;
        for (std::size_t i = 0; i < requests.size(); ++i) {
            ASSERT_TRUE(std::getline(lines, record)) << "the program stopped after " << i << " calls:\n" << output;
            EXPECT_EQ(record, ExpectedRecord(requests[i])) << "request " << i << " (seed " << seed << ", files in "
                                                           << dir << ")";
        }
    }

    fs::path dir;
    unsigned seed = 0;
    std::vector<TBoxRequest> requests;
};

TEST_F(CompileOracle, CppSnippetsCompiledByGppShowTheRequestedBox)
{
    WriteBytes(dir / "oracle.cpp", CppProgram(requests));
    // Windows-1252 bytes pass through a Latin-1 to Latin-1 conversion unchanged.
    const std::string build = Shell("g++ -std=c++20 -w -finput-charset=ISO-8859-1 -fexec-charset=ISO-8859-1 -o " +
                                    Quoted(dir / "oracle") + " " + Quoted(dir / "oracle.cpp") + " 2>&1");
    ASSERT_EQ(build, "") << "seed " << seed << ", files in " << dir;
    ExpectRecordsMatch(Shell(Quoted(dir / "oracle")));
}

TEST_F(CompileOracle, DelphiSnippetsCompiledByFreePascalShowTheRequestedBox)
{
    WriteBytes(dir / "oracle.pas", DelphiProgram(requests));
    const std::string build = Shell("cd " + Quoted(dir) + " && fpc -Mdelphi -vew oracle.pas 2>&1");
    ASSERT_EQ(build.find("Error"), std::string::npos) << build << "\nseed " << seed << ", files in " << dir;
    ExpectRecordsMatch(Shell(Quoted(dir / "oracle")));
}

}  // namespace
