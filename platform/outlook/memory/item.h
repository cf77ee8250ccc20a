// A stand-in item of any kind. The object is the item itself: a folder holds the saved ones,
// so a new item that is released before its first Save is simply gone. Move and Delete hand
// the content on to a new object (with a new EntryID) and leave this one stale.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outlook/errors.h"
#include "platform/outlook/item.h"
#include "platform/outlook/mapi_property.h"
#include "platform/outlook/memory/address_book.h"
#include "platform/outlook/memory/attachments.h"
#include "platform/outlook/memory/fault_table.h"
#include "platform/outlook/memory/item_bodies.h"
#include "platform/outlook/memory/item_kinds.h"
#include "platform/outlook/memory/recipients.h"
#include "platform/outlook/memory/user_properties.h"

namespace outlook::memory {

class Editor;
class Folder;
class Inspector;
class Session;
enum class EditorField : int;

// What an item holds. A copy (Move, Copy) takes it along deeply, injected faults included: an
// unreadable item stays unreadable wherever it goes. What every member call and a scan of a
// folder look at comes first, together in memory.
struct ItemContent {
  OlObjectClass kind = olMail;
  FaultTable faults;
  std::string messageClass;
  std::string subject;
  std::string categories;
  std::string mileage;
  // Appointments: when, all day or not, and the reminder. Outlook's "none" date until set.
  vb::Date start = vb::kOutlookNoneDate;
  vb::Date end = vb::kOutlookNoneDate;
  bool allDayEvent = false;
  bool reminderSet = false;
  vb::Long reminderMinutesBeforeStart = 0;
  Bodies bodies;
  OlBodyFormat format = olFormatHTML;
  bool sent = false;
  bool unread = false;
  std::string sentOnBehalfOfName;
  std::shared_ptr<AddressEntry> sender;  // the address book's entry, shared
  std::map<PropertyTag, PropertyValue> properties;
  std::vector<std::shared_ptr<Recipient>> recipients;
  std::vector<std::shared_ptr<Attachment>> attachments;
  std::vector<std::shared_ptr<UserProperty>> userProperties;

  ItemContent DeepCopy() const;
};

class Item : public outlook::Item, public std::enable_shared_from_this<Item> {
 public:
  // A new, unsaved item of the kind, with empty bodies in the format given; its first Save
  // puts it into the folder (none: Save fails with kObjectNotFound).
  Item(OlObjectClass kind, OlBodyFormat format, std::weak_ptr<Session> session,
       std::weak_ptr<memory::Folder> saveInto);
  Item(ItemContent content, std::weak_ptr<Session> session, std::weak_ptr<memory::Folder> saveInto);

  OlObjectClass Class() const override;
  std::string MessageClass() const override;
  void SetMessageClass(const std::string& messageClass) override;
  std::string EntryID() const override;
  std::shared_ptr<outlook::Folder> Parent() const override;

  std::string Subject() const override;
  void SetSubject(const std::string& subject) override;
  std::string Body() const override;
  void SetBody(const std::string& body) override;
  std::string HTMLBody() const override;
  void SetHTMLBody(const std::string& html) override;
  std::string RTFBody() const override;
  void SetRTFBody(const std::string& rtf) override;
  OlBodyFormat BodyFormat() const override;
  void SetBodyFormat(OlBodyFormat format) override;
  std::string Categories() const override;
  void SetCategories(const std::string& categories) override;
  std::string Mileage() const override;
  void SetMileage(const std::string& mileage) override;

  vb::Date Start() const override;
  void SetStart(vb::Date start) override;
  vb::Date End() const override;
  void SetEnd(vb::Date end) override;
  bool AllDayEvent() const override;
  void SetAllDayEvent(bool allDay) override;
  bool ReminderSet() const override;
  void SetReminderSet(bool reminderSet) override;
  vb::Long ReminderMinutesBeforeStart() const override;
  void SetReminderMinutesBeforeStart(vb::Long minutes) override;

  bool Sent() const override;
  // About a kilobyte of headers plus the subject, the bodies and the attachments' bytes; 0 for
  // a new item until its first Save.
  vb::Long Size() const override;
  bool UnRead() const override;
  void SetUnRead(bool unread) override;
  std::string To() const override;
  void SetTo(const std::string& names) override;
  std::string CC() const override;
  void SetCC(const std::string& names) override;
  std::string BCC() const override;
  void SetBCC(const std::string& names) override;
  std::string SentOnBehalfOfName() const override;
  void SetSentOnBehalfOfName(const std::string& name) override;
  std::string SenderName() const override;
  std::string SenderEmailAddress() const override;

  std::shared_ptr<outlook::Recipients> Recipients() override;
  std::shared_ptr<outlook::Attachments> Attachments() override;
  std::shared_ptr<outlook::UserProperties> UserProperties() override;

  void Save() override;
  std::shared_ptr<outlook::Item> Move(const std::shared_ptr<outlook::Folder>& destination) override;
  std::shared_ptr<outlook::Item> Copy() override;
  void Delete() override;
  void Display() override;
  std::shared_ptr<outlook::Inspector> GetInspector() override;

