#include "platform/outlook/memory/editor_caret.h"

#include <algorithm>

#include "platform/vb/utf8.h"

namespace outlook::memory {

namespace {

// The longest entity the HTML reader recognises, "&" to ";".
constexpr std::size_t kLongestEntity = 11;

// Whether an "&" that starts no entity yet lies just before offset: text put in or taken out
// there could complete one ("&am" + "p;").
bool StrayAmpersandBefore(std::string_view html, std::size_t offset) {
  const std::size_t from = offset > kLongestEntity ? offset - kLongestEntity : 0;
  for (std::size_t i = offset; i > from; --i) {
    if (html[i - 1] == ';') return false;
    if (html[i - 1] == '&') return true;
  }
  return false;
}

}  // namespace

void CaretSpot::Place(std::string_view text, bool html, std::size_t position) {
  std::vector<VisibleCharacter> characters = VisibleCharacters(text, html);
  position = std::min(position, characters.size());
  offset_ = InsertionOffset(text, html, characters, position);
  characters.resize(position);
  before_ = std::move(characters);
  html_ = html;
  placed_ = true;
}

bool CaretSpot::AtLineStartOrBlank() const {
  return before_.empty() || SwallowsBlanksAfter(before_.back());
}

bool CaretSpot::Unsettled(std::string_view text, std::size_t offset) const {
  // At the start, the caret's offset depends on the characters after it.
  if (before_.empty()) return true;
  if (html_) return StrayAmpersandBefore(text, offset);
  // A lone CR before the offset and an LF after it would become one line break.
  return offset > 0 && text[offset - 1] == '\r';
}

bool CaretSpot::JoinsCleanly(std::string_view text, std::size_t offset, std::string_view source) {
  // Bytes outside well-formed UTF-8 may join their neighbours into one character once an edit
  // brings them together: only a full count then tells the characters apart.
  for (std::size_t at = 0; at < source.size(); at += vb::DecodeUtf8(source, at).size) {
    if (!vb::DecodeUtf8(source, at).wellFormed) return false;
  }
  return offset >= text.size() || (static_cast<unsigned char>(text[offset]) & 0xC0) != 0x80;
}

bool CaretSpot::Insert(std::string& text, std::string_view source) {
  if (!placed_ || Unsettled(text, offset_) || !JoinsCleanly(text, offset_, source)) return false;
  const bool lineStart = AtLineStartOrBlank();
  text.insert(offset_, source);
  AppendVisibleCharacters(text, html_, offset_, offset_ + source.size(), lineStart, before_);
  offset_ = before_.back().offset + before_.back().length;
  return true;
}

bool CaretSpot::EraseBefore(std::string& text) {
  if (!placed_ || before_.size() < 2) return false;
  const VisibleCharacter gone = before_.back();
  if (Unsettled(text, gone.offset) || !JoinsCleanly(text, gone.offset + gone.length, {})) {
    return false;
  }
  text.erase(gone.offset, gone.length);
  before_.pop_back();
  offset_ = before_.back().offset + before_.back().length;
  return true;
}

}  // namespace outlook::memory
