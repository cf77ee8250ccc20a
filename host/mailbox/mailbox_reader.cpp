// Loading the mailbox. A member left out has its default (docs/mailbox-format.md gives each);
// a member that is not known, or of the wrong shape, stops the loading with a message that
// says where it is.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/mailbox/address_references.h"
#include "host/mailbox/base64.h"
#include "host/mailbox/mailbox_dates.h"
#include "host/mailbox/mailbox_file.h"
#include "host/mailbox/mailbox_names.h"
#include "host/outlook_version.h"
#include "platform/json/ordered_json.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/item_bodies.h"
#include "platform/outlook/memory/item_kinds.h"
#include "platform/outlook/memory/session.h"
#include "platform/outlook/memory/store.h"
#include "platform/vb/integer_types.h"
#include "platform/vb/text.h"
#include "platform/win/brief_text.h"
#include "platform/win/json_fault.h"

namespace host {

namespace {

using Json = json::OrderedJson;
using namespace host::mailbox;
using outlook::PropertyTag;
using outlook::PropertyValue;
namespace memory = outlook::memory;

// A text of the file as a message quotes it: within a line, its control characters escaped.
std::string Quoted(std::string_view text) {
  // The quotation marks are added outside BriefText, so only the text between them is escaped.
  return "\"" + win::BriefText(text) + "\"";
}

// A value of the file with the path that leads to it ("stores[0].root.items[2]"), for the
// messages about a file that is not a mailbox. The members' names in the path are the file's
// own, so they are shown as a message quotes a text.
class Node {
 public:
  // Only a pointer to the value is kept, so the Json must outlive the Node. Every Node here points
  // into the parsed file that LoadMailbox keeps for the whole read.
  Node(const Json& value, std::string where) : value_(&value), where_(std::move(where)) {}

  [[noreturn]] void Fail(const std::string& what) const {
    // An empty path stands for the top-level value, so its faults read "the mailbox: ...". Nothing
    // in this file catches the runtime_error, so any fault ends the whole load.
    throw std::runtime_error((where_.empty() ? "the mailbox" : where_) + ": " + what);
  }
  const Json& Value() const { return *value_; }
  const std::string& Where() const { return where_; }

  // An object with no members but these.
  void ExpectObject(std::initializer_list<std::string_view> known) const {
    // Members that are left out are not checked here; Required does that. Names are matched
    // exactly, so {"Name": ...} against a known "name" fails as unknown member "Name".
    if (!value_->is_object()) Fail("not an object");
    for (const auto& member : value_->items()) {
      if (std::find(known.begin(), known.end(), member.key()) == known.end()) {
        Fail("unknown member " + Quoted(member.key()));
      }
    }
  }
  // Paths grow by one name per step: "stores" at the top, then "stores[0].root". These names come
  // from this program, so they are not passed through BriefText.
  std::optional<Node> Member(const std::string& name) const {
    const auto found = value_->find(name);
    if (found == value_->end()) return std::nullopt;
    return Node(*found, where_.empty() ? name : where_ + "." + name);
  }
  // A missing member is reported at the object that should hold it, for example "stores[0]: the
  // member "root" is missing".
  Node Required(const std::string& name) const {
    auto member = Member(name);
    if (!member) Fail("the member \"" + name + "\" is missing");
    return *member;
  }
  std::vector<Node> Elements() const {
    // Each element's path carries its index, for example "stores[0]" or "stores[0].root.items[2]".
    if (!value_->is_array()) Fail("not a list");
    std::vector<Node> elements;
    for (std::size_t i = 0; i < value_->size(); ++i) {
      elements.emplace_back((*value_)[i], where_ + "[" + std::to_string(i) + "]");
    }
    return elements;
  }
  // An object's members in their order, for the maps of the file (properties).
  std::vector<std::pair<std::string, Node>> Entries() const {
    // The keys are handed back unchanged for the caller to parse, but in the path they go through
    // BriefText, because they are text from the file.
    if (!value_->is_object()) Fail("not an object");
    std::vector<std::pair<std::string, Node>> entries;
    for (const auto& member : value_->items()) {
      entries.emplace_back(member.key(),
                           Node(member.value(), where_ + "." + win::BriefText(member.key())));
    }
    return entries;
  }
  std::string Text() const {
    // There is no conversion: the number 5 fails as "not text", and so does null.
    if (!value_->is_string()) Fail("not text");
    return value_->get<std::string>();
  }
  bool Flag() const {
    // Only JSON true or false is accepted; the text "true" fails.
    if (!value_->is_boolean()) Fail("not true or false");
    return value_->get<bool>();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    // Each element must be text, and a fault points at that element, for example
    // "...proxyAddresses[1]: not text".
    for (const Node& element : Elements()) texts.push_back(element.Text());
    return texts;
  }

