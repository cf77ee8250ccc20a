// com::Object: the common base of every object that CreateObject and GetObject hand out. Held
// by std::shared_ptr; an object is released when its last reference goes.
#pragma once

namespace com {

class Object {
 public:
  virtual ~Object() = default;
};

}  // namespace com
