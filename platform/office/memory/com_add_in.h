// The stand-in host's entry for a loaded add-in.
#pragma once

#include <string>
#include <utility>

#include "platform/office/com_add_in.h"

namespace office::memory {

class COMAddIn : public office::COMAddIn {
 public:
  explicit COMAddIn(std::string progId) : progId_(std::move(progId)) {}
  std::string ProgId() const override { return progId_; }

 private:
  std::string progId_;
};

}  // namespace office::memory
