/*
 * Creates the in-memory Redemption objects behind each ProgID and registers those factories. Every
 * Create method first checks the creation fault table for its ProgID, which raises the injected
 * error instead of making the object. Mail and post items are both the same SafeItem class.
 * MAPIUtils and RDOSession get a weak pointer back to the library, to count cleanups and to reach
 * its Outlook.
 */
#include "platform/redemption/memory/library.h"

#include <utility>

#include "platform/com/registry.h"
#include "platform/redemption/memory/mapi_utils.h"
#include "platform/redemption/memory/rdo_session.h"
#include "platform/redemption/memory/safe_item.h"
#include "platform/redemption/memory/safe_item_window.h"
#include "platform/redemption/prog_ids.h"

namespace redemption::memory {

std::shared_ptr<SafeMailItem> Library::CreateSafeMailItem() {
  // The check comes first, so an injected fault means no object is made at all.
  creationFaults_.Check(kSafeMailItem);
  return std::make_shared<SafeItem>();
}

std::shared_ptr<SafePostItem> Library::CreateSafePostItem() {
  creationFaults_.Check(kSafePostItem);
  return std::make_shared<SafeItem>();
}

std::shared_ptr<redemption::SafeInspector> Library::CreateSafeInspector() {
  creationFaults_.Check(kSafeInspector);
  return std::make_shared<SafeInspector>();
}

std::shared_ptr<redemption::MAPIUtils> Library::CreateMAPIUtils() {
  creationFaults_.Check(kMAPIUtils);
  // weak_from_this is empty unless a shared_ptr owns the library, and Cleanup then counts nothing.
  return std::make_shared<MAPIUtils>(weak_from_this());
}

std::shared_ptr<redemption::RDOSession> Library::CreateRDOSession() {
  creationFaults_.Check(kRDOSession);
  return std::make_shared<RDOSession>(weak_from_this());
}

void Library::InjectCreationFault(std::string progId, vb::Long number, std::string description) {
  creationFaults_.Inject(std::move(progId), number, std::move(description));
}

void Library::Register() {
  // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the library; each
  // lambda keeps self, and with it the library, alive.
  const auto self = shared_from_this();
  com::Register(kSafeMailItem, [self] { return self->CreateSafeMailItem(); });
  com::Register(kSafePostItem, [self] { return self->CreateSafePostItem(); });
  com::Register(kSafeInspector, [self] { return self->CreateSafeInspector(); });
  com::Register(kMAPIUtils, [self] { return self->CreateMAPIUtils(); });
  com::Register(kRDOSession, [self] { return self->CreateRDOSession(); });
}

}  // namespace redemption::memory
