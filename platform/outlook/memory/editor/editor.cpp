#include "platform/outlook/memory/editor/editor.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/forms/desktop.h"
#include "platform/html/body.h"
#include "platform/html/from_text.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/link_edge.h"
#include "platform/outlook/memory/editor/selection.h"
#include "platform/outlook/memory/editor/table_stray.h"
#include "platform/outlook/memory/editor/visible_characters.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/item_kinds.h"
#include "platform/vb/error.h"

namespace outlook::memory {

namespace {

constexpr std::array kFieldOrder{EditorField::To, EditorField::CC, EditorField::BCC,
                                 EditorField::Subject, EditorField::Body};

// Typed text in a plain field: line breaks as CR LF in the body, dropped elsewhere.
std::string PlainFromTyped(std::string_view text, bool multiline) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c == '\r' || c == '\n') {
      if (multiline) out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

// Whether the characters before `low` read as they did.
bool KeepsCharactersBefore(const std::vector<VisibleCharacter>& before,
                           const std::vector<VisibleCharacter>& after, std::size_t low) {
  if (after.size() < low) return false;
  for (std::size_t i = 0; i < low; ++i) {
    if (after[i].offset != before[i].offset || after[i].text != before[i].text) return false;
  }
  return true;
}

// Whether the characters from `from` on show after an insertion as they did before it, at the
// end of what shows after it.
bool KeepsCharactersAfter(const std::vector<VisibleCharacter>& before,
                          const std::vector<VisibleCharacter>& after, std::size_t from) {
  const std::size_t count = before.size() - from;
  if (after.size() < count) return false;
  return std::equal(
      before.begin() + static_cast<std::ptrdiff_t>(from), before.end(),
      after.end() - static_cast<std::ptrdiff_t>(count),
      [](const VisibleCharacter& a, const VisibleCharacter& b) { return a.text == b.text; });
}

// Backspace in a plain field: the character before the caret goes; the caret after it.
std::size_t ErasePlainBefore(std::string& text, std::size_t caret) {
  const auto characters = VisibleCharacters(text, false);
  caret = std::min(caret, characters.size());
  if (caret == 0) return 0;
  const VisibleCharacter& gone = characters[caret - 1];
  text.erase(gone.offset, gone.length);
  return caret - 1;
}

// Whether a letter shows right after the caret at position. Read whole: a reading inside raw
// text cannot be resumed.
bool LetterAt(std::string_view body, std::size_t position) {
  const std::vector<VisibleCharacter> characters = html::VisibleCharacters(body);
  return position < characters.size() && !SwallowsBlanksAfter(characters[position]);
}

long Clamp(long position, std::size_t length) {
  return std::clamp(position, 0L, static_cast<long>(length));
}

// What tells one value of a field from another, in one pass over it.
std::pair<std::size_t, std::size_t> Fingerprint(std::string_view text) {
  return {text.size(), std::hash<std::string_view>{}(text)};
}

}  // namespace

std::shared_ptr<Item> Editor::Target() const {
  auto item = item_.lock();
  if (item == nullptr) vb::Raise(vb::kObjectNotSet);
  return item;
}

bool Editor::HasField(EditorField field) const {
  const bool header =
      field == EditorField::To || field == EditorField::CC || field == EditorField::BCC;
  return !header || KindHasMember(Target()->Content().kind, "To");
}

bool Editor::IsHtml(EditorField field) const {
  const ItemContent& content = Target()->Content();
  return field == EditorField::Body && KindHasMember(content.kind, "BodyFormat") &&
         content.format == olFormatHTML;
}

std::string Editor::Text(EditorField field) const {
  if (const auto typed = typed_.find(field); typed != typed_.end()) return typed->second;
  const auto item = Target();
  switch (field) {
    case EditorField::To:
      return item->To();
    case EditorField::CC:
      return item->CC();
    case EditorField::BCC:
      return item->BCC();
    case EditorField::Subject:
      return item->Subject();
    case EditorField::Body:
      break;
  }
  return IsHtml(field) ? item->HTMLBody() : item->Body();
}

void Editor::Focus(EditorField field) {
  if (!HasField(field)) {
    vb::Raise(vb::kInvalidProcedureCall, "The item's window has no such field.");
  }
  focus_ = field;
  ForgetSpot(true);
  caret_ = anchor_ = PlaceSpot(SIZE_MAX);
}

void Editor::FocusNext() {
  auto at = std::find(kFieldOrder.begin(), kFieldOrder.end(), focus_);
  while (++at != kFieldOrder.end()) {
    if (HasField(*at)) return Focus(*at);
  }
}

void Editor::FocusPrevious() {
  auto at = std::find(kFieldOrder.begin(), kFieldOrder.end(), focus_);
  while (at != kFieldOrder.begin()) {
    if (HasField(*--at)) return Focus(*at);
  }
}

void Editor::SetCaret(long position) {
  ForgetSpot(true);
  caret_ = anchor_ = PlaceSpot(static_cast<std::size_t>(std::max(position, 0L)));
}

void Editor::Select(long start, long length) {
  ForgetSpot(true);
  caret_ = PlaceSpot(static_cast<std::size_t>(std::max(start + std::max(length, 0L), 0L)));
  anchor_ = std::min(std::max(start, 0L), caret_);
}

long Editor::PlaceSpot(std::size_t position) {
  const std::string text = Text(focus_);
  spot_.Place(text, IsHtml(focus_), position);
  placedOn_ = Fingerprint(text);
  return static_cast<long>(spot_.Position());
}

std::string Editor::SelectedText() const {
  const auto characters = VisibleCharacters(Text(focus_), IsHtml(focus_));
  const long low = Clamp(std::min(caret_, anchor_), characters.size());
  const long high = Clamp(std::max(caret_, anchor_), characters.size());
  std::string selected;
  for (long i = low; i < high; ++i) selected += characters[static_cast<std::size_t>(i)].text;
  return selected;
}

std::string& Editor::TypedText() {
  auto typed = typed_.find(focus_);
  if (typed == typed_.end()) typed = typed_.emplace(focus_, Text(focus_)).first;
  return typed->second;
}

CaretSpot& Editor::Spot() {
  const bool html = IsHtml(focus_);
  const auto low = static_cast<std::size_t>(std::max(std::min(caret_, anchor_), 0L));
  // Without typed text the field shows the item's value, which may have changed meanwhile.
  if (!spot_.Placed() || spot_.Html() != html || spot_.Position() != low ||
      (!typed_.contains(focus_) && placedOn_ != Fingerprint(Text(focus_)))) {
    PlaceSpot(low);
  }
  return spot_;
}

void Editor::ForgetSpot(bool bodyKept) {
  spot_.Forget();
  if (!bodyKept) typedHardBlank_.reset();
  emptiedCell_.reset();
}

void Editor::Insert(const std::string& source) {
  lastKeyYield_ = forms::TheDesktop().Yields();
  typedHardBlank_.reset();
  emptiedCell_.reset();
  CaretSpot& spot = Spot();
  std::string& text = TypedText();
  if (caret_ != anchor_ || !spot.Insert(text, source)) {
    ReplaceSelection(text, source);
    spot.Place(text, IsHtml(focus_), static_cast<std::size_t>(caret_));
  }
  caret_ = anchor_ = static_cast<long>(spot.Position());
}

void Editor::EraseHtmlSelection(std::optional<SelectionEnd> end) {
  if (caret_ == anchor_) return;
  lastKeyYield_ = forms::TheDesktop().Yields();
  // The spot Select left at the selection's end serves while the field is as it was read.
  if (!typed_.contains(focus_) && placedOn_ != Fingerprint(Text(focus_))) spot_.Forget();
  std::string& body = TypedText();
  const auto low = static_cast<std::size_t>(std::max(std::min(caret_, anchor_), 0L));
  const auto high = static_cast<std::size_t>(std::max(std::max(caret_, anchor_), 0L));
  const SelectionErased erased = EraseSelectionInHtml(body, spot_, low, high, std::move(end));
  caret_ = anchor_ = static_cast<long>(spot_.Position());
  emptiedCell_ = erased.emptiedCell;
  typedHardBlank_.reset();
  if (erased.blankMadeHard) typedHardBlank_ = spot_.HardBlankBefore(body);
}

bool Editor::TypeBeforeSelection(std::string_view text) {
  if (caret_ == anchor_ || text.empty() || text.find_first_of("\r\n") != std::string_view::npos) {
    return false;
  }
  // What shows at the selection's end, read where selecting left the caret before the text
  // typed before the selection moves it: the selection then goes in one move.
  std::optional<SelectionEnd> end;
  const auto high = static_cast<std::size_t>(std::max(caret_, anchor_));
  if (spot_.Placed() && spot_.Html() && spot_.Position() == high &&
      (typed_.contains(focus_) || placedOn_ == Fingerprint(Text(focus_)))) {
    end = ReadSelectionEnd(TypedText(), spot_);
  }
  CaretSpot& spot = Spot();
  if (spot.WritingAtCaret() != CaretSpot::Writing::kHtml) return false;
  std::string& body = TypedText();
  KeyPlace place = spot.Neighbourhood(body, CaretSpot::Reach::kLetterPast);
  if (place.caret >= place.characters.size()) return false;
  const VisibleCharacter& first = place.characters[place.caret];
  if (first.madeByMarkup || first.text == html::kLineBreak) return false;
  if (TypePastLinkOverSelection(text, first.offset)) return true;
  lastKeyYield_ = forms::TheDesktop().Yields();
  const auto low = static_cast<std::size_t>(std::min(caret_, anchor_));
  place.insertAt = first.offset;
  const std::size_t length = body.size();
  const std::size_t caret = TypeIntoHtml(body, place, text, false);
  if (caret == low) return false;
  PlaceAfterKey(place, body, caret, length);
  if (end) {
    end->MoveOn(static_cast<std::size_t>(caret_) - low, static_cast<std::ptrdiff_t>(body.size()) -
                                 static_cast<std::ptrdiff_t>(length));
  }
  // The selection, after the text now, goes as a selection goes, the caret after the text.
  anchor_ = caret_ + static_cast<long>(high - low);
  EraseHtmlSelection(std::move(end));
  if (text.ends_with(' ') && !typedHardBlank_) typedHardBlank_ = spot_.HardBlankBefore(body);
  return true;
}

bool Editor::TypePastLinkOverSelection(std::string_view text, std::size_t first) {
  std::string& body = TypedText();
  const std::optional<std::size_t> linkEnd = LinkEndTagAfter(body, first);
  if (!linkEnd) return false;
  // Rare enough to be read whole, as a paste over a selection is: from the content's start, the
  // link's start tag and those of the elements it holds are known however long the link.
  const html::HtmlSpan content = html::BodyContent(body);
  const std::optional<PastLinkEnd> past =
      LinkAround(body, html::Tokenizer(content.begin), first, *linkEnd);
  if (!past) return false;
  const auto characters = VisibleCharacters(body, true);
  const auto low = static_cast<std::size_t>(Clamp(std::min(caret_, anchor_), characters.size()));
  const auto high = static_cast<std::size_t>(Clamp(std::max(caret_, anchor_), characters.size()));
  // The selected characters in the link, and at least one past it.
  std::size_t inLink = 0;
  while (low + inLink < high && characters[low + inLink].offset < *linkEnd) ++inLink;
  if (inLink == 0 || low + inLink == high) return false;
  // The text plain, or with a blank typed last as a hard blank, which the white space after the
  // link would swallow otherwise.
  std::string source = html::HtmlFromTyped(text, false);
  std::string typed;
  std::vector<VisibleCharacter> after;
  const auto showsAsTyped = [&] {
    typed = body;
    typed.insert(past->at, past->open + source + past->close);
    after = VisibleCharacters(typed, true);
    return KeepsCharactersBefore(characters, after, low + inLink) &&
           KeepsCharactersAfter(characters, after, low + inLink) &&
           after.size() == characters.size() + ShownCharacters(text).size();
  };
  if (!showsAsTyped()) {
    if (!source.ends_with(' ')) return false;
    source.replace(source.size() - 1, 1, "&nbsp;");
    if (!showsAsTyped()) return false;
  }
  lastKeyYield_ = forms::TheDesktop().Yields();
  body = std::move(typed);
  ForgetSpot();
  const auto shown = static_cast<long>(after.size() - characters.size());
  // The selected characters after the text go, then those before it, in the link.
  anchor_ = static_cast<long>(low + inLink) + shown;
  caret_ = static_cast<long>(high) + shown;
  EraseHtmlSelection();
  anchor_ = static_cast<long>(low);
  caret_ = static_cast<long>(low + inLink);
  EraseHtmlSelection();
  ForgetSpot();
  caret_ = anchor_ = PlaceSpot(low + static_cast<std::size_t>(shown));
  typedHardBlank_ = source.ends_with("&nbsp;") ? spot_.HardBlankBefore(body) : std::nullopt;
  return true;
}

bool Editor::PasteBeforeSelection(const std::string& source) {
  if (caret_ == anchor_) return false;
  std::string& body = TypedText();
  const auto characters = VisibleCharacters(body, true);
  const auto low = static_cast<std::size_t>(Clamp(std::min(caret_, anchor_), characters.size()));
  const auto high = static_cast<std::size_t>(Clamp(std::max(caret_, anchor_), characters.size()));
  if (low >= high) return false;
  const VisibleCharacter& first = characters[low];
  if (first.madeByMarkup || first.text == html::kLineBreak) return false;
  // A fragment may hold anything: the body is read whole, as a paste the caret's reading cannot
  // settle is, and the paste stands only where what shows before and from the selection on
  // shows as it did.
  std::string pasted = body;
  pasted.insert(first.offset, source);
  const auto after = VisibleCharacters(pasted, true);
  if (!KeepsCharactersBefore(characters, after, low) ||
      !KeepsCharactersAfter(characters, after, low) || after.size() == characters.size()) {
    return false;
  }
  lastKeyYield_ = forms::TheDesktop().Yields();
  body = std::move(pasted);
  ForgetSpot();
  const auto shown = static_cast<long>(after.size() - characters.size());
  caret_ = static_cast<long>(low) + shown;
  anchor_ = static_cast<long>(high) + shown;
  EraseHtmlSelection();
  return true;
}

void Editor::ReplaceSelection(std::string& text, const std::string& source) {
  const bool html = IsHtml(focus_);
  const auto characters = VisibleCharacters(text, html);
  const auto low = static_cast<std::size_t>(Clamp(std::min(caret_, anchor_), characters.size()));
  const auto high = static_cast<std::size_t>(Clamp(std::max(caret_, anchor_), characters.size()));
  std::size_t offset = InsertionOffset(text, html, characters, low);
  if (low < high) {
    offset = characters[low].offset;
    text.erase(offset, characters[high - 1].offset + characters[high - 1].length - offset);
  }
  text.insert(offset, source);
  std::vector<VisibleCharacter> after = VisibleCharacters(text, html);
  if (html && !KeepsCharactersBefore(characters, after, low)) {
    // The new text made a tag or a reference of a "<" or "&" shown as it stands before it:
    // that one is written escaped, which shows the same, and the text goes in after it.
    text.erase(offset, source.size());
    offset += EndStrayMarkupBefore(text, characters, offset);
    text.insert(offset, source);
    after = VisibleCharacters(text, html);
  }
  const std::size_t end = offset + source.size();
  caret_ = anchor_ = static_cast<long>(std::count_if(
      after.begin(), after.end(), [&](const VisibleCharacter& each) { return each.offset < end; }));
}

void Editor::Type(std::string_view text) {
  if (!IsHtml(focus_)) return Insert(PlainFromTyped(text, focus_ == EditorField::Body));
  if (TypeBeforeSelection(text)) return;
  // A selection goes first, as browsers delete one; the key then goes in at the caret.
  EraseHtmlSelection();
  CaretSpot& spot = Spot();
  // Before a letter, what follows the last line break starts the line that letter then stands
  // on: it goes where the caret at that line's start puts what is typed, as after Enter, in the
  // elements of the letter it stands before (past the end of raw text that ends at the caret).
  const std::size_t lastBreak = text.find_last_of("\r\n");
  const bool lineAfterBreak = lastBreak != std::string_view::npos && lastBreak + 1 < text.size();
  const auto typeLinesApart = [&] {
    Type(text.substr(0, lastBreak + 1));
    Type(text.substr(lastBreak + 1));
  };
  const CaretSpot::Writing writing = spot.WritingAtCaret();
  if (writing != CaretSpot::Writing::kHtml && lineAfterBreak &&
      LetterAt(TypedText(), spot.Position())) {
    return typeLinesApart();
  }
  switch (writing) {
    case CaretSpot::Writing::kAsItStands:
      return TypeRaw(PlainFromTyped(text, true), text, false);
    case CaretSpot::Writing::kEscaped:
      return TypeRaw(html::EscapeHtml(PlainFromTyped(text, true)), text, true);
    case CaretSpot::Writing::kHtml:
      break;
  }
  if (lineAfterBreak && spot.LetterFollows(TypedText())) return typeLinesApart();
  if (emptiedCell_) return TypeIntoEmptiedCell(text);
  lastKeyYield_ = forms::TheDesktop().Yields();
  std::string& body = TypedText();
  const std::optional<std::size_t> hardBlank = spot.HardBlankBefore(body);
  const bool softenHardBlank = hardBlank && hardBlank == std::exchange(typedHardBlank_, {});
  // The kept reading of the caret settles most keys by what lies around it; the others are
  // made by a reading of the whole body.
  const bool enter = text == "\r\n" || text == "\n" || text == "\r";
  // A line break typed first or last changes how what stands around it reads (a blank before
  // it vanishes, a paragraph's end swallows it): such text goes by the checked path.
  const auto isLineBreak = [](char c) { return c == '\r' || c == '\n'; };
  // So does text on a line among a table's rows, which goes after the table.
  const bool amongRows =
      spot.AtLineStartOrBlank() && StrayAmongRowsAt(body, spot.Offset(), body.size());
  const bool settled = !enter && !amongRows && !text.empty() && !isLineBreak(text.front()) &&
                       !isLineBreak(text.back()) && InsertTyped(spot, body, text, softenHardBlank);
  if (!settled) {
    KeyPlace place = spot.Neighbourhood(body, CaretSpot::Reach::kLetterPast);
    const std::size_t length = body.size();
    const std::size_t caret = TypeIntoHtml(body, place, text, softenHardBlank);
    PlaceAfterKey(place, body, caret, length);
  }
  caret_ = anchor_ = static_cast<long>(spot.Position());
  if (text.ends_with(' ')) typedHardBlank_ = spot.HardBlankBefore(body);
}

void Editor::PlaceAfterKey(const KeyPlace& place, std::string_view body, std::size_t caret,
                           std::size_t lengthBefore) {
  spot_.PlaceAfterKey(place, body, caret, lengthBefore);
  caret_ = anchor_ = static_cast<long>(spot_.Position());
}

void Editor::TypeIntoEmptiedCell(std::string_view text) {
  lastKeyYield_ = forms::TheDesktop().Yields();
  const std::size_t at = *std::exchange(emptiedCell_, std::nullopt);
  std::string& body = TypedText();
  // Checked as every key is: what the cell then shows, its tab back before it.
  KeyPlace place = spot_.Neighbourhood(body, CaretSpot::Reach::kLetterPast);
  place.insertAt = at;
  const std::size_t length = body.size();
  const std::size_t caret = TypeIntoHtml(body, place, text, false, true);
  PlaceAfterKey(place, body, caret, length);
}

void Editor::TypeRaw(const std::string& source, std::string_view typed, bool referencesRead) {
  lastKeyYield_ = forms::TheDesktop().Yields();
  typedHardBlank_.reset();
  emptiedCell_.reset();
  std::string& body = TypedText();
  KeyPlace place = spot_.Neighbourhood(body, CaretSpot::Reach::kLetterPast);
  const std::size_t length = body.size();
  const std::size_t caret = TypeIntoRawText(body, place, source, typed, referencesRead);
  PlaceAfterKey(place, body, caret, length);
  caret_ = anchor_ = static_cast<long>(spot_.Position());
}

bool Editor::InsertTyped(CaretSpot& spot, std::string& body, std::string_view text,
                         bool softenHardBlank) {
  if (softenHardBlank && !text.empty() && !html::IsSpace(text.front())) {
    spot.SoftenHardBlankBefore(body);
  }
  std::string source = html::HtmlFromTyped(text, spot.AtLineStartOrBlank());
  // A blank typed last that what follows would swallow is a hard blank, so that it shows.
  if (source.ends_with(' ') && spot.BlankVanishesBeforeWhatFollows(body)) {
    source.replace(source.size() - 1, 1, "&nbsp;");
  }
  return spot.Insert(body, source);
}

void Editor::Backspace(long count) {
  lastKeyYield_ = forms::TheDesktop().Yields();
  typedHardBlank_.reset();
  for (long i = 0; i < count; ++i) {
    if (caret_ != anchor_) {
      if (IsHtml(focus_)) {
        EraseHtmlSelection();
      } else {
        Insert({});
      }
      continue;
    }
    // At the start of the cell a Backspace emptied, as at any cell's start, nothing changes.
    if (emptiedCell_) return;
    CaretSpot& spot = Spot();
    // At the start only a rule before the first line can go (html_edit.h).
    if (spot.Position() == 0 && !IsHtml(focus_)) return;
    std::string& text = TypedText();
    if (!spot.EraseBefore(text)) {
      if (IsHtml(focus_)) {
        KeyPlace place = spot.Neighbourhood(text, CaretSpot::Reach::kBackspace,
                                            CaretSpot::LongLine::kLettersSkipped);
        const std::size_t length = text.size();
        const std::size_t caret = EraseBeforeInHtml(text, place, emptiedCell_);
        PlaceAfterKey(place, text, caret, length);
      } else {
        caret_ = anchor_ = static_cast<long>(ErasePlainBefore(text, spot.Position()));
        spot.Place(text, false, static_cast<std::size_t>(caret_));
      }
    }
    caret_ = anchor_ = static_cast<long>(spot.Position());
  }
}

void Editor::PasteText(std::string_view text) {
  Type(text);
}

void Editor::PasteHtml(std::string_view html) {
  if (!IsHtml(focus_)) return Type(html::TextFromHtml(html));
  const html::HtmlSpan content = html::BodyContent(html);
  const std::string source(html.substr(content.begin, content.end - content.begin));
  if (PasteBeforeSelection(source)) return;
  EraseHtmlSelection();
  lastKeyYield_ = forms::TheDesktop().Yields();
  if (caret_ == anchor_) {
    CaretSpot& spot = Spot();
    if (spot.Paste(TypedText(), source)) {
      typedHardBlank_.reset();
      emptiedCell_.reset();
      caret_ = anchor_ = static_cast<long>(spot.Position());
      return;
    }
  }
  // A fragment may hold anything, even what changes how the text before it reads: where the
  // reading around the caret cannot settle it, the field is scanned afresh.
  ReplaceSelection(TypedText(), source);
  ForgetSpot();
}

void Editor::Discard(EditorField field) {
  bool bodyKept = field != EditorField::Body;  // only the body holds hard blanks typed
  if (const auto typed = typed_.find(field); typed != typed_.end()) {
    const std::string text = std::move(typed->second);
    typed_.erase(typed);
    // Code that sets the body to what was typed leaves the editor's hard blank its own; any
    // other body is the author's.
    bodyKept = bodyKept || text == Text(field);
  }
  ForgetSpot(bodyKept);
}

void Editor::DiscardAll() {
  typed_.clear();
  ForgetSpot();
}

bool Editor::Settled() const {
  return commitDelay_ <= 0 ||
         forms::TheDesktop().Yields() - lastKeyYield_ >= static_cast<std::uint64_t>(commitDelay_);
}

void Editor::Commit() {
  if (Settled()) CommitUnsettled();
}

void Editor::CommitUnsettled() {
  // The item takes the text as typed: the hard blank the editor typed stays where it was, though
  // the item's setters drop what was typed.
  const std::optional<std::size_t> typedHardBlank = typedHardBlank_;
  ForgetSpot(true);
  const auto typed = std::exchange(typed_, {});
  const auto item = Target();
  for (const auto& [field, text] : typed) {
    switch (field) {
      case EditorField::To:
        item->SetTo(text);
        break;
      case EditorField::CC:
        item->SetCC(text);
        break;
      case EditorField::BCC:
        item->SetBCC(text);
        break;
      case EditorField::Subject:
        item->SetSubject(text);
        break;
      case EditorField::Body:
        if (IsHtml(field)) {
          item->SetHTMLBody(text);
        } else {
          item->SetBody(text);
        }
        break;
    }
  }
  typedHardBlank_ = typedHardBlank;
}

}  // namespace outlook::memory
