#include "platform/outlook/memory/message_file.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "platform/outlook/memory/html_text.h"
#include "platform/outlook/memory/item_kinds.h"
#include "platform/outlook/memory/rtf_text.h"
#include "platform/vb/error.h"

namespace outlook::memory {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Refuse(const std::string& what) {
  vb::Raise(kMessageFileCorrupt, "The message file is not valid: " + what + ".", "Redemption");
}

std::string TextOf(const Json& item, const char* name) {
  const auto member = item.find(name);
  if (member == item.end()) return {};
  if (!member->is_string()) Refuse(std::string("\"") + name + "\" is not text");
  return member->get<std::string>();
}

bool FlagOf(const Json& item, const char* name) {
  const auto member = item.find(name);
  if (member == item.end()) return false;
  if (!member->is_boolean()) Refuse(std::string("\"") + name + "\" is not true or false");
  return member->get<bool>();
}

}  // namespace

ItemContent ReadMessageFile(std::string_view text) {
  const Json item = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!item.is_object()) Refuse("it holds no item");
  // The members of a message's content; an entry id is the saved item's and is passed over.
  static const std::set<std::string> kKnown = {"entryId",    "messageClass", "subject",
                                               "sent",       "unread",       "categories",
                                               "bodyFormat", "body",         "htmlBody"};
  for (const auto& [name, value] : item.items()) {
    if (!kKnown.contains(name)) Refuse("\"" + name + "\" is not read from a message file");
  }

  ItemContent content;
  content.kind = olMail;
  content.messageClass = TextOf(item, "messageClass");
  if (content.messageClass.empty()) content.messageClass = MessageClassOf(olMail);
  content.subject = TextOf(item, "subject");
  content.sent = FlagOf(item, "sent");
  content.unread = FlagOf(item, "unread");
  content.categories = TextOf(item, "categories");

  // As in the mailbox file: a body left out is what the other one shows, and the format is
  // that of the richest body given.
  const bool hasHtml = item.contains("htmlBody");
  content.html = TextOf(item, "htmlBody");
  content.body = item.contains("body") ? TextOf(item, "body")
                 : hasHtml             ? TextFromHtml(content.html)
                                       : std::string();
  if (!hasHtml) content.html = HtmlFromText(content.body);
  content.rtf = RtfFromText(content.body);
  const std::string format = TextOf(item, "bodyFormat");
  if (format == "plain") {
    content.format = olFormatPlain;
  } else if (format == "html" || (format.empty() && hasHtml)) {
    content.format = olFormatHTML;
  } else if (format.empty()) {
    content.format = olFormatPlain;
  } else {
    Refuse("unknown body format \"" + format + "\"");
  }
  return content;
}

}  // namespace outlook::memory
