#include "platform/device/heap.hpp"

#include <malloc.h>

namespace zumbelo {

void keep_heap_small() {
  // With a heap for each thread, every decoder would keep the room of the most it has ever held.
  mallopt(M_ARENA_MAX, 1);
  // A large picture gets pages of its own, which go back to the system with it.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  // Fixing that threshold also fixes the one for trimming at 128 KB, so a frame that frees its
  // buffers at the top of the heap would hand the pages back and fault them in again next frame.
  // The heap is trimmed after each change of scene instead.
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
}

void return_unused_memory() {
  malloc_trim(0);
}

}  // namespace zumbelo
