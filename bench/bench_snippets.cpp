// Throughput of the two snippet generators on large messages, next to a floor
// measured in the same run: the same lines appended one by one, with the
// language's separator between them, into a string reserved for exactly the
// result; nothing escaped. The call line has to do at least that much work,
// so generator time / floor time says how much escaping costs.
//
// Prints figures only; it checks no timing. Run the Release build:
//   cmake --preset native && cmake --build --preset native --target bench_snippets
//   build/native/bench/bench_snippets
#include "Snippets.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr std::size_t MB = 1000000;

// Keeps every result observable so that no build is optimised away.
volatile std::size_t Sink = 0;

void Keep(const std::string& s)
{
    Sink = Sink + s.size() + static_cast<unsigned char>(s.empty() ? 0 : s[s.size() / 2]);
}

// A snippet: its call may take several lines (Delphi's, for a long message).
void Keep(const TStringList& lines)
{
    for (const std::string& line : lines)
        Keep(line);
}

const char* const Words[] = {"the", "message", "box", "shows", "a", "caption", "and", "several", "lines",
                             "of", "text", "press", "OK", "to", "go", "on", "or", "Cancel", "stop", "file",
                             "saved", "cannot", "be", "opened", "retry", "later", "please", "check", "disk"};

// Ordinary text in lines of 50 characters.
TStringList ShortLines(std::size_t bytes, std::mt19937& random)
{
    TStringList lines;
    std::size_t total = 0;
    std::string line;
    std::uniform_int_distribution<std::size_t> pick(0, std::size(Words) - 1);
    while (total < bytes) {
        line.clear();
        while (line.size() < 50) {
            if (!line.empty())
                line += ' ';
            line += Words[pick(random)];
        }
        line.resize(std::min<std::size_t>(50, bytes - total));
        total += line.size();
        lines.push_back(line);
    }
    return lines;
}

// The same kind of text as one single line.
TStringList OneLine(std::size_t bytes, std::mt19937& random)
{
    std::string text;
    text.reserve(bytes);
    for (const std::string& line : ShortLines(bytes, random)) {
        if (!text.empty() && text.size() < bytes)
            text += ' ';
        text += line;
    }
    text.resize(bytes);
    return {text};
}

// Lines of 50 characters where one byte in four is a double quote, a
// backslash or an apostrophe.
TStringList DenseLines(std::size_t bytes, std::mt19937& random)
{
    const std::string_view specials = "\"\\'";
    const std::string_view letters = "abcdefghijklmnopqrstuvwxyz ";
    std::uniform_int_distribution<int> quarter(0, 3);
    std::uniform_int_distribution<std::size_t> special(0, specials.size() - 1);
    std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1);
    TStringList lines;
    for (std::size_t total = 0; total < bytes;) {
        std::string line(std::min<std::size_t>(50, bytes - total), ' ');
        for (char& c : line)
            c = quarter(random) == 0 ? specials[special(random)] : letters[letter(random)];
        total += line.size();
        lines.push_back(std::move(line));
    }
    return lines;
}

// The floor: the lines appended one by one with the separator between them,
// into a string reserved for exactly the result.
std::string JoinPlain(const TStringList& lines, std::string_view separator)
{
    std::size_t size = lines.empty() ? 0 : (lines.size() - 1) * separator.size();
    for (const std::string& line : lines)
        size += line.size();
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 0)
            text.append(separator);
        text.append(lines[i]);
    }
    return text;
}

// Processor time of this thread for one run of Work, in seconds: on a
// machine that other work shares, a long run is often preempted, and its wall
// time would count the waiting.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Work>
double Seconds(Work work)
{
    const double start = ThreadSeconds();
    work();
    return ThreadSeconds() - start;
}

struct Language {
    const char* Name;
    TStringList (*Build)(const TBoxRequest&);
    std::string_view Separator;
};

const Language Languages[] = {
    {"C++", BuildCppSnippet, "\\n"},
    {"Delphi", BuildDelphiSnippet, "'+#10+'"},
};

