#include "platform/outlook/memory/editor/mendings.h"

#include <algorithm>

#include "platform/html/element_kinds.h"
#include "platform/html/escape.h"
#include "platform/html/tokenizer.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/white_space_changes.h"

namespace outlook::memory {

namespace {

// The character of `characters` that starts at offset, if one does.
const VisibleCharacter* CharacterAt(const std::vector<VisibleCharacter>& characters,
                                    std::size_t offset) {
  const auto found = std::lower_bound(
      characters.begin(), characters.end(), offset,
      [](const VisibleCharacter& each, std::size_t at) { return each.offset < at; });
  return found != characters.end() && found->offset == offset ? &*found : nullptr;
}

// A "<" or "&" shown as it stands just before offset, or a reference written without its ";"
// there, that what comes to stand at offset could make markup of or lengthen: written so that
// it no longer can ("&lt;", "&amp;", the ";" added); it shows the same.
std::optional<Change> StrayMarkupMend(std::string_view html,
                                      const std::vector<VisibleCharacter>& characters,
                                      std::size_t offset) {
  const std::size_t stray = html::UnfinishedMarkupBefore(html, offset);
  if (stray == std::string_view::npos) return std::nullopt;
  const VisibleCharacter* shown = CharacterAt(characters, stray);
  if (shown == nullptr) return std::nullopt;
  if (shown->length == 1) {
    return Change{stray, stray + 1, html::EscapeHtml(html.substr(stray, 1))};
  }
  if (html[stray] == '&' && html[EndOf(*shown) - 1] != ';') {
    return Change{EndOf(*shown), EndOf(*shown), ";"};
  }
  return std::nullopt;
}

// A blank that preformatted text keeps as written.
bool IsKeptBlank(const VisibleCharacter& character) {
  return character.text == " " && !character.blank && !character.madeByMarkup;
}

}  // namespace

std::optional<Change> LineBreakAfterPreformattedStart(std::string_view html, std::size_t offset) {
  if (offset == 0 || html[offset - 1] != '>') return std::nullopt;
  const std::size_t open = html.rfind('<', offset - 1);
  if (open == std::string_view::npos) return std::nullopt;
  html::Tokenizer tokens(open);
  const html::Token tag = tokens.Next(html, html.size());
  if (tag.kind != html::TokenKind::kTag || tag.end != offset ||
      !html::DropsLineBreakAfterStartTag(tag.name)) {
    return std::nullopt;
  }
  return Change{offset, offset, "\n"};
}

std::string AllBlanksHard(std::string_view source) {
  std::string out;
  for (const char c : source) {
    if (c == ' ' || c == '\t') {
      out += kHardBlank;
    } else {
      out += c;
    }
  }
  return out;
}

Mends MendsAt(std::string_view html, const std::vector<VisibleCharacter>& characters,
              const EditSides& sides, int mending) {
  Mends mends;
  const bool blankBeforeHard =
      mending >= kBlankBeforeHard && sides.before && characters[*sides.before].blank;
  if (mending >= kStrayMarkupEnded) {
    // (A blank made hard is written "&nbsp;", which nothing lengthens.)
    if (auto fix = StrayMarkupMend(html, characters, sides.at);
        fix && !(blankBeforeHard && fix->begin >= characters[*sides.before].offset)) {
      mends.first.push_back(*fix);
    }
  }
  if (mending >= kPreformattedLineKept) {
    if (auto fix = LineBreakAfterPreformattedStart(html, sides.at)) mends.first.push_back(*fix);
  }
  if (mending >= kBlankAfterHard && sides.after && characters[*sides.after].blank) {
    mends.last = BlankWhiteSpace(html, characters, *sides.after, kHardBlank);
  } else if (mending >= kBlankAfterHard && sides.after && IsKeptBlank(characters[*sides.after])) {
    // Preformatted, where a line break typed before it leaves it white space alone among a
    // table's rows (which HTML does not move out of the table, where it shows nothing).
    const VisibleCharacter& blank = characters[*sides.after];
    mends.last.push_back({blank.offset, EndOf(blank), kHardBlank});
  }
  if (blankBeforeHard) {
    const Changes blank = BlankWhiteSpace(html, characters, *sides.before, kHardBlank);
    mends.last.insert(mends.last.end(), blank.begin(), blank.end());
  }
  return mends;
}

Changes WithMends(Changes way, const Mends& mends) {
  way.insert(way.end(), mends.first.begin(), mends.first.end());
  way.insert(way.end(), mends.last.begin(), mends.last.end());
  return way;
}

std::size_t EndStrayMarkupBefore(std::string& html, const std::vector<VisibleCharacter>& characters,
                                 std::size_t offset) {
  const std::optional<Change> mend = StrayMarkupMend(html, characters, offset);
  if (!mend) return 0;
  html.replace(mend->begin, mend->end - mend->begin, mend->text);
  return mend->text.size() - (mend->end - mend->begin);
}

}  // namespace outlook::memory
