#include "platform/outlook/memory/editor_text.h"

#include "platform/outlook/memory/html_references.h"
#include "platform/outlook/memory/html_text.h"
#include "platform/vb/utf8.h"

namespace outlook::memory {

namespace {

constexpr char kLineBreak[] = "\r\n";

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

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

void AppendHtmlCharacters(std::string_view html, std::size_t from, std::size_t until,
                          bool afterSpace, std::vector<VisibleCharacter>& characters) {
  for (std::size_t i = from; i < until && i < html.size();) {
    if (html[i] == '<' && StartsMarkup(html, i)) {
      const std::size_t end = TagEnd(html, i);
      if (const std::string name = TagName(html, i); name == "br") {
        characters.push_back({i, end - i, kLineBreak});
        afterSpace = true;
      }
      i = end;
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
}

}  // namespace

void AppendVisibleCharacters(std::string_view text, bool html, std::size_t from, std::size_t until,
                             bool lineStart, std::vector<VisibleCharacter>& characters) {
  if (html) {
    AppendHtmlCharacters(text, from, until, lineStart, characters);
  } else {
    AppendPlainCharacters(text, from, until, characters);
  }
}

std::vector<VisibleCharacter> VisibleCharacters(std::string_view text, bool html) {
  std::vector<VisibleCharacter> characters;
  const HtmlSpan content = html ? BodyContent(text) : HtmlSpan{0, text.size()};
  AppendVisibleCharacters(text, html, content.begin, content.end, true, characters);
  return characters;
}

bool SwallowsBlanksAfter(const VisibleCharacter& character) {
  return character.text == " " || character.text == kLineBreak;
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
