#pragma once

namespace zumbelo {

/// With a heap for each thread, every decoder would keep the room of the most it has ever held.
void share_one_heap_between_threads();

/// Pictures that are gone leave holes in the heap; this gives their pages back to the system.
void return_unused_memory();

}  // namespace zumbelo
