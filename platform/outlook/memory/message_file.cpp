/*
 * Reads one mail item from JSON text into ItemContent. The object may hold only the listed
 * members, text members must be strings and flags booleans, and any breach raises
 * kMessageFileCorrupt through Refuse. The bodies go to FillBodies, whose implied format is used
 * unless bodyFormat names "plain" or "html".
 */
#include "platform/outlook/memory/message_file.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/outlook/memory/item_bodies.h"
#include "platform/outlook/memory/item_kinds.h"
#include "platform/vb/error.h"

namespace outlook::memory {

namespace {

using Json = nlohmann::json;

// Marked noreturn: every caller relies on it not coming back after a bad value.
[[noreturn]] void Refuse(const std::string& what) {
  vb::Raise(kMessageFileCorrupt, "The message file is not valid: " + what + ".", "Redemption");
}

// A missing member reads as empty text, exactly like "".
std::string TextOf(const Json& item, const char* name) {
  const auto member = item.find(name);
  if (member == item.end()) return {};
  if (!member->is_string()) Refuse(std::string("\"") + name + "\" is not text");
  return member->get<std::string>();
}

// A missing flag reads as false.
bool FlagOf(const Json& item, const char* name) {
  const auto member = item.find(name);
  if (member == item.end()) return false;
  if (!member->is_boolean()) Refuse(std::string("\"") + name + "\" is not true or false");
  return member->get<bool>();
}

}  // namespace

ItemContent ReadMessageFile(std::string_view text) {
  // With exceptions off, unparsable text gives a discarded value, which is no object, so it is
  // refused here like an array or a number.
  const Json item = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!item.is_object()) Refuse("it holds no item");
  // The members of a message's content; an entry id is the saved item's and is passed over.
  static const std::set<std::string> kKnown = {"entryId",    "messageClass", "subject",
                                               "sent",       "unread",       "categories",
                                               "bodyFormat", "body",         "htmlBody"};
  // {"subject":"x","to":"y"} is refused naming "to"; entryId is allowed but never read.
  for (const auto& [name, value] : item.items()) {
    if (!kKnown.contains(name)) Refuse("\"" + name + "\" is not read from a message file");
  }

  ItemContent content;
  content.kind = olMail;
  content.messageClass = TextOf(item, "messageClass");
  // A missing or empty class becomes the mail class.
  if (content.messageClass.empty()) content.messageClass = MessageClassOf(olMail);
  content.subject = TextOf(item, "subject");
  content.sent = FlagOf(item, "sent");
  content.unread = FlagOf(item, "unread");
  content.categories = TextOf(item, "categories");

  std::optional<std::string> body;
  // contains keeps a missing body (nullopt) apart from an empty one.
  if (item.contains("body")) body = TextOf(item, "body");
  std::optional<std::string> html;
  if (item.contains("htmlBody")) html = TextOf(item, "htmlBody");
  const OlBodyFormat implied = FillBodies(content, std::move(body), std::move(html), std::nullopt);
  const std::string format = TextOf(item, "bodyFormat");
  // Only the exact lowercase names are accepted; there is no name for rich text.
  if (format.empty()) {
    content.format = implied;
  } else if (format == "plain") {
    content.format = olFormatPlain;
  } else if (format == "html") {
    content.format = olFormatHTML;
  } else {
    Refuse("unknown body format \"" + format + "\"");
  }
  return content;
}

}  // namespace outlook::memory
