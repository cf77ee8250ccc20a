#include "addin/basError.h"
#include "addin/basWordMail.h"
#include "addin/shell_globals.h"
#include "engine/basPickFolder.h"
#include "engine/create_object.h"
#include "redemption/prog_ids.h"
#include "vb/error.h"
#include "vb/failure.h"
#include "vb/numbers.h"

namespace basPickFolder {

void InitializeRDOSession() {
  basError::TraceCall("InitializeRDOSession");
  try {
    shell::Globals& shell = shell::State();
    if (!shell.gOutlookApp) return;
    shell.objRDOSession = engine::CreateObjectAs<redemption::RDOSession>(redemption::kRDOSession);
    if (vb::Val(basWordMail::OutlookVersion()) == 9) {
      // Outlook 2000 offers no MAPI session to share.
      shell.objRDOSession->Logon();
    } else {
      const std::shared_ptr<outlook::Namespace> session = shell.gOutlookApp->Session();
      if (!session) vb::Raise(vb::kObjectNotSet);
      shell.objRDOSession->SetMAPIOBJECT(session->MAPIOBJECT());
    }
  } catch (const vb::Error& error) {
    vb::ReportError(error, "InitializeRDOSession", shell::AppTitle());
  }
}

}  // namespace basPickFolder
