// CreateObject with the interface the caller uses the object through, as late binding does:
// an object that turns out not to have that interface fails the way a call on it would.
#pragma once

#include <memory>
#include <string_view>

#include "platform/com/registry.h"
#include "platform/vb/error.h"

namespace shell {

// Raises what CreateObject raises, and error 13 when the object is not a T.
template <class T>
std::shared_ptr<T> CreateObjectAs(std::string_view progId) {
  auto object = std::dynamic_pointer_cast<T>(com::CreateObject(progId));
  if (!object) vb::Raise(vb::kTypeMismatch);
  return object;
}

}  // namespace shell
