/*
 * Adds the kernel and user times that Windows keeps for the whole process.
 */
#include "process_cpu.h"

#include <windows.h>

double processCpuSeconds() {
    FILETIME created{};
    FILETIME ended{};
    FILETIME kernel{};
    FILETIME user{};
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto seconds = [](const FILETIME& t) {
        // Joins the two 32-bit halves before scaling: 25,000,000 steps make 2.5 s.
        return static_cast<double>(static_cast<unsigned long long>(t.dwHighDateTime) << 32 |
                                   t.dwLowDateTime) /
               1e7; // counted in 100 ns steps
    };
    return seconds(kernel) + seconds(user);
}
