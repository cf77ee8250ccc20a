// The number of the vb::Error a call raises, 0 when it raises none.
#pragma once

#include "platform/vb/error.h"

namespace outlook_test {

inline long ErrorNumberOf(auto&& call) {
  try {
    call();
  } catch (const vb::Error& error) {
    return error.Number();
  }
  return 0;
}

}  // namespace outlook_test