 private:
  const Json* value_;
  std::string where_;
};

std::string TextOr(const Node& object, const std::string& name, std::string fallback = {}) {
  const auto member = object.Member(name);
  // The fallback is used only when the member is absent. A member that is present but is not text
  // fails; it does not fall back.
  return member ? member->Text() : std::move(fallback);
}

bool FlagOr(const Node& object, const std::string& name) {
  const auto member = object.Member(name);
  // An absent member gives false. A present member that is not a boolean reaches Flag() and fails.
  return member && member->Flag();
}

// One of the file's words for an enumeration.
template <typename Value>
Value Word(const Node& node, std::optional<Value> (*named)(std::string_view),
           const std::string& what) {
  // The lookup gives nullopt for a word it does not know. The fault names what was expected, for
  // example: unknown role "Inbx".
  const std::string word = node.Text();
  const auto value = named(word);
  if (!value) node.Fail("unknown " + what + " " + Quoted(word));
  return *value;
}

// As with TextOr, the fallback covers only an absent member; a word that is present but unknown
// still fails.
template <typename Value>
Value WordOr(const Node& object, const std::string& name,
             std::optional<Value> (*named)(std::string_view), const std::string& what,
             Value fallback) {
  const auto member = object.Member(name);
  return member ? Word(*member, named, what) : fallback;
}

std::string BytesFromBase64(const Node& node) {
  // The decoded bytes may be any bytes, including non-UTF-8 RTF, and are held in a std::string.
  auto bytes = Base64Decode(node.Text());
  if (!bytes) node.Fail("not base64");
  return std::move(*bytes);
}

// A whole number beyond 32 bits. Digits past 64 bits are read as a floating-point number, which
// is then whole: it is as much a whole number too large as one that fits 64 bits.
bool IsWholeNumberBeyondLong(const Json& value) {
  using Limits = std::numeric_limits<vb::Long>;
  // An unsigned value is compared as uint64_t, so a value above the int64 range is not wrapped
  // into a negative one. With 32-bit Longs, 2147483648 gives true.
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() > std::uint64_t{Limits::max()};
  }
  // A signed value is checked at both ends, so -2147483649 is beyond as well.
  if (value.is_number_integer()) {
    return value.get<std::int64_t>() < Limits::min() || value.get<std::int64_t>() > Limits::max();
  }
  // Text, booleans and the like are not "beyond", so the caller reports them with its own message.
  if (!value.is_number_float()) return false;
  const double number = value.get<double>();
  // 1e10 is whole and out of range, so it counts as too large. 3000000000.5 is not whole, so it
  // gives false and is later refused as "not a whole number".
  return number == std::trunc(number) && (number < Limits::min() || number > Limits::max());
}

// A whole number of at most 32 bits, as MAPI's integers and Outlook's Longs are.
vb::Long LongValue(const Node& node) {
  const Json& value = node.Value();
  // The range test comes first, so that 1e10 is reported as too large rather than as not a whole
  // number.
  if (IsWholeNumberBeyondLong(value)) {
    using Limits = std::numeric_limits<vb::Long>;
    node.Fail("too large a number (from " + std::to_string(Limits::min()) + " to " +
              std::to_string(Limits::max()) + ")");
  }
  // What is left and is not a JSON integer fails here: 1.5, 2.0, "3" or true.
  if (!value.is_number_integer()) node.Fail("not a whole number");
  // The value is within the Long range after the checks above, so the cast keeps its value.
  return static_cast<vb::Long>(value.get<std::int64_t>());
}

// Each JSON kind maps to one alternative of PropertyValue: null to empty, a boolean, a Long, text,
// or a list of texts.
PropertyValue ReadPropertyValue(const Node& node) {
  const Json& value = node.Value();
  if (value.is_null()) return std::monostate{};
  if (value.is_boolean()) return value.get<bool>();
  // A whole float out of range is sent to LongValue as well, so that it gets the "too large" fault
  // instead of the general one below. A fractional number falls through to the end.
  if (value.is_number_integer() || IsWholeNumberBeyondLong(value)) return LongValue(node);
  if (value.is_string()) return value.get<std::string>();
  // A list must hold only texts; [1] fails at its element.
  if (value.is_array()) return node.Texts();
  // Fail never returns, so the function needs no return after it.
  node.Fail("not a property value (null, true, false, a whole number, text or a list of texts)");
}

std::map<PropertyTag, PropertyValue> ReadProperties(const Node& node) {
  std::map<PropertyTag, PropertyValue> properties;
  for (const auto& [key, value] : node.Entries()) {
    // Each key must parse as a tag. If two keys give the same tag, the later one wins, because the
    // map entry is assigned.
    const auto tag = TagNamed(key);
    if (!tag) value.Fail("not a property tag (\"0x\" and eight hexadecimal digits)");
    properties[*tag] = ReadPropertyValue(value);
  }
  return properties;
}

// What is read of a folder before the folder is made. The type is mail unless a role or an
// itemType member says otherwise.
struct FolderHeader {
  std::string name;
  std::string entryId;
  std::vector<outlook::OlDefaultFolders> roles;
  outlook::OlItemType type = outlook::olMailItem;
};

// A Reader is used for a single load. Its id maps collect ids across the whole file, and session_
// is set by Read before any other method runs.
class Reader {
 public:
  std::shared_ptr<memory::Application> Read(const Node& file);

