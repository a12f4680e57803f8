#include "platform/device/heap.hpp"

#include <malloc.h>

namespace zumbelo {

void share_one_heap_between_threads() {
  mallopt(M_ARENA_MAX, 1);
}

void return_unused_memory() {
  malloc_trim(0);
}

}  // namespace zumbelo
