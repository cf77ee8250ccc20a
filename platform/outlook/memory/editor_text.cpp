#include "platform/outlook/memory/editor_text.h"

#include "platform/html/body.h"
#include "platform/vb/utf8.h"

namespace outlook::memory {

namespace {

constexpr char kLineBreak[] = "\r\n";

}  // namespace

void AppendPlainCharacters(std::string_view text, std::size_t from, std::size_t until,
                           std::vector<VisibleCharacter>& characters) {
  for (std::size_t i = from; i < until && i < text.size();) {
    if (text.substr(i, 2) == kLineBreak) {
      characters.push_back({i, 2, kLineBreak});
      i += 2;
      continue;
    }
    const std::size_t length = vb::DecodeUtf8(text, i).size;
    characters.push_back({i, length, std::string(text.substr(i, length))});
    i += length;
  }
}

std::vector<VisibleCharacter> VisibleCharacters(std::string_view text, bool html) {
  if (html) return html::VisibleCharacters(text);
  std::vector<VisibleCharacter> characters;
  AppendPlainCharacters(text, 0, text.size(), characters);
  return characters;
}

bool SwallowsBlanksAfter(const VisibleCharacter& character) {
  return character.blank || character.madeByMarkup || character.text == kLineBreak;
}

std::size_t InsertionOffset(std::string_view text, bool html,
                            const std::vector<VisibleCharacter>& characters, std::size_t caret) {
  if (caret > characters.size()) caret = characters.size();
  if (caret < characters.size()) {
    // A line break or a cell's tab ends what the caret stands after: typed text belongs to
    // what follows, which may lie past tags (a paragraph's start, a cell's). A blank stands for
    // all the white space up to the next character, which text typed before would show.
    const VisibleCharacter* before = caret > 0 ? &characters[caret - 1] : nullptr;
    if (!before || (html && (before->text == kLineBreak || before->madeByMarkup || before->blank))) {
      if (!html) return characters[caret].offset;
      const std::size_t from =
          before ? before->offset + before->length : html::BodyContent(text).begin;
      return html::OffsetBeforeNextShown(text, from);
    }
  }
  if (caret > 0) {
    const VisibleCharacter& before = characters[caret - 1];
    return before.offset + before.length;
  }
  return html ? html::BodyContent(text).begin : text.size();
}

}  // namespace outlook::memory
