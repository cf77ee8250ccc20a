// clsInspWrap: the add-in's companion of one item window (inspector) of a mail, post,
// appointment or task. It keeps the window, the item under its kind's reference and its key in
// the inspector wrapper collection, and takes itself out of the collection when the window
// closes. The window's own command bar comes with the inspector bar; InitButton is its place.
#pragma once

#include <memory>

#include "platform/com/connection.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/vb/integer_types.h"

class clsInspWrap : public std::enable_shared_from_this<clsInspWrap> {
 public:
  // Watches the window's Close from now on.
  void SetInspector(std::shared_ptr<outlook::Inspector> inspector);
  std::shared_ptr<outlook::Inspector> Inspector() const { return inspector_; }

  // The window's item by its kind; only the one of the item's kind is set.
  std::shared_ptr<outlook::Item> MailItem;
  std::shared_ptr<outlook::Item> PostItem;
  std::shared_ptr<outlook::Item> AppointmentItem;
  std::shared_ptr<outlook::Item> TaskItem;

  // The key under which the wrapper sits in the inspector wrapper collection.
  void SetKey(vb::Integer key) { key_ = key; }
  vb::Integer Key() const { return key_; }

  // Builds the window's command bar; nothing yet.
  void InitButton() {}

  // The window closes: out of the collection, and the window and items let go.
  void Inspector_Close();

 private:
  std::shared_ptr<outlook::Inspector> inspector_;
  com::Connection closeConnection_;
  vb::Integer key_ = 0;
};