 private:
  void ReadAddressBook(const Node& list);
  std::shared_ptr<memory::AddressEntry> ReadReference(const Node& node) const;
  void ReadStore(const Node& node);
  FolderHeader ReadFolderHeader(const Node& node);
  // depth: how far below the store's root folder the folder is.
  void ReadFolderContents(const Node& node, memory::Store& store,
                          const std::shared_ptr<memory::Folder>& folder,
                          const std::vector<outlook::OlDefaultFolders>& roles, int depth);
  void ReadItem(const Node& node, const std::shared_ptr<memory::Folder>& folder);
  void ReadAppointment(const Node& node, memory::ItemContent& content) const;
  void ReadBodies(const Node& node, memory::ItemContent& content) const;
  std::shared_ptr<memory::Recipient> ReadRecipient(const Node& node) const;
  std::shared_ptr<memory::Attachment> ReadAttachment(const Node& node) const;
  // Hexadecimal, as Outlook's ids are, and used once (letter case ignored, as lookups do).
  std::string UniqueId(const Node& node, std::map<std::string, std::string>& used) const;

  // The session of the application being built; every store, folder and item is added to it.
  std::shared_ptr<memory::Session> session_;
  std::map<std::string, std::string> storeIds_;  // in upper case, to where it is
  // Entry ids of folders and items share this one map, keyed in upper case like storeIds_. So no
  // folder or item can reuse another's id, whatever the letter case.
  std::map<std::string, std::string> entryIds_;
  std::optional<AddressReferences> references_;  // once the address book is read
};

std::shared_ptr<memory::Application> Reader::Read(const Node& file) {
  // Only these members are allowed at the top. Of them, only formatVersion and outlookVersion are
  // required, and those are checked below.
  file.ExpectObject(
      {"formatVersion", "outlookVersion", "wordEditor", "currentUser", "addressBook", "stores"});
  const Node version = file.Required("formatVersion");
  // The value is compared as JSON, so the version given as text, or as another number, fails.
  if (version.Value() != kFormatVersion) {
    version.Fail("this program reads format version " + std::to_string(kFormatVersion));
  }
  const Node outlookVersion = file.Required("outlookVersion");
  const std::string versionText = outlookVersion.Text();
  if (!IsOutlookVersion(versionText)) {
    outlookVersion.Fail("not a version of four numbers such as \"" +
                        std::string(kOutlookVersionExample) + "\": " + Quoted(versionText));
  }
  // The application is made only once the version text is checked, and it carries that text.
  auto application = memory::Application::Create(versionText);
  // wordEditor left out means false.
  application->SetWordMail(FlagOr(file, "wordEditor"));
  session_ = application->Mailbox();
  // The address book must be read before references_ is built below, so that references can name
  // its entries.
  if (const auto book = file.Member("addressBook")) ReadAddressBook(*book);
  // The references are built even when there is no address book, because ReadReference
  // dereferences them for the current user, senders and recipients.
  references_.emplace(session_->Addresses());
  if (const auto user = file.Member("currentUser")) session_->SetCurrentUser(ReadReference(*user));
  if (const auto stores = file.Member("stores")) {
    // Stores are read in file order. Their ids and entry ids are checked against every id read
    // before them.
    for (const Node& store : stores->Elements()) ReadStore(store);
  }
  return application;
}

void Reader::ReadAddressBook(const Node& list) {
  for (const Node& node : list.Elements()) {
    node.ExpectObject({"name", "smtp", "x500", "proxyAddresses", "properties"});
    const std::string name = node.Required("name").Text();
    const auto smtp = node.Member("smtp");
    const auto x500 = node.Member("x500");
    const auto proxies = node.Member("proxyAddresses");
    // Giving both members, or neither, fails; an entry is either an SMTP user or an Exchange user.
    if (smtp.has_value() == x500.has_value()) node.Fail("give either \"smtp\" or \"x500\"");
    // A proxyAddresses member without x500 is refused, so that it is not silently dropped.
    if (proxies && !x500) proxies->Fail("only an Exchange user (\"x500\") has proxy addresses");
    auto& book = session_->Addresses();
    // An Exchange user without proxyAddresses gets an empty list.
    const auto entry =
        smtp ? book.AddSmtpUser(name, smtp->Text())
             : book.AddExchangeUser(name, x500->Text(),
                                    proxies ? proxies->Texts() : std::vector<std::string>());
    if (const auto properties = node.Member("properties")) {
      // The properties are set one by one on the entry that was just added to the book.
      for (auto& [tag, value] : ReadProperties(*properties)) entry->SetProperty(tag, value);
    }
  }
}

// A name or address text (see EntryNamed), or a one-off entry spelled out.
std::shared_ptr<memory::AddressEntry> Reader::ReadReference(const Node& node) const {
  // Text is looked up among the address book's names and addresses. It must find an entry, so a
  // reference cannot name someone who is not in the book.
  if (node.Value().is_string()) {
    const std::string text = node.Text();
    auto entry = references_->EntryNamed(text);
    if (entry == nullptr) node.Fail("nobody in the address book is called " + Quoted(text));
    return entry;
  }
  if (!node.Value().is_object()) node.Fail("not a name or an address, nor an address entry");
  node.ExpectObject({"name", "address", "type", "properties"});
  // An object makes a one-off entry that is not added to the book. Its type defaults to "SMTP",
  // which is the type the writer leaves out.
  auto entry = std::make_shared<memory::AddressEntry>(
      node.Required("name").Text(), node.Required("address").Text(), TextOr(node, "type", "SMTP"));
  if (const auto properties = node.Member("properties")) {
    for (auto& [tag, value] : ReadProperties(*properties)) entry->SetProperty(tag, value);
  }
  return entry;
}

std::string Reader::UniqueId(const Node& node, std::map<std::string, std::string>& used) const {
  const std::string id = node.Text();
  // An empty id fails, and so does any character that is not a hexadecimal digit: "00AB" passes,
  // "0x1F" fails on the "x".
  if (id.empty() || !std::all_of(id.begin(), id.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
      })) {
    node.Fail(Quoted(id) + " is not an id (hexadecimal digits)");
  }
  // The key is in upper case, so "ab" and "AB" clash. The stored value is the path of the first
  // use, and the fault cites it.
  const auto [found, added] = used.emplace(vb::UCase(id), node.Where());
  if (!added) node.Fail("the id " + Quoted(id) + " is already taken at " + found->second);
  // The id is returned as written, in its own letter case.
  return id;
}

