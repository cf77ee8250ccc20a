#include "html_tree_judge.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>

namespace html_tree_judge {
namespace {

constexpr std::string_view kHardBlank = "\xC2\xA0";

// The bytes of the UTF-8 sequence starting at `at`, at least one, never past the end.
std::size_t CodePointLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(length, text.size() - at);
}

bool IsWhiteSpace(std::string_view codePoint) {
  return codePoint == " " || codePoint == "\t" || codePoint == "\n" || codePoint == "\r" ||
         codePoint == "\f" || codePoint == kHardBlank;
}

// Calls `each` with every code point of the text that is not white space.
template <class Each>
void ForEachShown(std::string_view text, Each each) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CodePointLength(text, at);
    const std::string_view codePoint = text.substr(at, length);
    if (!IsWhiteSpace(codePoint)) each(codePoint);
    at += length;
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
bool IsDocumentFrame(std::string_view name) { return name == "html" || name == "body"; }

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

// The walk is a loop, not a recursion: a body may nest elements deeper than a stack goes.
void CollectShown(const GumboNode& root, std::vector<ShownCharacter>& shown) {
  struct Frame {
    const GumboNode* node;
    unsigned next = 0;
    bool block = false;
    bool inlineElement = false;
    bool hidden = false;
  };
  std::vector<Frame> path{{&root}};
  std::vector<std::string> blocks;
  std::vector<std::string> inlines;
  std::size_t hiddenDepth = 0;
  while (!path.empty()) {
    Frame& frame = path.back();
    const GumboVector* children = ChildrenOf(*frame.node);
    if (children == nullptr || frame.next >= children->length) {
      if (frame.block) blocks.pop_back();
      if (frame.inlineElement) inlines.pop_back();
      if (frame.hidden) --hiddenDepth;
      path.pop_back();
      continue;
    }
    const auto& child = *static_cast<const GumboNode*>(children->data[frame.next++]);
    switch (child.type) {
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_CDATA:
      case GUMBO_NODE_WHITESPACE:
        if (hiddenDepth == 0) {
          ForEachShown(child.v.text.text, [&](std::string_view codePoint) {
            shown.push_back({std::string(codePoint), blocks, inlines});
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
        if (next.block) blocks.push_back(name);
        if (next.inlineElement) inlines.push_back(InlineDescription(child.v.element, name));
        if (next.hidden) ++hiddenDepth;
        path.push_back(next);
        break;
      }
      default:
        break;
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
std::string Around(const std::vector<ShownCharacter>& shown, std::size_t index) {
  constexpr std::size_t kContext = 12;
  const std::size_t from = index > kContext ? index - kContext : 0;
  const std::size_t to = std::min(shown.size(), index + kContext + 1);
  std::string text = from > 0 ? "…" : "";
  for (std::size_t i = from; i < to; ++i) {
    text += i == index ? "[" + shown[i].text + "]" : shown[i].text;
  }
  if (index >= shown.size()) text += "[]";
  return text + (to < shown.size() ? "…" : "");
}

// A character the body after the key should show, and the chain it should stand in, where known.
struct Expected {
  std::string text;
  std::optional<std::vector<std::string>> blocks;
  std::optional<std::vector<std::string>> inlines;
  std::string why;  // what the chain is, for the description
};

std::string Ordinal(std::size_t index) {
  return "shown character " + std::to_string(index + 1);
}

std::string Whose(const std::vector<ShownCharacter>& before, std::size_t index) {
  return "'" + before[index].text + "' (" + Ordinal(index) + " before the key)";
}

// Text typed with the chain of the character `of` before the key, or of none where unknown.
Expected Typed(const std::vector<ShownCharacter>& before, std::string_view codePoint,
               std::optional<std::size_t> of, bool inlinesUnknown) {
  Expected typed{std::string(codePoint), std::nullopt, std::nullopt,
                 "was typed where no blocks are known"};
  if (!of) return typed;
  const ShownCharacter& neighbour = before[*of];
  typed.blocks = neighbour.blocks;
  if (inlinesUnknown) {
    typed.why = "was typed into the blocks of " + Whose(before, *of) + ": " +
                ChainText(neighbour.blocks) + " (past white space, its inline elements unjudged)";
  } else {
    typed.inlines = neighbour.inlines;
    typed.why = "was typed into the chain of " + Whose(before, *of) + ": " +
                ChainText(neighbour.blocks, neighbour.inlines);
  }
  return typed;
}

std::vector<Expected> ExpectedAfter(const std::vector<ShownCharacter>& before, const Edit& edit) {
  // What follows the inserted text's last line break takes the chain of its own neighbour.
  const std::size_t lastLineBreak = edit.inserted.find_last_of("\r\n");
  const std::string_view inserted = edit.inserted;
  const std::string_view firstLines =
      lastLineBreak == std::string::npos ? inserted : inserted.substr(0, lastLineBreak + 1);
  const std::string_view lastLine =
      lastLineBreak == std::string::npos ? std::string_view() : inserted.substr(lastLineBreak + 1);
  std::vector<Expected> expected;
  for (std::size_t i = 0; i <= before.size(); ++i) {
    if (i == edit.at) {
      ForEachShown(firstLines, [&](std::string_view codePoint) {
        expected.push_back(
            Typed(before, codePoint, edit.insertedTakeBlocksOf, edit.insertedInlinesUnknown));
      });
      ForEachShown(lastLine, [&](std::string_view codePoint) {
        expected.push_back(Typed(before, codePoint, edit.lastInsertedLineTakesChainOf,
                                 edit.lastInsertedLineInlinesUnknown));
      });
    }
    if (i == before.size()) break;
    if (i >= edit.at && i < edit.at + edit.removed) continue;
    Expected kept{before[i].text, before[i].blocks, before[i].inlines,
                  "stood in " + ChainText(before[i].blocks, before[i].inlines)};
    if (i >= edit.movedBegin && i < edit.movedEnd) {
      kept.blocks.reset();
      kept.why = "moved up a line where no blocks are known";
      if (edit.movedTakeBlocksOf) {
        kept.blocks = before[*edit.movedTakeBlocksOf].blocks;
        kept.why = "moved up a line into the blocks of " + Whose(before, *edit.movedTakeBlocksOf) +
                   ": " + ChainText(before[*edit.movedTakeBlocksOf].blocks);
      }
      kept.why += before[i].inlines.empty()
                      ? ", with no inline element of its own"
                      : ", with its own inline elements " + InlinesText(before[i].inlines);
    }
    expected.push_back(std::move(kept));
  }
  return expected;
}

std::string JudgeShown(const std::vector<ShownCharacter>& shownBefore, std::string_view after,
                       const Edit& edit) {
  const std::vector<ShownCharacter> shownAfter = ShownByTree(after);
  const std::size_t count = shownBefore.size();
  const auto placed = [&](const std::optional<std::size_t>& index) {
    return !index || *index < count;
  };
  const bool inRange = edit.at + edit.removed <= count && edit.movedBegin <= edit.movedEnd &&
                       edit.movedEnd <= count && placed(edit.insertedTakeBlocksOf) &&
                       placed(edit.movedTakeBlocksOf) &&
                       placed(edit.lastInsertedLineTakesChainOf);
  if (!inRange) {
    return "the edit reaches past the characters the tree shows of the body before (" +
           std::to_string(count) + ")";
  }
  const std::vector<Expected> expected = ExpectedAfter(shownBefore, edit);
  for (std::size_t i = 0; i < std::max(expected.size(), shownAfter.size()); ++i) {
    if (i >= shownAfter.size()) {
      return Ordinal(i) + " '" + expected[i].text +
             "' is missing after the key: " + Around(shownAfter, i);
    }
    if (i >= expected.size()) {
      return Ordinal(i) + " '" + shownAfter[i].text +
             "' is one too many after the key: " + Around(shownAfter, i);
    }
    if (shownAfter[i].text != expected[i].text) {
      return Ordinal(i) + " is '" + shownAfter[i].text + "' where '" + expected[i].text +
             "' should be: " + Around(shownAfter, i);
    }
    const bool blocksWrong = expected[i].blocks && shownAfter[i].blocks != *expected[i].blocks;
    const bool inlinesWrong =
        expected[i].inlines && shownAfter[i].inlines != *expected[i].inlines;
    if (blocksWrong || inlinesWrong) {
      return Ordinal(i) + " '" + shownAfter[i].text + "' (" + Around(shownAfter, i) +
             ") stands in " + ChainText(shownAfter[i].blocks, shownAfter[i].inlines) + "; it " +
             expected[i].why;
    }
  }
  return "";
}

constexpr std::string_view kLineBreak = "\r\n";

bool IsEnter(std::string_view key) { return key == "\r\n" || key == "\n" || key == "\r"; }

// A cell's tab bounds a cell as a line break bounds a line.
bool BoundsCell(const std::string& each) { return each == kLineBreak || each == "\t"; }

std::size_t ShownBefore(const std::vector<std::string>& editorCharacters, std::size_t end) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < end; ++i) count += ShownCount(editorCharacters[i]);
  return count;
}

// The character whose chain text typed beside a place takes, as a place among the shown ones.
struct Neighbour {
  std::optional<std::size_t> index;
  bool pastWhiteSpace = false;  // white space stands between the place and it
};

// The last character that shows before the editor's character `end` in its line and cell;
// `shownBeforeEnd` shown characters stand before `end`.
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
  return {};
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
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;  // the parse errors are of no use here
  GumboOutput* output = gumbo_parse_with_options(&options, html.data(), html.size());
  std::vector<ShownCharacter> shown;
  if (output == nullptr) return shown;
  CollectShown(*output->document, shown);
  gumbo_destroy_output(&options, output);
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
  const bool joinsLines = std::find(first + static_cast<std::ptrdiff_t>(low),
                                    first + static_cast<std::ptrdiff_t>(high),
                                    kLineBreak) != first + static_cast<std::ptrdiff_t>(high);
  if (joinsLines) {
    // The rest of the selection's last line moves up, into the line the selection starts on.
    edit.movedBegin = shownBeforeHigh;
    edit.movedEnd = shownBeforeHigh;
    for (std::size_t i = high; i < editorCharacters.size() && editorCharacters[i] != kLineBreak;
         ++i) {
      edit.movedEnd += ShownCount(editorCharacters[i]);
    }
    for (std::size_t i = low; i-- > 0 && editorCharacters[i] != kLineBreak;) {
      if (ShownCount(editorCharacters[i]) > 0) {
        edit.movedTakeBlocksOf = edit.at - 1;
        break;
      }
    }
  }
  if (key == "\b" || IsEnter(key)) return edit;
  edit.inserted = key;
  const Neighbour before = NeighbourBefore(editorCharacters, low, edit.at);
  // Where lines were joined, the character after has moved: its chain is not the one it had.
  const Neighbour after =
      joinsLines ? Neighbour{} : NeighbourAfter(editorCharacters, high, shownBeforeHigh);
  // Text typed over a selection takes the chain of the first character it replaces on the
  // selection's first line, as a browser keeps the style of what it deletes for what is typed.
  Neighbour replaced;
  for (std::size_t i = low; i < high && !BoundsCell(editorCharacters[i]); ++i) {
    if (ShownCount(editorCharacters[i]) > 0) {
      replaced.index = edit.at;
      break;
    }
    replaced.pastWhiteSpace = true;
  }
  const Neighbour& firstLine = replaced.index ? replaced : before.index ? before : after;
  edit.insertedTakeBlocksOf = firstLine.index;
  edit.insertedInlinesUnknown = firstLine.pastWhiteSpace;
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

std::size_t ShownAlike(std::string_view html, const std::vector<std::string>& editorCharacters) {
  const std::vector<ShownCharacter> tree = ShownByTree(html);
  const std::vector<std::string> editor = ShownByEditor(editorCharacters);
  std::size_t alike = 0;
  while (alike < tree.size() && alike < editor.size() && tree[alike].text == editor[alike]) ++alike;
  return alike;
}

std::size_t Reach(const Edit& edit) {
  std::size_t reach = std::max(edit.at + edit.removed, edit.movedEnd);
  for (const auto& lent :
       {edit.movedTakeBlocksOf, edit.insertedTakeBlocksOf, edit.lastInsertedLineTakesChainOf}) {
    if (lent) reach = std::max(reach, *lent + 1);
  }
  return reach;
}

std::string JudgeEdit(std::string_view before, std::string_view after, const Edit& edit) {
  return JudgeShown(ShownByTree(before), after, edit);
}

std::optional<std::string> JudgeEditWherePlaced(std::string_view before,
                                                const std::vector<std::string>& editorCharacters,
                                                std::string_view after, const Edit& edit) {
  const std::vector<ShownCharacter> shownBefore = ShownByTree(before);
  const std::vector<std::string> editor = ShownByEditor(editorCharacters);
  const std::size_t reach = Reach(edit);
  if (reach > shownBefore.size() || reach > editor.size()) return std::nullopt;
  for (std::size_t i = 0; i < reach; ++i) {
    if (shownBefore[i].text != editor[i]) return std::nullopt;
  }
  return JudgeShown(shownBefore, after, edit);
}

}  // namespace html_tree_judge
