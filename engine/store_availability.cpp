#include "engine/store_availability.h"

#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/win/machine.h"
#include "shell/basError.h"

namespace basPickFolder {

bool IsStoreAvailable(const std::shared_ptr<redemption::RDOStore>& store) {
  basError::TraceCall("IsStoreAvailable");
  std::string path;
  vb::Long failure = 0;
  try {
    if (!store) vb::Raise(vb::kObjectNotSet);
    path = store->PstPath();
  } catch (const std::exception&) {
    failure = vb::CurrentError().Number();
  }

  if (!path.empty()) {
    // A file test that fails counts as passed: the store stays available.
    bool available = true;
    vb::PassOver([&] { available = !win::CurrentMachine().Files().Dir(path).empty(); });
    return available;
  }
  // No such property: not a personal-folders file (an Exchange mailbox, say).
  return failure == vb::kMemberNotSupported;
}

}  // namespace basPickFolder
