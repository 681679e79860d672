// Where the C library is not glibc, its allocator keeps its own habits: nothing to tune.
#include "app/process_heap.h"

namespace zelvo {

void keepHeapForRenderer() {}

} // namespace zelvo
