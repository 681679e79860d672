// Wall-clock helpers shared by the benchmarks that time frames by hand.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace zelvo {

using BenchClock = std::chrono::steady_clock;

inline double millisecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// The middle value: steadier than the mean when the machine is busy with other work.
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace zelvo
