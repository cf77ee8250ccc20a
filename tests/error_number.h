// The number of the vb::Error a call raises, 0 when it raises none: the tests compare error
// numbers, as the add-in's own error handlers do.
#pragma once

#include "platform/vb/error.h"

namespace test_support {

inline long ErrorNumberOf(auto&& call) {
  try {
    call();
  } catch (const vb::Error& error) {
    return error.Number();
  }
  return 0;
}

}  // namespace test_support
