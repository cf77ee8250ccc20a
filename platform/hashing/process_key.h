// The key of the keyed hash, drawn once when the process first hashes. In a unit of its own so
// that a program can link another drawing in its place: the fuzz programs link one that gives a
// fixed key (fuzz/support/fixed_hash_key.cpp), so that a run with one seed tries the same inputs
// each time. Nothing the product reads can choose the key.
#pragma once

#include <highwayhash/sip_hash.h>

namespace hashing {

struct ProcessKey {
  highwayhash::SipHash13State::Key words;
};

ProcessKey DrawProcessKey();

}  // namespace hashing
