// The host's entry for a loaded add-in, handed to the add-in when it connects.
#pragma once

#include <string>

#include "platform/com/object.h"

namespace office {

class COMAddIn : public com::Object {
 public:
  // The ProgID the add-in is registered under ("Scribbet.Connect").
  virtual std::string ProgId() const = 0;
};

}  // namespace office
