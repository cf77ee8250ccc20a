#include "platform/outlook/memory/editor_caret.h"

#include <algorithm>
#include <optional>

#include "platform/html/body.h"
#include "platform/html/references.h"
#include "platform/html/tokenizer.h"
#include "platform/vb/utf8.h"

namespace outlook::memory {

namespace {

using html::kLineBreak;

// How far past typed text the reading looks for a letter that settles what was typed; beyond,
// the field is scanned whole.
constexpr std::size_t kLookAhead = 4096;

bool IsLetter(const VisibleCharacter& character) {
  return !SwallowsBlanksAfter(character);
}

// Whether, after an edit of `delta` bytes at the caret, reading on shows `inserted` and then
// what it showed before less its first `dropped` characters, and stops where it stopped before:
// after a letter, the reading goes on as it did, so the rest of the body shows as it did.
bool AheadMatches(const html::VisibleTextReader::Ahead& before,
                  const html::VisibleTextReader::Ahead& after, std::ptrdiff_t delta,
                  const std::vector<std::string>& inserted, std::size_t dropped) {
  if (before.takesBack || after.takesBack || !before.settled || !after.settled ||
      before.reachedEnd != after.reachedEnd || before.shown.size() < dropped) {
    return false;
  }
  if (!before.reachedEnd &&
      static_cast<std::ptrdiff_t>(after.stoppedAt) !=
          static_cast<std::ptrdiff_t>(before.stoppedAt) + delta) {
    return false;
  }
  if (after.shown.size() != inserted.size() + before.shown.size() - dropped) return false;
  const auto sameText = [](const VisibleCharacter& one, const VisibleCharacter& other) {
    return one.text == other.text;
  };
  return std::equal(inserted.begin(), inserted.end(), after.shown.begin(),
                    [](const std::string& text, const VisibleCharacter& each) {
                      return text == each.text;
                    }) &&
         std::equal(before.shown.begin() + static_cast<std::ptrdiff_t>(dropped),
                    before.shown.end(),
                    after.shown.begin() + static_cast<std::ptrdiff_t>(inserted.size()), sameText);
}

}  // namespace

void CaretSpot::Place(std::string_view text, bool html, std::size_t position) {
  std::vector<VisibleCharacter> characters = VisibleCharacters(text, html);
  position = std::min(position, characters.size());
  offset_ = InsertionOffset(text, html, characters, position);
  html_ = html;
  placed_ = true;
  resumable_ = !html;
  if (html) {
    // The reading stopped at the caret reads the same characters before it as the whole field's.
    const html::HtmlSpan content = html::BodyContent(text);
    contentEnd_ = content.end;
    reader_ = html::VisibleTextReader(content.begin);
    before_.clear();
    reader_.Read(text, offset_, before_);
    resumable_ = reader_.Resumable() && reader_.Offset() == offset_ &&
                 before_.size() == position &&
                 (position == 0 || before_.back().offset == characters[position - 1].offset);
  }
  if (!resumable_ || !html) {
    characters.resize(position);
    before_ = std::move(characters);
  }
}

void CaretSpot::PlaceBefore(std::string_view text, std::size_t end) {
  const std::vector<VisibleCharacter> characters = VisibleCharacters(text, html_);
  const auto position = static_cast<std::size_t>(
      std::count_if(characters.begin(), characters.end(),
                    [&](const VisibleCharacter& each) { return each.offset < end; }));
  Place(text, html_, position);
}

bool CaretSpot::AtLineStartOrBlank() const {
  return before_.empty() || SwallowsBlanksAfter(before_.back());
}

bool CaretSpot::BlankVanishesBeforeWhatFollows(std::string_view text) {
  // Inside raw text (where the reading cannot go on) blanks are kept as written; at the
  // content's end a blank does not show.
  if (!placed_ || !html_ || !resumable_) return false;
  if (offset_ == contentEnd_) return true;
  const html::VisibleTextReader::Ahead ahead = reader_.LookAhead(
      text, std::min(contentEnd_, offset_ + kLookAhead), contentEnd_, before_, false);
  if (ahead.takesBack) return true;
  if (!ahead.first) return !ahead.settled || ahead.reachedEnd;
  return ahead.first->blank || ahead.first->text == kLineBreak || ahead.first->madeByMarkup;
}

CaretSpot::Writing CaretSpot::WritingAtCaret() const {
  if (!placed_ || !html_) return Writing::kHtml;
  if (reader_.Tokens().InsideTextAsWritten()) return Writing::kAsItStands;
  if (reader_.Tokens().InsideTextWithReferences()) return Writing::kEscaped;
  return Writing::kHtml;
}

bool CaretSpot::Unsettled(std::string_view text, std::size_t offset) const {
  // At the start, the caret's offset depends on the characters after it.
  if (before_.empty() || !resumable_) return true;
  if (html_) {
    // A reference just before, written without its ";", that what comes after could lengthen
    // ("&#65" and a digit): the reading knows it as one character, however many digits it has.
    // (The character before the offset is the last one, or, for Backspace, the one before it.)
    const std::size_t nearest = std::min<std::size_t>(before_.size(), 2);
    for (std::size_t back = 1; back <= nearest; ++back) {
      const VisibleCharacter& each = before_[before_.size() - back];
      if (each.offset + each.length == offset && each.length > 1 && text[each.offset] == '&') {
        return text[offset - 1] != ';';
      }
    }
    // Otherwise only a "<", a name's letters or an "&#" with a few digits lie within reach of
    // what comes after: looked for over no more than that, so a key costs the same however long
    // a run of digits stands before it.
    const std::size_t from = offset - std::min(offset, html::kLongestReference + 3);
    return html::UnfinishedMarkupBefore(text.substr(from), offset - from) != std::string_view::npos;
  }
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
  text.insert(offset_, source);
  const std::size_t end = offset_ + source.size();
  if (!html_) {
    AppendPlainCharacters(text, offset_, end, before_);
    offset_ = end;
    return true;
  }
  contentEnd_ += source.size();
  reader_.Read(text, end, before_);
  // Markup after the last letter of what went in (a tab's span) lies past where a fresh placing
  // of the caret puts what is typed next, right after that letter: placed so.
  if (!reader_.Resumable() || (!before_.empty() && IsLetter(before_.back()) &&
                               before_.back().offset + before_.back().length != end)) {
    PlaceBefore(text, end);
    return true;
  }
  offset_ = end;
  FollowToNextCharacter(text);
  return true;
}

void CaretSpot::FollowToNextCharacter(std::string_view text) {
  // A letter last is never taken back, and text typed after it goes right after it; at the
  // content's end nothing follows: then nothing after needs reading.
  const std::size_t end = offset_;
  if (end == contentEnd_ || (!before_.empty() && IsLetter(before_.back()))) return;
  // After a line break or a blank what is typed next goes just before the next character,
  // past the white space and tags between (InsertionOffset). What follows may take back what
  // was typed: then the field is read whole, as where the next character is not plain to see.
  const bool toNextCharacter = !before_.empty() && (before_.back().blank ||
                                                    before_.back().text == kLineBreak);
  html::VisibleTextReader::Ahead ahead = reader_.LookAhead(
      text, std::min(contentEnd_, end + kLookAhead), contentEnd_, before_, toNextCharacter);
  if (ahead.takesBack || !ahead.settled) return PlaceBefore(text, end);
  // Typed text goes just before what is written next, even what the end then takes back (a
  // last paragraph's end), as a fresh placing of the caret puts it.
  if (toNextCharacter && ahead.first) {
    if (!ahead.readerBeforeNext || !ahead.readerBeforeNext->Resumable()) {
      return PlaceBefore(text, end);
    }
    reader_ = std::move(*ahead.readerBeforeNext);
    offset_ = reader_.Offset();
  }
}

bool CaretSpot::SoftenHardBlankBefore(std::string& text) {
  if (!placed_ || !html_ || before_.size() < 2) return false;
  const VisibleCharacter blank = before_.back();
  const VisibleCharacter& previous = before_[before_.size() - 2];
  if (!IsHardBlank(text, blank) || !IsLetter(previous) ||
      previous.offset + previous.length != blank.offset ||
      offset_ != blank.offset + blank.length || Unsettled(text, blank.offset)) {
    return false;
  }
  text.replace(blank.offset, blank.length, " ");
  contentEnd_ -= blank.length - 1;
  before_.pop_back();
  reader_.MoveBackAfterLetter(blank.offset);
  reader_.Read(text, blank.offset + 1, before_);
  offset_ = blank.offset + 1;
  return true;
}

bool CaretSpot::InsertLineBreak(std::string& text) {
  if (!placed_ || !html_ || Unsettled(text, offset_)) return false;
  const html::VisibleTextReader::Ahead before = reader_.LookAhead(
      text, std::min(contentEnd_, offset_ + kLookAhead), contentEnd_, before_, false, offset_);
  // White space right after the caret, which a line's start would swallow.
  std::size_t space = offset_;
  while (space < text.size() && html::IsSpace(text[space])) ++space;
  struct Way {
    std::string_view source;
    std::size_t replaced;  // bytes after the caret it takes the place of
  };
  // A <br> that ends a paragraph, a cell or the text shows nothing: a second one holds the new
  // line, as editors of HTML write it. A blank that would start the new line is a hard blank.
  const Way ways[] = {{"<br>", 0}, {"<br><br>", 0}, {"<br>&nbsp;", space - offset_}};
  for (const Way& way : ways) {
    if (way.replaced == 0 && way.source.ends_with(';')) continue;
    const std::string replaced = text.substr(offset_, way.replaced);
    text.replace(offset_, way.replaced, way.source);
    const auto delta = static_cast<std::ptrdiff_t>(way.source.size()) -
                       static_cast<std::ptrdiff_t>(way.replaced);
    contentEnd_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(contentEnd_) + delta);
    const html::VisibleTextReader::Ahead after = reader_.LookAhead(
        text, std::min(contentEnd_, offset_ + way.source.size() + kLookAhead), contentEnd_,
        before_, false, offset_ + way.source.size());
    if (AheadMatches(before, after, delta, {kLineBreak}, 0)) {
      // The caret goes on the new line, after the first <br>.
      offset_ += 4;
      reader_.Read(text, offset_, before_);
      FollowToNextCharacter(text);
      return true;
    }
    text.replace(offset_, way.source.size(), replaced);
    contentEnd_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(contentEnd_) - delta);
  }
  return false;
}

