// Whether a store can be opened before the folder picker lists it.
#pragma once

#include <memory>

#include "platform/redemption/rdo_session.h"

namespace basPickFolder {

// Whether the store can be opened: a personal-folders file that exists (or whose test fails),
// or a store that is no such file (reading PstPath fails with 438, as on Exchange).
bool IsStoreAvailable(const std::shared_ptr<redemption::RDOStore>& store);

}  // namespace basPickFolder