void Reader::ReadStore(const Node& node) {
  node.ExpectObject({"kind", "storeId", "pstPath", "root"});
  const auto kind = Word(node.Required("kind"), StoreKindNamed, "store kind");
  // Store ids are checked only against other store ids, not against entry ids.
  std::string storeId = UniqueId(node.Required("storeId"), storeIds_);
  const Node root = node.Required("root");
  // The root's header is read before the store is made, so its id and roles are checked first.
  const FolderHeader header = ReadFolderHeader(root);
  if (header.type != outlook::olMailItem) {
    root.Required("itemType").Fail("a store's root folder holds mail");
  }
  // The file's entry id is handed to the session just before the call that makes the store and its
  // root folder. The same order is kept for sub-folders and items below.
  session_->UseEntryIDNext(header.entryId);
  const auto store =
      session_->AddStore(header.name, kind, TextOr(node, "pstPath"), std::move(storeId));
  // The root is at depth 0, and the roles it declares are claimed in this store like those of any
  // other folder.
  ReadFolderContents(root, *store, store->RootFolder(), header.roles, 0);
}

FolderHeader Reader::ReadFolderHeader(const Node& node) {
  node.ExpectObject({"name", "entryId", "role", "itemType", "folders", "items"});
  FolderHeader header;
  header.name = node.Required("name").Text();
  // The entry id is checked against the ids of all folders and items read so far, in every store.
  header.entryId = UniqueId(node.Required("entryId"), entryIds_);
  if (const auto role = node.Member("role")) {
    // One role, or a list of them for a folder that plays several.
    const std::vector<Node> words =
        role->Value().is_array() ? role->Elements() : std::vector{*role};
    for (const Node& word : words) header.roles.push_back(Word(word, RoleNamed, "role"));
  }
  // The first role decides the default type, which is the same rule the writer uses when it leaves
  // itemType out.
  const auto type =
      header.roles.empty() ? outlook::olMailItem : memory::ItemTypeOfFolder(header.roles.front());
  // An itemType member overrides the type implied by the role.
  header.type = WordOr(node, "itemType", ItemTypeNamed, "item type", type);
  return header;
}

