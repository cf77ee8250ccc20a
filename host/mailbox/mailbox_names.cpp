/*
 * Translates between Outlook's enumeration values and the words the mailbox file uses for them,
 * and between property tags and their hexadecimal text. Each enumeration has one constant table of
 * value and word pairs. NameIn searches a table by value when writing, and ValueIn searches it by
 * word when reading; both take the first match in table order. A value missing from a table is
 * written as its number, and because every word in the tables is alphabetic, reading that number
 * back fails.
 */
#include "host/mailbox/mailbox_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

#include "platform/outlook/memory/item_kinds.h"

namespace host::mailbox {

namespace {

using namespace outlook;
using memory::StoreKind;

// Pairs an enumeration value with its word, so that both directions of a translation read the same
// list.
template <typename Value>
struct Named {
  Value value;
  std::string_view name;
};

// Item kinds and folder item types are separate tables: "mail" names olMail here and olMailItem in
// kItemTypes, and only kItemTypes has "journal".
constexpr std::array kItemKinds{
    Named<OlObjectClass>{olMail, "mail"},
    Named<OlObjectClass>{olPost, "post"},
    Named<OlObjectClass>{olAppointment, "appointment"},
    Named<OlObjectClass>{olTask, "task"},
    Named<OlObjectClass>{olContact, "contact"},
    Named<OlObjectClass>{olNote, "note"},
    Named<OlObjectClass>{olMeetingRequest, "meetingrequest"},
};

constexpr std::array kItemTypes{
    Named<OlItemType>{olMailItem, "mail"},
    Named<OlItemType>{olAppointmentItem, "appointment"},
    Named<OlItemType>{olContactItem, "contact"},
    Named<OlItemType>{olTaskItem, "task"},
    Named<OlItemType>{olJournalItem, "journal"},
    Named<OlItemType>{olNoteItem, "note"},
    Named<OlItemType>{olPostItem, "post"},
};

// AllRoles returns the roles in this order, so this is the order in which the file lists a
// folder's roles.
constexpr std::array kRoles{
    Named<OlDefaultFolders>{olFolderInbox, "inbox"},
    Named<OlDefaultFolders>{olFolderDrafts, "drafts"},
    Named<OlDefaultFolders>{olFolderSentMail, "sentmail"},
    Named<OlDefaultFolders>{olFolderDeletedItems, "deleteditems"},
    Named<OlDefaultFolders>{olFolderOutbox, "outbox"},
    Named<OlDefaultFolders>{olFolderJunk, "junk"},
    Named<OlDefaultFolders>{olFolderCalendar, "calendar"},
    Named<OlDefaultFolders>{olFolderContacts, "contacts"},
    Named<OlDefaultFolders>{olFolderTasks, "tasks"},
    Named<OlDefaultFolders>{olFolderNotes, "notes"},
    Named<OlDefaultFolders>{olFolderJournal, "journal"},
};

constexpr std::array kBodyFormats{
    Named<OlBodyFormat>{olFormatPlain, "plain"},
    Named<OlBodyFormat>{olFormatHTML, "html"},
    Named<OlBodyFormat>{olFormatRichText, "rtf"},
    Named<OlBodyFormat>{olFormatUnspecified, "unspecified"},
};

constexpr std::array kRecipientTypes{
    Named<OlMailRecipientType>{olTo, "to"},
    Named<OlMailRecipientType>{olCC, "cc"},
    Named<OlMailRecipientType>{olBCC, "bcc"},
    Named<OlMailRecipientType>{olOriginator, "originator"},
};

constexpr std::array kStoreKinds{
    Named<StoreKind>{StoreKind::ExchangeMailbox, "exchange"},
    Named<StoreKind>{StoreKind::PersonalFolders, "pst"},
    Named<StoreKind>{StoreKind::ExchangeDelegate, "delegate"},
    Named<StoreKind>{StoreKind::PublicFolders, "public"},
};

template <typename Value, std::size_t N>
std::string NameIn(const std::array<Named<Value>, N>& table, Value value) {
  for (const auto& each : table) {
    if (each.value == value) return std::string(each.name);
  }
  // A value outside the table, say 99, is written as "99"; casting through int lets scoped enums
  // such as StoreKind be written this way too.
  return std::to_string(static_cast<int>(value));
}

template <typename Value, std::size_t N>
std::optional<Value> ValueIn(const std::array<Named<Value>, N>& table, std::string_view name) {
  for (const auto& each : table) {
    // Matching is exact and case-sensitive, so "Inbox" is not found.
    if (each.name == name) return each.value;
  }
  return std::nullopt;
}

}  // namespace

std::string NameOf(OlObjectClass kind) {
  return NameIn(kItemKinds, kind);
}
std::string NameOf(OlItemType type) {
  return NameIn(kItemTypes, type);
}
std::string NameOf(OlDefaultFolders role) {
  return NameIn(kRoles, role);
}
std::string NameOf(OlBodyFormat format) {
  return NameIn(kBodyFormats, format);
}
std::string NameOf(OlMailRecipientType type) {
  return NameIn(kRecipientTypes, type);
}
std::string NameOf(StoreKind kind) {
  return NameIn(kStoreKinds, kind);
}

std::optional<OlObjectClass> ItemKindNamed(std::string_view name) {
  return ValueIn(kItemKinds, name);
}
std::optional<OlItemType> ItemTypeNamed(std::string_view name) {
  return ValueIn(kItemTypes, name);
}
std::optional<OlDefaultFolders> RoleNamed(std::string_view name) {
  return ValueIn(kRoles, name);
}
std::optional<OlBodyFormat> BodyFormatNamed(std::string_view name) {
  return ValueIn(kBodyFormats, name);
}
std::optional<OlMailRecipientType> RecipientTypeNamed(std::string_view name) {
  return ValueIn(kRecipientTypes, name);
}
std::optional<StoreKind> StoreKindNamed(std::string_view name) {
  return ValueIn(kStoreKinds, name);
}

const std::vector<OlDefaultFolders>& AllRoles() {
  // Built once, on the first call, from kRoles, so the two never disagree; every later call
  // returns the same vector.
  static const std::vector<OlDefaultFolders> roles = [] {
    std::vector<OlDefaultFolders> all;
    for (const auto& each : kRoles) all.push_back(each.value);
    return all;
  }();
  return roles;
}

OlObjectClass DefaultKindIn(OlItemType folderType) {
  // A journal folder's items default to mail; every other folder type takes the kind that
  // memory::KindOf gives.
  return folderType == olJournalItem ? olMail : memory::KindOf(folderType);
}

std::string TagText(PropertyTag tag) {
  // Eleven characters hold "0x", eight digits and the terminating null; tag 0x1A is written as
  // "0x0000001A".
  char text[11];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(tag));
  return text;
}

std::optional<PropertyTag> TagNamed(std::string_view text) {
  // Exactly ten characters with a lower-case "0x" prefix leave exactly eight digits, so stoul
  // cannot go past 32 bits; "0x0000001a" reads as 0x1A.
  if (text.size() != 10 || text.substr(0, 2) != "0x") return std::nullopt;
  const std::string_view digits = text.substr(2);
  if (!std::all_of(digits.begin(), digits.end(),
                   [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
    return std::nullopt;
  }
  return static_cast<PropertyTag>(std::stoul(std::string(digits), nullptr, 16));
}

}  // namespace host::mailbox
