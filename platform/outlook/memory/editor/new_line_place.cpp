#include "platform/outlook/memory/editor/new_line_place.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/html/element_kinds.h"
#include "platform/html/element_stack.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"

namespace outlook::memory {

namespace {

// How many of the elements a block stands in OpenInBlockAt keeps: a paragraph's item, its list
// and the item of an outer list that holds that list.
constexpr std::size_t kAroundKept = 3;

// A tag's name without the "/" of an end tag.
std::string_view NameOf(const html::Token& tag) {
  return html::ElementNameOf(tag.name);
}

bool IsBlockOrTablePart(std::string_view name) {
  return html::IsBlockElement(name) || html::IsTablePart(name);
}

// Whether a token shows something of its own: text, a reference to other than white space, a
// <br>, an image or another element that shows without text.
bool Shows(const html::Token& token) {
  switch (token.kind) {
    case html::TokenKind::kText:
      return true;
    case html::TokenKind::kReference:
      return !(token.text.size() == 1 && html::IsSpace(token.text[0]));
    case html::TokenKind::kTag:
      return !token.name.starts_with('/') && html::IsVoid(token.name) && token.name != "wbr";
    default:
      return false;
  }
}

std::string EndTags(const std::vector<OpenInline>& elements, std::size_t from, std::size_t to) {
  std::string tags;
  for (std::size_t i = to; i-- > from;) tags += "</" + elements[i].name + ">";
  return tags;
}

std::string StartTags(const std::vector<OpenInline>& elements, std::size_t from, std::size_t to) {
  std::string tags;
  for (std::size_t i = from; i < to; ++i) tags += elements[i].startTag;
  return tags;
}

NewLinePlace PlaceAt(std::size_t at, std::string open, std::string close) {
  NewLinePlace place;
  place.at = at;
  place.open = std::move(open);
  place.close = std::move(close);
  return place;
}

// Where the outermost link among the elements stands, or their count where none is one.
std::size_t LinkAmong(const std::vector<OpenInline>& elements) {
  const auto link = std::find_if(elements.begin(), elements.end(),
                                 [](const OpenInline& each) { return each.name == "a"; });
  return static_cast<std::size_t>(link - elements.begin());
}

// Where a list's start tag stands that only white space and comments part from `itemStart`,
// read from `from` (where the element around the item begins): the item is that list's first.
std::optional<std::size_t> ListStartedRightBefore(std::string_view html, std::size_t from,
                                                  std::size_t itemStart) {
  std::optional<std::size_t> listStart;
  html::Tokenizer tokens(from);
  for (html::Token token = tokens.Next(html, itemStart); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, itemStart)) {
    if (token.kind == html::TokenKind::kSpace || token.kind == html::TokenKind::kComment) continue;
    const bool listTag = token.kind == html::TokenKind::kTag && html::IsList(token.name);
    listStart = listTag ? std::optional<std::size_t>(token.begin) : std::nullopt;
  }
  return listStart;
}

bool IsHeadingBlock(const OpenInBlock& open) {
  return html::IsHeading(open.block);
}

}  // namespace