void Reader::ReadFolderContents(const Node& node, memory::Store& store,
                                const std::shared_ptr<memory::Folder>& folder,
                                const std::vector<outlook::OlDefaultFolders>& roles, int depth) {
  for (const auto role : roles) {
    // Each role may belong to only one folder in a store; a second claim fails at that folder's
    // "role" member.
    if (store.DefaultFolder(role) != nullptr) {
      node.Required("role").Fail("the store has its \"" + NameOf(role) + "\" folder already");
    }
    store.SetDefaultFolder(role, folder);
  }
  if (const auto items = node.Member("items")) {
    // Items are read before sub-folders, and each one is saved into this folder as it is read.
    for (const Node& item : items->Elements()) ReadItem(item, folder);
  }
  if (const auto folders = node.Member("folders")) {
    for (const Node& sub : folders->Elements()) {
      // The root is at 0 and its sub-folders are at 1, so a folder may sit at most kMaxFolderDepth
      // levels below the root. That is the same limit the writer enforces, and it also bounds this
      // recursion.
      if (depth == kMaxFolderDepth) {
        sub.Fail("folders nest deeper than " + std::to_string(kMaxFolderDepth) +
                 " levels below the store's root folder");
      }
      const FolderHeader header = ReadFolderHeader(sub);
      // The id is handed over just before AddSubFolder makes the folder, as for the store's root.
      session_->UseEntryIDNext(header.entryId);
      ReadFolderContents(sub, store, folder->AddSubFolder(header.name, header.type), header.roles,
                         depth + 1);
    }
  }
}

