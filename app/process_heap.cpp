/*
 * Has glibc's malloc keep more free memory in the process, so fewer calls reach the kernel.
 */
#include "app/process_heap.h"

#include <malloc.h>

namespace zelvo {

namespace {

constexpr int keptFreeBytes = 64 << 20;
constexpr int growthPadBytes = 16 << 20;

} // namespace

void keepHeapForRenderer() {
    mallopt(M_TRIM_THRESHOLD, keptFreeBytes);
    mallopt(M_TOP_PAD, growthPadBytes);
}

} // namespace zelvo
