// Buttons ("Scribbet.Buttons"): the automation class for callers outside Outlook's process, the
// Word side above all (a Word template's buttons call it). Each command runs in the caller's
// process on the caller's globals (the Word side's add-in instance): it reaches the running
// Outlook, has Outlook make an instance of the add-in class there, borrows the connected
// add-in's templates folder, namespace and Outlook from it, opens a Redemption session of its
// own, runs the command and hands back what the command changed.
#pragma once

#include <any>
#include <functional>
#include <string_view>

#include "platform/com/late_bound.h"
#include "shell/instance_state.h"

class Buttons : public com::LateBound {
 public:
  // The add-in instance current at creation is Outlook's; the commands run on its Word side.
  Buttons();

  // The template window in insert mode: the chosen template goes in at the open item's cursor.
  void Scribbet();
  // Reply, reply to all, forward using a template, for the mail of the active item window.
  void ReplyUsingTemplate();
  void ReplyToAllUsingTemplate();
  void ForwardUsingTemplate();
  // Saves the active item window's item as a template (a subject is needed).
  void SaveTemplate();
  // The text selected in the active item window becomes a new template.
  void SaveSelTemplate();
  // Shows the template-save hint inside Outlook; always an empty value.
  std::any Get_DisplayTemplateSaveMsg();

  // The members above by name, letter case ignored; 438 for another name.
  void CallByName(std::string_view member) override;

 private:
  // The frame every command runs in. A failure of any step goes to the caller, after the
  // hand-back (when the add-in instance was reached) and the release.
  void RunCommand(const std::function<void()>& command);

  shell::AddinInstance& outlookSide_;
};