std::optional<OpenInBlock> OpenInBlockAt(std::string_view html, std::size_t offset,
                                         const html::VisibleTextReader& near,
                                         bool (*wanted)(const OpenInBlock& open)) {
  // The innermost block open at the offset, read from the caret's reading, which knows the
  // blocks open where it stands, so that what lies before it is not read.
  const html::ElementStack around = html::ElementStack::At(html, offset, near);
  const std::vector<html::OpenElement> elements = around.Elements();
  std::optional<std::size_t> innermost;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (IsBlockOrTablePart(elements[i].name)) innermost = i;
  }
  if (!innermost) return std::nullopt;
  OpenInBlock open;
  open.block = elements[*innermost].name;
  open.blockStart = elements[*innermost].begin;
  for (std::size_t i = *innermost; i-- > 0 && open.around.size() < kAroundKept;) {
    open.around.push_back({std::string(elements[i].name), elements[i].begin});
  }
  for (std::size_t i = 0; i < *innermost; ++i) {
    const std::string_view name = elements[i].name;
    if (IsBlockOrTablePart(name) && std::find(open.blockNamesAround.begin(),
                                              open.blockNamesAround.end(),
                                              name) == open.blockNamesAround.end()) {
      open.blockNamesAround.emplace_back(name);
    }
  }
  if (!wanted(open)) return std::nullopt;

  // Its inline elements, read from its start tag on, as HTML holds them open. Where another
  // block's tag stands after its start tag (a block it holds, ended), the caret's line is no
  // line of the block's own start: none.
  html::ElementStack inBlock(open.blockStart == 0 ? html::ElementStack::Before::kNothing
                                                  : html::ElementStack::Before::kUnknown);
  html::Tokenizer tokens(open.blockStart, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, offset); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, offset)) {
    open.showsSinceBlock = open.showsSinceBlock || Shows(token);
    if (token.kind == html::TokenKind::kTag) {
      if (IsBlockOrTablePart(NameOf(token)) && token.begin != open.blockStart) return std::nullopt;
      inBlock.Read(token.name, token.begin, token.end);
    } else if (token.kind == html::TokenKind::kText || token.kind == html::TokenKind::kSpace ||
               token.kind == html::TokenKind::kReference) {
      inBlock.ReadText();
    }
  }
  for (const html::OpenElement& each : inBlock.Elements()) {
    if (IsBlockOrTablePart(each.name)) {
      open.inlines.clear();
      continue;
    }
    open.inlines.push_back(
        {std::string(each.name), std::string(html.substr(each.begin, each.end - each.begin))});
  }
  return open;
}

std::optional<NewLinePlace> NewLinePlaceAtLineEnd(std::string_view html, std::size_t from,
                                                  std::size_t to,
                                                  const html::VisibleTextReader& near) {
  std::vector<std::string> inlineEnds;  // the inline elements that end here, innermost first
  std::optional<std::size_t> linkEnd;
  std::optional<std::size_t> headingEnd;
  // Elements that start after the line's text and show nothing (Word's "<o:p></o:p>", an empty
  // span, a script) are passed with what they hold.
  std::vector<std::string> emptyOnes;
  html::Tokenizer tokens(from);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (token.kind == html::TokenKind::kSpace || token.kind == html::TokenKind::kComment ||
        token.kind == html::TokenKind::kHiddenText) {
      continue;
    }
    if (token.kind != html::TokenKind::kTag) break;
    const bool endTag = token.name.starts_with('/');
    const std::string_view name = NameOf(token);
    if (!endTag) {
      if (IsBlockOrTablePart(name)) break;
      // An image or the like stays on the line the caret leaves; another element passes with
      // what it holds, where that shows nothing.
      if (!html::IsVoid(name)) emptyOnes.emplace_back(name);
      continue;
    }
    if (!emptyOnes.empty() && emptyOnes.back() == name) {
      emptyOnes.pop_back();
      continue;
    }
    // A heading's end closes the empty elements left open in it.
    if (!emptyOnes.empty() && !html::IsHeading(name)) break;
    if (html::IsHeading(name)) {
      headingEnd = token.end;
      break;
    }
    if (IsBlockOrTablePart(name)) break;
    inlineEnds.emplace_back(name);
    if (name == "a" && !linkEnd) linkEnd = token.end;
  }
  const auto heading = headingEnd ? OpenInBlockAt(html, from, near, IsHeadingBlock) : std::nullopt;
  if (heading) {
    // The heading's inline elements that end with its text, found open at the text's end, in
    // their order (an element left open that the heading's end closes without its end tag HTML
    // opens again after the heading by itself).
    const std::vector<OpenInline>& open = heading->inlines;
    std::vector<OpenInline> ending;
    for (std::size_t i = open.size(); i-- > 0 && ending.size() < inlineEnds.size();) {
      if (open[i].name == inlineEnds[ending.size()]) ending.push_back(open[i]);
    }
    std::reverse(ending.begin(), ending.end());
    if (ending.size() == inlineEnds.size()) {
      // The inline elements outside the link go on in the new block; the link does not.
      const std::size_t kept = LinkAmong(ending);
      return PlaceAt(*headingEnd, "<div>" + StartTags(ending, 0, kept),
                     EndTags(ending, 0, kept) + "</div>");
    }
  }
  if (linkEnd) return PlaceAt(*linkEnd, "", "");
  return std::nullopt;
}

