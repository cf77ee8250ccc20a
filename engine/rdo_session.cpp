/*
 * Builds a new Redemption session and ties it to Outlook. Under Outlook 2000 the session logs on
 * by itself; otherwise it takes the MAPI object of Outlook's own session. Any failure is reported
 * rather than thrown.
 */
#include "engine/rdo_session.h"

#include "platform/outlook/namespace.h"
#include "platform/redemption/prog_ids.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/numbers.h"
#include "shell/basError.h"
#include "shell/basWordMail.h"
#include "shell/create_object.h"
#include "shell/shell_globals.h"

namespace basPickFolder {

void InitializeRDOSession() {
  basError::TraceCall("InitializeRDOSession");
  try {
    shell::State& shell = shell::Data();
    if (!shell.gOutlookApp) return;
    // The old session is replaced before the attach is tried, so a later failure leaves the new,
    // unattached session in place.
    shell.objRDOSession = shell::CreateObjectAs<redemption::RDOSession>(redemption::kRDOSession);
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
