#include "platform/outlook/memory/editor_text.h"

#include "platform/outlook/memory/html_text.h"
#include "platform/vb/utf8.h"

namespace outlook::memory {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

std::vector<VisibleCharacter> PlainCharacters(std::string_view text) {
  std::vector<VisibleCharacter> characters;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = vb::DecodeUtf8(text, i).size;
    characters.push_back({i, length, std::string(text.substr(i, length))});
    i += length;
  }
  return characters;
}

std::vector<VisibleCharacter> HtmlCharacters(std::string_view html) {
  std::vector<VisibleCharacter> characters;
  const HtmlSpan content = BodyContent(html);
  bool afterSpace = true;  // no blank at the very start
  for (std::size_t i = content.begin; i < content.end;) {
    if (html[i] == '<') {
      i = TagEnd(html, i);
      continue;
    }
    if (IsSpace(html[i])) {
      if (!afterSpace) characters.push_back({i, 1, " "});
      afterSpace = true;
      ++i;
      continue;
    }
    afterSpace = false;
    std::string entity;
    if (html[i] == '&') {
      if (const std::size_t length = EntityLength(html, i, entity); length > 0) {
        characters.push_back({i, length, entity});
        i += length;
        continue;
      }
    }
    const std::size_t length = vb::DecodeUtf8(html, i).size;
    characters.push_back({i, length, std::string(html.substr(i, length))});
    i += length;
  }
  return characters;
}

}  // namespace

std::vector<VisibleCharacter> VisibleCharacters(std::string_view text, bool html) {
  return html ? HtmlCharacters(text) : PlainCharacters(text);
}

std::size_t InsertionOffset(std::string_view text, bool html,
                            const std::vector<VisibleCharacter>& characters, std::size_t caret) {
  if (caret > characters.size()) caret = characters.size();
  if (caret > 0) {
    const VisibleCharacter& before = characters[caret - 1];
    return before.offset + before.length;
  }
  if (!characters.empty()) return characters.front().offset;
  return html ? BodyContent(text).begin : text.size();
}

}  // namespace outlook::memory
