#pragma once
// Size-class pools for components (and the state they keep apart from
// themselves): components of one type sit side by side in memory, so a frame's
// walk over them stays in cache as the scene grows, and a copy made and
// destroyed again and again takes a block off a free list, not from the heap.
// Main loop only. Under the sanitizers the pools step aside, so freed memory
// is still caught.

#include <cstddef>

namespace hover::pool {

void* allocate(std::size_t size);
void release(void* p, std::size_t size) noexcept;

}  // namespace hover::pool
