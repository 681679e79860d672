/*
 * Adds the user and system time getrusage reports.
 */
#include "process_cpu.h"

#include <sys/resource.h>

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Dividing by 1e6, a double, keeps fractions: 500000 gives 0.5.
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