std::optional<NewLinePlace> NewLinePlacePastLinkLeftOpen(std::string_view html, std::size_t from,
                                                         const html::VisibleTextReader& near) {
  // The elements' names stand in the stack: it lives as long as they are read.
  const html::ElementStack stack = html::ElementStack::At(html, from, near);
  const std::vector<html::OpenElement> open = stack.Elements();
  const auto link = std::find_if(open.rbegin(), open.rend(),
                                 [](const html::OpenElement& each) { return each.name == "a"; });
  if (link == open.rend()) return std::nullopt;
  NewLinePlace place = PlaceAt(from, "", "");
  for (auto each = open.rbegin(); each != std::next(link); ++each) {
    if (IsBlockOrTablePart(each->name)) return std::nullopt;
    place.linkEnd += "</" + std::string(each->name) + ">";
  }
  return place;
}

namespace {

// The list item the caret stands in, right in it or in a paragraph, division or heading right in
// it (as block editors write an item: the item's block), and the list around it.
struct ItemAtCaret {
  OpenInBlock open;  // the innermost block there: the item or its block
  std::size_t itemStart = 0;
  std::string itemStartTag;
  std::string blockStartTag;      // empty where the caret stands right in the item
  std::optional<Enclosing> list;  // the element around the item, where one is
  bool InBlock() const { return !blockStartTag.empty(); }
};

// The blocks browsers split with the item they stand right in.
bool IsItemsBlock(std::string_view name) {
  return name == "p" || name == "div" || html::IsHeading(name);
}

bool IsItemOrItsBlock(const OpenInBlock& open) {
  return open.block == "li" || (IsItemsBlock(open.block) && !open.around.empty() &&
                                open.around.front().name == "li");
}

std::string StartTagAt(std::string_view html, std::size_t begin, std::size_t contentEnd) {
  html::Tokenizer tag(begin);
  return std::string(html.substr(begin, tag.Next(html, contentEnd).end - begin));
}

std::optional<ItemAtCaret> ItemAt(std::string_view html, std::size_t offset, std::size_t contentEnd,
                                  const html::VisibleTextReader& near) {
  std::optional<OpenInBlock> open = OpenInBlockAt(html, offset, near, IsItemOrItsBlock);
  if (!open) return std::nullopt;
  ItemAtCaret item;
  const bool inBlock = open->block != "li";
  item.itemStart = inBlock ? open->around.front().begin : open->blockStart;
  item.itemStartTag = StartTagAt(html, item.itemStart, contentEnd);
  if (inBlock) item.blockStartTag = StartTagAt(html, open->blockStart, contentEnd);
  const std::size_t listAt = inBlock ? 1 : 0;
  if (open->around.size() > listAt) item.list = open->around[listAt];
  item.open = std::move(*open);
  return item;
}

// What follows the caret in its item.
struct AfterCaret {
  // Past the end tags of the caret's inline elements that follow it at once, and comments: the
  // item splits there, and the elements they close open again in the new item.
  std::size_t at = 0;
  std::size_t closedAfter = 0;
  bool showsAfter = false;  // something shows after the caret in its item or its block
  // Where the end tag of the item's block ends, where nothing shows before it.
  std::optional<std::size_t> blockEnd;
  // Where nothing shows in the item after the caret (a <br> that holds an empty item's line
  // aside) and its list ends after it: where its end stands and where the list's end tag ends.
  std::optional<std::size_t> itemEnd;
  std::optional<std::size_t> listEnd;
  // The body's content ends the list: no end tag of its own closes it.
  bool listEndTagMissing = false;
};

AfterCaret ReadAfterCaret(std::string_view html, std::size_t offset, std::size_t contentEnd,
                          const ItemAtCaret& item) {
  const std::vector<OpenInline>& inlines = item.open.inlines;
  AfterCaret after;
  after.at = offset;
  bool passingEndTags = true;
  bool blockOpen = true;  // the caret's block, the item or its block
  html::Tokenizer tokens(offset);
  for (html::Token token = tokens.Next(html, contentEnd); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, contentEnd)) {
    const bool tag = token.kind == html::TokenKind::kTag;
    const bool endTag = tag && token.name.starts_with('/');
    const std::string_view name = tag ? NameOf(token) : std::string_view();
    if (passingEndTags && endTag && after.closedAfter < inlines.size() &&
        inlines[inlines.size() - 1 - after.closedAfter].name == name) {
      ++after.closedAfter;
      after.at = token.end;
      continue;
    }
    if (passingEndTags && token.kind == html::TokenKind::kComment) {
      after.at = token.end;
      continue;
    }
    passingEndTags = false;
    // A <br> that holds an empty block's line.
    if (tag && name == "br" && !item.open.showsSinceBlock && blockOpen) continue;
    if (Shows(token)) {
      after.showsAfter = blockOpen;
      return after;
    }
    if (!tag) continue;
    if (endTag && item.InBlock() && name == item.open.block && blockOpen) {
      after.blockEnd = token.end;
      blockOpen = false;
      continue;
    }
    if (endTag && name == "li" && !after.itemEnd) {
      after.itemEnd = token.end;
      blockOpen = false;
      continue;
    }
    if (endTag && html::IsList(name)) {
      // Only the end tag of the list around the item ends its list: HTML passes over another
      // list's where none is open, and an item in no list (<li> in a division) splits as any
      // other, as browsers split it.
      if (!item.list || name != item.list->name) continue;
      if (!after.itemEnd) after.itemEnd = token.begin;
      after.listEnd = token.end;
      blockOpen = false;
    }
    if (endTag && !after.listEnd && IsBlockOrTablePart(name) && !html::IsTablePart(name)) {
      const std::vector<std::string>& open = item.open.blockNamesAround;
      // HTML passes over the end of a block that is not open.
      if (std::find(open.begin(), open.end(), name) == open.end()) continue;
      // That of a block around the list ends the list and the item there.
      if (item.list && html::IsList(item.list->name)) {
        if (!after.itemEnd) after.itemEnd = token.begin;
        after.listEnd = token.begin;
        after.listEndTagMissing = true;
      }
      return after;
    }
    if (IsBlockOrTablePart(name)) return after;
  }
  // Where the body's content ends with the list still open, its end closes the item and the list.
  if (!after.listEnd && item.list && html::IsList(item.list->name)) {
    if (!after.itemEnd) after.itemEnd = contentEnd;
    after.listEnd = contentEnd;
    after.listEndTagMissing = true;
  }
  return after;
}

