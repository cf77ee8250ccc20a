// frmSelectEmail: "Select Email ...", a small window above all others that waits while the
// person selects, in Outlook's main window, the mail to reply to, reply to all or forward for
// a process appointment. OK answers the first selected mail with the event's template (or
// without one when it is gone) and marks the answer with the appointment's ids; without a
// usable selection the person is told and the window keeps waiting.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/vb/integer_types.h"

class frmSelectEmail : public forms::Form {
 public:
  frmSelectEmail();

  static constexpr vb::Integer kReply = 2;
  static constexpr vb::Integer kReplyToAll = 3;
  static constexpr vb::Integer kForward = 4;

  // Label(0) and Label(1).
  std::vector<std::unique_ptr<forms::Label>> Label;
  forms::CommandButton cmdOK{*this, "cmdOK"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};

  // What to make: kReply, kReplyToAll or kForward.
  vb::Integer intNew_Reply_ReplyAll_Forward = kReply;
  // The appointment's link keys, which name the event's template.
  std::string strMileage;
  std::string strApptEntryID;
  std::string strApptStoreID;

 private:
  void Form_Load() override;
  void cmdOK_Click();
  void cmdCancel_Click();
  // Hides the window for the message, then shows it again to go on waiting.
  void TellAndWait(const std::string& message, const std::string& reason);
};

// The one shared instance, made on first use and kept by the add-in instance.
std::shared_ptr<frmSelectEmail> SelectEmailWindow();
// Closes the window when it is open.
void UnloadSelectEmailWindow();
void ReleaseSelectEmailWindow();
