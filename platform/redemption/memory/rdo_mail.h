// The stand-in's RDO messages and folders: views on the stand-in Outlook's items and folders,
// so that what Redemption makes is what Outlook then shows.
#pragma once

#include <memory>
#include <string>

#include "platform/outlook/mapi_property.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item.h"
#include "platform/redemption/rdo_mail.h"

namespace redemption::memory {

// Where the stand-in keeps the dates an RDO message is given (text, as vb::CStr writes a date):
// its items have no dates of their own.
inline constexpr outlook::PropertyTag PR_CLIENT_SUBMIT_TIME_TEXT = 0x0039001E;
inline constexpr outlook::PropertyTag PR_MESSAGE_DELIVERY_TIME_TEXT = 0x0E06001E;

class RDOMail : public redemption::RDOMail {
 public:
  explicit RDOMail(std::shared_ptr<outlook::memory::Item> item) : item_(std::move(item)) {}

  std::string EntryID() const override { return item_->EntryID(); }
  std::string Subject() const override { return item_->Subject(); }
  void SetSent(bool sent) override { item_->SetSent(sent); }
  void SetUnRead(bool unread) override { item_->SetUnRead(unread); }
  void SetSentOn(vb::Date when) override;
  void SetReceivedTime(vb::Date when) override;
  // Each checks the item's fault of its name ("Save", "Delete"), as Outlook's members do.
  void Save() override { item_->Save(); }
  void Delete() override { item_->Delete(); }
  // Checks the target item's fault "CopyTo".
  void CopyTo(const std::shared_ptr<redemption::RDOMail>& target) const override;

  const std::shared_ptr<outlook::memory::Item>& Item() const { return item_; }

 private:
  std::shared_ptr<outlook::memory::Item> item_;
};

class RDOItems : public redemption::RDOItems {
 public:
  explicit RDOItems(std::shared_ptr<outlook::memory::Folder> folder) : folder_(std::move(folder)) {}
  // Checks the folder's fault "Items.Add".
  std::shared_ptr<redemption::RDOMail> Add(const std::string& messageClass) override;

 private:
  std::shared_ptr<outlook::memory::Folder> folder_;
};

class RDOFolder : public redemption::RDOFolder {
 public:
  explicit RDOFolder(std::shared_ptr<outlook::memory::Folder> folder)
      : folder_(std::move(folder)) {}
  std::shared_ptr<redemption::RDOItems> Items() override {
    return std::make_shared<RDOItems>(folder_);
  }

 private:
  std::shared_ptr<outlook::memory::Folder> folder_;
};

}  // namespace redemption::memory
