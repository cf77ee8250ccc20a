// The stand-in Redemption library, working on the stand-in Outlook's store. It makes the
// objects the ProgIDs name, and can refuse to (a missing or broken library) with the error a
// test chooses. Register puts its classes into the machine's class registry, so that
// com::CreateObject makes them.
#pragma once

#include <memory>
#include <string>

#include "platform/outlook/memory/application.h"
#include "platform/outlook/memory/fault_table.h"
#include "platform/redemption/mapi_utils.h"
#include "platform/redemption/rdo_session.h"
#include "platform/redemption/safe_item.h"
#include "platform/redemption/safe_item_window.h"
#include "platform/vb/integer_types.h"

namespace redemption::memory {

class Library : public std::enable_shared_from_this<Library> {
 public:
  // Logon opens the profile of that Outlook.
  explicit Library(std::weak_ptr<outlook::memory::Application> outlook)
      : outlook_(std::move(outlook)) {}

  std::shared_ptr<SafeMailItem> CreateSafeMailItem();
  std::shared_ptr<SafePostItem> CreateSafePostItem();
  std::shared_ptr<redemption::SafeInspector> CreateSafeInspector();
  std::shared_ptr<redemption::MAPIUtils> CreateMAPIUtils();
  std::shared_ptr<redemption::RDOSession> CreateRDOSession();

  // From now on creating an object of the ProgID raises vb::Error(number, description).
  void InjectCreationFault(std::string progId, vb::Long number, std::string description = {});
  void ClearCreationFaults() { creationFaults_.ClearAll(); }

  // How often MAPIUtils.Cleanup was called.
  long CleanupCount() const { return cleanups_; }
  void CountCleanup() { ++cleanups_; }
  std::shared_ptr<outlook::memory::Application> Outlook() const { return outlook_.lock(); }

  // Registers the five ProgIDs (prog_ids.h) with com::Register; the registry keeps the
  // library alive.
  void Register();

 private:
  std::weak_ptr<outlook::memory::Application> outlook_;
  outlook::memory::FaultTable creationFaults_;
  long cleanups_ = 0;
};

}  // namespace redemption::memory
