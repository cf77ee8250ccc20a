// The stand-in's Redemption utility object: Cleanup only counts its calls in the library.
#pragma once

#include <memory>

#include "platform/redemption/mapi_utils.h"

namespace redemption::memory {

class Library;

class MAPIUtils : public redemption::MAPIUtils {
 public:
  explicit MAPIUtils(std::weak_ptr<Library> library) : library_(std::move(library)) {}
  void Cleanup() override;

 private:
  std::weak_ptr<Library> library_;
};

}  // namespace redemption::memory
