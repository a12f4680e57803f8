#pragma once

namespace zumbelo {

/// Sets the allocator up for large pictures that come and go on several threads.
void keep_heap_small();

/// Pictures that are gone leave holes in the heap; this gives their pages back to the system.
void return_unused_memory();

}  // namespace zumbelo