struct Shape {
    const char* Name;
    TStringList (*Make)(std::size_t, std::mt19937&);
    double Goal;  // generator time at most this many times the floor; 0: none
};

// One line without a special byte has no goal, for comparison only: its floor
// is a single copy at the speed of memory, while the generator tests every
// word of it for the four special bytes.
const Shape Shapes[] = {
    {"short lines", ShortLines, 3.0},
    {"dense", DenseLines, 8.0},
    {"one line", OneLine, 0.0},
};

}  // namespace

int main()
{
#ifdef __GLIBC__
    // Large blocks from the heap, kept when freed: else glibc maps a fresh
    // block for some sizes and not for others, and the page faults of writing
    // it would land on the generator or the floor by chance.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
    const std::size_t sizes[] = {1 * MB, 10 * MB};
    double generatorTime[std::size(Shapes)][std::size(Languages)][std::size(sizes)];
    double floorTime[std::size(Shapes)][std::size(Languages)][std::size(sizes)];

    std::printf("Snippet generators against the floor (the same lines joined, nothing escaped): the\n"
                "thread's processor time, best of several runs; MB = 10^6 bytes of message text.\n"
                "Dense: one byte in four is \" \\ or ', so C++ escapes one byte in six and Delphi one in twelve.\n");
#ifdef __SSE2__
    std::printf("This build tests text for special bytes with SSE2, as the 64-bit program does; the 32-bit\n"
                "program, which may meet a processor without it, takes the portable test.\n\n");
#else
    std::printf("This build tests text for special bytes with the portable test, as the 32-bit program does.\n\n");
#endif
    std::printf("%-12s %5s %-7s %10s %9s %10s %9s %8s %6s %s\n", "shape", "size", "lang", "gen ms", "gen MB/s",
                "floor ms", "fl. MB/s", "gen/fl", "goal", "");
    for (std::size_t s = 0; s < std::size(Shapes); ++s) {
        for (std::size_t z = 0; z < std::size(sizes); ++z) {
            std::mt19937 random(12345);
            const TBoxRequest request{Shapes[s].Make(sizes[z], random), "Caption \"with\" 'specials' \\", 579};
            const int repetitions = sizes[z] == MB ? 30 : 12;
            for (std::size_t l = 0; l < std::size(Languages); ++l) {
                const Language& lang = Languages[l];
                // Best of the runs, the two taking turns so that both see the same load.
                double gen = 1e30, floor = 1e30;
                for (int r = 0; r < repetitions; ++r) {
                    gen = std::min(gen, Seconds([&] { Keep(lang.Build(request)); }));
                    floor = std::min(floor, Seconds([&] { Keep(JoinPlain(request.Lines, lang.Separator)); }));
                }
                generatorTime[s][l][z] = gen;
                floorTime[s][l][z] = floor;
                const double mb = static_cast<double>(sizes[z]) / MB;
                const double ratio = gen / floor;
                std::printf("%-12s %3zuMB %-7s %10.3f %9.0f %10.3f %9.0f %7.2fx ", Shapes[s].Name, sizes[z] / MB,
                            lang.Name, gen * 1e3, mb / gen, floor * 1e3, mb / floor, ratio);
                if (Shapes[s].Goal > 0)
                    std::printf("%5.0fx %s\n", Shapes[s].Goal, ratio <= Shapes[s].Goal ? "ok" : "MISSED");
                else
                    std::printf("%6s\n", "-");
            }
        }
    }

    std::printf("\nTime for 10 MB against 1 MB (goal for the generator: about 10x; the floor's for comparison,\n"
                "as 1 MB may stay in the cache where 10 MB cannot)\n\n");
    std::printf("%-12s %-7s %9s %9s\n", "shape", "lang", "generator", "floor");
    for (std::size_t s = 0; s < std::size(Shapes); ++s)
        for (std::size_t l = 0; l < std::size(Languages); ++l)
            std::printf("%-12s %-7s %8.1fx %8.1fx\n", Shapes[s].Name, Languages[l].Name,
                        generatorTime[s][l][1] / generatorTime[s][l][0], floorTime[s][l][1] / floorTime[s][l][0]);
    return 0;
}
