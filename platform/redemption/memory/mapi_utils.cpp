/*
 * Cleanup only raises the library's count, and does nothing once the library is gone.
 */
#include "platform/redemption/memory/mapi_utils.h"

#include "platform/redemption/memory/library.h"

namespace redemption::memory {

void MAPIUtils::Cleanup() {
  if (const auto library = library_.lock()) library->CountCleanup();
}

}  // namespace redemption::memory