  std::shared_ptr<outlook::Item> Reply() override;
  std::shared_ptr<outlook::Item> ReplyAll() override;
  std::shared_ptr<outlook::Item> Forward() override;

  // The stand-in's side: what Outlook keeps to itself, for tests, the host and Redemption.
  // None of these is guarded by the item's faults.
  FaultTable& Faults() { return content_.faults; }
  void SetSent(bool sent) { content_.sent = sent; }
  // From now on Size reports this value, as Outlook reports 0 for an item whose size it has not
  // worked out yet.
  void SetReportedSize(vb::Long size) { reportedSize_ = size; }
  // The sender; also sets PR_SENDER_ADDRTYPE to the entry's type.
  void SetSender(std::shared_ptr<AddressEntry> sender);
  std::shared_ptr<AddressEntry> Sender() const { return content_.sender; }
  PropertyValue Property(PropertyTag tag) const;
  void SetProperty(PropertyTag tag, PropertyValue value);
  bool IsNew() const { return isNew_; }
  // Code set the subject, a body, the recipients, the categories... since the last Save (what
  // was typed in the item's window is its editor's to tell).
  bool ChangedSinceSave() const { return changedSinceSave_; }
  const std::string& StoredEntryID() const { return entryId_; }
  // Moved or deleted: every member raises kItemMovedOrDeleted.
  bool IsGone() const { return gone_; }
  std::shared_ptr<memory::Folder> Location() const { return folder_.lock(); }
  std::shared_ptr<Session> OwningSession() const { return session_.lock(); }
  const ItemContent& Content() const { return content_; }

  // For the collections that show the item's parts.
  std::vector<std::shared_ptr<Recipient>>& RecipientEntries() { return content_.recipients; }
  std::vector<std::shared_ptr<Attachment>>& AttachmentEntries() { return content_.attachments; }
  std::vector<std::shared_ptr<UserProperty>>& UserPropertyEntries() {
    return content_.userProperties;
  }
  // Code changed the recipients: what was typed in To, CC and BCC gives way.
  void RecipientsChanged();

  // Another add-in cancels this item's "Reply", "ReplyAll" or "Forward" (the member's name) in
  // its event: the call raises kOperationAborted and makes nothing. With itsWindowOpen that
  // add-in has opened its own response instead, made as Outlook makes it and displayed in
  // front, unsaved. It goes on cancelling until StopCancelling; a plain failure of the member
  // is an injected fault (Faults()).
  void CancelByAnotherAddIn(const std::string& member, bool itsWindowOpen);
  void StopCancelling() { cancelledBy_.clear(); }

  // The editor of the item's open window: its Save writes what was typed there first.
  void AttachEditor(std::weak_ptr<Editor> editor) { editor_ = std::move(editor); }

 private:
  enum class Response { Reply, ReplyAll, Forward };

  // A member of the Item interface, with the kinds that have it (worked out when compiled).
  struct Member {
    consteval Member(const char* member) : name(member), kinds(KindsWithMember(member)) {}
    std::string_view name;
    unsigned kinds;
  };
  // 438 when the kind lacks the member, then stale, then the injected fault.
  void Guard(Member member) const {
    if ((member.kinds & KindBitOf(content_.kind)) == 0) RaiseMemberNotSupported();
    if (gone_) RaiseItemMovedOrDeleted();
    content_.faults.Check(member.name);
  }
  // Outlook 2000 (version 9) has no BodyFormat: 438 there, as late binding raises.
  void GuardBodyFormat() const;
  std::string RecipientNames(OlMailRecipientType type) const;
  void SetRecipientNames(OlMailRecipientType type, const std::string& names);
  void DiscardTyped(EditorField field);
  // A new appointment as Outlook makes one: at the next half hour of the clock, 30 minutes
  // long, with a reminder 15 minutes before.
  void StartAsNewAppointment();
  // Gives the item its EntryID and puts it into its folder.
  void Store();
  // A new saved item with this content in the destination; this one goes stale.
  std::shared_ptr<Item> MoveInto(const std::shared_ptr<memory::Folder>& destination);
  // Reply, ReplyAll or Forward as called: guarded, and cancelled when another add-in does so.
  std::shared_ptr<outlook::Item> Respond(Response response, Member member);
  std::shared_ptr<outlook::Item> MakeResponse(Response response);
  // The item's window, made (hidden) when it has none.
  std::shared_ptr<Inspector> Window();

  // What a member call and a scan look at first, ahead of the bulk of the content.
  bool isNew_ = true;
  bool gone_ = false;
  bool changedSinceSave_ = false;
  std::string entryId_;
  std::optional<vb::Long> reportedSize_;
  std::weak_ptr<memory::Folder> folder_;  // where it is, or where its first Save puts it
  ItemContent content_;
  std::weak_ptr<Session> session_;
  std::weak_ptr<Editor> editor_;
  // The responses another add-in cancels: member name, and whether it opens its own window.
  std::map<std::string, bool, std::less<>> cancelledBy_;
};

}  // namespace outlook::memory
