#include "html_tree_judge.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <utility>

#include "letter_style.h"

namespace html_tree_judge {
namespace {

constexpr std::string_view kHardBlank = "\xC2\xA0";

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The bytes of the code point that starts at `at` as HTML's decoder reads UTF-8, at least one:
// a byte that starts no sequence or a sequence cut short counts alone, and shows as U+FFFD
// (`valid` false).
std::size_t DecodedLength(std::string_view text, std::size_t at, bool& valid, char32_t& codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  valid = true;
  codePoint = lead;
  if (lead < 0x80) return 1;
  std::size_t needed = 0;
  unsigned char lower = 0x80;
  unsigned char upper = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 2;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) lower = 0xA0;
    if (lead == 0xED) upper = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 3;
    codePoint = lead & 0x07;
    if (lead == 0xF0) lower = 0x90;
    if (lead == 0xF4) upper = 0x8F;
  } else {
    valid = false;
    return 1;
  }
  std::size_t length = 1;
  for (; length <= needed; ++length) {
    if (at + length >= text.size() || byte(at + length) < lower || byte(at + length) > upper) {
      valid = false;
      return length;
    }
    codePoint = (codePoint << 6) | (byte(at + length) & 0x3F);
    lower = 0x80;
    upper = 0xBF;
  }
  return length;
}

