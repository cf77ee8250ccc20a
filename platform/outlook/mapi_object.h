// The MAPI object behind an Outlook object (its MAPIOBJECT member): what lets Redemption share
// Outlook's MAPI session. Opaque to the add-in, which only hands it from one to the other.
#pragma once

namespace outlook {

class MapiObject {
 public:
  virtual ~MapiObject() = default;
};

}  // namespace outlook
