/*
 * Lays out the warning that reordering a sequence's events may have changed its Days After, and
 * wires its OK button to store the "do not show again" box. WarnAlterEventsWindow hands out one
 * shared instance, made on first request and kept in this module's state.
 */
#include "process/frmWarnAlterEvents.h"

#include "platform/forms/constants.h"
#include "shell/instance_state.h"
#include "shell/settings_catalogue.h"

namespace {

struct State {
  std::shared_ptr<frmWarnAlterEvents> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

}  // namespace

frmWarnAlterEvents::frmWarnAlterEvents() {
  forms::Designing design(*this);
  SetCaption("Changed order of events");
  Move(0, 0, 5400, 2400);
  lblWarnAlterEvents.SetCaption(
      "You have changed the order of items in this sequence. The Days After may have been "
      "changed as a result. Please check the timings of  items in the sequence to ensure that "
      "things still occur when you want them to.");
  lblWarnAlterEvents.Move(120, 120, 5055, 1095);
  chkDoNotShowWarning.SetCaption("Do not show this message again");
  chkDoNotShowWarning.Move(120, 1380, 3495, 255);
  cmdOK.SetCaption("&OK");
  cmdOK.SetDefault(true);
  cmdOK.Move(3960, 1380, 1215, 375);

  cmdOK.OnClick = [this] { cmdOK_Click(); };
}

// Only OK stores the choice: closing the window otherwise leaves the setting as it was.
void frmWarnAlterEvents::cmdOK_Click() {
  // Stored as text, "1" for a ticked box and "0" otherwise, so pressing OK with the box clear also
  // undoes an earlier "do not show" choice.
  settings::SaveInTitleSection(settings::blnNotNotifyWarningAlterEvents,
                               chkDoNotShowWarning.Value() == forms::vbChecked ? "1" : "0");
  Unload();
}

std::shared_ptr<frmWarnAlterEvents> WarnAlterEventsWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmWarnAlterEvents>();
  return instance;
}