// Code points the tree builder shows as U+FFFD: controls and noncharacters.
bool ReplacedByTreeBuilder(char32_t c) {
  return (c >= 0x01 && c <= 0x08) || c == 0x0B || (c >= 0x0E && c <= 0x1F) ||
         (c >= 0x7F && c <= 0x9F) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

bool IsWhiteSpace(std::string_view codePoint) {
  if (codePoint.size() != 1) return codePoint == kHardBlank;
  const char c = codePoint[0];
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Calls `each` with every code point of the text that shows and is not white space, as the tree
// builder reads it: what it cannot decode or will not show as it stands as U+FFFD, and no NUL.
// The editor's characters are read so too, so that both readings spell them alike.
template <class Each>
void ForEachShown(std::string_view text, Each each) {
  for (std::size_t at = 0; at < text.size();) {
    bool valid = true;
    char32_t decoded = 0;
    const std::size_t length = DecodedLength(text, at, valid, decoded);
    const std::string_view codePoint = text.substr(at, length);
    at += length;
    if (!valid || ReplacedByTreeBuilder(decoded)) {
      each(kReplacement);
    } else if (decoded != 0 && !IsWhiteSpace(codePoint)) {
      each(codePoint);
    }
  }
}

std::size_t ShownCount(std::string_view text) {
  std::size_t count = 0;
  ForEachShown(text, [&](std::string_view) { ++count; });
  return count;
}

bool IsBlock(std::string_view name) {
  static constexpr std::string_view kBlocks[] = {
      "address", "article", "aside",   "blockquote", "center",    "dd",       "details",
      "dialog",  "dir",     "div",     "dl",         "dt",        "fieldset", "figcaption",
      "figure",  "footer",  "form",    "h1",         "h2",        "h3",       "h4",
      "h5",      "h6",      "header",  "hgroup",     "li",        "listing",  "main",
      "menu",    "nav",     "ol",      "p",          "plaintext", "pre",      "section",
      "summary", "table",   "caption", "thead",      "tbody",     "tfoot",    "tr",
      "td",      "th",      "ul",      "xmp"};
  return std::find(std::begin(kBlocks), std::end(kBlocks), name) != std::end(kBlocks);
}

// Elements whose text a reader never shows.
bool IsHidden(std::string_view name) {
  static constexpr std::string_view kHidden[] = {"head",     "title",  "script",  "style",
                                                 "template", "iframe", "noembed", "noframes"};
  return std::find(std::begin(kHidden), std::end(kHidden), name) != std::end(kHidden);
}

// The lower-case tag name, also of elements gumbo has no enumerator for.
std::string TagName(const GumboElement& element) {
  if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
  GumboStringPiece piece = element.original_tag;
  gumbo_tag_from_original_text(&piece);
  std::string name;
  for (std::size_t at = 0; at < piece.length; ++at) {
    const char c = piece.data[at];
    if (std::isspace(static_cast<unsigned char>(c)) || c == '/' || c == '>') break;
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

// Where the element's end tag, written with another name than its own, stands in the source: the
// tree builder takes the end tag of any element it has no enumerator for as the end of any other
// such element ("<x>a<span></y>b" ends x there), where HTML ends only an element of that name.
// The tree after it is not HTML's.
std::optional<std::size_t> EndedByAnotherName(const GumboElement& element,
                                              const std::string& name) {
  if (element.tag != GUMBO_TAG_UNKNOWN || element.original_end_tag.length < 2) return std::nullopt;
  std::string endName;
  const GumboStringPiece& end = element.original_end_tag;
  for (std::size_t at = 2; at < end.length; ++at) {
    const char c = end.data[at];
    if (std::isspace(static_cast<unsigned char>(c)) || c == '/' || c == '>') break;
    endName += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (endName == name) return std::nullopt;
  return element.end_pos.offset;
}

const GumboVector* ChildrenOf(const GumboNode& node) {
  switch (node.type) {
    case GUMBO_NODE_DOCUMENT:
      return &node.v.document.children;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
      return &node.v.element.children;
    default:
      return nullptr;
  }
}

// Elements that stand around every character and tell none apart.
bool IsDocumentFrame(std::string_view name) {
  return name == "html" || name == "body";
}

// The tag name and the attributes that make one inline element another: a link to another
// place is another link, a font of another face another font.
std::string InlineDescription(const GumboElement& element, const std::string& name) {
  static constexpr const char* kTelling[] = {"href", "style", "class", "color", "face", "size"};
  std::string description = name;
  for (const char* attribute : kTelling) {
    if (const GumboAttribute* found = gumbo_get_attribute(&element.attributes, attribute)) {
      description += std::string(" ") + attribute + "=\"" + found->value + "\"";
    }
  }
  return description;
}

// A block's style attribute, which a span may carry in part, with how many inline elements stood
// above the block: a span carrying it stands among those, so within what held the block and
// around what the block held.
struct CarriedStyle {
  std::string style;
  std::size_t inlinesAbove = 0;
};

// The chain of a text node's characters.
struct Chain {
  std::vector<std::string> blocks;
  std::vector<std::string> inlines;
  // The block elements themselves, as `blocks` names them: whether two characters stand in one
  // heading or in two of the same name.
  std::vector<const GumboNode*> blockNodes;
  // The inline elements themselves, as `inlines` names them: whether two characters stand in
  // one link or in two alike.
  std::vector<const GumboNode*> inlineNodes;
  // Whether the innermost block is a heading whose end tag is written (not implied by a tag
  // after it or the body's end).
  bool inHeadingEndedByItsTag = false;
  // The style attributes of its blocks, outermost first, each as the inline element that would
  // carry it: a line moved out of those blocks may take them.
  std::vector<CarriedStyle> blockStyles;
  // How its letters look, from all that holds it; and from its blocks' style attributes and its
  // inline elements alone: what a line moved out of its blocks keeps.
  letter_style::Letters letters;
  letter_style::Letters carried;
  std::size_t table = 0;  // as ShownCharacter's
  std::size_t row = 0;
  std::size_t tablesAndRowsBegun = 0;
};

bool IsHeading(std::string_view name) {
  return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

// The place of the outermost link among the inline elements.
std::optional<std::size_t> LinkAt(const std::vector<std::string>& inlines) {
  for (std::size_t i = 0; i < inlines.size(); ++i) {
    if (inlines[i] == "a" || inlines[i].starts_with("a ")) return i;
  }
  return std::nullopt;
}

// A line that shows no character, between two that show: a list item that holds nothing, or a
// <br> alone on its line; what else might show a line (a rule, an item that holds more) is told
// as unknown.
struct EmptyLine {
  enum class Kind { kNone, kBreak, kItem, kUnknown };
  static EmptyLine Of(std::size_t shownBefore, Kind kind) {
    EmptyLine line;
    line.shownBefore = shownBefore;
    line.kind = kind;
    return line;
  }
  std::size_t shownBefore = 0;
  Kind kind = Kind::kNone;
  bool inList = false;      // an item of a list (ul, ol, menu)
  bool lastInList = false;  // nothing stands after it in its list
  std::vector<std::string> blocks;   // an item's, it included
  // An item's: those its line is typed in, those around it, or where a <br> alone holds its line,
  // those that <br> stands in less a link and what it holds (browsers carry them onto the new
  // line, not the link). A <br>'s: those it stands in.
  std::vector<std::string> inlines;
  std::vector<std::string> outside;  // the blocks around the list of its last item
  // The last item's list stands in an item that shows more after it.
  bool itemGoesOnAfterList = false;
  // An item with no <br> that holds inline elements, empty: what is typed on its line may stand
  // in them or not (the tree does not tell where the caret stands).
  bool inlinesUnknown = false;
};

// Reads the empty lines during the tree's walk: each element's start and end, each <br> and rule,
// and each text that shows a character or a hard blank.
class EmptyLineReading {
 public:
  explicit EmptyLineReading(std::vector<EmptyLine>& lines) : lines_(lines) {}

  void ElementStarts(std::string_view name, bool block, std::size_t shown) {
    if (block) contentOnLine_ = false;
    Open open;
    open.item = name == "li";
    open.list = name == "ul" || name == "ol" || name == "menu";
    open.shownAtStart = shown;
    if (!HoldsNothingOfItsOwn(name)) ++odd_;
    if (!block && name != "br") ++inlineElements_;
    open.oddAtStart = odd_;
    open.inlineElementsAtStart = inlineElements_;
    if (open.item) {
      open.slot = lines_.size();
      lines_.push_back(EmptyLine::Of(shown, EmptyLine::Kind::kNone));
    }
    open_.push_back(open);
  }
  void Break(std::size_t shown, const std::vector<std::string>& inlines) {
    if (!contentOnLine_) {
      lines_.push_back(EmptyLine::Of(shown, EmptyLine::Kind::kBreak));
      lines_.back().inlines = inlines;
    }
    contentOnLine_ = false;
  }
  void Rule(std::size_t shown) { lines_.push_back(EmptyLine::Of(shown, EmptyLine::Kind::kUnknown)); }
  void CharacterShown() { contentOnLine_ = true; }
  void HardBlankShown() { ++odd_; }
  // `blocks` and `inlines` still hold the element that ends.
  void ElementEnds(bool block, std::size_t shown, const std::vector<std::string>& blocks,
                   const std::vector<std::string>& inlines) {
    const Open open = open_.back();
    open_.pop_back();
    if (block) contentOnLine_ = false;
    if (open.item) ItemEnds(open, shown, blocks, inlines);
    if (open.list && open.lastItem < lines_.size() && open.lastItemShown == shown &&
        open.lastItemLines == lines_.size() && open.lastItemOdd == odd_ && !blocks.empty()) {
      EmptyLine& last = lines_[open.lastItem];
      last.lastInList = true;
      last.outside.assign(blocks.begin(), blocks.end() - 1);
      const auto item = std::find_if(open_.rbegin(), open_.rend(),
                                     [](const Open& each) { return each.item; });
      if (item != open_.rend()) {
        item->nestedLastItem = open.lastItem;
        item->shownAtNestedListEnd = shown;
      }
    }
    if (open.item && open.nestedLastItem < lines_.size() && shown > open.shownAtNestedListEnd) {
      lines_[open.nestedLastItem].itemGoesOnAfterList = true;
    }
  }

 private:
  struct Open {
    bool item = false;
    bool list = false;
    std::size_t shownAtStart = 0;
    std::size_t oddAtStart = 0;
    std::size_t inlineElementsAtStart = 0;
    std::size_t slot = 0;  // an item's line
    // A list's last item so far, and what had shown when it ended.
    std::size_t lastItem = static_cast<std::size_t>(-1);
    std::size_t lastItemShown = 0;
    std::size_t lastItemLines = 0;
    std::size_t lastItemOdd = 0;
    // An item's: the last item of the last list nested in it, and what had shown at that
    // list's end.
    std::size_t nestedLastItem = static_cast<std::size_t>(-1);
    std::size_t shownAtNestedListEnd = 0;
  };

  // Elements that show nothing of their own in an item: inline ones, blocks, one <br>.
  static bool HoldsNothingOfItsOwn(std::string_view name) {
    static constexpr std::string_view kQuiet[] = {
        "br",     "span", "b",  "i",    "u",   "s",   "strike", "font", "a",
        "strong", "em",   "small", "big", "sub", "sup", "o:p",  "p",    "div",
        "code",   "tt",   "ins",  "del",  "cite", "mark"};
    return std::find(std::begin(kQuiet), std::end(kQuiet), name) != std::end(kQuiet);
  }

  void ItemEnds(const Open& open, std::size_t shown, const std::vector<std::string>& blocks,
                const std::vector<std::string>& inlines) {
    EmptyLine& line = lines_[open.slot];
    if (shown == open.shownAtStart) {
      std::size_t breaks = 0;
      bool other = odd_ > open.oddAtStart;
      std::vector<std::string> typedIn = inlines;
      for (std::size_t i = open.slot + 1; i < lines_.size(); ++i) {
        if (lines_[i].kind == EmptyLine::Kind::kBreak) {
          ++breaks;
          typedIn = lines_[i].inlines;
          typedIn.resize(LinkAt(typedIn).value_or(typedIn.size()));
        }
        other = other || lines_[i].kind == EmptyLine::Kind::kItem ||
                lines_[i].kind == EmptyLine::Kind::kUnknown;
        lines_[i].kind = EmptyLine::Kind::kNone;  // the item's own line
      }
      line.kind = other || breaks > 1 ? EmptyLine::Kind::kUnknown : EmptyLine::Kind::kItem;
      line.inList = !open_.empty() && open_.back().list;
      line.blocks = blocks;
      line.inlines = std::move(typedIn);
      line.inlinesUnknown = breaks == 0 && inlineElements_ > open.inlineElementsAtStart;
    }
    if (!open_.empty() && open_.back().list) {
      Open& list = open_.back();
      list.lastItem = open.slot;
      list.lastItemShown = shown;
      list.lastItemLines = lines_.size();
      list.lastItemOdd = odd_;
    }
  }

  std::vector<EmptyLine>& lines_;
  std::vector<Open> open_;
  std::size_t odd_ = 0;  // elements and hard blanks that may show in an item
  std::size_t inlineElements_ = 0;  // inline elements begun
  bool contentOnLine_ = false;
};

// The characters the tree shows, each chain kept once for all the characters of its text node:
// a key is judged on long bodies many times over.
struct TreeText {
  std::string text;                 // the characters one after another
  std::vector<std::size_t> starts;  // where each starts in `text`
  std::vector<std::size_t> chainOf;
  std::vector<Chain> chains;
  // The first character the tree builder moved out of a table, before it: from there on the
  // tree's order is not the source's.
  std::size_t firstMoved = static_cast<std::size_t>(-1);
  // The first character after an end tag the tree builder took for another element's: from
  // there on its tree is not HTML's.
  std::size_t firstMisbuilt = static_cast<std::size_t>(-1);
  // The rules (<hr>), each by how many characters stand before it.
  std::vector<std::size_t> rules;
  // The blocks each rule stands in, outermost first, as `rules` orders them.
  std::vector<std::vector<const GumboNode*>> ruleBlocks;
  // The lines that show no character, in order.
  std::vector<EmptyLine> emptyLines;
  // What parts each character from the one before (the first from the start), and the end from
  // the last: twice the <br>s between them, plus one where a block's edge or a rule stands there.
  std::vector<std::size_t> partings;
  // The first character whose place is not the source's or whose chain is not HTML's.
  std::size_t FirstUnlike() const { return std::min(firstMoved, firstMisbuilt); }

  std::size_t size() const { return starts.size(); }
  std::string_view At(std::size_t index) const {
    const std::size_t end = index + 1 < starts.size() ? starts[index + 1] : text.size();
    return std::string_view(text).substr(starts[index], end - starts[index]);
  }
  std::string TextAt(std::size_t index) const { return std::string(At(index)); }
  const Chain& ChainAt(std::size_t index) const { return chains[chainOf[index]]; }
};

// The walk is a loop, not a recursion: a body may nest elements deeper than a stack goes.
void CollectShown(const GumboNode& root, TreeText& shown) {
  struct Frame {
    const GumboNode* node;
    unsigned next = 0;
    bool block = false;
    bool inlineElement = false;
    bool hidden = false;
    bool styled = false;  // a block with a style attribute
    bool lettered = false;  // an element, which may change how letters look
    bool table = false;
    bool row = false;
  };
  std::vector<Frame> path{{&root}};
  std::vector<std::string> blocks;
  std::vector<std::string> inlines;
  std::vector<const GumboNode*> blockNodes;
  std::vector<const GumboNode*> inlineNodes;
  std::vector<CarriedStyle> blockStyles;
  std::vector<letter_style::Letters> letters(1);
  std::vector<letter_style::Letters> carried(1);
  std::vector<std::size_t> tables{0};  // the numbers of the tables and rows open, 0 below them
  std::vector<std::size_t> rows{0};
  std::size_t tablesAndRowsBegun = 0;
  std::size_t hiddenDepth = 0;
  // Where each text that shows stood in the source, and its first character: a table, or a
  // text, that stood before texts the tree shows ahead of it had those moved out of it.
  struct Source {
    std::size_t offset;
    std::size_t firstCharacter;
  };
  std::vector<Source> sources;
  std::size_t misbuiltFrom = static_cast<std::size_t>(-1);  // in the source
  std::size_t parting = 0;  // since the last character, as TreeText::partings counts it
  EmptyLineReading emptyLines(shown.emptyLines);
  const auto notMovedBefore = [&](std::size_t offset) {
    std::size_t first = shown.firstMoved;
    for (std::size_t i = sources.size(); i-- > 0 && sources[i].offset > offset;) {
      first = std::min(first, sources[i].firstCharacter);
    }
    shown.firstMoved = first;
  };
  while (!path.empty()) {
    Frame& frame = path.back();
    const GumboVector* children = ChildrenOf(*frame.node);
    if (children == nullptr || frame.next >= children->length) {
      if (frame.lettered) emptyLines.ElementEnds(frame.block, shown.size(), blocks, inlines);
      if (frame.block) {
        blocks.pop_back();
        blockNodes.pop_back();
        parting |= 1;
      }
      if (frame.styled) blockStyles.pop_back();
      if (frame.lettered) {
        letters.pop_back();
        carried.pop_back();
      }
      if (frame.inlineElement) {
        inlines.pop_back();
        inlineNodes.pop_back();
      }
      if (frame.hidden) --hiddenDepth;
      if (frame.table) tables.pop_back();
      // A table's rows are none of what stands after it, in a cell of a table around it.
      if (frame.table || frame.row) rows.pop_back();
      path.pop_back();
      continue;
    }
    const auto& child = *static_cast<const GumboNode*>(children->data[frame.next++]);
    switch (child.type) {
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_CDATA:
      case GUMBO_NODE_WHITESPACE:
        if (hiddenDepth == 0) {
          const std::size_t offset = child.v.text.start_pos.offset;
          notMovedBefore(offset);
          sources.push_back({offset, shown.size()});
          bool chained = false;
          if (std::string_view(child.v.text.text).find(kHardBlank) != std::string_view::npos) {
            emptyLines.HardBlankShown();
          }
          ForEachShown(child.v.text.text, [&](std::string_view codePoint) {
            emptyLines.CharacterShown();
            if (!chained) {
              const bool headingEnded = !blocks.empty() && IsHeading(blocks.back()) &&
                                        blockNodes.back()->v.element.original_end_tag.length > 0;
              shown.chains.push_back({blocks, inlines, blockNodes, inlineNodes, headingEnded,
                                      blockStyles, letters.back(), carried.back(), tables.back(),
                                      rows.back(), tablesAndRowsBegun});
            }
            chained = true;
            shown.starts.push_back(shown.text.size());
            shown.text += codePoint;
            shown.chainOf.push_back(shown.chains.size() - 1);
            shown.partings.push_back(std::exchange(parting, 0));
          });
        }
        break;
      case GUMBO_NODE_ELEMENT:
      case GUMBO_NODE_TEMPLATE: {
        const std::string name = TagName(child.v.element);
        Frame next{&child};
        next.hidden = child.type == GUMBO_NODE_TEMPLATE || IsHidden(name);
        next.block = child.v.element.tag_namespace == GUMBO_NAMESPACE_HTML && IsBlock(name);
        next.inlineElement = !next.block && !next.hidden && !IsDocumentFrame(name);
        if (next.block) {
          blocks.push_back(name);
          blockNodes.push_back(&child);
          parting |= 1;
        }
        if (hiddenDepth == 0 && !next.hidden && (name == "hr" || name == "br")) {
          if (name == "hr") {
            shown.rules.push_back(shown.size());
            // (Less the rule itself, a block of its own where it is HTML's.)
            shown.ruleBlocks.emplace_back(blockNodes.begin(),
                                          blockNodes.end() - (next.block ? 1 : 0));
          }
          if (name == "hr") emptyLines.Rule(shown.size());
          if (name == "br") emptyLines.Break(shown.size(), inlines);
          parting = name == "hr" ? parting | 1 : parting + 2;
        }
        if (const GumboAttribute* style = gumbo_get_attribute(&child.v.element.attributes, "style");
            next.block && style != nullptr) {
          next.styled = true;
          blockStyles.push_back({style->value, inlines.size()});
        }
        if (next.inlineElement) {
          inlines.push_back(InlineDescription(child.v.element, name));
          inlineNodes.push_back(&child);
        }
        next.lettered = true;
        emptyLines.ElementStarts(name, next.block, shown.size());
        const auto attribute = [&](const char* attributeName) -> const char* {
          const GumboAttribute* found =
              gumbo_get_attribute(&child.v.element.attributes, attributeName);
          return found == nullptr ? nullptr : found->value;
        };
        letters.push_back(letter_style::Applied(letters.back(), name, attribute, true));
        carried.push_back(letter_style::Applied(carried.back(), name, attribute, !next.block));
        if (next.hidden) ++hiddenDepth;
        next.table = child.v.element.tag == GUMBO_TAG_TABLE;
        next.row = child.v.element.tag == GUMBO_TAG_TR;
        if (next.table || next.row) ++tablesAndRowsBegun;
        if (next.table) tables.push_back(tablesAndRowsBegun);
        if (next.table) rows.push_back(0);
        if (next.row) rows.push_back(tablesAndRowsBegun);
        if (child.v.element.tag == GUMBO_TAG_TABLE && child.v.element.original_tag.length > 0) {
          notMovedBefore(child.v.element.start_pos.offset);
        }
        if (const auto misread = EndedByAnotherName(child.v.element, name)) {
          misbuiltFrom = std::min(misbuiltFrom, *misread);
        }
        path.push_back(next);
        break;
      }
      default:
        break;
    }
  }
  shown.partings.push_back(parting);
  for (const Source& each : sources) {
    if (each.offset > misbuiltFrom) {
      shown.firstMisbuilt = std::min(shown.firstMisbuilt, each.firstCharacter);
    }
  }
}

std::string ChainText(const std::vector<std::string>& blocks) {
  if (blocks.empty()) return "(no block)";
  std::string text;
  for (const std::string& name : blocks) text += (text.empty() ? "" : " > ") + name;
  return text;
}

std::string InlinesText(const std::vector<std::string>& inlines) {
  std::string text;
  for (const std::string& each : inlines) text += (text.empty() ? "" : " > ") + each;
  return text;
}

// The blocks, and the inline elements where there are any: "p with a href=\"x\" > b".
std::string ChainText(const std::vector<std::string>& blocks,
                      const std::vector<std::string>& inlines) {
  return ChainText(blocks) + (inlines.empty() ? "" : " with " + InlinesText(inlines));
}

// The characters around one, it in brackets: "…AB[C]DE…".
std::string Around(const TreeText& shown, std::size_t index) {
  constexpr std::size_t kContext = 12;
  const std::size_t from = index > kContext ? index - kContext : 0;
  const std::size_t to = std::min(shown.size(), index + kContext + 1);
  std::string text = from > 0 ? "…" : "";
  for (std::size_t i = from; i < to; ++i) {
    text += i == index ? "[" + shown.TextAt(i) + "]" : shown.TextAt(i);
  }
  if (index >= shown.size()) text += "[]";
  return text + (to < shown.size() ? "…" : "");
}

TreeText ReadTree(std::string_view html) {
  // HTML's decoder drops a byte-order mark that begins the body; the tree builder would keep it
  // as text.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (html.starts_with(kByteOrderMark)) html.remove_prefix(kByteOrderMark.size());
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;  // the parse errors are of no use here
  GumboOutput* output = gumbo_parse_with_options(&options, html.data(), html.size());
  TreeText shown;
  if (output == nullptr) return shown;
  CollectShown(*output->document, shown);
  gumbo_destroy_output(&options, output);
  return shown;
}

// A character the body after the key should show, and the chain it should stand in where known
// (null where not). Where the chain came from is told only of a wrong character.
struct Expected {
  enum class Source { kKept, kMoved, kTyped };
  std::string_view text;
  const std::vector<std::string>* blocks = nullptr;
  const std::vector<std::string>* inlines = nullptr;
  Source source = Source::kKept;
  std::size_t self = 0;           // kept or moved: its place before the key
  std::optional<std::size_t> of;  // moved: whose blocks it takes; typed: whose chain
  bool inlinesUnknown = false;    // typed past white space
  // Typed at a link's edge: it may stand outside that link, whose `a` is this one of `inlines`,
  // as browsers end a link where it ends; else none.
  std::optional<std::size_t> mayLeaveLinkAt;
  // Typed over a selection that starts in a link and ends past it: it may stand outside that link,
  // whose `a` is this one of `inlines`, in the others of `inlines`, as browsers write it.
  std::optional<std::size_t> mayStandOutsideLinkAt;
  // Typed after Enter at the end of a line's text: a link ending there is left (it must stand
  // outside it), and so is a heading, whose new line is a block of body text after it.
  bool afterEnter = false;
  // After Enter at a heading's end: `blocks` less their last, the heading, and then a div or p.
  bool leavesHeading = false;
  // After Enter on a list's empty last item: `blocks` are those around the list, and a div or p
  // in them, or none where an item of another list holds it.
  bool leavesList = false;
  bool mayLeaveListInItem = false;  // the list's item goes on after it: a line there will do
  // Typed after Enter: it stands in the very blocks but the innermost of this kept character,
  // by its place before the key.
  std::optional<std::size_t> sharesOuterBlocksOf;
  // Moved: the style attributes of the blocks it left, which it may take in spans around its own
  // inline elements, as browsers carry them onto a line they move out of its block.
  const std::vector<CarriedStyle>* mayCarry = nullptr;
  // How its letters should look where known: kept and typed ones look alike (typed ones only where
  // they stand in their neighbour's chain); a moved one keeps what its blocks' style attributes and
  // its inline elements set, and may look otherwise where they set nothing.
  const letter_style::Letters* looks = nullptr;
  bool looksSetKept = false;
};

// Whether a font's or a background's shorthand written `given` may give a span's longhand
// `carried`: the longhand's value stands in the shorthand's.
bool PartOfShorthand(const std::pair<std::string, std::string>& carried,
                     const std::pair<std::string, std::string>& given) {
  static const std::vector<std::string> kFontParts = {"font-family", "font-size", "font-style",
                                                      "font-weight", "font-variant-caps"};
  const bool fontPart =
      std::find(kFontParts.begin(), kFontParts.end(), carried.first) != kFontParts.end();
  const bool shorthand = (fontPart && given.first == "font") ||
                         (carried.first == "background-color" && given.first == "background");
  return shorthand && !carried.second.empty() &&
         given.second.find(carried.second) != std::string::npos;
}

// Whether the inline element is a span that carries a block's style as browsers' editors carry
// it onto a line moved out of the block: only properties that style letters, each one the block
// gave (a background of one colour as that colour, a font shorthand in parts), and at least one.
// How the letters look then is judged apart.
bool CarriesLettersStyle(const std::string& inlineElement, const CarriedStyle& block) {
  static constexpr std::string_view kStart = "span style=\"";
  if (!inlineElement.starts_with(kStart) || !inlineElement.ends_with('"')) return false;
  const std::string_view carried =
      std::string_view(inlineElement)
          .substr(kStart.size(), inlineElement.size() - kStart.size() - 1);
  static const std::vector<std::string> kLetters = {"color",
                                                    "font",
                                                    "font-family",
                                                    "font-size",
                                                    "font-style",
                                                    "font-weight",
                                                    "font-variant",
                                                    "font-variant-caps",
                                                    "font-variant-ligatures",
                                                    "letter-spacing",
                                                    "word-spacing",
                                                    "text-transform",
                                                    "background-color",
                                                    "text-decoration",
                                                    "text-decoration-line",
                                                    "text-decoration-color",
                                                    "text-decoration-style",
                                                    "white-space"};
  const auto given = letter_style::Declarations(block.style);
  const auto spans = letter_style::Declarations(carried);
  return !spans.empty() && std::all_of(spans.begin(), spans.end(), [&](const auto& declaration) {
    // Named apart: clang 14 lets no lambda capture a structured binding.
    const auto& property = declaration.first;
    const auto& value = declaration.second;
    if (std::find(kLetters.begin(), kLetters.end(), property) == kLetters.end()) return false;
    // Its value is judged by how the letters look (the block's font shorthand in parts too).
    if (letter_style::SaysOfLetters(property, given)) return true;
    return std::any_of(given.begin(), given.end(), [&](const auto& each) {
      return (each.first == property && each.second == value) || PartOfShorthand(declaration, each);
    });
  });
}

// Whether `inlines` are the expected ones with spans of some of the styles a moved line may
// carry, in their order, each among them where its block stood: within the inline elements that
// held the block, around those the block held.
bool CarriesStylesAround(const std::vector<std::string>& inlines, const Expected& expected) {
  if (expected.mayCarry == nullptr) return false;
  const std::vector<std::string>& own = *expected.inlines;
  const std::vector<CarriedStyle>& carry = *expected.mayCarry;
  std::size_t ownAt = 0;
  std::size_t carryAt = 0;
  bool carried = false;
  for (const std::string& each : inlines) {
    const auto style =
        std::find_if(carry.begin() + static_cast<std::ptrdiff_t>(carryAt), carry.end(),
                     [&](const CarriedStyle& c) {
                       return c.inlinesAbove == ownAt && CarriesLettersStyle(each, c);
                     });
    if (style != carry.end()) {
      carryAt = static_cast<std::size_t>(style - carry.begin()) + 1;
      carried = true;
    } else if (ownAt < own.size() && each == own[ownAt]) {
      ++ownAt;
    } else {
      return false;
    }
  }
  return carried && ownAt == own.size();
}

bool InlinesAsExpected(const std::vector<std::string>& inlines, const Expected& expected) {
  if (expected.inlines == nullptr) return true;
  if (CarriesStylesAround(inlines, expected)) return true;
  const std::optional<std::size_t> link = expected.mayLeaveLinkAt;
  if (inlines == *expected.inlines && !(link && expected.afterEnter)) return true;
  if (const std::optional<std::size_t> outside = expected.mayStandOutsideLinkAt) {
    std::vector<std::string> others = *expected.inlines;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(*outside));
    if (inlines == others) return true;
  }
  return link && inlines.size() == *link &&
         std::equal(inlines.begin(), inlines.end(), expected.inlines->begin());
}

// Whether the character stands in all the very block elements but the innermost of another.
bool SharesOuterBlocks(const Chain& chain, const Chain& other) {
  std::size_t outer = chain.blockNodes.empty() ? 0 : chain.blockNodes.size() - 1;
  // Enter in a block of a list item splits the item, as browsers do: the new line stands in an
  // item of its own beside it.
  if (outer >= 1 && chain.blocks[outer - 1] == "li" && other.blocks.size() >= outer &&
      other.blocks[outer - 1] == "li") {
    --outer;
  }
  return other.blockNodes.size() >= outer &&
         std::equal(chain.blockNodes.begin(),
                    chain.blockNodes.begin() + static_cast<std::ptrdiff_t>(outer),
                    other.blockNodes.begin());
}

// Whether the letters look as they should: a typed character only where it stands in its
// neighbour's inline elements (not at a link's edge outside the link).
bool LooksAsExpected(const Chain& chain, const Expected& expected) {
  if (expected.looks == nullptr) return true;
  if (expected.looksSetKept) return letter_style::KeepsWhatIsSet(*expected.looks, chain.letters);
  if (expected.source == Expected::Source::kTyped && chain.inlines != *expected.inlines) {
    return true;
  }
  return letter_style::LookAlike(*expected.looks, chain.letters);
}

bool BlocksAsExpected(const std::vector<std::string>& blocks, const Expected& expected) {
  if (expected.blocks == nullptr) return true;
  if (expected.leavesList) {
    // Leaving a nested list makes an item of the outer list, or, where the outer item holds
    // more after the nested list, a line of its own in that item, as browsers do.
    const std::vector<std::string>& around = *expected.blocks;
    if (!around.empty() && around.back() == "li" &&
        (blocks == around || !expected.mayLeaveListInItem)) {
      return blocks == around;
    }
    return blocks.size() == around.size() + 1 && (blocks.back() == "div" || blocks.back() == "p") &&
           std::equal(around.begin(), around.end(), blocks.begin());
  }
  if (!expected.leavesHeading) return blocks == *expected.blocks;
  const std::vector<std::string>& heading = *expected.blocks;
  return blocks.size() == heading.size() && (blocks.back() == "div" || blocks.back() == "p") &&
         std::equal(blocks.begin(), blocks.end() - 1, heading.begin());
}

std::string Ordinal(std::size_t index) {
  return "shown character " + std::to_string(index + 1);
}

std::string Whose(const TreeText& before, std::size_t index) {
  return "'" + before.TextAt(index) + "' (" + Ordinal(index) + " before the key)";
}

// What the chain a character should stand in is.
std::string Why(const Expected& expected, const TreeText& before) {
  switch (expected.source) {
    case Expected::Source::kKept: {
      const Chain& chain = before.ChainAt(expected.self);
      return "stood in " + ChainText(chain.blocks, chain.inlines);
    }
    case Expected::Source::kMoved: {
      std::string why = "moved up a line where no blocks are known";
      if (expected.of) {
        why = "moved up a line into the blocks of " + Whose(before, *expected.of) + ": " +
              ChainText(before.ChainAt(*expected.of).blocks);
      }
      const std::vector<std::string>& own = before.ChainAt(expected.self).inlines;
      return why + (own.empty() ? ", with no inline element of its own"
                                : ", with its own inline elements " + InlinesText(own));
    }
    case Expected::Source::kTyped:
      break;
  }
  if (expected.leavesList) {
    return "was typed after Enter on a list's empty last item, after the list: in " +
           ChainText(*expected.blocks) + (expected.blocks->empty() || expected.blocks->back() != "li"
                                              ? " and a div or p"
                                              : expected.mayLeaveListInItem
                                                  ? " (or in a div or p there)"
                                                  : "");
  }
  if (!expected.of) return "was typed where no blocks are known";
  const Chain& neighbour = before.ChainAt(*expected.of);
  const std::string heading =
      expected.leavesHeading ? " (after Enter at its heading's end: in a div or p instead)" : "";
  if (expected.inlinesUnknown) {
    return "was typed into the blocks of " + Whose(before, *expected.of) + ": " +
           ChainText(neighbour.blocks) + heading +
           " (past white space, its inline elements unjudged)";
  }
  std::string link;
  if (expected.mayStandOutsideLinkAt) {
    link = " (or outside its link, in the others: the selection ended past the link)";
  }
  if (expected.mayLeaveLinkAt) {
    link = expected.afterEnter ? " (after Enter at its link's end: outside that link)"
                               : " (or outside its link, at the link's edge)";
  }
  return "was typed into the chain of " + Whose(before, *expected.of) + ": " +
         ChainText(neighbour.blocks, neighbour.inlines) + heading + link;
}

// Text typed with the chain of the character `of` before the key, or of none where unknown;
// `across` is the character on the caret's other side, if any. `afterEnter`: it follows Enter
// typed at the end of the line's text, `of` the line's last character. `pastSelection`: typed over
// a selection whose first letter is `of`, the place of the character after it (the end where
// none follows).
// Whether a rule stands right before the character `at`, in blocks that `holds` accepts.
template <typename Holds>
bool RuleInBlockAt(const TreeText& text, std::size_t at, const Holds& holds) {
  for (std::size_t i = 0; i < text.rules.size(); ++i) {
    if (text.rules[i] == at && holds(text.ruleBlocks[i])) return true;
  }
  return false;
}

Expected Typed(const TreeText& before, std::string_view codePoint, std::optional<std::size_t> of,
               bool inlinesUnknown, std::optional<std::size_t> across, bool afterEnter = false,
               std::optional<std::size_t> pastSelection = std::nullopt) {
  Expected typed;
  typed.text = codePoint;
  typed.source = Expected::Source::kTyped;
  typed.of = of;
  typed.inlinesUnknown = inlinesUnknown;
  typed.afterEnter = afterEnter;
  if (!of) return typed;
  const Chain& neighbour = before.ChainAt(*of);
  typed.blocks = &neighbour.blocks;
  // A heading goes on past the caret where the character across stands in it too, or a rule
  // in it follows the caret.
  if (afterEnter && neighbour.inHeadingEndedByItsTag) {
    const GumboNode* const heading = neighbour.blockNodes.back();
    const auto holdsHeading = [heading](const std::vector<const GumboNode*>& blocks) {
      return std::find(blocks.begin(), blocks.end(), heading) != blocks.end();
    };
    const bool acrossInHeading =
        across && *across < before.size() && holdsHeading(before.ChainAt(*across).blockNodes);
    typed.leavesHeading = !acrossInHeading && !RuleInBlockAt(before, *of + 1, holdsHeading);
  }
  if (inlinesUnknown) return typed;
  typed.inlines = &neighbour.inlines;
  if (!typed.leavesHeading) typed.looks = &neighbour.letters;
  // At a link's edge the character across the caret stands outside that link (in none, or in
  // another link, even one to the same place).
  const std::optional<std::size_t> link = LinkAt(neighbour.inlines);
  if (link) {
    const GumboNode* const linkNode = neighbour.inlineNodes[*link];
    const auto inTheLink = [&](std::optional<std::size_t> character) {
      if (!character || *character >= before.size()) return false;
      const std::vector<const GumboNode*>& nodes = before.ChainAt(*character).inlineNodes;
      return std::find(nodes.begin(), nodes.end(), linkNode) != nodes.end();
    };
    if (!inTheLink(across)) typed.mayLeaveLinkAt = link;
    // A selection from the link on past its end: what replaces it may stand outside the link.
    if (pastSelection && !inTheLink(pastSelection)) typed.mayStandOutsideLinkAt = link;
  }
  return typed;
}

// The character on the other side of the caret from `of`, for text typed at `edit.at`.
std::optional<std::size_t> Across(const Edit& edit, std::optional<std::size_t> of) {
  if (!of) return std::nullopt;
  if (*of < edit.at) return edit.at + edit.removed;
  if (edit.at == 0) return std::nullopt;
  return edit.at - 1;
}

// The empty line the caret stands on, the `index`th of `count` between the shown characters
// `at - 1` and `at`: none where the tree shows another number of them there, or one it cannot
// tell.
const EmptyLine* LineOfCaret(const TreeText& tree, std::size_t at, std::size_t index,
                             std::size_t count) {
  auto line = std::lower_bound(
      tree.emptyLines.begin(), tree.emptyLines.end(), at,
      [](const EmptyLine& each, std::size_t shown) { return each.shownBefore < shown; });
  std::vector<const EmptyLine*> there;
  for (; line != tree.emptyLines.end() && line->shownBefore == at; ++line) {
    if (line->kind == EmptyLine::Kind::kUnknown) return nullptr;
    if (line->kind != EmptyLine::Kind::kNone) there.push_back(&*line);
  }
  return there.size() == count && index < count ? there[index] : nullptr;
}

// Text typed after Enter on an empty line, where the tree shows that line as an empty item:
// after the list where it is the list's last, in a new item after it where no list holds it.
void TypedAfterEnterOnEmptyLine(const TreeText& before, const Edit& edit, Expected& typed) {
  if (!edit.enterOnEmptyLine) return;
  const EmptyLine* line =
      LineOfCaret(before, edit.at, *edit.enterOnEmptyLine, edit.emptyLinesThere);
  if (line == nullptr || line->kind != EmptyLine::Kind::kItem) return;
  if (line->inList && !line->lastInList) return;  // browsers split the list there
  typed.leavesList = line->inList;
  typed.mayLeaveListInItem = line->itemGoesOnAfterList;
  typed.blocks = line->inList ? &line->outside : &line->blocks;
  // A new item after an item of no list: the elements left open around such items, which HTML
  // opens again for the text of each, may hold it (browsers type it in them).
  typed.inlines = line->inList && !line->inlinesUnknown ? &line->inlines : nullptr;
}

std::vector<Expected> ExpectedAfter(const TreeText& before, const Edit& edit) {
  // What follows the inserted text's last line break takes the chain of its own neighbour.
  const std::size_t lastLineBreak = edit.inserted.find_last_of("\r\n");
  const std::string_view inserted = edit.inserted;
  const std::string_view firstLines =
      lastLineBreak == std::string::npos ? inserted : inserted.substr(0, lastLineBreak + 1);
  const std::string_view lastLine =
      lastLineBreak == std::string::npos ? std::string_view() : inserted.substr(lastLineBreak + 1);
  // Text typed after Enter at the end of the line's text, the line's last character lending it
  // its chain.
  const bool afterEnter =
      !lastLine.empty() && firstLines.find_first_not_of("\r\n") == std::string_view::npos &&
      edit.lastInsertedLineTakesChainOf && *edit.lastInsertedLineTakesChainOf < edit.at;
  // One Enter and then text.
  const bool oneEnterFirst = !lastLine.empty() && (firstLines == "\r\n" || firstLines == "\n" ||
                                                   firstLines == "\r");
  std::vector<Expected> expected;
  expected.reserve(before.size() + edit.inserted.size());
  for (std::size_t i = 0; i <= before.size(); ++i) {
    if (i == edit.at) {
      // Typed over a selection that starts with a letter, which lends it its chain.
      const std::optional<std::size_t> pastSelection =
          edit.removed > 0 && edit.insertedTakeBlocksOf == edit.at
              ? std::optional<std::size_t>(edit.at + edit.removed)
              : std::nullopt;
      ForEachShown(firstLines, [&](std::string_view codePoint) {
        expected.push_back(Typed(before, codePoint, edit.insertedTakeBlocksOf,
                                 edit.insertedInlinesUnknown,
                                 Across(edit, edit.insertedTakeBlocksOf), false, pastSelection));
      });
      // The line typed after a line break starts a line of its own: the character before the
      // caret stands on the line above, so the one after it stands at a link's edge where a link
      // starts there.
      const std::optional<std::size_t> acrossLastLine =
          edit.lastInsertedLineTakesChainOf && *edit.lastInsertedLineTakesChainOf >= edit.at
              ? std::nullopt
              : Across(edit, edit.lastInsertedLineTakesChainOf);
      ForEachShown(lastLine, [&](std::string_view codePoint) {
        expected.push_back(Typed(before, codePoint, edit.lastInsertedLineTakesChainOf,
                                 edit.lastInsertedLineInlinesUnknown, acrossLastLine, afterEnter));
        if (oneEnterFirst && !edit.lastInsertedLineTakesChainOf) {
          TypedAfterEnterOnEmptyLine(before, edit, expected.back());
        }
        const std::optional<std::size_t> of = edit.lastInsertedLineTakesChainOf;
        if (oneEnterFirst && of && (*of < edit.at || *of >= edit.at + edit.removed) &&
            (*of < edit.movedBegin || *of >= edit.movedEnd)) {
          expected.back().sharesOuterBlocksOf = of;
        }
      });
    }
    if (i == before.size()) break;
    if (i >= edit.at && i < edit.at + edit.removed) continue;
    const Chain& own = before.ChainAt(i);
    Expected kept;
    kept.text = before.At(i);
    kept.blocks = &own.blocks;
    kept.inlines = &own.inlines;
    kept.self = i;
    kept.looks = &own.letters;
    if (i >= edit.movedBegin && i < edit.movedEnd) {
      kept.source = Expected::Source::kMoved;
      kept.of = edit.movedTakeBlocksOf;
      kept.blocks = kept.of ? &before.ChainAt(*kept.of).blocks : nullptr;
      kept.mayCarry = &own.blockStyles;
      kept.looks = &own.carried;
      kept.looksSetKept = true;
      // Raw text holds no markup: a line moved into it keeps nothing of its look.
      if (kept.blocks != nullptr && !kept.blocks->empty() &&
          (kept.blocks->back() == "xmp" || kept.blocks->back() == "plaintext")) {
        kept.looks = nullptr;
      }
    }
    expected.push_back(kept);
  }
  return expected;
}

// Where Backspace took a rule away alone: one rule fewer just before the character `at`, and
// every line as it was.
std::string JudgeRuleTaken(const TreeText& before, const TreeText& after, const Edit& edit) {
  const std::size_t at = edit.at;
  std::vector<std::size_t> expected = before.rules;
  const auto taken = std::find(expected.begin(), expected.end(), at);
  if (taken == expected.end()) {
    return "no rule stood before " + Ordinal(at) + ": " + Around(before, at);
  }
  expected.erase(taken);
  if (after.rules != expected) {
    return "the rule before " + Ordinal(at) + " was not taken away alone (" +
           std::to_string(after.rules.size()) + " rules after the key, " +
           std::to_string(before.rules.size()) + " before): " + Around(after, at);
  }
  // Apart where they were apart (by a block's edge, a <br> or the rule itself where nothing else
  // parted them), and by as many <br>s; before the first character and after the last no line
  // is parted from another.
  const auto parted = [](std::size_t parting) { return parting != 0; };
  const auto breaks = [](std::size_t parting) { return parting / 2; };
  for (std::size_t i = 1; i + 1 < before.partings.size() && i + 1 < after.partings.size(); ++i) {
    if (i == at && !edit.linesApartAtRule) continue;
    if (parted(before.partings[i]) != parted(after.partings[i]) ||
        breaks(before.partings[i]) != breaks(after.partings[i])) {
      return "the lines before " + Ordinal(i) +
             " are not as they were (a block's edge or a "
             "<br> went or came with the rule): " +
             Around(after, i);
    }
  }
  return "";
}

std::string JudgeShown(const TreeText& shownBefore, std::string_view after, const Edit& edit) {
  const TreeText shownAfter = ReadTree(after);
  const std::size_t count = shownBefore.size();
  const auto placed = [&](const std::optional<std::size_t>& index) {
    return !index || *index < count;
  };
  const bool inRange = edit.at + edit.removed <= count && edit.movedBegin <= edit.movedEnd &&
                       edit.movedEnd <= count && placed(edit.insertedTakeBlocksOf) &&
                       placed(edit.movedTakeBlocksOf) && placed(edit.lastInsertedLineTakesChainOf);
  if (!inRange) {
    return "the edit reaches past the characters the tree shows of the body before (" +
           std::to_string(count) + ")";
  }
  const std::vector<Expected> expected = ExpectedAfter(shownBefore, edit);
  // Where each character that stays stands after the key.
  std::vector<std::size_t> placeAfter(count, 0);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i].source != Expected::Source::kTyped) placeAfter[expected[i].self] = i;
  }
  for (std::size_t i = 0; i < std::max(expected.size(), shownAfter.size()); ++i) {
    if (i >= shownAfter.size()) {
      return Ordinal(i) + " '" + std::string(expected[i].text) +
             "' is missing after the key: " + Around(shownAfter, i);
    }
    if (i >= expected.size()) {
      return Ordinal(i) + " '" + shownAfter.TextAt(i) +
             "' is one too many after the key: " + Around(shownAfter, i);
    }
    if (shownAfter.At(i) != expected[i].text) {
      return Ordinal(i) + " is '" + shownAfter.TextAt(i) + "' where '" +
             std::string(expected[i].text) + "' should be: " + Around(shownAfter, i);
    }
    // Past an end tag the tree builder took for another element's, the chains are not HTML's.
    if (i >= shownAfter.firstMisbuilt) continue;
    const Chain& chain = shownAfter.ChainAt(i);
    const bool blocksWrong = !BlocksAsExpected(chain.blocks, expected[i]);
    const bool inlinesWrong = !InlinesAsExpected(chain.inlines, expected[i]);
    if (blocksWrong || inlinesWrong) {
      return Ordinal(i) + " '" + shownAfter.TextAt(i) + "' (" + Around(shownAfter, i) +
             ") stands in " + ChainText(chain.blocks, chain.inlines) + "; it " +
             Why(expected[i], shownBefore);
    }
    if (const std::optional<std::size_t> of = expected[i].sharesOuterBlocksOf;
        of && placeAfter[*of] < shownAfter.size() && placeAfter[*of] < shownAfter.firstMisbuilt &&
        !SharesOuterBlocks(chain, shownAfter.ChainAt(placeAfter[*of]))) {
      return Ordinal(i) + " '" + shownAfter.TextAt(i) + "' (" + Around(shownAfter, i) +
             ") stands in " + ChainText(chain.blocks) + " but not in the very blocks around " +
             Whose(shownBefore, *of) + " (a new list or block of the same name?); typed after "
             "Enter, it stands in all but the innermost";
    }
    if (!LooksAsExpected(chain, expected[i])) {
      return Ordinal(i) + " '" + shownAfter.TextAt(i) + "' (" + Around(shownAfter, i) +
             ") looks " + letter_style::Described(chain.letters) + "; it " +
             Why(expected[i], shownBefore) + (expected[i].looksSetKept ? ", which set it " : ", ") +
             letter_style::Described(*expected[i].looks);
    }
  }
  return edit.ruleTaken ? JudgeRuleTaken(shownBefore, shownAfter, edit) : "";
}

// How many of the tree's leading characters the editor's show alike, counted up to `enough`, and
// one more where both readings end there.
std::size_t ShownAlikeUpTo(const TreeText& tree, const std::vector<std::string>& editorCharacters,
                           std::size_t enough) {
  std::size_t alike = 0;
  bool parted = false;
  for (const std::string& each : editorCharacters) {
    ForEachShown(each, [&](std::string_view codePoint) {
      if (parted || alike >= enough) return;
      if (alike < tree.size() && alike < tree.FirstUnlike() && tree.At(alike) == codePoint) {
        ++alike;
      } else {
        parted = true;
      }
    });
    if (parted || alike >= enough) break;
  }
  if (!parted && alike < enough && alike == tree.size() && alike <= tree.FirstUnlike()) {
    ++alike;  // the ends agree
  }
  return alike;
}

// Whether the edit takes out a character the tree builder could not decode, or brings one beside
// another: the bytes then may decode otherwise, and the editor may hold them in other pieces
// than the tree builder's.
bool TouchesUndecoded(const TreeText& before, const Edit& edit) {
  const std::size_t from = edit.at > 0 ? edit.at - 1 : 0;
  for (std::size_t i = from; i <= edit.at + edit.removed && i < before.size(); ++i) {
    if (before.At(i) == kReplacement) return true;
  }
  return false;
}

constexpr std::string_view kLineBreak = "\r\n";

bool IsEnter(std::string_view key) {
  return key == "\r\n" || key == "\n" || key == "\r";
}

// A cell's tab bounds a cell as a line break bounds a line.
bool BoundsCell(const std::string& each) {
  return each == kLineBreak || each == "\t";
}

std::size_t ShownBefore(const std::vector<std::string>& editorCharacters, std::size_t end) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < end; ++i) count += ShownCount(editorCharacters[i]);
  return count;
}

