/*
 * Serves small blocks from per-size free lists, cutting new ones from 64 KiB chunks when a list is
 * empty. Freed blocks return to their list and the chunks are kept, so release must get the same
 * size as allocate to find the right list.
 */
#include "engine/object/Pool.hpp"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace hover::pool {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 2048;  // bigger ones use the global heap (a body's state is about 1.5 KiB)
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free = nullptr;
  std::vector<std::unique_ptr<std::byte[]>> chunks;
  // Starts as if full, so the first allocation makes a chunk.
  std::size_t used = kChunkBytes;  // bytes handed out of the newest chunk
};

std::array<SizeClass, kLargest / kGrain>& classes() {
  static std::array<SizeClass, kLargest / kGrain> c;
  return c;
}

// Sizes 1 to 16 give class 0, 17 gives 1 and 2048 gives 127.
std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* allocate(std::size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
  SizeClass& sc = classes()[classOf(size)];
  if (sc.free) {
    FreeBlock* b = sc.free;
    sc.free = b->next;
    return b;
  }
  // A request for 40 bytes is class 2 and takes 48.
  const std::size_t block = (classOf(size) + 1) * kGrain;
  if (sc.used + block > kChunkBytes) {
    sc.chunks.push_back(std::make_unique<std::byte[]>(kChunkBytes));
    sc.used = 0;
  }
  void* p = sc.chunks.back().get() + sc.used;
  sc.used += block;
  return p;
}

void release(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (!kPooled || size == 0 || size > kLargest) {
    ::operator delete(p);
    return;
  }
  SizeClass& sc = classes()[classOf(size)];
  // The link lives inside the freed block, which at 16 bytes or more has room for it.
  sc.free = new (p) FreeBlock{sc.free};
}

}  // namespace hover::pool