// Whether anything shows in [from, to).
bool ShowsBetween(std::string_view html, std::size_t from, std::size_t to) {
  html::Tokenizer tokens(from);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (Shows(token)) return true;
  }
  return false;
}

// Where a list nested last in an item of an outer list ends that item: past the item's end tag,
// or before the next item's start tag or the outer list's end tag where the item's is left out.
// None where anything but white space and comments follows the nested list in the outer item,
// which then keeps showing after it in that item.
std::optional<std::size_t> OuterItemEndAfter(std::string_view html, const ItemAtCaret& item,
                                             std::size_t listEnd, std::size_t contentEnd) {
  const std::vector<Enclosing>& around = item.open.around;
  const std::size_t outerItemAt = item.InBlock() ? 2 : 1;
  if (around.size() <= outerItemAt || around[outerItemAt].name != "li") return std::nullopt;
  html::Tokenizer tokens(listEnd);
  for (html::Token token = tokens.Next(html, contentEnd); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, contentEnd)) {
    if (token.kind == html::TokenKind::kSpace || token.kind == html::TokenKind::kComment) continue;
    if (token.kind != html::TokenKind::kTag) return std::nullopt;
    if (token.name == "/li") return token.end;
    if (token.name == "li" || (token.name.starts_with('/') && html::IsList(NameOf(token)))) {
      return token.begin;
    }
    return std::nullopt;
  }
  return contentEnd;
}

