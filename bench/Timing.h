// What the Windows benchmarks share: a clock, the median of their rounds,
// and a poll that leaves the time to the program being timed.
#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::time_point From, Clock::time_point To)
{
    return std::chrono::duration<double, std::milli>(To - From).count();
}

// The middle value of the rounds; 0 where there were none.
inline double Median(std::vector<double> Values)
{
    if (Values.empty())
        return 0;
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

// Polls every millisecond, without the test driver's settling, so that the
// time is the program's and not the poll's. Returns whether Done came in time.
inline bool PollFor(std::chrono::milliseconds Limit, const std::function<bool()>& Done)
{
    const auto deadline = Clock::now() + Limit;
    while (!Done()) {
        if (Clock::now() > deadline)
            return false;
        Sleep(1);
    }
    return true;
}

}  // namespace bench
