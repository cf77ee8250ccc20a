/*
 * Stores RDO message dates as text properties, copies one item's content into another, and adds
 * mail items to a folder under a given message class.
 */
#include "platform/redemption/memory/rdo_mail.h"

#include "platform/outlook/constants.h"
#include "platform/vb/error.h"
#include "platform/vb/format.h"

namespace redemption::memory {

void RDOMail::SetSentOn(vb::Date when) {
  item_->SetProperty(PR_CLIENT_SUBMIT_TIME_TEXT, vb::CStr(when));
}

void RDOMail::SetReceivedTime(vb::Date when) {
  item_->SetProperty(PR_MESSAGE_DELIVERY_TIME_TEXT, vb::CStr(when));
}

void RDOMail::CopyTo(const std::shared_ptr<redemption::RDOMail>& target) const {
  const auto other = std::dynamic_pointer_cast<RDOMail>(target);
  if (other == nullptr) vb::Raise(vb::kTypeMismatch);
  const auto& to = other->Item();
  // The target's fault is checked before any field is written, so a failing copy leaves the target
  // untouched.
  to->Faults().Check("CopyTo");
  const outlook::memory::ItemContent& from = item_->Content();
  to->SetMessageClass(from.messageClass);
  to->SetSubject(from.subject);
  to->SetCategories(from.categories);
  // An HTML source is copied as HTML only; any other format copies the plain body and then sets
  // the format.
  if (from.format == outlook::olFormatHTML) {
    to->SetHTMLBody(from.bodies.Html());
  } else {
    to->SetBody(from.bodies.Plain());
    to->SetBodyFormat(from.format);
  }
}

std::shared_ptr<redemption::RDOMail> RDOItems::Add(const std::string& messageClass) {
  // Always adds an olMailItem, then overwrites its message class with the one passed in; a result
  // that is not an in-memory item raises kTypeMismatch.
  const auto item =
      std::dynamic_pointer_cast<outlook::memory::Item>(folder_->Items()->Add(outlook::olMailItem));
  if (item == nullptr) vb::Raise(vb::kTypeMismatch);
  item->SetMessageClass(messageClass);
  return std::make_shared<RDOMail>(item);
}

}  // namespace redemption::memory
