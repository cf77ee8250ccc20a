#include "platform/outlook/memory/editor/new_line_place.h"

#include <vector>

#include "platform/html/element_kinds.h"
#include "platform/html/element_stack.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"

namespace outlook::memory {

namespace {

bool IsHeading(std::string_view name) {
  return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

// The start tags, as written, of the inline elements named `names` (innermost first) that stand
// open at `offset` in the innermost block there, as HTML holds them open (a tag in a comment or
// an attribute is no tag); none where one of them was begun before that block. The block is
// found from the caret's reading `near`, which knows where the blocks open there begin, and the
// tags are read from its start: what lies before it is not read.
std::optional<std::vector<std::string>> InlineStartTagsOpenAt(
    std::string_view html, std::size_t offset, const std::vector<std::string>& names,
    const html::VisibleTextReader& near) {
  const html::ElementStack open =
      near.Offset() <= offset
          ? html::ElementStack::At(html, offset, near.OpenBlocks(), near.Tokens())
          : html::ElementStack::At(html, offset);
  std::size_t blockBegin = 0;
  for (const html::OpenElement& each : open.Elements()) {
    if (html::IsBlockElement(each.name) || html::IsTablePart(each.name)) blockBegin = each.begin;
  }
  html::ElementStack inBlock(blockBegin == 0 ? html::ElementStack::Before::kNothing
                                             : html::ElementStack::Before::kUnknown);
  html::Tokenizer tokens(blockBegin, html::Tokenizer::Detail::kMarkup);
  inBlock.ReadOn(tokens, html, offset);
  const std::vector<html::OpenElement> elements = inBlock.Elements();
  std::vector<std::string> found;
  for (auto each = elements.rbegin(); each != elements.rend() && found.size() < names.size();
       ++each) {
    if (html::IsBlockElement(each->name) || html::IsTablePart(each->name)) break;
    // (An element left open that the heading's end closes without its end tag: HTML opens it
    // again after the heading by itself.)
    if (each->name != names[found.size()]) continue;
    found.emplace_back(html.substr(each->begin, each->end - each->begin));
  }
  if (found.size() < names.size()) return std::nullopt;
  return found;
}

}  // namespace

std::optional<NewLinePlace> NewLinePlaceAtLineEnd(std::string_view html, std::size_t from,
                                                  std::size_t to,
                                                  const html::VisibleTextReader& near) {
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
    if (const auto starts = InlineStartTagsOpenAt(html, from, inlineEnds, near)) {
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
