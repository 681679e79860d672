// How the process's heap should behave while a software OpenGL renderer draws in it.
#pragma once

namespace zelvo {

// Call once at start-up, before any context exists. Software OpenGL (llvmpipe) frees and
// allocates megabytes of scene memory in every frame; on some frames (one worker thread, a
// board without posts) glibc then hands the free top of the heap back to the system after each
// frame, and the next frame faults every page of it in again, which nearly doubles the frame.
// Keeping up to 64 MiB of free heap, and growing it in steps of 16 MiB, ends that.
void keepHeapForRenderer();

} // namespace zelvo
