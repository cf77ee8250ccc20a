#include "platform/outlook/memory/item.h"

#include <algorithm>
#include <utility>

#include "platform/outlook/errors.h"
#include "platform/outlook/memory/application.h"
#include "platform/outlook/memory/editor/editor.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item_kinds.h"
#include "platform/outlook/memory/session.h"
#include "platform/vb/error.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"

namespace outlook::memory {

// The plain copy would share each recipient, attachment and user property through its shared_ptr.
// Copying every object gives the copy lists that can change without touching the source.
ItemContent ItemContent::DeepCopy() const {
  ItemContent copy = *this;
  for (auto& recipient : copy.recipients) recipient = std::make_shared<Recipient>(*recipient);
  for (auto& attachment : copy.attachments) attachment = std::make_shared<Attachment>(*attachment);
  for (auto& property : copy.userProperties) property = std::make_shared<UserProperty>(*property);
  return copy;
}

// Sets the message class that the kind maps to. An appointment also gets its starting values from
// StartAsNewAppointment. folder_ starts as saveInto.
Item::Item(OlObjectClass kind, OlBodyFormat format, std::weak_ptr<Session> session,
           std::weak_ptr<memory::Folder> saveInto)
    : folder_(std::move(saveInto)), session_(std::move(session)) {
  content_.kind = kind;
  content_.messageClass = MessageClassOf(kind);
  content_.format = format;
  if (kind == olAppointment) StartAsNewAppointment();
}

Item::Item(ItemContent content, std::weak_ptr<Session> session,
           std::weak_ptr<memory::Folder> saveInto)
    : folder_(std::move(saveInto)), content_(std::move(content)), session_(std::move(session)) {}

// Every change to a field an editor shows passes through here. The item counts as changed, and an
// editor that is still alive drops whatever was typed in that field.
void Item::DiscardTyped(EditorField field) {
  changedSinceSave_ = true;
  if (const auto editor = editor_.lock()) editor->Discard(field);
}

OlObjectClass Item::Class() const {
  Guard("Class");
  return content_.kind;
}

std::string Item::MessageClass() const {
  Guard("MessageClass");
  return content_.messageClass;
}

void Item::SetMessageClass(const std::string& messageClass) {
  Guard("MessageClass");
  content_.messageClass = messageClass;
  changedSinceSave_ = true;
}

std::string Item::EntryID() const {
  Guard("EntryID");
  return entryId_;
}

std::shared_ptr<outlook::Folder> Item::Parent() const {
  Guard("Parent");
  return folder_.lock();
}

std::string Item::Subject() const {
  Guard("Subject");
  return content_.subject;
}

void Item::SetSubject(const std::string& subject) {
  Guard("Subject");
  content_.subject = subject;
  DiscardTyped(EditorField::Subject);
}

std::string Item::Body() const {
  Guard("Body");
  return content_.bodies.Plain();
}

void Item::SetBody(const std::string& body) {
  Guard("Body");
  // Plain text alone becomes the item's bodies, and the format is left as it was.
  content_.bodies = Bodies(body, std::nullopt, std::nullopt);
  DiscardTyped(EditorField::Body);
}

std::string Item::HTMLBody() const {
  Guard("HTMLBody");
  return content_.bodies.Html();
}

void Item::SetHTMLBody(const std::string& html) {
  Guard("HTMLBody");
  content_.bodies = Bodies(std::nullopt, html, std::nullopt);
  content_.format = olFormatHTML;
  DiscardTyped(EditorField::Body);
}

std::string Item::RTFBody() const {
  Guard("RTFBody");
  return content_.bodies.Rtf();
}

void Item::SetRTFBody(const std::string& rtf) {
  Guard("RTFBody");
  content_.bodies = Bodies(std::nullopt, std::nullopt, rtf);
  content_.format = olFormatRichText;
  DiscardTyped(EditorField::Body);
}

// Reading and writing BodyFormat both raise "member not supported" when the owning application's
// major version is 9. With no session or application left, only the member's own fault applies.
void Item::GuardBodyFormat() const {
  Guard("BodyFormat");
  const auto session = session_.lock();
  const auto application = session ? session->OwningApplication() : nullptr;
  if (application && application->MajorVersion() == 9) RaiseMemberNotSupported();
}

OlBodyFormat Item::BodyFormat() const {
  GuardBodyFormat();
  return content_.format;
}

void Item::SetBodyFormat(OlBodyFormat format) {
  GuardBodyFormat();
  // Only plain, HTML and rich text are accepted; any other value raises before anything changes. A
  // switch to plain drops the bodies' formatting before the format is stored.
  if (format != olFormatPlain && format != olFormatHTML && format != olFormatRichText) {
    vb::Raise(vb::kInvalidProcedureCall);
  }
  if (format == olFormatPlain) content_.bodies.DropFormatting();
  content_.format = format;
  DiscardTyped(EditorField::Body);
}

std::string Item::Categories() const {
  Guard("Categories");
  return content_.categories;
}

void Item::SetCategories(const std::string& categories) {
  Guard("Categories");
  content_.categories = categories;
  changedSinceSave_ = true;
}

std::string Item::Mileage() const {
  Guard("Mileage");
  return content_.mileage;
}

void Item::SetMileage(const std::string& mileage) {
  Guard("Mileage");
  content_.mileage = mileage;
  changedSinceSave_ = true;
}

bool Item::Sent() const {
  Guard("Sent");
  return content_.sent;
}

// A size set from outside wins, and a new item reports 0. Otherwise the size is estimated: 1024
// plus the bytes of the subject, the three bodies and each attachment. For example, a 2-byte
// subject, bodies reading back as 10, 40 and 0 bytes, and one 100-byte attachment give 1176.
vb::Long Item::Size() const {
  Guard("Size");
  if (reportedSize_) return *reportedSize_;
  if (isNew_) return 0;  // Outlook works the size out when the item is stored
  const Bodies& bodies = content_.bodies;
  std::size_t size = 1024 + content_.subject.size() + bodies.Plain().size() + bodies.Html().size() +
                     bodies.Rtf().size();
  for (const auto& attachment : content_.attachments) size += attachment->Bytes().size();
  return vb::LongFromSize(size);
}

bool Item::UnRead() const {
  Guard("UnRead");
  return content_.unread;
}

void Item::SetUnRead(bool unread) {
  Guard("UnRead");
  content_.unread = unread;
}

std::string Item::RecipientNames(OlMailRecipientType type) const {
  std::vector<std::string> names;
  for (const auto& recipient : content_.recipients) {
    if (recipient->Type() == type) names.push_back(recipient->Name());
  }
  return vb::Join(names, "; ");
}

// Recipients of other types come first, in their old order, followed by this type's names in the
// order given. Blank parts are skipped. For example, To "A; B" set to " B ;;C" keeps B's recipient
// object, resolved or not, adds C as a new recipient and drops A. A name given twice reuses the
// old recipient only once, because a reused slot is nulled and passed over afterwards.
void Item::SetRecipientNames(OlMailRecipientType type, const std::string& names) {
  std::vector<std::shared_ptr<Recipient>> kept;
  std::vector<std::shared_ptr<Recipient>> previous;
  for (const auto& recipient : content_.recipients) {
    (recipient->Type() == type ? previous : kept).push_back(recipient);
  }
  for (const std::string& part : vb::Split(names, ";")) {
    const std::string name = vb::Trim(part);
    if (name.empty()) continue;
    // A name that stays keeps its recipient, resolved or not.
    const auto same = std::find_if(previous.begin(), previous.end(),
                                   [&](const auto& each) { return each && each->Name() == name; });
    if (same != previous.end()) {
      kept.push_back(std::exchange(*same, nullptr));
    } else {
      kept.push_back(std::make_shared<Recipient>(name, type));
    }
  }
  content_.recipients = std::move(kept);
  RecipientsChanged();
}

// One list holds all three types, so any change to it clears the typed text of all three address
// fields.
void Item::RecipientsChanged() {
  DiscardTyped(EditorField::To);
  DiscardTyped(EditorField::CC);
  DiscardTyped(EditorField::BCC);
}

std::string Item::To() const {
  Guard("To");
  return RecipientNames(olTo);
}

void Item::SetTo(const std::string& names) {
  Guard("To");
  SetRecipientNames(olTo, names);
}

std::string Item::CC() const {
  Guard("CC");
  return RecipientNames(olCC);
}

void Item::SetCC(const std::string& names) {
  Guard("CC");
  SetRecipientNames(olCC, names);
}

std::string Item::BCC() const {
  Guard("BCC");
  return RecipientNames(olBCC);
}

void Item::SetBCC(const std::string& names) {
  Guard("BCC");
  SetRecipientNames(olBCC, names);
}

std::string Item::SentOnBehalfOfName() const {
  Guard("SentOnBehalfOfName");
  return content_.sentOnBehalfOfName;
}

void Item::SetSentOnBehalfOfName(const std::string& name) {
  Guard("SentOnBehalfOfName");
  content_.sentOnBehalfOfName = name;
  changedSinceSave_ = true;
}

std::string Item::SenderName() const {
  Guard("SenderName");
  return content_.sender ? content_.sender->Name() : std::string();
}

std::string Item::SenderEmailAddress() const {
  Guard("SenderEmailAddress");
  return content_.sender ? content_.sender->Address() : std::string();
}

// Each call makes a new view that holds this item, not a copy of its content.
std::shared_ptr<outlook::Recipients> Item::Recipients() {
  Guard("Recipients");
  return std::make_shared<RecipientList>(shared_from_this());
}

std::shared_ptr<outlook::Attachments> Item::Attachments() {
  Guard("Attachments");
  return std::make_shared<AttachmentList>(shared_from_this());
}

std::shared_ptr<outlook::UserProperties> Item::UserProperties() {
  Guard("UserProperties");
  return std::make_shared<UserPropertyList>(shared_from_this());
}

// Keeps PR_SENDER_ADDRTYPE in step with the sender: it is set to the sender's type, or erased when
// the sender is cleared. Unlike the public setters, this has no Guard.
void Item::SetSender(std::shared_ptr<AddressEntry> sender) {
  content_.sender = std::move(sender);
  if (content_.sender) {
    content_.properties[PR_SENDER_ADDRTYPE] = content_.sender->Type();
  } else {
    content_.properties.erase(PR_SENDER_ADDRTYPE);
  }
}

// A tag that was never set reads as a default-constructed PropertyValue.
PropertyValue Item::Property(PropertyTag tag) const {
  const auto found = content_.properties.find(tag);
  return found == content_.properties.end() ? PropertyValue{} : found->second;
}

void Item::SetProperty(PropertyTag tag, PropertyValue value) {
  content_.properties[tag] = std::move(value);
}

}  // namespace outlook::memory
