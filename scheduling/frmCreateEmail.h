// frmCreateEmail: the "Create Email" dialog of an open process appointment. It writes the
// e-mail the appointment's event carries: a new e-mail made at once from the event's template,
// or a reply, reply to all or forward of a mail that the person then selects in Outlook (handed
// over to frmSelectEmail). The e-mail is marked with the appointment's ids either way.
//
//   ShowCreateEmail(appointment.EntryID(), appointment.Parent()->StoreID());
#pragma once

#include <memory>
#include <string>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"

class frmCreateEmail : public forms::Form {
 public:
  frmCreateEmail();

  forms::Label Label{*this, "Label"};
  forms::OptionButton optCreateNewEmail{*this, "optCreateNewEmail"};
  forms::OptionButton optReply{*this, "optReply"};
  forms::OptionButton optReplyToAll{*this, "optReplyToAll"};
  forms::OptionButton optForward{*this, "optForward"};
  forms::CommandButton cmdOK{*this, "cmdOK"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};

  // The appointment the e-mail is for: its entry id and its folder's store id.
  std::string strApptEntryID;
  std::string strApptStoreID;

 private:
  void cmdOK_Click();
  void cmdCancel_Click();
  void CreateNewEmail(const std::string& mileage);
  void HandOverToSelectEmail(const std::string& mileage);
};

// The one shared instance, made on first use and kept by the add-in instance.
std::shared_ptr<frmCreateEmail> CreateEmailWindow();
// Loads the dialog for that appointment and shows it modally.
void ShowCreateEmail(const std::string& apptEntryId, const std::string& apptStoreId);
void ReleaseCreateEmailWindow();
