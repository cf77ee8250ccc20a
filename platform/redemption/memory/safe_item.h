// The stand-in's safe item: a thin layer over the stand-in Outlook item it is attached to.
#pragma once

#include <memory>
#include <string_view>

#include "platform/outlook/memory/item.h"
#include "platform/redemption/safe_item.h"

namespace redemption::memory {

// Holds at most one in-memory item. Most members forward to Wrapped(), which only checks that an
// item is attached. Fields, SetFields and Sender use Checked instead, which adds the
// moved-or-deleted check and a fault lookup, so at this layer only those three see faults and
// deletion; the rest see whatever the wrapped item does itself.
class SafeItem : public redemption::SafeItem {
 public:
  // Returns the item as held, or null after SetItem(nullptr); unlike the members that use the
  // item, it raises nothing while detached.
  std::shared_ptr<outlook::Item> Item() const override { return item_; }
  // Error 13 for an item that is not the stand-in Outlook's.
  void SetItem(std::shared_ptr<outlook::Item> item) override;
  // The wrapped item's faults "Fields" and "Sender" apply here too.
  outlook::PropertyValue Fields(outlook::PropertyTag tag) const override;
  // Writes through the same Checked("Fields") as reading, so one injected "Fields" fault blocks
  // both reading and writing.
  void SetFields(outlook::PropertyTag tag, outlook::PropertyValue value) override;
  std::shared_ptr<AddressEntry> Sender() const override;

  // Class, MessageClass and the members down to Forward forward unchanged, raising kObjectNotSet
  // through Wrapped when nothing is attached.
  outlook::OlObjectClass Class() const override { return Wrapped().Class(); }
  std::string MessageClass() const override { return Wrapped().MessageClass(); }
  void SetMessageClass(const std::string& messageClass) override {
    Wrapped().SetMessageClass(messageClass);
  }
  std::string EntryID() const override { return Wrapped().EntryID(); }
  std::shared_ptr<outlook::Folder> Parent() const override { return Wrapped().Parent(); }
  std::string Subject() const override { return Wrapped().Subject(); }
  void SetSubject(const std::string& subject) override { Wrapped().SetSubject(subject); }
  std::string Body() const override { return Wrapped().Body(); }
  void SetBody(const std::string& body) override { Wrapped().SetBody(body); }
  std::string HTMLBody() const override { return Wrapped().HTMLBody(); }
  void SetHTMLBody(const std::string& html) override { Wrapped().SetHTMLBody(html); }
  std::string RTFBody() const override { return Wrapped().RTFBody(); }
  void SetRTFBody(const std::string& rtf) override { Wrapped().SetRTFBody(rtf); }
  outlook::OlBodyFormat BodyFormat() const override { return Wrapped().BodyFormat(); }
  void SetBodyFormat(outlook::OlBodyFormat format) override { Wrapped().SetBodyFormat(format); }
  std::string Categories() const override { return Wrapped().Categories(); }
  std::string Mileage() const override { return Wrapped().Mileage(); }
  void SetMileage(const std::string& mileage) override { Wrapped().SetMileage(mileage); }
  void SetCategories(const std::string& categories) override {
    Wrapped().SetCategories(categories);
  }
  // The date and reminder members forward whatever the item's Class is; no check on the kind of
  // item is made here.
  vb::Date Start() const override { return Wrapped().Start(); }
  void SetStart(vb::Date start) override { Wrapped().SetStart(start); }
  vb::Date End() const override { return Wrapped().End(); }
  void SetEnd(vb::Date end) override { Wrapped().SetEnd(end); }
  bool AllDayEvent() const override { return Wrapped().AllDayEvent(); }
  void SetAllDayEvent(bool allDay) override { Wrapped().SetAllDayEvent(allDay); }
  bool ReminderSet() const override { return Wrapped().ReminderSet(); }
  void SetReminderSet(bool reminderSet) override { Wrapped().SetReminderSet(reminderSet); }
  vb::Long ReminderMinutesBeforeStart() const override {
    return Wrapped().ReminderMinutesBeforeStart();
  }
  void SetReminderMinutesBeforeStart(vb::Long minutes) override {
    Wrapped().SetReminderMinutesBeforeStart(minutes);
  }
  // Sent has no setter on the safe item; it only reads the wrapped item's flag.
  bool Sent() const override { return Wrapped().Sent(); }
  vb::Long Size() const override { return Wrapped().Size(); }
  bool UnRead() const override { return Wrapped().UnRead(); }
  void SetUnRead(bool unread) override { Wrapped().SetUnRead(unread); }
  std::string To() const override { return Wrapped().To(); }
  void SetTo(const std::string& names) override { Wrapped().SetTo(names); }
  std::string CC() const override { return Wrapped().CC(); }
  void SetCC(const std::string& names) override { Wrapped().SetCC(names); }
  std::string BCC() const override { return Wrapped().BCC(); }
  void SetBCC(const std::string& names) override { Wrapped().SetBCC(names); }
  std::string SentOnBehalfOfName() const override { return Wrapped().SentOnBehalfOfName(); }
  void SetSentOnBehalfOfName(const std::string& name) override {
    Wrapped().SetSentOnBehalfOfName(name);
  }
  std::string SenderName() const override { return Wrapped().SenderName(); }
  std::string SenderEmailAddress() const override { return Wrapped().SenderEmailAddress(); }
  // Recipients, Attachments and UserProperties return whatever the wrapped item returns; SafeItem
  // adds no layer over these collections.
  std::shared_ptr<outlook::Recipients> Recipients() override { return Wrapped().Recipients(); }
  std::shared_ptr<outlook::Attachments> Attachments() override { return Wrapped().Attachments(); }
  std::shared_ptr<outlook::UserProperties> UserProperties() override {
    return Wrapped().UserProperties();
  }
  // Save, Move, Copy, Delete and the window and reply members skip the gone check of Checked; any
  // such check is left to the wrapped item itself.
  void Save() override { Wrapped().Save(); }
  std::shared_ptr<outlook::Item> Move(
      const std::shared_ptr<outlook::Folder>& destination) override {
    // item_ is not switched to the item Move returns; the safe item stays attached to the original
    // object.
    return Wrapped().Move(destination);
  }
  // The copy is returned to the caller only; the safe item stays attached to the source item.
  std::shared_ptr<outlook::Item> Copy() override { return Wrapped().Copy(); }
  void Delete() override { Wrapped().Delete(); }
  void Display() override { Wrapped().Display(); }
  std::shared_ptr<outlook::Inspector> GetInspector() override { return Wrapped().GetInspector(); }
  std::shared_ptr<outlook::Item> Reply() override { return Wrapped().Reply(); }
  std::shared_ptr<outlook::Item> ReplyAll() override { return Wrapped().ReplyAll(); }
  std::shared_ptr<outlook::Item> Forward() override { return Wrapped().Forward(); }

 private:
  // Error 91 while no item is attached.
  outlook::memory::Item& Wrapped() const;
  // Wrapped(), with the wrapped item's fault for the member.
  outlook::memory::Item& Checked(std::string_view member) const;

  // Null while detached; this pointer is the whole state, so a SafeItem can be reattached through
  // SetItem any number of times.
  std::shared_ptr<outlook::memory::Item> item_;
};

}  // namespace redemption::memory