void Reader::ReadItem(const Node& node, const std::shared_ptr<memory::Folder>& folder) {
  node.ExpectObject({"entryId", "kind", "messageClass", "sender", "sentOnBehalfOfName",
                     "recipients", "subject", "sent", "unread", "categories", "mileage", "start", "end",
                     "allDayEvent", "reminderSet", "reminderMinutesBeforeStart", "bodyFormat",
                     "body", "htmlBody", "rtfBody", "rtfBodyBase64", "attachments",
                     "userProperties", "properties"});
  // The entry id is checked before anything else, against folders and items alike.
  const std::string entryId = UniqueId(node.Required("entryId"), entryIds_);
  memory::ItemContent content;
  // When the kind is left out, it follows the folder's item type.
  content.kind =
      WordOr(node, "kind", ItemKindNamed, "kind", DefaultKindIn(folder->StoredItemType()));
  // When the message class is left out, it follows the kind.
  content.messageClass = TextOr(node, "messageClass", memory::MessageClassOf(content.kind));
  if (const auto sender = node.Member("sender")) {
    content.sender = ReadReference(*sender);
    // The sender's address type is written into the properties. A "properties" member, read later,
    // can still overwrite it.
    content.properties[outlook::PR_SENDER_ADDRTYPE] = content.sender->Type();
  }
  content.sentOnBehalfOfName = TextOr(node, "sentOnBehalfOfName");
  if (const auto recipients = node.Member("recipients")) {
    for (const Node& recipient : recipients->Elements()) {
      content.recipients.push_back(ReadRecipient(recipient));
    }
  }
  content.subject = TextOr(node, "subject");
  content.sent = FlagOr(node, "sent");
  content.unread = FlagOr(node, "unread");
  content.categories = TextOr(node, "categories");
  content.mileage = TextOr(node, "mileage");
  // This must come after the kind is set, because ReadAppointment refuses its members on any other
  // kind.
  ReadAppointment(node, content);
  ReadBodies(node, content);
  if (const auto attachments = node.Member("attachments")) {
    for (const Node& attachment : attachments->Elements()) {
      content.attachments.push_back(ReadAttachment(attachment));
    }
  }
  if (const auto userProperties = node.Member("userProperties")) {
    for (const auto& [name, value] : userProperties->Entries()) {
      // Every user property is made as olText and must be text in the file; a number or a boolean
      // fails.
      auto property = std::make_shared<memory::UserProperty>(name, outlook::olText);
      property->SetValue(value.Text());
      content.userProperties.push_back(std::move(property));
    }
  }
  if (const auto properties = node.Member("properties")) {
    // These are read last, so they overwrite any property set above, such as the sender's address
    // type.
    for (auto& [tag, value] : ReadProperties(*properties)) content.properties[tag] = value;
  }
  // The item is built, then given its entry id, then saved. The id must be handed over after
  // construction and before Save.
  const auto item = std::make_shared<memory::Item>(std::move(content), session_, folder);
  session_->UseEntryIDNext(entryId);
  item->Save();
}

// When an appointment is and its reminder; other kinds of item have none of these members.
void Reader::ReadAppointment(const Node& node, memory::ItemContent& content) const {
  // Even a member that holds a default value, such as "allDayEvent": false, is refused on an item
  // that is not an appointment.
  for (const char* name : {"start", "end", "allDayEvent", "reminderSet",
                           "reminderMinutesBeforeStart"}) {
    const auto member = node.Member(name);
    if (member && content.kind != outlook::olAppointment) {
      member->Fail("only an appointment has it");
    }
  }
  // The member must be text in the form DateFromText reads. WhyNotADate explains a text that is
  // not a date.
  auto dateOr = [&](const std::string& name, vb::Date fallback) {
    const auto member = node.Member(name);
    if (!member) return fallback;
    const std::string text = member->Text();
    const auto date = DateFromText(text);
    if (!date) member->Fail(WhyNotADate(text));
    return *date;
  };
  // When a date is left out, the value already in the content is kept.
  content.start = dateOr("start", content.start);
  content.end = dateOr("end", content.end);
  content.allDayEvent = FlagOr(node, "allDayEvent");
  content.reminderSet = FlagOr(node, "reminderSet");
  if (const auto minutes = node.Member("reminderMinutesBeforeStart")) {
    // The number of minutes must fit a Long, like any other whole number in the file.
    content.reminderMinutesBeforeStart = LongValue(*minutes);
  }
}

// A body left out is what the others give: the plain body what the HTML or RTF body says, the
// HTML and RTF bodies the plain body's text; the format is that of the richest body given.
void Reader::ReadBodies(const Node& node, memory::ItemContent& content) const {
  const auto body = node.Member("body");
  std::optional<std::string> html;
  if (const auto member = node.Member("htmlBody")) html = member->Text();
  std::optional<std::string> rtf;
  if (const auto member = node.Member("rtfBody")) rtf = member->Text();
  if (const auto member = node.Member("rtfBodyBase64")) {
    // Giving rtfBody and rtfBodyBase64 together fails, whichever of them is meant.
    if (rtf) member->Fail("the item has an \"rtfBody\" already");
    // The base64 form carries RTF bytes that are not UTF-8, which JSON text cannot hold.
    rtf = BytesFromBase64(*member);
  }

  std::optional<std::string> plain;
  if (body) plain = body->Text();
  // FillBodies gets only the bodies that were given, fills in the rest, and returns the format
  // those bodies imply.
  const auto impliedFormat =
      memory::FillBodies(content, std::move(plain), std::move(html), std::move(rtf));
  // An explicit bodyFormat overrides the implied one.
  content.format = WordOr(node, "bodyFormat", BodyFormatNamed, "body format", impliedFormat);
}