// Whether the caret stands on a line that holds no character at all.
bool OnEmptyLine(const std::vector<std::string>& editorCharacters, std::size_t caret) {
  return (caret == 0 || editorCharacters[caret - 1] == kLineBreak) &&
         (caret == editorCharacters.size() || editorCharacters[caret] == kLineBreak);
}

// Which of the empty lines between the shown characters around it the caret stands on, and how
// many there are; none where it stands on no empty line, or white space or a tab stands next to
// those lines.
struct EmptyLinePlace {
  std::size_t index = 0;
  std::size_t count = 0;
};

std::optional<EmptyLinePlace> EmptyLineOfCaret(const std::vector<std::string>& editorCharacters,
                                               std::size_t caret) {
  if (!OnEmptyLine(editorCharacters, caret)) return std::nullopt;
  std::size_t first = caret;  // the run of line breaks around the caret
  while (first > 0 && editorCharacters[first - 1] == kLineBreak) --first;
  std::size_t end = caret;
  while (end < editorCharacters.size() && editorCharacters[end] == kLineBreak) ++end;
  const bool textBefore = first > 0;
  const bool textAfter = end < editorCharacters.size();
  if ((textBefore && ShownCount(editorCharacters[first - 1]) == 0) ||
      (textAfter && ShownCount(editorCharacters[end]) == 0)) {
    return std::nullopt;
  }
  // The first line break ends the line before, and the last starts the line after.
  const std::size_t count = end - first + 1 - (textBefore ? 1 : 0) - (textAfter ? 1 : 0);
  return EmptyLinePlace{caret - first - (textBefore ? 1 : 0), count};
}

