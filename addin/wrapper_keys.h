// The keys of a window-wrapper collection. Keys count up from 0, one per wrapper added, and
// are never reset while the add-in stays loaded (not by an unhook either), so a wrapper that
// outlives its collection can never be mistaken for a newer one. Once the count has reached
// the largest 16-bit key, later wrappers take the smallest key that no open window holds:
// keys of windows that are open stay unique, and windows keep getting wrappers.
//
//   const vb::Integer key = keys.Next([&](const std::string& text) { return c.Exists(text); });
//   c.Add(wrapper, WrapperKeys::Text(key));
//   keys.Advance();
#pragma once

#include <functional>
#include <string>

#include "platform/vb/integer_types.h"

class WrapperKeys {
 public:
  // The key for the next wrapper. isTaken answers whether a key text is held by an open
  // window; it is asked only once the count is spent. Raises error 6 (overflow) when every
  // key is held.
  vb::Integer Next(const std::function<bool(const std::string&)>& isTaken) const;
  // After a wrapper took its key: counts on, and stops counting at the largest key.
  void Advance();

  // The count so far: the key the next wrapper takes while counting lasts.
  vb::Integer Counter() const { return counter_; }
  bool CountSpent() const { return spent_; }

  // The collection key of a wrapper: the key's decimal text ("0", "1" ...).
  static std::string Text(vb::Integer key) { return std::to_string(key); }

 private:
  vb::Integer counter_ = 0;
  bool spent_ = false;
};
