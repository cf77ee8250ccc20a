#include "platform/outlook/memory/editor/rule.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/html/element_kinds.h"
#include "platform/html/tokenizer.h"

namespace outlook::memory {

std::optional<Change> RuleBefore(std::string_view html, std::size_t from, std::size_t to) {
  std::optional<Change> rule;
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (token.kind != html::TokenKind::kTag) continue;
    if (token.name == "hr") {
      rule = Change{token.begin, token.end, {}};
    } else if (html::IsVoid(token.name)) {
      // An image or the like after the rule stands between it and the caret.
      rule.reset();
    }
  }
  return rule;
}

bool ParagraphOpenAt(std::string_view html, const html::VisibleTextReader& reading,
                     std::size_t at, std::size_t first) {
  // (The reading's open elements count a paragraph open until its end tag or the end of a block
  // begun before it: the start of a list after it ends it for HTML, not for them.)
  std::optional<std::string> lastBlockTag;
  std::map<std::string, std::size_t, std::less<>> begun;  // blocks begun since, by name
  html::Tokenizer tokens = reading.Tokens();
  for (html::Token token = tokens.Next(html, at); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, at)) {
    if (token.kind != html::TokenKind::kTag) continue;
    const bool endTag = token.name.starts_with('/');
    const std::string_view name = endTag ? token.name.substr(1) : token.name;
    if (!html::IsBlockElement(name) && !html::IsTablePart(name)) continue;
    if (endTag && name != "p") {
      // The end tag of a block that is not open is nothing to HTML.
      const auto open = begun.find(name);
      if (open != begun.end() && open->second > 0) {
        --open->second;
      } else if (!reading.IsOpen(name)) {
        continue;
      }
    } else if (!endTag) {
      ++begun[std::string(name)];
    }
    lastBlockTag = token.name;
  }
  if (lastBlockTag) return *lastBlockTag == "p";
  html::VisibleTextReader atOffset = reading;
  std::vector<html::VisibleCharacter> read;
  atOffset.Read(html, at, read, first);
  return atOffset.IsOpen("p");
}

}  // namespace outlook::memory
