#include "addin/Connect.h"

#include "engine/rdo_session.h"
#include "platform/outlook/explorer.h"
#include "platform/vb/failure.h"
#include "shell/basError.h"
#include "shell/shell_globals.h"

void Connect::OnConnection(std::shared_ptr<outlook::Application> application,
                           office::ext_ConnectMode /*connectMode*/,
                           std::shared_ptr<office::COMAddIn> /*addInInst*/,
                           office::CustomArguments& /*custom*/) {
  basError::TraceReset();
  basError::TraceReset();
  basError::TraceCall("STARTUP", 0);

  shell::State& globals = shell::Data();
  vb::PassOver([&] { shell::SetAppTitle("Scribbet"); });
  vb::PassOver([&] { globals.gOutlookApp = application; });

  // Without a main window there is nothing to work in yet. A count that cannot be read is
  // taken as none, as a failing test counts as passed.
  bool explorerOpen = false;
  vb::PassOver([&] {
    if (!globals.gOutlookApp) return;
    explorerOpen = globals.gOutlookApp->Explorers()->Count() >= 1;
  });
  if (!explorerOpen) return;

  vb::PassOver([&] { CreateScribbetFolder(); });
  vb::PassOver([] { basPickFolder::InitializeRDOSession(); });
}

void Connect::OnDisconnection(office::ext_DisconnectMode /*removeMode*/,
                              office::CustomArguments& /*custom*/) {
  shell::Data().objRDOSession.reset();
}
