// The trace hook. Procedures call it on entry with their own name, long ones again with a
// step number, error handlers with the name and "_Error". It records nothing and returns an
// empty value; it stays so that the calls keep their place should tracing ever be wanted.
#pragma once

#include <string>
#include <string_view>

namespace basError {

inline std::string TraceCall(std::string_view /*label*/, long /*step*/ = 0) {
  return {};
}

}  // namespace basError
