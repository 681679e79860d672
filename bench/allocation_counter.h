// Counts every heap allocation of the program it is linked into, by replacing the global
// operator new. Benchmarks read it around the frames they time.
#pragma once

namespace zelvo {

long heapAllocationCount();

} // namespace zelvo
