/*
 * Replaces the global operator new and delete. Each allocation adds its block's usable size to a
 * running total, each release subtracts it, and a high-water mark is kept alongside.
 */
#include "bench/held_bytes.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> heldBytes{0};
std::atomic<std::size_t> mostHeldBytes{0};

void CountAllocation(void* block) {
  const std::size_t now = heldBytes += malloc_usable_size(block);
  std::size_t most = mostHeldBytes.load();
  // Retries until the mark is at least now. A failed exchange reloads most, so a larger mark set
  // by another thread ends the loop.
  while (now > most && !mostHeldBytes.compare_exchange_weak(most, now)) {
  }
}

void* Allocate(std::size_t size) {
  // A zero-byte request still gets a block of its own.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  CountAllocation(block);
  return block;
}

void Release(void* block) {
  if (block == nullptr) return;
  heldBytes -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

namespace bench {

std::size_t HeldBytes() { return heldBytes.load(); }
std::size_t MostHeldBytes() { return mostHeldBytes.load(); }
void ResetMostHeldBytes() { mostHeldBytes = heldBytes.load(); }

}  // namespace bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