// The character whose chain text typed beside a place takes, as a place among the shown ones.
struct Neighbour {
  std::optional<std::size_t> index;
  bool pastWhiteSpace = false;  // white space stands between the place and it
};

// The last character that shows before the editor's character `end` in its line and cell;
// `shownBeforeEnd` shown characters stand before `end`. Where none does, whether white space
// stands between the line's start and `end` still counts: text typed there may go into the
// white space's inline elements rather than those of the character after.
Neighbour NeighbourBefore(const std::vector<std::string>& editorCharacters, std::size_t end,
                          std::size_t shownBeforeEnd) {
  Neighbour neighbour;
  for (std::size_t i = end; i-- > 0 && !BoundsCell(editorCharacters[i]);) {
    if (ShownCount(editorCharacters[i]) > 0) {
      neighbour.index = shownBeforeEnd - 1;
      return neighbour;
    }
    neighbour.pastWhiteSpace = true;
  }
  return neighbour;
}

// The first character that shows from the editor's character `begin` on in its line and cell.
Neighbour NeighbourAfter(const std::vector<std::string>& editorCharacters, std::size_t begin,
                         std::size_t shownBeforeBegin) {
  Neighbour neighbour;
  for (std::size_t i = begin; i < editorCharacters.size() && !BoundsCell(editorCharacters[i]);
       ++i) {
    if (ShownCount(editorCharacters[i]) > 0) {
      neighbour.index = shownBeforeBegin;
      return neighbour;
    }
    neighbour.pastWhiteSpace = true;
  }
  return {};
}

}  // namespace