std::shared_ptr<memory::Recipient> Reader::ReadRecipient(const Node& node) const {
  node.ExpectObject({"name", "type", "address"});
  // The recipient type defaults to olTo, which is the type the writer leaves out.
  const auto type = WordOr(node, "type", RecipientTypeNamed, "recipient type", outlook::olTo);
  const auto address = node.Member("address");
  const auto entry = address ? ReadReference(*address) : nullptr;
  // A resolved recipient goes by its entry's name.
  const std::string name =
      entry ? TextOr(node, "name", entry->Name()) : node.Required("name").Text();
  auto recipient = std::make_shared<memory::Recipient>(name, type);
  if (entry) recipient->ResolveTo(entry);
  return recipient;
}

std::shared_ptr<memory::Attachment> Reader::ReadAttachment(const Node& node) const {
  node.ExpectObject({"fileName", "displayName", "position", "contentId", "content", "properties"});
  const std::string fileName = node.Required("fileName").Text();
  const auto content = node.Member("content");
  const auto position = node.Member("position");
  // The display name defaults to the file name, the content to no bytes, and the position to 0.
  // All three are defaults the writer leaves out.
  auto attachment = std::make_shared<memory::Attachment>(
      fileName, TextOr(node, "displayName", fileName),
      content ? BytesFromBase64(*content) : std::string(), position ? LongValue(*position) : 0);
  if (const auto contentId = node.Member("contentId")) {
    // The content id is kept as a property. A "properties" member read after it can overwrite it.
    attachment->SetProperty(outlook::PR_ATTACH_CONTENT_ID, contentId->Text());
  }
  if (const auto properties = node.Member("properties")) {
    for (auto& [tag, value] : ReadProperties(*properties)) attachment->SetProperty(tag, value);
  }
  return attachment;
}

// JSON nested deeper than any mailbox is refused before it is parsed, so that nothing that
// walks the parsed values (copying, comparing, the reader) goes deeper than a mailbox can.
void RefuseDeepNesting(const std::string& jsonText) {
  // Brackets are counted only outside JSON strings, so "[[[" inside a string does not count.
  int depth = 0;
  bool inText = false;
  bool escaped = false;
  std::size_t line = 1;
  std::size_t column = 0;
  for (const char c : jsonText) {
    // Lines count from 1. Columns count bytes from 1 within a line, so the fault points at the
    // opening bracket itself.
    if (c == '\n') {
      ++line;
      column = 0;
    } else {
      ++column;
    }
    if (inText) {
      // The character after a backslash is skipped, so \" does not end the text.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inText = false;
      }
    } else if (c == '"') {
      inText = true;
    } else if ((c == '[' || c == '{') && ++depth > kMaxJsonDepth) {
      throw std::runtime_error("the mailbox nests deeper than " + std::to_string(kMaxJsonDepth) +
                               " levels at line " + std::to_string(line) + ", column " +
                               std::to_string(column));
    } else if (c == ']' || c == '}') {
      // Unbalanced brackets are not judged here; the parser refuses them afterwards.
      --depth;
    }
  }
}

Json Parse(const std::string& jsonText) {
  // The nesting check runs on the raw text, before any parsed value exists.
  RefuseDeepNesting(jsonText);
  try {
    return Json::parse(jsonText);
  } catch (const Json::exception&) {
    // The library's message quotes the last value read, however long, and places no number out
    // of range: the text is read again for the place of either.
    throw std::runtime_error("the mailbox is not JSON: " + win::JsonFaultIn(jsonText));
  }
}

}  // namespace

std::shared_ptr<outlook::memory::Application> LoadMailbox(const std::string& jsonText) {
  // The parsed file stays alive for the whole read, because every Node points into it.
  const Json file = Parse(jsonText);
  // A fresh Reader is used for each load, so its id maps start empty.
  return Reader().Read(Node(file, ""));
}

}  // namespace host