bool CaretSpot::EraseBefore(std::string& text) {
  if (!placed_ || before_.size() < 2) return false;
  const VisibleCharacter gone = before_.back();
  if (Unsettled(text, gone.offset) || !JoinsCleanly(text, gone.offset + gone.length, {})) {
    return false;
  }
  if (!html_) {
    text.erase(gone.offset, gone.length);
    before_.pop_back();
    offset_ = before_.back().offset + before_.back().length;
    return true;
  }
  // After a letter the reading is in the same state whatever the letter: going back over what
  // follows one at once (a letter, a blank, a <br>) leaves the reading as it was after that
  // one. What follows is read on, before and after, up to the next letter: the edit holds where
  // it shows the same less the character gone.
  const auto isBreakTag = [&](const VisibleCharacter& each) {
    return each.text == kLineBreak && !each.madeByMarkup && text[each.offset] == '<';
  };
  const auto follows = [](const VisibleCharacter& first, const VisibleCharacter& second) {
    return first.offset + first.length == second.offset;
  };
  const VisibleCharacter& previous = before_[before_.size() - 2];
  if (!(IsLetter(gone) || gone.blank || isBreakTag(gone)) || !follows(previous, gone) ||
      offset_ != gone.offset + gone.length) {
    return false;
  }
  // White space written before it (a blank kept in <pre>) is no content to the body's closing
  // tags: with what follows it gone, they may start before it, which reading on cannot see.
  const auto writtenAsSpace = [&](const VisibleCharacter& each) {
    const std::string_view written = std::string_view(text).substr(each.offset, each.length);
    return std::all_of(written.begin(), written.end(), html::IsSpace);
  };
  html::VisibleTextReader reader = reader_;
  if (IsLetter(previous) && !writtenAsSpace(previous)) {
    reader.MoveBackAfterLetter(gone.offset);
    before_.pop_back();
  } else if (isBreakTag(previous) && before_.size() >= 3 &&
             IsLetter(before_[before_.size() - 3]) &&
             follows(before_[before_.size() - 3], previous)) {
    // After a <br> that follows a letter: back after the letter, then on over the <br>.
    reader.MoveBackAfterLetter(previous.offset);
    before_.resize(before_.size() - 2);
    reader.Read(text, gone.offset, before_);
    if (before_.empty() || before_.back().offset != previous.offset) {
      before_.push_back(gone);
      PlaceBefore(text, gone.offset + gone.length);
      return false;
    }
  } else {
    return false;
  }
  const html::VisibleTextReader::Ahead before =
      reader.LookAhead(text, std::min(contentEnd_, gone.offset + kLookAhead), contentEnd_,
                       before_, false, gone.offset + gone.length);
  const std::string bytes = text.substr(gone.offset, gone.length);
  text.erase(gone.offset, gone.length);
  contentEnd_ -= gone.length;
  const html::VisibleTextReader::Ahead after =
      reader.LookAhead(text, std::min(contentEnd_, gone.offset + kLookAhead), contentEnd_,
                       before_, false, gone.offset);
  if (!AheadMatches(before, after, -static_cast<std::ptrdiff_t>(gone.length), {}, 1)) {
    text.insert(gone.offset, bytes);
    contentEnd_ += gone.length;
    before_.push_back(gone);
    return false;
  }
  reader_ = std::move(reader);
  offset_ = gone.offset;
  // After a line break or a blank, what is typed next goes where a fresh placing puts it.
  FollowToNextCharacter(text);
  return true;
}

std::optional<std::size_t> CaretSpot::HardBlankBefore(std::string_view text) const {
  if (placed_ && html_ && !before_.empty() && IsHardBlank(text, before_.back()) &&
      offset_ == before_.back().offset + before_.back().length) {
    return before_.back().offset;
  }
  return std::nullopt;
}

}  // namespace outlook::memory