std::vector<ShownCharacter> ShownByTree(std::string_view html) {
  const TreeText tree = ReadTree(html);
  std::vector<ShownCharacter> shown;
  shown.reserve(tree.size());
  std::unordered_map<const GumboNode*, std::size_t> blockNumbers;
  for (std::size_t i = 0; i < tree.size(); ++i) {
    const Chain& chain = tree.ChainAt(i);
    std::size_t block = 0;
    if (!chain.blockNodes.empty()) {
      block = blockNumbers.try_emplace(chain.blockNodes.back(), blockNumbers.size() + 1)
                  .first->second;
    }
    shown.push_back({tree.TextAt(i), chain.blocks, chain.inlines, chain.table, chain.row,
                     chain.tablesAndRowsBegun, block});
  }
  return shown;
}

std::vector<std::string> ShownByEditor(const std::vector<std::string>& editorCharacters) {
  std::vector<std::string> shown;
  for (const std::string& each : editorCharacters) {
    ForEachShown(each, [&](std::string_view codePoint) { shown.emplace_back(codePoint); });
  }
  return shown;
}

Edit EditOfSelection(const std::vector<std::string>& editorCharacters, std::size_t low,
                     std::size_t high, std::string_view key) {
  high = std::min(high, editorCharacters.size());
  low = std::min(low, high);
  Edit edit;
  edit.at = ShownBefore(editorCharacters, low);
  const std::size_t shownBeforeHigh = ShownBefore(editorCharacters, high);
  edit.removed = shownBeforeHigh - edit.at;
  const auto first = editorCharacters.begin();
  const bool joinsLines =
      std::find(first + static_cast<std::ptrdiff_t>(low), first + static_cast<std::ptrdiff_t>(high),
                kLineBreak) != first + static_cast<std::ptrdiff_t>(high);
  if (joinsLines) {
    // The rest of the selection's last line moves up, into the line the selection starts on.
    edit.movedBegin = shownBeforeHigh;
    edit.movedEnd = shownBeforeHigh;
    // In a cell it ends at the cell's tab.
    for (std::size_t i = high; i < editorCharacters.size() && !BoundsCell(editorCharacters[i]);
         ++i) {
      edit.movedEnd += ShownCount(editorCharacters[i]);
    }
    // It goes after a cell's tab that ends that line, out of the cell of any character before.
    for (std::size_t i = low; i-- > 0 && !BoundsCell(editorCharacters[i]);) {
      if (ShownCount(editorCharacters[i]) > 0) {
        edit.movedTakeBlocksOf = edit.at - 1;
        break;
      }
    }
  }
  if (low == high && !key.empty() && (key[0] == '\r' || key[0] == '\n')) {
    if (const auto line = EmptyLineOfCaret(editorCharacters, low)) {
      edit.enterOnEmptyLine = line->index;
      edit.emptyLinesThere = line->count;
    }
  }
  if (key == "\b" || IsEnter(key)) return edit;
  edit.inserted = key;
  const Neighbour before = NeighbourBefore(editorCharacters, low, edit.at);
  // Where lines were joined, the character after has moved: its chain is not the one it had.
  const Neighbour after =
      joinsLines ? Neighbour{} : NeighbourAfter(editorCharacters, high, shownBeforeHigh);
  // Text typed at a caret takes the chain of its neighbour before on the line, else of the one
  // after; typed over a selection that starts with a letter, that letter's, and after a blank
  // first, the blank's blocks, which are its neighbour's before on the line.
  const bool startsWithText = low < high && !BoundsCell(editorCharacters[low]);
  Neighbour firstLine = before.index ? before : after;
  if (startsWithText && ShownCount(editorCharacters[low]) > 0) {
    firstLine = Neighbour{edit.at, false};
  } else if (startsWithText) {
    firstLine.pastWhiteSpace = true;
  }
  edit.insertedTakeBlocksOf = firstLine.index;
  edit.insertedInlinesUnknown = firstLine.pastWhiteSpace || before.pastWhiteSpace;
  if (key.find_first_of("\r\n") != std::string_view::npos) {
    const Neighbour& lastLine = after.index ? after : joinsLines ? Neighbour{} : before;
    edit.lastInsertedLineTakesChainOf = lastLine.index;
    edit.lastInsertedLineInlinesUnknown = lastLine.pastWhiteSpace;
  }
  return edit;
}

