#include "platform/outlook/memory/editor/new_line_place.h"

#include <map>
#include <vector>

#include "platform/html/element_kinds.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"

namespace outlook::memory {

namespace {

// How far back from the caret the start tags of the inline elements it stands in are looked
// for: a key costs what lies around the caret.
constexpr std::size_t kMostBytesBack = 1 << 16;

bool IsHeading(std::string_view name) {
  return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

// The start tags, as written, of the inline elements named `names` (innermost first) that stand
// open at `offset`, found by walking back over the tags before it; none where one is not found
// before the block they stand in starts, or within reach.
std::optional<std::vector<std::string>> StartTagsOpenAt(std::string_view html, std::size_t offset,
                                                        const std::vector<std::string>& names) {
  std::vector<std::string> found;
  std::map<std::string, std::size_t, std::less<>> closedAfter;  // end tags met walking back
  for (std::size_t at = offset; found.size() < names.size();) {
    const std::size_t open = at > 0 ? html.rfind('<', at - 1) : std::string_view::npos;
    if (open == std::string_view::npos || offset - open > kMostBytesBack) return std::nullopt;
    html::Tokenizer tokens(open);
    const html::Token tag = tokens.Next(html, at);
    at = open;
    if (tag.kind != html::TokenKind::kTag) continue;
    const bool endTag = tag.name.starts_with('/');
    const std::string_view name = endTag ? tag.name.substr(1) : tag.name;
    if (html::IsBlockElement(name) || html::IsTablePart(name)) return std::nullopt;
    if (endTag) {
      ++closedAfter[std::string(name)];
      continue;
    }
    const auto closed = closedAfter.find(name);
    if (closed != closedAfter.end() && closed->second > 0) {
      --closed->second;
      continue;
    }
    // (An element left open that the heading's end closes without its end tag: HTML opens it
    // again after the heading by itself.)
    if (name != names[found.size()]) continue;
    found.emplace_back(html.substr(open, tag.end - open));
  }
  return found;
}

}  // namespace

std::optional<NewLinePlace> NewLinePlaceAtLineEnd(std::string_view html, std::size_t from,
                                                  std::size_t to) {
  std::vector<std::string> inlineEnds;  // the inline elements that end here, innermost first
  std::optional<std::size_t> linkEnd;
  std::size_t endsInLink = 0;  // how many of them the link holds, itself included
  std::optional<std::size_t> headingEnd;
  html::Tokenizer tokens(from);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (token.kind == html::TokenKind::kSpace || token.kind == html::TokenKind::kComment) continue;
    if (token.kind != html::TokenKind::kTag) break;
    const bool endTag = token.name.starts_with('/');
    const std::string_view name = endTag ? token.name.substr(1) : token.name;
    if (!endTag) {
      // An image or the like stays on the line the caret leaves.
      if (html::IsVoid(name) && !html::IsBlockElement(name)) continue;
      break;
    }
    if (IsHeading(name)) {
      headingEnd = token.end;
      break;
    }
    if (html::IsBlockElement(name) || html::IsTablePart(name)) break;
    inlineEnds.emplace_back(name);
    if (name == "a" && !linkEnd) {
      linkEnd = token.end;
      endsInLink = inlineEnds.size();
    }
  }
  if (headingEnd) {
    if (const auto starts = StartTagsOpenAt(html, from, inlineEnds)) {
      // The inline elements outside the link go on in the new block; the link does not.
      NewLinePlace place{*headingEnd, "<div>", ""};
      for (std::size_t i = inlineEnds.size(); i-- > endsInLink;) place.open += (*starts)[i];
      for (std::size_t i = endsInLink; i < inlineEnds.size(); ++i) {
        place.close += "</" + inlineEnds[i] + ">";
      }
      place.close += "</div>";
      return place;
    }
  }
  if (linkEnd) return NewLinePlace{*linkEnd, "", ""};
  return std::nullopt;
}

}  // namespace outlook::memory
