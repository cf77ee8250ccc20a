// frmWarnAlterEvents: the small modal note that moving an event to or from the first place may
// have changed what the offsets mean. Loaded for each warning, so its box is clear each time;
// OK stores the box as the person's choice and closes it.
#pragma once

#include <memory>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

class frmWarnAlterEvents : public forms::Form {
 public:
  frmWarnAlterEvents();

  forms::Label lblWarnAlterEvents{*this, "lblWarnAlterEvents"};
  forms::CheckBox chkDoNotShowWarning{*this, "chkDoNotShowWarning"};
  forms::CommandButton cmdOK{*this, "cmdOK"};

 private:
  void cmdOK_Click();
};

// The one shared instance (what the add-in's code calls frmWarnAlterEvents).
std::shared_ptr<frmWarnAlterEvents> WarnAlterEventsWindow();