Edit EditOfKey(const std::vector<std::string>& editorCharacters, std::size_t caret,
               std::string_view key) {
  caret = std::min(caret, editorCharacters.size());
  if (key == "\b") {
    // Backspace at the start takes nothing; elsewhere it takes the character before the caret.
    return EditOfSelection(editorCharacters, caret > 0 ? caret - 1 : 0, caret, key);
  }
  return EditOfSelection(editorCharacters, caret, caret, key);
}

Edit EditOfRuleTaken(const std::vector<std::string>& editorCharacters, std::size_t caret) {
  Edit edit;
  edit.at = ShownBefore(editorCharacters, std::min(caret, editorCharacters.size()));
  edit.ruleTaken = true;
  edit.linesApartAtRule = false;
  for (std::size_t i = std::min(caret, editorCharacters.size()); i-- > 0;) {
    if (editorCharacters[i] == kLineBreak) edit.linesApartAtRule = true;
    if (editorCharacters[i] == kLineBreak || ShownCount(editorCharacters[i]) > 0) break;
  }
  return edit;
}

Edit EditOfKeyInEmptiedCell(const std::vector<std::string>& editorCharacters, std::size_t caret,
                            std::string_view key) {
  caret = std::min(caret, editorCharacters.size());
  std::vector<std::string> withTab = editorCharacters;
  withTab.insert(withTab.begin() + static_cast<std::ptrdiff_t>(caret), "\t");
  return EditOfKey(withTab, caret + 1, key);
}

