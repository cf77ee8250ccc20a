// clsInspWrap: the add-in's companion of one item window (inspector) of a mail, post,
// appointment or task. It keeps the window and its item, builds the window's bar
// "Scribbet Quenlo" (Outlook 2000 to 2003 only: later versions carry the same commands on the
// ribbon), carries out the bar's commands and takes itself out of the inspector wrapper
// collection when the window closes.
//
// basOutlInsp::AddInsp makes one per window: SetInspector, the one item setter of the item's
// kind, SetKey, the entry in the collection, then InitButton.
//
// When Word edits the window's mail before Outlook 2007 ("Word-mail mode") the add-in adds no
// bar of its own: when the window first comes up, it loads its Word template into the window's
// Word editor and only shows or hides controls of the bar that the template brings.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/com/connection.h"
#include "platform/office/command_bars.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/vb/integer_types.h"

class clsInspWrap : public std::enable_shared_from_this<clsInspWrap> {
 public:
  clsInspWrap() = default;
  clsInspWrap(const clsInspWrap&) = delete;
  clsInspWrap& operator=(const clsInspWrap&) = delete;

  // The name of the inspector bar, also the bar the Word template brings.
  static constexpr const char* kBarName = "Scribbet Quenlo";
  // The add-in's Word template, in the add-in's folder.
  static constexpr const char* kWordTemplate = "\\ScribbetQuenlo.dot";

  // Builds the window's bar; every failure inside is passed over. Nothing from Outlook 2007 on.
  void InitButton();

  // The window's item under its kind. A mail's subject is noted in gOpenedMailSubject: the
  // save-as-template window compares the subject saved under with it. Failures passed over.
  void SetMailItem(std::shared_ptr<outlook::Item> mail);
  void SetContactItem(std::shared_ptr<outlook::Item> contact);
  void SetAppointmentItem(std::shared_ptr<outlook::Item> appointment);
  void SetTaskItem(std::shared_ptr<outlook::Item> task);
  void SetPostItem(std::shared_ptr<outlook::Item> post);
  std::shared_ptr<outlook::Item> MailItem() const { return m_objMail; }
  std::shared_ptr<outlook::Item> ContactItem() const { return m_objContact; }
  std::shared_ptr<outlook::Item> AppointmentItem() const { return m_objAppointment; }
  std::shared_ptr<outlook::Item> TaskItem() const { return m_objTask; }
  std::shared_ptr<outlook::Item> PostItem() const { return m_objPost; }

  // Keeps the window and from now on hears its Activate and Close events.
  void SetInspector(std::shared_ptr<outlook::Inspector> inspector);
  std::shared_ptr<outlook::Inspector> Inspector() const { return m_objInsp; }

  // The key under which the wrapper sits in the inspector wrapper collection. A value outside
  // the 16-bit range leaves the key as it was.
  void SetKey(vb::Long key);
  vb::Integer Key() const { return key_; }

  // Word-mail mode: Word edits the window and Outlook is older than 2007.
  bool WordMail() const { return m_blnWordMail; }

  using Button = std::shared_ptr<office::CommandBarButton>;

  // The bar's buttons, in the order they stand.
  Button CBB_Insp_File;          // "Scri&bbet"
  Button CBB_Insp_CreateEmail;   // process switch only
  Button CBB_Insp_Reschedule;    // process switch only
  Button CBB_Insp_RelatedItems;  // process switch only
  Button CBB_Insp_save;          // "Save Te&mplate"
  Button CBB_Insp_save_sel;      // "Create &Template"
  // The entries of the popup "&Respond".
  Button CBB_Insp_Reply;
  Button CBB_Insp_ReplyToAll;
  Button CBB_Insp_Forward;
  Button CBB_Insp_ReplyUsingProc;       // process switch only
  Button CBB_Insp_ReplyToAllUsingProc;  // process switch only
  Button CBB_Insp_ForwardUsingProc;     // process switch only
  // The entries of the popup "Insert m-Fiel&d".
  Button CBB_Insp_FullName;
  Button CBB_Insp_FirstName;
  Button CBB_Insp_Date;
  Button CBB_Insp_Help;  // "&Help"

 private:
  void SetupBar(const std::shared_ptr<outlook::Inspector>& inspector);
  void AddInspectorButtons();
  // Word-mail mode: the template loaded, and its bar's controls shown for the item's kind.
  void AdjustWordTemplateBar();
  // Sends the clicks of the button now in the member to the handler, and no longer those of
  // the button the member held before.
  void Listen(Button clsInspWrap::*member, const char* handlerName, void (clsInspWrap::*handler)());

  void m_objInsp_Activate();
  void m_objInsp_Close();
  // Drops every reference the wrapper holds; the shared template list and private templates
  // folder go with it.
  void Terminate();

  // Click handlers.
  void CBB_Insp_File_Click();
  void CBB_Insp_save_Click();
  void CBB_Insp_save_sel_Click();
  void CBB_Insp_Help_Click();
  void CBB_Insp_Reply_Click();
  void CBB_Insp_ReplyToAll_Click();
  void CBB_Insp_Forward_Click();
  void CBB_Insp_FullName_Click();
  void CBB_Insp_FirstName_Click();
  void CBB_Insp_Date_Click();
  void CBB_Insp_CreateEmail_Click();
  void CBB_Insp_Reschedule_Click();
  void CBB_Insp_RelatedItems_Click();
  void CBB_Insp_ReplyUsingProc_Click();
  void CBB_Insp_ReplyToAllUsingProc_Click();
  void CBB_Insp_ForwardUsingProc_Click();

  std::shared_ptr<outlook::Inspector> m_objInsp;
  std::shared_ptr<outlook::Item> m_objMail;
  std::shared_ptr<outlook::Item> m_objContact;
  std::shared_ptr<outlook::Item> m_objPost;
  std::shared_ptr<outlook::Item> m_objAppointment;
  std::shared_ptr<outlook::Item> m_objTask;
  vb::Integer key_ = 0;
  bool m_blnWordMail = false;
  bool m_blnWordTemplateLoaded = false;
  // Word-mail mode: the template is loaded and its bar tuned at the window's first activation.
  bool m_blnWordTemplateBarDue = false;

  com::Connection activateConnection_;
  com::Connection closeConnection_;
  // One per button member, so that a member given a new button hears only that one.
  std::map<const Button*, com::Connection> clickConnections_;
};