// Enter in an empty last item: the new line leaves the list, in a block of body text after it
// that holds the caret's inline elements but a link; where the list stands last in an item of an
// outer list, in a new item of that list after it. Where the item is the list's only one, the
// list goes with it, as it would hold nothing.
std::optional<NewLinePlace> LeavingTheList(std::string_view html, const ItemAtCaret& item,
                                           const AfterCaret& after, std::size_t contentEnd) {
  if (!after.listEnd || item.open.showsSinceBlock) return std::nullopt;
  if (item.InBlock() && ShowsBetween(html, item.itemStart, item.open.blockStart)) {
    return std::nullopt;
  }
  std::pair<std::size_t, std::size_t> takenAway(item.itemStart, *after.itemEnd);
  // The list the new line stands after ends before it.
  std::string listEndTag = after.listEndTagMissing ? "</" + item.list->name + ">" : "";
  if (const auto listStart = item.list
                                 ? ListStartedRightBefore(html, item.list->begin, item.itemStart)
                                 : std::nullopt) {
    takenAway = {*listStart, *after.listEnd};
    listEndTag.clear();  // the list goes whole
  }
  const std::vector<OpenInline>& inlines = item.open.inlines;
  const std::size_t kept = LinkAmong(inlines);
  const std::optional<std::size_t> outerItemEnd =
      OuterItemEndAfter(html, item, *after.listEnd, contentEnd);
  const std::string block = outerItemEnd ? "li" : "div";
  NewLinePlace place = PlaceAt(outerItemEnd.value_or(*after.listEnd),
                               listEndTag + "<" + block + ">" + StartTags(inlines, 0, kept),
                               EndTags(inlines, 0, kept) + "</" + block + ">");
  place.takenAway = takenAway;
  // A new item shows its line by its bullet where no element opens in it before what is typed.
  place.emptyLineShows = outerItemEnd && kept == 0;
  return place;
}

// The item splits at the caret, and so does its block: the elements still open there close
// before the item's end and open again in the new item, the text after the caret keeping them;
// those that ended at the caret open again for what is typed there. A link goes on only for the
// text it held after the caret, what is typed standing before it.
NewLinePlace SplittingTheItem(const ItemAtCaret& item, const AfterCaret& after) {
  const std::vector<OpenInline>& inlines = item.open.inlines;
  const std::size_t stillOpen = inlines.size() - after.closedAfter;
  const std::size_t link = LinkAmong(inlines);
  const bool inBlock = item.InBlock();
  NewLinePlace place;
  place.at = after.at;
  // A block left with nothing shown in it shows no line: a <br> holds it.
  const bool holdEmptyLine = inBlock && !item.open.showsSinceBlock;
  place.open = (holdEmptyLine ? "<br>" : "") + EndTags(inlines, 0, stillOpen) +
               (inBlock ? "</" + item.open.block + ">" : "") + "</li>" + item.itemStartTag +
               item.blockStartTag + StartTags(inlines, 0, std::min(link, inlines.size()));
  if (link < stillOpen) {
    place.close = StartTags(inlines, link, stillOpen);
  } else {
    place.close = EndTags(inlines, stillOpen, std::min(link, inlines.size()));
  }
  // The new item shows its line by the text it takes after the caret, or as an empty item where
  // no element opens in it before what is typed; else a <br> in those elements holds it.
  place.emptyLineShows = after.showsAfter || (link == 0 && !inBlock);
  return place;
}

// At a heading's end the new item holds a block of body text after the heading, as Enter past a
// heading's end starts one, with the inline elements open at the caret but a link.
NewLinePlace NewItemAfterHeading(const ItemAtCaret& item, std::size_t headingEnd) {
  const std::vector<OpenInline>& inlines = item.open.inlines;
  const std::size_t kept = LinkAmong(inlines);
  return PlaceAt(headingEnd, "</li>" + item.itemStartTag + "<div>" + StartTags(inlines, 0, kept),
                 EndTags(inlines, 0, kept) + "</div>");
}

}  // namespace

std::optional<NewLinePlace> NewLinePlaceInListItem(std::string_view html, std::size_t offset,
                                                   std::size_t contentEnd,
                                                   const html::VisibleTextReader& near) {
  const std::optional<ItemAtCaret> item = ItemAt(html, offset, contentEnd, near);
  if (!item) return std::nullopt;
  const AfterCaret after = ReadAfterCaret(html, offset, contentEnd, *item);
  if (auto leaving = LeavingTheList(html, *item, after, contentEnd)) return leaving;
  if (html::IsHeading(item->open.block) && after.blockEnd) {
    return NewItemAfterHeading(*item, *after.blockEnd);
  }
  return SplittingTheItem(*item, after);
}

}  // namespace outlook::memory