EnterLine EnterAt(std::string_view html, const std::vector<std::string>& editorCharacters,
                  std::size_t caret) {
  caret = std::min(caret, editorCharacters.size());
  if (!OnEmptyLine(editorCharacters, caret)) return EnterLine::kNewLine;
  const std::optional<EmptyLinePlace> place = EmptyLineOfCaret(editorCharacters, caret);
  if (!place) return EnterLine::kUnknown;
  const TreeText tree = ReadTree(html);
  const std::size_t at = ShownBefore(editorCharacters, caret);
  if (ShownAlikeUpTo(tree, editorCharacters, at + 1) < at + 1) return EnterLine::kUnknown;
  const EmptyLine* line = LineOfCaret(tree, at, place->index, place->count);
  if (line == nullptr) return EnterLine::kUnknown;
  if (line->kind != EmptyLine::Kind::kItem || !line->inList) return EnterLine::kNewLine;
  return line->lastInList ? EnterLine::kLeavesList : EnterLine::kUnknown;
}

std::size_t ShownAlike(std::string_view html, const std::vector<std::string>& editorCharacters) {
  return ShownAlikeUpTo(ReadTree(html), editorCharacters, static_cast<std::size_t>(-1));
}

std::size_t Reach(const Edit& edit) {
  // The character after what the edit takes out fixes where it puts text in.
  std::size_t reach = std::max(edit.at + edit.removed + 1, edit.movedEnd);
  for (const auto& lent :
       {edit.movedTakeBlocksOf, edit.insertedTakeBlocksOf, edit.lastInsertedLineTakesChainOf}) {
    if (lent) reach = std::max(reach, *lent + 1);
  }
  return reach;
}

std::string JudgeEdit(std::string_view before, std::string_view after, const Edit& edit) {
  return JudgeShown(ReadTree(before), after, edit);
}

std::optional<std::string> JudgeEditWherePlaced(std::string_view before,
                                                const std::vector<std::string>& editorCharacters,
                                                std::string_view after, const Edit& edit) {
  const TreeText shownBefore = ReadTree(before);
  const std::size_t reach = Reach(edit);
  if (ShownAlikeUpTo(shownBefore, editorCharacters, reach) < reach) return std::nullopt;
  if (TouchesUndecoded(shownBefore, edit)) return std::nullopt;
  return JudgeShown(shownBefore, after, edit);
}

}  // namespace html_tree_judge
