// Redemption's utility object, of which the add-in uses only Cleanup.
#pragma once

#include "platform/com/object.h"

namespace redemption {

class MAPIUtils : public com::Object {
 public:
  // Lets go of the MAPI objects Redemption still holds.
  virtual void Cleanup() = 0;
};

}  // namespace redemption
