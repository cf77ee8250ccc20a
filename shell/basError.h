// The trace hooks. Procedures call TraceCall on entry with their own name, long ones again with
// a step number, error handlers with the name and "_Error"; the connection calls TraceReset
// first. Both record nothing and return an empty value; they stay so that the calls keep their
// place should tracing ever be wanted.
#pragma once

#include <string>
#include <string_view>

namespace basError {

inline std::string TraceCall(std::string_view /*label*/, long /*step*/ = 0) {
  return {};
}

inline std::string TraceReset() {
  return {};
}

}  // namespace basError
