// The bytes a benchmark program holds through operator new, and the most it held since the last
// reset: a reading of a whole body into per-character records shows in the most, though freed
// after. A program that wants them links held_bytes.cpp, which replaces operator new and delete;
// the others keep the plain allocator's cost.
#pragma once

#include <cstddef>

namespace bench {

std::size_t HeldBytes();
std::size_t MostHeldBytes();
// The most held from now on starts at what is held now.
void ResetMostHeldBytes();

}  // namespace bench
