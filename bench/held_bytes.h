// The bytes a benchmark program holds through operator new, and the most it held since the last
// reset: a reading of a whole body into per-character records shows in the most, though freed
// after. One source file of a program includes it, which gives the program its operator new and
// delete.
#pragma once

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<std::size_t> heldBytes{0};
inline std::atomic<std::size_t> mostHeldBytes{0};

// Starts counting the most held afresh from what is held now, which it returns.
inline std::size_t ResetMostHeld() {
  const std::size_t now = heldBytes.load();
  mostHeldBytes = now;
  return now;
}

inline void* AllocateCounted(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  const std::size_t now = heldBytes += malloc_usable_size(block);
  std::size_t most = mostHeldBytes.load();
  while (now > most && !mostHeldBytes.compare_exchange_weak(most, now)) {
  }
  return block;
}

inline void ReleaseCounted(void* block) {
  if (block == nullptr) return;
  heldBytes -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace bench

void* operator new(std::size_t size) { return bench::AllocateCounted(size); }
void* operator new[](std::size_t size) { return bench::AllocateCounted(size); }
void operator delete(void* block) noexcept { bench::ReleaseCounted(block); }
void operator delete[](void* block) noexcept { bench::ReleaseCounted(block); }
void operator delete(void* block, std::size_t) noexcept { bench::ReleaseCounted(block); }
void operator delete[](void* block, std::size_t) noexcept { bench::ReleaseCounted(block); }
