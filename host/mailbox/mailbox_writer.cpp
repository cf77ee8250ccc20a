// Saving the mailbox. Members at their defaults are left out (see the reader for each default),
// and a body that follows from the others is left out too, so files stay small and readable.
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "host/mailbox/address_references.h"
#include "host/mailbox/base64.h"
#include "host/mailbox/mailbox_dates.h"
#include "host/mailbox/mailbox_file.h"
#include "host/mailbox/mailbox_names.h"
#include "platform/json/ordered_json.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/item_bodies.h"
#include "platform/outlook/memory/item_kinds.h"
#include "platform/outlook/memory/session.h"
#include "platform/outlook/memory/store.h"
#include "platform/win/brief_text.h"

namespace host {

namespace {

using Json = json::OrderedJson;
using namespace host::mailbox;
using outlook::PropertyTag;
using outlook::PropertyValue;
namespace memory = outlook::memory;

using PropertyMap = std::map<PropertyTag, PropertyValue>;

// Keys are written with TagText and values by their alternative: empty becomes null, and a
// boolean, Long, text or list of texts is written as itself. This is the reverse of
// ReadPropertyValue.
Json PropertiesJson(const PropertyMap& properties) {
  Json object = Json::object();
  for (const auto& [tag, value] : properties) {
    // The entries go in the map's order of tags.
    object[TagText(tag)] = std::visit(
        [](const auto& held) -> Json {
          if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) {
            return nullptr;
          } else {
            return held;
          }
        },
        value);
  }
  return object;
}

// Whether JSON can carry the bytes as text: they are well-formed UTF-8.
bool IsJsonText(const std::string& bytes) {
  try {
    (void)Json(bytes).dump();
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

// The writer only reads the session. Each part is written with the reader's defaults left out, so
// that reading the file back gives the same mailbox.
class Writer {
 public:
  // book_ is declared before references_, so it is set first; references_ is built from it.
  explicit Writer(memory::Session& session) : book_(session.Addresses()), references_(book_) {}

  Json Mailbox(const memory::Application& application) const;

 private:
  enum class NameFirst { Name, Address };
  Json Reference(const memory::AddressEntry& entry, NameFirst first) const;
  Json AddressBookEntry(const memory::AddressEntry& entry) const;
  Json Store(const memory::Store& store) const;
  // depth: how far below the store's root folder the folder is.
  Json Folder(const memory::Folder& folder, const memory::Store& store, int depth) const;
  Json Item(const memory::Item& item, outlook::OlItemType folderType) const;
  void PutBodies(const memory::ItemContent& content, Json& item) const;
  Json Recipient(const memory::Recipient& recipient) const;
  Json Attachment(const memory::Attachment& attachment) const;

  // A reference into the session's address book, so the session must outlive the Writer.
  const memory::AddressBook& book_;
  const AddressReferences references_;
};

Json Writer::Mailbox(const memory::Application& application) const {
  const auto session = application.Mailbox();
  Json file;
  // The format version always comes first; the reader refuses any other version.
  file["formatVersion"] = kFormatVersion;
  file["outlookVersion"] = application.Version();
  // Only true is written, because the reader takes a missing wordEditor as false.
  if (application.WordMail()) file["wordEditor"] = true;
  if (const auto user = session->CurrentUserEntry()) {
    file["currentUser"] = Reference(*user, NameFirst::Name);
  }
  // An empty address book is left out; the reader reads none.
  if (!book_.Entries().empty()) {
    Json& entries = file["addressBook"] = Json::array();
    for (const auto& entry : book_.Entries()) entries.push_back(AddressBookEntry(*entry));
  }
  if (!session->Stores().empty()) {
    Json& stores = file["stores"] = Json::array();
    for (const auto& store : session->Stores()) stores.push_back(Store(*store));
  }
  return file;
}

// By name or address when that finds the entry again, else spelled out as a one-off entry.
Json Writer::Reference(const memory::AddressEntry& entry, NameFirst first) const {
  // Whichever text comes first is tried first. The current user and senders go by name first,
  // recipients by address first.
  std::array<std::string, 2> texts{entry.Name(), entry.Address()};
  if (first == NameFirst::Address) std::swap(texts[0], texts[1]);
  for (const std::string& text : texts) {
    // A text is used only if looking it up again finds this same entry. Otherwise a name shared by
    // two entries could lead to the wrong one.
    if (references_.TextNamesEntry(text, entry)) return text;
  }
  Json oneOff;
  oneOff["name"] = entry.Name();
  oneOff["address"] = entry.Address();
  // "SMTP" is left out because the reader defaults a one-off entry's type to it.
  if (entry.Type() != "SMTP") oneOff["type"] = entry.Type();
  if (!entry.Properties().empty()) oneOff["properties"] = PropertiesJson(entry.Properties());
  return oneOff;
}

Json Writer::AddressBookEntry(const memory::AddressEntry& entry) const {
  Json json;
  json["name"] = entry.Name();
  // This is a copy, so that the proxy addresses can be taken out without changing the entry.
  PropertyMap properties = entry.Properties();
  // Only type "EX" is written as an Exchange user; every other type is written as SMTP.
  if (entry.Type() == "EX") {
    json["x500"] = entry.Address();
    const auto proxies = properties.find(outlook::PR_EMS_AB_PROXY_ADDRESSES);
    if (proxies != properties.end()) {
      // The proxy addresses are moved out of the properties only when they are a list of texts;
      // any other value stays among the properties.
      if (const auto* list = std::get_if<std::vector<std::string>>(&proxies->second)) {
        // An empty list is dropped and not written, because the reader gives an Exchange user
        // without proxyAddresses an empty list anyway.
        if (!list->empty()) json["proxyAddresses"] = *list;
        properties.erase(proxies);
      }
    }
  } else {
    json["smtp"] = entry.Address();
  }
  if (!properties.empty()) json["properties"] = PropertiesJson(properties);
  return json;
}

Json Writer::Store(const memory::Store& store) const {
  Json json;
  json["kind"] = NameOf(store.Kind());
  json["storeId"] = store.StoreID();
  if (!store.PstPath().empty()) json["pstPath"] = store.PstPath();
  // Folders start at depth 0, the same counting the reader uses.
  if (const auto root = store.RootFolder()) json["root"] = Folder(*root, store, 0);
  return json;
}

Json Writer::Folder(const memory::Folder& folder, const memory::Store& store, int depth) const {
  // Reading refuses deeper folders, so a file saved with them would not open again.
  if (depth > kMaxFolderDepth) {
    // The names are the file's or the session's: each shown as a message quotes a text.
    std::string path;
    for (const memory::Folder* each = &folder; each != nullptr; each = each->ParentFolder().get()) {
      path.insert(0, "\\" + win::BriefText(each->StoredName()));
    }
    throw std::runtime_error("the folder \\" + path + " nests deeper than " +
                             std::to_string(kMaxFolderDepth) +
                             " levels below the store's root folder");
  }
  Json json;
  json["name"] = folder.StoredName();
  json["entryId"] = folder.StoredEntryID();
  std::vector<std::string> roles;
  auto defaultType = outlook::olMailItem;
  // Every role is checked to see whether this folder is the store's folder for it. The first role
  // found sets the default type, as the reader takes the type from the first role.
  for (const auto role : AllRoles()) {
    if (store.DefaultFolder(role).get() != &folder) continue;
    if (roles.empty()) defaultType = memory::ItemTypeOfFolder(role);
    roles.push_back(NameOf(role));
  }
  // One role is written as a word and several as a list, the two forms the reader accepts.
  if (roles.size() == 1) json["role"] = roles.front();
  if (roles.size() > 1) json["role"] = roles;
  // itemType is written only when it differs from the type the roles imply, or from mail when
  // there are none.
  if (folder.StoredItemType() != defaultType) json["itemType"] = NameOf(folder.StoredItemType());
  if (!folder.SubFolders().empty()) {
    Json& folders = json["folders"] = Json::array();
    for (const auto& sub : folder.SubFolders()) folders.push_back(Folder(*sub, store, depth + 1));
  }
  if (!folder.Contents().empty()) {
    Json& items = json["items"] = Json::array();
    for (const auto& item : folder.Contents()) {
      // Items are written with the folder's type, because the kind is left out when it is that
      // type's default.
      items.push_back(Item(*item, folder.StoredItemType()));
    }
  }
  return json;
}

Json Writer::Item(const memory::Item& item, outlook::OlItemType folderType) const {
  const memory::ItemContent& content = item.Content();
  Json json;
  json["entryId"] = item.StoredEntryID();
  // The kind is left out when it is the default kind for the folder's item type.
  if (content.kind != DefaultKindIn(folderType)) json["kind"] = NameOf(content.kind);
  if (content.messageClass != memory::MessageClassOf(content.kind)) {
    json["messageClass"] = content.messageClass;
  }
  // A copy, so that the sender's address type can be taken out without changing the item.
  PropertyMap properties = content.properties;
  if (content.sender) {
    json["sender"] = Reference(*content.sender, NameFirst::Name);
    // Setting the sender sets its address type.
    const auto type = properties.find(outlook::PR_SENDER_ADDRTYPE);
    // The address type is dropped only when it equals the sender's own type, because reading the
    // sender sets that value. A different value is kept and, being read later, overwrites it.
    if (type != properties.end() && type->second == PropertyValue(content.sender->Type())) {
      properties.erase(type);
    }
  }
  if (!content.sentOnBehalfOfName.empty()) {
    json["sentOnBehalfOfName"] = content.sentOnBehalfOfName;
  }
  if (!content.recipients.empty()) {
    Json& recipients = json["recipients"] = Json::array();
    for (const auto& recipient : content.recipients) recipients.push_back(Recipient(*recipient));
  }
  if (!content.subject.empty()) json["subject"] = content.subject;
  if (content.sent) json["sent"] = true;
  if (content.unread) json["unread"] = true;
  if (!content.categories.empty()) json["categories"] = content.categories;
  if (!content.mileage.empty()) json["mileage"] = content.mileage;
  // kOutlookNoneDate marks a date that is not set; such a date is left out.
  if (content.start != vb::kOutlookNoneDate) json["start"] = DateText(content.start);
  if (content.end != vb::kOutlookNoneDate) json["end"] = DateText(content.end);
  if (content.allDayEvent) json["allDayEvent"] = true;
  if (content.reminderSet) json["reminderSet"] = true;
  if (content.reminderMinutesBeforeStart != 0) {
    json["reminderMinutesBeforeStart"] = content.reminderMinutesBeforeStart;
  }
  PutBodies(content, json);
  if (!content.attachments.empty()) {
    Json& attachments = json["attachments"] = Json::array();
    for (const auto& attachment : content.attachments) {
      attachments.push_back(Attachment(*attachment));
    }
  }
  if (!content.userProperties.empty()) {
    Json& userProperties = json["userProperties"] = Json::object();
    for (const auto& property : content.userProperties) {
      userProperties[property->Name()] = property->Value();
    }
  }
  if (!properties.empty()) json["properties"] = PropertiesJson(properties);
  return json;
}

// The HTML and RTF bodies are left out when they are what the plain body gives, and the plain
// body when it is what they give; the format when it is the richest body written.
void Writer::PutBodies(const memory::ItemContent& content, Json& item) const {
  const memory::Bodies& bodies = content.bodies;
  // EssentialBodies says which bodies cannot be rebuilt from the others and what format those
  // bodies imply.
  const memory::Bodies::Essential put = bodies.EssentialBodies();
  // The format is written only when it differs from the implied one, which is the format the
  // reader would otherwise derive.
  if (content.format != put.impliedFormat) item["bodyFormat"] = NameOf(content.format);
  if (put.plain) item["body"] = bodies.Plain();
  if (put.html) item["htmlBody"] = bodies.Html();
  // RTF that is valid UTF-8 is written as text; any other RTF is written as base64, the two forms
  // the reader accepts.
  if (put.rtf && IsJsonText(bodies.Rtf())) item["rtfBody"] = bodies.Rtf();
  if (put.rtf && !IsJsonText(bodies.Rtf())) item["rtfBodyBase64"] = Base64Encode(bodies.Rtf());
}

Json Writer::Recipient(const memory::Recipient& recipient) const {
  Json json;
  // The name is always written, even when the reader could take it from the entry.
  json["name"] = recipient.Name();
  if (recipient.Type() != outlook::olTo) json["type"] = NameOf(recipient.Type());
  if (const auto entry = recipient.Entry()) {
    json["address"] = Reference(*entry, NameFirst::Address);
  }
  return json;
}

Json Writer::Attachment(const memory::Attachment& attachment) const {
  Json json;
  json["fileName"] = attachment.FileName();
  if (attachment.DisplayName() != attachment.FileName()) {
    json["displayName"] = attachment.DisplayName();
  }
  if (attachment.Position() != 0) json["position"] = attachment.Position();
  PropertyMap properties = attachment.Properties();
  const auto contentId = properties.find(outlook::PR_ATTACH_CONTENT_ID);
  // The content id is moved out only when it is text; any other value stays among the properties.
  if (contentId != properties.end() && std::holds_alternative<std::string>(contentId->second)) {
    json["contentId"] = std::get<std::string>(contentId->second);
    properties.erase(contentId);
  }
  // The bytes are written as base64 and left out when there are none, which is the reader's
  // default.
  if (!attachment.Bytes().empty()) json["content"] = Base64Encode(attachment.Bytes());
  if (!properties.empty()) json["properties"] = PropertiesJson(properties);
  return json;
}

}  // namespace

std::string SaveMailbox(const outlook::memory::Application& application) {
  // The Writer is built over the session's address book, which must be complete before saving,
  // because references are judged against it.
  const Json file = Writer(*application.Mailbox()).Mailbox(application);
  // Text that is not UTF-8 cannot be JSON: it is written with replacement characters.
  return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace host
