// frmOpenDeleteEvents: the related-items window ("Process group"). Opened from an open process
// appointment, it lists every appointment of the calendar that carries the same process group
// id, in start order with past ones in red, and opens or deletes the selected ones. It is the
// one process window that is not modal: it stays beside Outlook's windows, above all of them.
//
//   ShowRelatedItems();
#pragma once

#include <memory>
#include <string>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/list_view.h"
#include "platform/outlook/item.h"

class frmOpenDeleteEvents : public forms::Form {
 public:
  frmOpenDeleteEvents();

  forms::ListView lstViewEvents{*this, "lstViewEvents"};
  forms::CommandButton cmdOpen{*this, "cmdOpen"};
  forms::CommandButton cmdDelete{*this, "cmdDelete"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};

  // False when the last loading found nothing it could list (the person was told why); the
  // opener then closes the window again.
  bool FoundGroup() const { return foundGroup_; }

 private:
  void Form_Load() override;

  // Tells the person why there is nothing to list.
  void RefuseToList(const std::string& message, const std::string& reason);
  void AddAppointmentRow(const outlook::Item& appointment);
  // The row's appointment, fetched with its key and the store id in the list's Tag.
  std::shared_ptr<outlook::Item> FetchAppointment(const forms::ListItem& row) const;

  void cmdOpen_Click();
  void cmdDelete_Click();
  void cmdCancel_Click();
  void lstViewEvents_DblClick();

  bool foundGroup_ = false;
};

// The one shared instance, made on first use and kept by the add-in instance.
std::shared_ptr<frmOpenDeleteEvents> RelatedItemsWindow();
// Loads the window over the appointment in the active item window and shows it beside
// Outlook; a window already open comes forward with the list it has. When there is nothing to
// list the person is told and the window closes again.
void ShowRelatedItems();
// Closes the window when it is open.
void UnloadRelatedItemsWindow();
void ReleaseRelatedItemsWindow();
