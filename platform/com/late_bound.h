// An object whose methods a script reaches by name, as late binding does: a Word template's
// buttons name the object and the method they call.
#pragma once

#include <string_view>

#include "platform/com/object.h"

namespace com {

class LateBound : public Object {
 public:
  // Runs the method of that name, letter case ignored; error 438 when there is none. What the
  // method raises goes to the caller.
  virtual void CallByName(std::string_view member) = 0;
};

}  // namespace com
