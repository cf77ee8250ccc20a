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

// The walk is a loop, not a recursion: a body may nest elements deeper than a stack goes.
void CollectShown(const GumboNode& root, std::vector<ShownCharacter>& shown) {
  struct Frame {
    const GumboNode* node;
    unsigned next = 0;
    bool block = false;
    bool hidden = false;
  };
  std::vector<Frame> path{{&root}};
  std::vector<std::string> blocks;
  std::size_t hiddenDepth = 0;
  while (!path.empty()) {
    Frame& frame = path.back();
    const GumboVector* children = ChildrenOf(*frame.node);
    if (children == nullptr || frame.next >= children->length) {
      if (frame.block) blocks.pop_back();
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
            shown.push_back({std::string(codePoint), blocks});
          });
        }
        break;
      case GUMBO_NODE_ELEMENT:
      case GUMBO_NODE_TEMPLATE: {
        const std::string name = TagName(child.v.element);
        Frame next{&child};
        next.hidden = child.type == GUMBO_NODE_TEMPLATE || IsHidden(name);
        next.block = child.v.element.tag_namespace == GUMBO_NAMESPACE_HTML && IsBlock(name);
        if (next.block) blocks.push_back(name);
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

// A character the body after the key should show, and the blocks it should stand in, if known.
struct Expected {
  std::string text;
  std::optional<std::vector<std::string>> blocks;
  std::string why;  // what the blocks are, for the description
};

std::string Ordinal(std::size_t index) {
  return "shown character " + std::to_string(index + 1);
}

// Sets `blocks` to those of the character before the key, and says whose they are.
std::string BlocksOf(const std::vector<ShownCharacter>& before, std::size_t index,
                     std::optional<std::vector<std::string>>& blocks) {
  blocks = before[index].blocks;
  return "the blocks of '" + before[index].text + "' (" + Ordinal(index) +
         " before the key): " + ChainText(before[index].blocks);
}

std::vector<Expected> ExpectedAfter(const std::vector<ShownCharacter>& before, const Edit& edit) {
  std::vector<Expected> expected;
  for (std::size_t i = 0; i <= before.size(); ++i) {
    if (i == edit.at) {
      ForEachShown(edit.inserted, [&](std::string_view codePoint) {
        Expected typed{std::string(codePoint), std::nullopt, "was typed where no blocks are known"};
        if (edit.insertedTakeBlocksOf) {
          typed.why =
              "was typed into " + BlocksOf(before, *edit.insertedTakeBlocksOf, typed.blocks);
        }
        expected.push_back(std::move(typed));
      });
    }
    if (i == before.size()) break;
    if (i >= edit.at && i < edit.at + edit.removed) continue;
    Expected kept{before[i].text, before[i].blocks, "stood in " + ChainText(before[i].blocks)};
    if (i >= edit.movedBegin && i < edit.movedEnd) {
      kept.blocks.reset();
      kept.why = "moved up a line where no blocks are known";
      if (edit.movedTakeBlocksOf) {
        kept.why = "moved up a line into " + BlocksOf(before, *edit.movedTakeBlocksOf, kept.blocks);
      }
    }
    expected.push_back(std::move(kept));
  }
  return expected;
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

bool ParsesCleanly(std::string_view html) {
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 1;  // the first is enough to know
  GumboOutput* output = gumbo_parse_with_options(&options, html.data(), html.size());
  if (output == nullptr) return false;
  const bool clean = output->errors.length == 0;
  gumbo_destroy_output(&options, output);
  return clean;
}

std::vector<std::string> ShownByEditor(const std::vector<std::string>& editorCharacters) {
  std::vector<std::string> shown;
  for (const std::string& each : editorCharacters) {
    ForEachShown(each, [&](std::string_view codePoint) { shown.emplace_back(codePoint); });
  }
  return shown;
}

Edit EditOfKey(const std::vector<std::string>& editorCharacters, std::size_t caret,
               std::string_view key) {
  const std::string_view lineBreak = "\r\n";
  caret = std::min(caret, editorCharacters.size());
  Edit edit;
  for (std::size_t i = 0; i < caret; ++i) edit.at += ShownCount(editorCharacters[i]);
  if (key == "\r\n" || key == "\n" || key == "\r") return edit;
  if (key != "\b") {
    edit.inserted = key;
    // A cell's tab bounds the text typed at its cell's start as a line break does.
    const auto bounds = [&](const std::string& each) { return each == lineBreak || each == "\t"; };
    std::size_t shownBeforeOnLine = 0;
    for (std::size_t i = caret; i-- > 0 && !bounds(editorCharacters[i]);) {
      shownBeforeOnLine += ShownCount(editorCharacters[i]);
    }
    // Before a cell's tab the text after it lies in another cell: nothing to judge by.
    std::size_t shownAfterOnLine = 0;
    for (std::size_t i = caret; i < editorCharacters.size() && !bounds(editorCharacters[i]); ++i) {
      shownAfterOnLine += ShownCount(editorCharacters[i]);
    }
    if (shownBeforeOnLine > 0) {
      edit.insertedTakeBlocksOf = edit.at - 1;
    } else if (shownAfterOnLine > 0) {
      edit.insertedTakeBlocksOf = edit.at;  // the character after, by its place before the key
    }
    return edit;
  }
  if (caret == 0) return edit;
  const std::string& erased = editorCharacters[caret - 1];
  if (erased != lineBreak) {
    edit.removed = ShownCount(erased);
    edit.at -= edit.removed;
    return edit;
  }
  // The line after the caret moves up, into the line before the erased line break; in a cell,
  // up to the cell's tab.
  edit.movedBegin = edit.at;
  edit.movedEnd = edit.at;
  for (std::size_t i = caret; i < editorCharacters.size() && editorCharacters[i] != lineBreak &&
                              editorCharacters[i] != "\t";
       ++i) {
    edit.movedEnd += ShownCount(editorCharacters[i]);
  }
  std::size_t shownOnLineBefore = 0;
  for (std::size_t i = caret - 1; i-- > 0 && editorCharacters[i] != lineBreak;) {
    shownOnLineBefore += ShownCount(editorCharacters[i]);
  }
  if (shownOnLineBefore > 0) edit.movedTakeBlocksOf = edit.at - 1;
  return edit;
}

std::string JudgeEdit(std::string_view before, std::string_view after, const Edit& edit) {
  const std::vector<ShownCharacter> shownBefore = ShownByTree(before);
  const std::vector<ShownCharacter> shownAfter = ShownByTree(after);
  const std::size_t count = shownBefore.size();
  const bool inRange = edit.at + edit.removed <= count && edit.movedBegin <= edit.movedEnd &&
                       edit.movedEnd <= count &&
                       (!edit.insertedTakeBlocksOf || *edit.insertedTakeBlocksOf < count) &&
                       (!edit.movedTakeBlocksOf || *edit.movedTakeBlocksOf < count);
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
    if (expected[i].blocks && shownAfter[i].blocks != *expected[i].blocks) {
      return Ordinal(i) + " '" + shownAfter[i].text + "' (" + Around(shownAfter, i) +
             ") stands in " + ChainText(shownAfter[i].blocks) + "; it " + expected[i].why;
    }
  }
  return "";
}

}  // namespace html_tree_judge
