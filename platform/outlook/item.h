// An Outlook item of any kind (mail, post, appointment, task, contact, note, meeting request),
// used late-bound as the add-in does: every member is here, and a member that the kind of item
// lacks fails with error 438 (an appointment has no To, a note no Attachments).
//
// A new item has an empty EntryID until its first Save; released without a Save it is gone.
// After Move or Delete this reference is stale: its members raise "moved or deleted".
#pragma once

#include <memory>
#include <string>

#include "platform/com/object.h"
#include "platform/outlook/constants.h"
#include "platform/vb/date.h"
#include "platform/vb/integer_types.h"

namespace outlook {

class Attachments;
class Folder;
class Inspector;
class Recipients;
class UserProperties;

class Item : public com::Object {
 public:
  virtual OlObjectClass Class() const = 0;
  virtual std::string MessageClass() const = 0;
  virtual void SetMessageClass(const std::string& messageClass) = 0;
  virtual std::string EntryID() const = 0;
  // The folder the item is in; for a new item, the folder its first Save puts it in.
  virtual std::shared_ptr<Folder> Parent() const = 0;

  virtual std::string Subject() const = 0;
  virtual void SetSubject(const std::string& subject) = 0;
  // The bodies stay consistent: setting one rewrites the others from its text (the stand-in's
  // conversions are in platform/html/visible_text.h and memory/rtf_text.h). Setting HTMLBody makes the
  // format HTML, setting RTFBody rich text; setting Body keeps it.
  virtual std::string Body() const = 0;
  virtual void SetBody(const std::string& body) = 0;
  virtual std::string HTMLBody() const = 0;
  virtual void SetHTMLBody(const std::string& html) = 0;
  virtual std::string RTFBody() const = 0;  // bytes
  virtual void SetRTFBody(const std::string& rtf) = 0;
  virtual OlBodyFormat BodyFormat() const = 0;
  virtual void SetBodyFormat(OlBodyFormat format) = 0;
  virtual std::string Categories() const = 0;
  virtual void SetCategories(const std::string& categories) = 0;
  // Free text that Outlook shows nowhere; the process features keep their keys in an
  // appointment's. Notes have none.
  virtual std::string Mileage() const = 0;
  virtual void SetMileage(const std::string& mileage) = 0;

  // Appointments only. Setting Start keeps the appointment's length (End moves with it);
  // making it an all-day event stretches it to whole days, from the start's midnight.
  virtual vb::Date Start() const = 0;
  virtual void SetStart(vb::Date start) = 0;
  virtual vb::Date End() const = 0;
  virtual void SetEnd(vb::Date end) = 0;
  virtual bool AllDayEvent() const = 0;
  virtual void SetAllDayEvent(bool allDay) = 0;
  virtual bool ReminderSet() const = 0;
  virtual void SetReminderSet(bool reminderSet) = 0;
  virtual vb::Long ReminderMinutesBeforeStart() const = 0;
  virtual void SetReminderMinutesBeforeStart(vb::Long minutes) = 0;

  virtual bool Sent() const = 0;
  // In bytes; 0 for a new item until its first Save.
  virtual vb::Long Size() const = 0;
  virtual bool UnRead() const = 0;
  virtual void SetUnRead(bool unread) = 0;
  // The display names of the recipients of that type, joined by "; ". Setting one replaces
  // those recipients by unresolved ones, one per name between semicolons.
  virtual std::string To() const = 0;
  virtual void SetTo(const std::string& names) = 0;
  virtual std::string CC() const = 0;
  virtual void SetCC(const std::string& names) = 0;
  virtual std::string BCC() const = 0;
  virtual void SetBCC(const std::string& names) = 0;
  virtual std::string SentOnBehalfOfName() const = 0;
  virtual void SetSentOnBehalfOfName(const std::string& name) = 0;
  virtual std::string SenderName() const = 0;
  // An Exchange sender's X.500 address, not an SMTP one.
  virtual std::string SenderEmailAddress() const = 0;

  // Qualified type names: members named after their types.
  virtual std::shared_ptr<outlook::Recipients> Recipients() = 0;
  virtual std::shared_ptr<outlook::Attachments> Attachments() = 0;
  virtual std::shared_ptr<outlook::UserProperties> UserProperties() = 0;

  virtual void Save() = 0;
  // The moved item, in the destination with a new EntryID. A new item is saved there.
  virtual std::shared_ptr<Item> Move(const std::shared_ptr<Folder>& destination) = 0;
  // A saved copy in the same folder.
  virtual std::shared_ptr<Item> Copy() = 0;
  // Into the store's Deleted Items folder; from there (or where the store has none), for good.
  virtual void Delete() = 0;
  // Opens the item's window (its inspector) and brings it to the front.
  virtual void Display() = 0;
  // The item's window, made (hidden) when it has none.
  virtual std::shared_ptr<Inspector> GetInspector() = 0;

  // New, unsaved mails: "RE: " or "FW: " before the subject (not doubled), the original's
  // body under an "-----Original Message-----" block. Reply goes to the sender, ReplyAll also
  // to the other recipients but the current user; Forward goes to nobody and takes the
  // attachments along.
  virtual std::shared_ptr<Item> Reply() = 0;
  virtual std::shared_ptr<Item> ReplyAll() = 0;
  virtual std::shared_ptr<Item> Forward() = 0;
};

}  // namespace outlook
