#include "platform/html/visible_text.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/html/body.h"
#include "platform/html/element_kinds.h"
#include "platform/html/white_space_style.h"
#include "platform/vb/utf8.h"

namespace html {

namespace {

// Elements whose text keeps its blanks and line breaks.
bool IsPreformatted(std::string_view name) {
  return DropsLineBreakAfterStartTag(name) || name == "xmp" || name == "plaintext";
}

// Elements whose text keeps its white space as written, by their name or by their style.
bool KeepsWhiteSpace(std::string_view name, std::string_view style) {
  return IsPreformatted(name) || (!style.empty() && StyleKeepsWhiteSpace(style) && !IsVoid(name));
}

// Blocks whose end tag ends even a line without text, one that holds only what shows without
// text (an image), so that a paragraph holding only an image is a line of its own; one that
// holds nothing shows no line. Any other block's end tag ends only a line with text, and adds
// no empty line (a list entry holding a paragraph, preformatted text ending in a line break, a
// quote in a division).
bool EndTagEndsEvenALineWithoutText(const ElementName& name) {
  return name.IsParagraphOrDivision() || name.IsRow() || name.IsHeading();
}

// Elements that show something without text: an image, what a page embeds, a form's control.
bool ShowsWithoutText(std::string_view name) {
  return name == "img" || name == "image" || name == "svg" || name == "video" || name == "canvas" ||
         name == "object" || name == "embed" || name == "iframe" || name == "input" ||
         name == "select" || name == "textarea" || name == "button";
}

// What a character is to the reading: whether something later may take it back.
enum class Shown { kLetter, kBlank, kBreak, kTab };

// The preview's text, as one string.
class TextSink {
 public:
  void Append(std::size_t, std::size_t, std::string_view text, Shown, bool) { out_ += text; }
  void AppendRun(std::size_t, std::string_view run) { out_ += run; }
  void ExtendLast(std::size_t) {}
  bool TakeBack(std::string_view text) {
    out_.resize(out_.size() - text.size());
    return true;
  }
  std::size_t Size() const { return out_.size(); }
  bool Empty() const { return out_.empty(); }
  bool EndsWithLineBreak() const { return out_.ends_with('\n'); }
  void Truncate(std::size_t size) { out_.resize(std::min(size, out_.size())); }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

// The editor's characters, one by one, each tied to its span of the HTML. Reading ahead, the
// characters already there are kept: taking one back only notes that it would be.
class CharacterSink {
 public:
  // Letters before `settleFrom` (those an edit at the caret changed) do not count as shown.
  // `out` holds the characters from number `first` on: a reading from the middle of the text
  // counts as the whole reading does.
  explicit CharacterSink(std::vector<VisibleCharacter>& out, bool keepWhatIsThere = false,
                         std::size_t settleFrom = 0, std::size_t first = 0)
      : out_(out), kept_(keepWhatIsThere ? out.size() : 0), settleFrom_(settleFrom), base_(first) {}

  void Append(std::size_t offset, std::size_t length, std::string_view text, Shown shown,
              bool madeByMarkup) {
    VisibleCharacter& character = Add(offset, length, text);
    character.madeByMarkup = madeByMarkup;
    character.blank = shown == Shown::kBlank;
    if (shown == Shown::kLetter && offset >= settleFrom_) letterShown_ = true;
    if (!first_) first_ = character;
  }
  void AppendRun(std::size_t offset, std::string_view run) {
    if (longRunKeep_ != 0 && run.size() > kLongRun * longRunKeep_)
      return AppendLongRun(offset, run);
    const std::size_t before = out_.size();
    for (std::size_t at = 0; at < run.size();) {
      const std::size_t length = vb::DecodeUtf8(run, at).size;
      Add(offset + at, length, run.substr(at, length));
      at += length;
    }
    if (offset + run.size() > settleFrom_) letterShown_ = true;
    if (!first_) first_ = out_[before];
  }
  void ExtendLast(std::size_t length) { out_.back().length += length; }
  // False where the character is one of those kept.
  bool TakeBack(std::string_view) {
    if (out_.size() <= kept_ || (dropped_ > 0 && out_.size() <= keepFirst_)) {
      tookBackKept_ = true;
      return false;
    }
    out_.pop_back();
    return true;
  }
  std::size_t Size() const { return base_ + dropped_ + out_.size(); }
  bool Empty() const { return Size() == 0; }
  // Drops the letters and blanks from number `keepFirst` of the list on but the last `keep` or
  // so, where it holds many times as many after that one (so that each is moved about once);
  // false where one of them is a line break or a character the markup makes (nothing is then
  // dropped).
  bool DropMiddle(std::size_t keepFirst, std::size_t keep) {
    if (kept_ != 0 || out_.size() <= keepFirst + kLongRun * keep) return true;
    const auto from = out_.begin() + static_cast<std::ptrdiff_t>(keepFirst);
    const auto to = out_.end() - static_cast<std::ptrdiff_t>(keep);
    if (std::any_of(from, to, BreaksLine)) return false;
    keepFirst_ = keepFirst;
    dropped_ += static_cast<std::size_t>(to - from);
    out_.erase(from, to);
    return true;
  }
  std::size_t Dropped() const { return dropped_; }
  // From now on a long run of letters is never listed whole (as DropMiddle would drop most of
  // it): before any line break past the first `keepFirst` characters only its last `keep` are
  // kept, the others dropped, and after one only its first `keep`, the rest cut off (RunCut).
  void DropMiddleOfLongRuns(std::size_t keepFirst, std::size_t keep) {
    if (kept_ != 0) return;
    middleFirst_ = keepFirst;
    longRunKeep_ = keep;
  }
  // From now on a long run of letters is listed as Trim(keep) leaves it, not whole first.
  void KeepLastOfLongRuns(std::size_t keep) {
    if (kept_ == 0) longRunKeep_ = keep;
  }
  // Whether a run was cut off: the list then ends in its middle, short of where the reading
  // stands.
  bool RunCut() const { return runCut_; }
  // Drops all but the last `keep` characters or so from the list, where it holds twice as many.
  void Trim(std::size_t keep) {
    if (kept_ != 0 || out_.size() <= 2 * keep) return;
    const std::size_t dropped = out_.size() - keep;
    out_.erase(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(dropped));
    base_ += dropped;
  }
  std::size_t Base() const { return base_; }
  bool EndsWithLineBreak() const {
    return !out_.empty() && std::string_view(out_.back().text) == kLineBreak;
  }
  void Truncate(std::size_t size) {
    if (size < base_ + kept_) tookBackKept_ = true;
    if (dropped_ > 0) {
      // What was dropped cannot be cut.
      if (size < base_ + keepFirst_ + dropped_) {
        tookBackKept_ = true;
        return;
      }
      size -= dropped_;
    }
    out_.resize(std::min(out_.size(), std::max(size > base_ ? size - base_ : 0, kept_)));
  }

  bool LetterShown() const { return letterShown_; }
  // The first character written after those kept, even if taken back since.
  const std::optional<VisibleCharacter>& First() const { return first_; }
  // Whether one of those kept would be taken back: reading on is then no longer true to the
  // text.
  bool TookBackKept() const { return tookBackKept_; }

 private:
  // A run is long where it holds many times the characters kept of it.
  static constexpr std::size_t kLongRun = 16;

  static bool BreaksLine(const VisibleCharacter& each) {
    return each.madeByMarkup || std::string_view(each.text) == kLineBreak;
  }

  static std::size_t CharactersOf(std::string_view run) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < run.size(); at += vb::DecodeUtf8(run, at).size) ++count;
    return count;
  }

  // How many bytes the first `count` characters of the run take.
  static std::size_t BytesOfFirst(std::string_view run, std::size_t count) {
    std::size_t at = 0;
    for (; at < run.size() && count > 0; --count) at += vb::DecodeUtf8(run, at).size;
    return at;
  }

  // A long run, listed as DropMiddleOfLongRuns or KeepLastOfLongRuns says: the pieces of it
  // listed, each appended as a run of its own.
  void AppendLongRun(std::size_t offset, std::string_view run) {
    const std::size_t keep = std::exchange(longRunKeep_, 0);
    if (middleFirst_ == SIZE_MAX) {
      AppendLastOfRun(offset, run, keep);
    } else {
      AppendMiddleOfRun(offset, run, keep);
    }
    longRunKeep_ = keep;
  }

  // The list's last `keep` characters after the run, the others before them counted in base_.
  void AppendLastOfRun(std::size_t offset, std::string_view run, std::size_t keep) {
    const std::size_t count = CharactersOf(run);
    if (out_.size() + count <= 2 * keep) return AppendRun(offset, run);
    const std::size_t keptOfList = count < keep ? keep - count : 0;
    const std::size_t goneOfList = out_.size() - std::min(out_.size(), keptOfList);
    out_.erase(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(goneOfList));
    const std::size_t goneOfRun = count - std::min(count, keep);
    base_ += goneOfList + goneOfRun;
    const std::size_t lastAt = BytesOfFirst(run, goneOfRun);
    AppendRun(offset + lastAt, run.substr(lastAt));
  }

  void AppendMiddleOfRun(std::size_t offset, std::string_view run, std::size_t keep) {
    const auto from =
        out_.begin() + static_cast<std::ptrdiff_t>(std::min(middleFirst_, out_.size()));
    if (std::any_of(from, out_.end(), BreaksLine)) {
      const std::size_t listed = BytesOfFirst(run, keep);
      AppendRun(offset, run.substr(0, listed));
      runCut_ = listed < run.size();
      return;
    }
    const std::size_t before = out_.size();
    const std::size_t count = CharactersOf(run);
    if (before + count <= middleFirst_ + keep) return AppendRun(offset, run);
    // Listed: the run's characters up to the first `middleFirst_` of the list, and its last
    // `keep`; dropped: those between, with those listed after the first `middleFirst_`.
    const std::size_t listedTo = before < middleFirst_ ? middleFirst_ - before : 0;
    const std::size_t lastFrom = std::max(listedTo, count - std::min(count, keep));
    if (before > middleFirst_) {
      out_.erase(from, out_.end());
      dropped_ += before - middleFirst_;
    }
    dropped_ += lastFrom - listedTo;
    keepFirst_ = middleFirst_;
    const std::size_t lastAt = BytesOfFirst(run, lastFrom);
    if (listedTo > 0) AppendRun(offset, run.substr(0, BytesOfFirst(run, listedTo)));
    AppendRun(offset + lastAt, run.substr(lastAt));
  }

  // Made where it stays in the list: a character's text is short, and moving it into place
  // would cost a copy of its bytes for each character of the body.
  VisibleCharacter& Add(std::size_t offset, std::size_t length, std::string_view text) {
    VisibleCharacter& character = out_.emplace_back();
    character.offset = offset;
    character.length = length;
    if (text.size() == 1) {
      character.text.assign(1, text[0]);
    } else {
      character.text.assign(text);
    }
    return character;
  }

  std::vector<VisibleCharacter>& out_;
  std::size_t kept_;
  std::size_t settleFrom_;
  std::size_t base_;  // the characters before out_'s first
  // The characters dropped from the list after its first keepFirst_ (DropMiddle).
  std::size_t keepFirst_ = 0;
  std::size_t dropped_ = 0;
  // How many characters of a long run are listed, none where runs are listed whole; where its
  // middle is dropped, how many of the list come first.
  std::size_t longRunKeep_ = 0;
  std::size_t middleFirst_ = SIZE_MAX;
  bool runCut_ = false;
  bool letterShown_ = false;
  bool tookBackKept_ = false;
  std::optional<VisibleCharacter> first_;
};

// The characters of a reading ahead as their texts alone (PackedCharacters), after characters
// kept that it may not take back: as CharacterSink reading ahead from an empty list.
class PackedSink {
 public:
  // Letters before `settleFrom` do not count as shown; `first` characters stand before.
  PackedSink(PackedCharacters& out, std::size_t settleFrom, std::size_t first)
      : out_(out), settleFrom_(settleFrom), base_(first) {}

  void Append(std::size_t offset, std::size_t, std::string_view text, Shown shown,
              bool madeByMarkup) {
    out_.Push(text, madeByMarkup);
    if (shown == Shown::kLetter && offset >= settleFrom_) letterShown_ = true;
  }
  void AppendRun(std::size_t offset, std::string_view run) {
    out_.PushRun(run);
    if (offset + run.size() > settleFrom_) letterShown_ = true;
  }
  void ExtendLast(std::size_t) {}
  bool TakeBack(std::string_view) {
    if (out_.Size() == 0) {
      tookBackKept_ = true;
      return false;
    }
    out_.Pop();
    return true;
  }
  std::size_t Size() const { return base_ + out_.Size(); }
  bool Empty() const { return Size() == 0; }
  bool EndsWithLineBreak() const { return out_.EndsWithLineBreak(); }
  void Truncate(std::size_t size) {
    if (size < base_) tookBackKept_ = true;
    const std::size_t keep = size > base_ ? size - base_ : 0;
    while (out_.Size() > keep) out_.Pop();
  }

  bool LetterShown() const { return letterShown_; }
  bool TookBackKept() const { return tookBackKept_; }

 private:
  PackedCharacters& out_;
  std::size_t settleFrom_;
  std::size_t base_;
  bool letterShown_ = false;
  bool tookBackKept_ = false;
};

}  // namespace

// One pass of a reader over the text, writing to a sink.
template <class Sink>
class Reading {
 public:
  Reading(VisibleTextReader& reader, std::string_view html, Sink& sink)
      : reader_(reader),
        line_(reader.line_),
        cellTabs_(reader.pending_.cellTabs),
        html_(html),
        sink_(sink) {}

  // Reads one token before `until`; false when there is none.
  bool Step(std::size_t until) {
    const Token token = reader_.tokens_.Next(html_, until);
    NoteClosingTags(token);
    switch (token.kind) {
      case TokenKind::kEnd:
        return false;
      case TokenKind::kText:
        if (Text(token)) line_.textSinceMarkup = true;
        break;
      case TokenKind::kSpace:
        Spaces(token);
        break;
      case TokenKind::kReference:
        line_.textSinceMarkup = line_.textSinceMarkup || IsText(token);
        Reference(token);
        break;
      case TokenKind::kTag:
        line_.afterReturn = line_.dropLineBreak = line_.textSinceMarkup = false;
        Element(token);
        break;
      case TokenKind::kComment:
        line_.afterReturn = line_.dropLineBreak = line_.textSinceMarkup = false;
        break;
      case TokenKind::kHiddenText:
        break;
    }
    return true;
  }

  // The end of the text, the one rule of what shows there for the preview and the editor alike:
  // nothing after the body's closing tags (white space, in a <pre> left open), no blank, no
  // tabs of cells that no text followed, and no line break that only ends the last line (the
  // last of "a<br>", of "<p>a</p>"; the second of "a<br><br>" is an empty line a caret can
  // stand on). The plain text (`plainText`) ends with no line break at all.
  void Finish(bool plainText) {
    if (closingTagsAt_ != SIZE_MAX && sink_.Size() > closingTagsAt_) {
      line_.tentativeSpace = false;  // the last character, a blank or not, is cut
      sink_.Truncate(closingTagsAt_);
      // The cells' tabs pending there are pending again: a letter cut now may have kept them.
      cellTabs_ = closingCellTabs_;
      while (!cellTabs_.empty() && cellTabs_.back() > sink_.Size()) cellTabs_.pop_back();
      // The cells' tabs that no text followed before the closing tags: what came after them,
      // cut now, may have seemed to follow them.
      for (std::size_t tab = 0; tab < closingTabs_ && TakeBack("\t"); ++tab) {
      }
    }
    TakeBackBlank();
    TakeBackTabs();
    if (sink_.EndsWithLineBreak() && TakeBack(kLineBreak)) TakeBackTabs();
    if (!plainText) return;
    for (;;) {
      TakeBackTabs();
      if (!sink_.EndsWithLineBreak()) return;
      while (sink_.EndsWithLineBreak() && TakeBack(kLineBreak)) {
      }
    }
  }

 private:
  // Before a letter: nothing pending is taken back any more.
  void Letter() {
    line_.afterReturn = line_.dropLineBreak = false;
    line_.tentativeSpace = false;
    line_.justEnded = false;
    line_.blockShowsNothing = false;
    line_.emptyItem = false;
    cellTabs_.clear();  // a letter keeps the tabs before it
  }

  // Text, less its NUL bytes, which HTML drops; whether any of it shows (so that it is not
  // searched for them a second time).
  bool Text(const Token& token) {
    const std::string_view text = html_.substr(token.begin, token.end - token.begin);
    if (!HoldsNul(token.begin, token.end)) {
      Letter();
      sink_.AppendRun(token.begin, text);
      return true;
    }
    bool shown = false;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = std::min(text.find('\0', at), text.size());
      if (end > at) {
        Letter();
        sink_.AppendRun(token.begin + at, text.substr(at, end - at));
        shown = true;
      }
      at = end + 1;
    }
    return shown;
  }

  // Whether a NUL byte stands in [begin, end). Every word of a line is a token of its own: the
  // text is searched a stretch at a time, not a token at a time, and no stretch twice, so that the
  // search costs what the text does and a reading begun anywhere searches only a stretch beyond
  // what it reads.
  bool HoldsNul(std::size_t begin, std::size_t end) {
    constexpr std::size_t kStretch = 4096;
    if (begin < nulSearchedFrom_ || end > nulSearchedTo_ || nextNul_ < begin) {
      nulSearchedFrom_ = begin;
      nulSearchedTo_ = std::min(html_.size(), std::max(end, begin + kStretch));
      const std::size_t found = html_.substr(begin, nulSearchedTo_ - begin).find('\0');
      nextNul_ = found == std::string_view::npos ? SIZE_MAX : begin + found;
    }
    return nextNul_ < end;
  }

  void Reference(const Token& token) {
    const std::size_t length = token.end - token.begin;
    if (IsWhiteSpace(token)) {
      Space(token.text[0], token.begin, length);
      return;
    }
    Letter();
    // A plain body has no hard blanks.
    const std::string_view shown = token.text == "\u00A0" ? std::string_view(" ") : token.text;
    sink_.Append(token.begin, length, shown, Shown::kLetter, false);
  }

  void Spaces(const Token& token) {
    // Among a table's rows, outside its cells, white space shows nothing, kept or not, unless
    // text stands with it between the same tags: HTML then moves all of it before the table.
    if (line_.preformatted > 0 && reader_.AmongTableRows() && !line_.textSinceMarkup &&
        !TextFollows(token.end)) {
      return;
    }
    if (line_.preformatted > 0) {
      for (std::size_t at = token.begin; at < token.end; ++at) {
        if (html_[at] == '\r' && at + 1 < token.end && html_[at + 1] == '\n') {
          Space('\r', at, 2);
          line_.afterReturn = false;
          ++at;
        } else {
          Space(html_[at], at, 1);
        }
      }
      return;
    }
    line_.afterReturn = html_[token.end - 1] == '\r';
    line_.dropLineBreak = false;
    Blank(token.begin, token.end - token.begin);
  }

  // Whether a token is text other than white space: NUL bytes, which HTML drops, are none,
  // nor is a reference to a blank.
  bool IsText(const Token& token) const {
    if (token.kind == TokenKind::kReference) return !IsWhiteSpace(token);
    return html_.substr(token.begin, token.end - token.begin).find_first_not_of('\0') !=
           std::string_view::npos;
  }
  // Whether text other than white space follows `from` before the next tag or comment.
  bool TextFollows(std::size_t from) const {
    Tokenizer ahead(from);
    for (Token token = ahead.Next(html_, html_.size()); token.kind != TokenKind::kEnd;
         token = ahead.Next(html_, html_.size())) {
      if (token.kind == TokenKind::kSpace) continue;
      if (token.kind != TokenKind::kText && token.kind != TokenKind::kReference) return false;
      if (IsText(token)) return true;
    }
    return false;
  }

  // One character of white space (a CR LF pair is one), as written or from a reference.
  void Space(char c, std::size_t offset, std::size_t length) {
    const bool afterReturn = std::exchange(line_.afterReturn, c == '\r');
    const bool dropLineBreak = std::exchange(line_.dropLineBreak, false);
    if (c == '\n' && afterReturn) return;  // CR LF is one line break
    if (line_.preformatted == 0) {
      Blank(offset, length);
    } else if (c == '\r' || c == '\n') {
      if (dropLineBreak) return;
      // It ends its line as a <br> does: a paragraph's end tag right after it adds no empty
      // line, as none follows "<pre>a\n</pre>".
      LineBreak(offset, length, false);
      line_.justEnded = true;
    } else {
      Letter();
      sink_.Append(offset, length, std::string_view(&c, 1), Shown::kLetter, false);
    }
  }

  // White space outside preformatted text: one blank, unless one is there already or the line
  // has no text yet; taken back if the line ends before the next letter.
  void Blank(std::size_t offset, std::size_t length) {
    if (line_.tentativeSpace || EndsWithCellTabs() || sink_.Empty() || sink_.EndsWithLineBreak()) {
      return;
    }
    sink_.Append(offset, length, " ", Shown::kBlank, false);
    line_.tentativeSpace = true;
  }

  // Takes the last character back; the run of cells' tabs it ended in is forgotten once the
  // text is shorter than it.
  // False where the sink keeps it (reading ahead): what would follow is then not read on.
  bool TakeBack(std::string_view text) {
    if (!sink_.TakeBack(text)) return false;
    while (!cellTabs_.empty() && cellTabs_.back() > sink_.Size()) cellTabs_.pop_back();
    // A cell's text starts no later than the end of what is left.
    if (line_.cellStart != SIZE_MAX) line_.cellStart = std::min(line_.cellStart, sink_.Size());
    return true;
  }
  void TakeBackBlank() {
    if (std::exchange(line_.tentativeSpace, false)) TakeBack(" ");
  }
  // Whether the last characters are the tabs of cells ended, which no text followed yet.
  bool EndsWithCellTabs() const { return !cellTabs_.empty() && cellTabs_.back() == sink_.Size(); }
  void TakeBackTabs() {
    while (EndsWithCellTabs() && TakeBack("\t")) {
    }
  }

  void LineBreak(std::size_t offset, std::size_t length, bool madeByMarkup) {
    TakeBackBlank();
    sink_.Append(offset, length, kLineBreak, Shown::kBreak, madeByMarkup);
    line_.justEnded = false;
    line_.blockShowsNothing = false;
    line_.emptyItem = false;
  }

  // The end of a list item in which nothing showed: its bullet shows, on a line of its own, as
  // a browser lays it out (every other empty block is no line).
  void EndEmptyItem(const Token& token) {
    if (!std::exchange(line_.emptyItem, false)) return;
    LineBreak(token.begin, Length(token), true);
    line_.justEnded = true;
  }

  static std::size_t Length(const Token& token) { return token.end - token.begin; }

  // A <br>: the tag is the line break.
  void BreakTag(const Token& token) {
    LineBreak(token.begin, Length(token), false);
    line_.justEnded = true;
  }
  // The end of a paragraph, division, row or heading: a line break, unless a <br> or the end of
  // an inner block has just ended its last line, as a browser shows it
  // ("<div>a<br></div><div>b</div>" is two lines).
  // An inner block's end ends the outer ones' lines too, however deep and after a <br> as well
  // ("<div><div><p>a<br></p></div></div>" is one line).
  // A block that shows nothing is no line ("<p>a</p><p></p><p>b</p>" is two lines), nor is one
  // that holds only such blocks: nothing has shown since the last of them began.
  void EndBlock(const Token& token) {
    if (line_.justEnded || line_.blockShowsNothing) return;
    LineBreak(token.begin, Length(token), true);
    line_.justEnded = true;
  }
  bool LineHasText() const {
    return !EndsWithCellTabs() && !sink_.Empty() && !sink_.EndsWithLineBreak();
  }
  // The start of a block: a line break when the current line has text. Whether it wrote one.
  bool StartLine(const Token& token) {
    if (LineHasText()) {
      LineBreak(token.begin, Length(token), true);
      return true;
    }
    TakeBackBlank();
    return false;
  }
  // The end of any other block: a line break when the current line has text, which ends the
  // enclosing paragraph's or division's last line as well.
  void EndLine(const Token& token) {
    if (LineHasText()) {
      LineBreak(token.begin, Length(token), true);
      line_.justEnded = true;
    } else {
      TakeBackBlank();
    }
  }

  // A tab for each cell ended, taken back when the row ends first, so that a row reads
  // "Item<tab>Qty<tab>Price" and empty cells in between keep the columns in their places.
  void EndCell(const Token& token) {
    TakeBackBlank();
    // The line break that ends a cell's last line is no line of the row: a word processor puts
    // each cell's text in a paragraph of its own; a second one ("x<br><br>") is an empty line.
    if (line_.cellStart != SIZE_MAX && sink_.Size() > line_.cellStart &&
        sink_.EndsWithLineBreak()) {
      TakeBack(kLineBreak);
    }
    sink_.Append(token.begin, Length(token), "\t", Shown::kTab, true);
    line_.emptyItem = false;
    cellTabs_.push_back(sink_.Size());
    line_.cellStart = SIZE_MAX;  // a second end tag of the cell takes back nothing
    // A row of empty cells still shows as a line: its cells do.
    line_.justEnded = line_.blockShowsNothing = false;
  }

  void BeginPreformatted(bool dropsFirstLineBreak) {
    ++line_.preformatted;
    line_.dropLineBreak = dropsFirstLineBreak;
  }
  void EndPreformatted() {
    if (line_.preformatted > 0) --line_.preformatted;
  }

  void Open(const ElementName& name, bool keepsWhiteSpace, std::size_t begin) {
    if (keepsWhiteSpace) BeginPreformatted(DropsLineBreakAfterStartTag(name.Text()));
    reader_.open_.Open(name, keepsWhiteSpace, begin);
  }
  // An end tag closes its element and every element opened inside it, as HTML does: a
  // preformatted element its writer left open ends with the quote or cell that holds it; a row
  // a table's end closes ends its line as its own end would.
  void Close(const Token& token, const ElementName& name) {
    bool tableRowClosed = false;
    for (std::size_t ended = reader_.open_.Close(name, &tableRowClosed); ended > 0; --ended) {
      EndPreformatted();
    }
    if (tableRowClosed) {
      TakeBackTabs();
      EndBlock(token);
    }
  }

  // An inline element's end tag: it ends only preformatted text its element kept.
  void CloseInline(const ElementName& name) {
    for (std::size_t ended = reader_.open_.Close(name); ended > 0; --ended) EndPreformatted();
  }

  // What a tag does to the text around it.
  void Element(const Token& token) {
    const bool end = token.name.starts_with('/');
    std::string_view name = token.name;
    if (end) name.remove_prefix(1);
    if (name == "br") {  // "</br>" reads as "<br>"
      BreakTag(token);
      return;
    }
    const ElementName element(name);
    if (end) {
      // Only a block's or a table part's end tag ends a line or an item.
      if (!element.IsBlockOrCell()) {
        CloseInline(element);
        return;
      }
      // That of a table's part that is not open in the innermost table is nothing, as HTML reads
      // it: a cell's end where no table is open, a row's in a cell's own table.
      if (element.IsTablePart() && !reader_.open_.IsOpenInInnermostTable(element)) return;
      EndTag(token, element);
      return;
    }
    if (element.IsBlockOrCell()) {
      if (element.IsTablePart() && !StartOfTablePart(token, element)) return;
      if (element.IsBlock()) EndParagraphAtBlockStart();
      StartOfBlockOrCell(token, element);
    }
    // An image alone in a paragraph makes it a line, which the paragraph's end ends.
    if (line_.blockShowsNothing && !element.IsBlockOrCell() && ShowsWithoutText(name)) {
      line_.blockShowsNothing = line_.justEnded = false;
    }
    Open(element, KeepsWhiteSpace(name, token.style), token.begin);
  }

  // A block's start ends the paragraph it would stand in, as HTML ends it (a table's start does
  // not, in a mail read without a document type): an end tag of a paragraph inside the block is
  // then one of no open paragraph, which ends nothing the block holds. The block's start ends
  // the line itself.
  void EndParagraphAtBlockStart() {
    static const ElementName kParagraph("p");
    if (!reader_.open_.IsOpen(kParagraph) ||
        !NameIs(reader_.open_.InnermostBlockOrTablePart(), "p")) {
      return;
    }
    for (std::size_t ended = reader_.open_.Close(kParagraph); ended > 0; --ended) {
      EndPreformatted();
    }
  }

  // The end tag of a block or a table's part.
  void EndTag(const Token& token, const ElementName& element) {
    EndOfBlockOrCell(token, element);
    Close(token, element);
    if (EndTagEndsEvenALineWithoutText(element)) {
      EndBlock(token);
    } else if (element.IsBlock()) {
      EndLine(token);
    }
  }

  // A table's part other than the table starts as HTML starts it: where no table is open it is
  // nothing (false); else it first ends the cell or caption open in the innermost table, a row's
  // or a group's start the row too, a group's the group, as their end tags would; a cell with no
  // row opens one.
  bool StartOfTablePart(const Token& token, const ElementName& element) {
    const std::string_view name = element.Text();
    if (NameIs(name, "table")) return true;
    static const ElementName kTable("table");
    if (!reader_.open_.IsOpen(kTable)) return false;
    const std::string_view innermost = reader_.open_.InnermostTablePart();
    if (IsCell(innermost) || NameIs(innermost, "caption")) EndTag(token, ElementName(innermost));
    static const ElementName kRow("tr");
    const bool rowOpen = reader_.open_.IsOpenInInnermostTable(kRow);
    if (IsCell(name)) {
      // A cell with no row around it opens one by itself.
      if (!rowOpen) {
        StartOfBlockOrCell(token, kRow);
        Open(kRow, false, token.begin);
      }
      return true;
    }
    if (rowOpen) EndTag(token, kRow);
    if (NameIs(name, "tr")) return true;
    const std::string_view group = reader_.open_.InnermostTablePart();
    if (NameIs(group, "tbody") || NameIs(group, "thead") || NameIs(group, "tfoot")) {
      EndTag(token, ElementName(group));
    }
    return true;
  }

  // What the start tag of a block or a table's part does before it opens.
  void StartOfBlockOrCell(const Token& token, const ElementName& element) {
    // An item's start ends the empty item before it, which holds no block of its own; in a
    // list nested in an item it starts the inner list's first item.
    // (Asked only while an empty item is pending: most tags come after text.)
    const bool item = element.IsItem();
    if (item && line_.emptyItem && NameIs(reader_.open_.InnermostBlockOrTablePart(), "li")) {
      EndEmptyItem(token);
    }
    const bool block = element.IsBlock();
    if (block && StartLine(token) && NameIs(element.Text(), "hr")) {
      // A rule ends the line before it as a block's end does: the block that holds it adds no
      // empty line after it ("<div>A<hr></div><div>B</div>" is two lines), and what follows it
      // is a line only once something shows on it.
      line_.justEnded = line_.blockShowsNothing = true;
    }
    if (item) {
      line_.emptyItem = true;
    } else if (block) {
      line_.emptyItem = false;  // what an item holds in blocks shows their own lines
    }
    // A paragraph begun is no line until something in it shows.
    if (EndTagEndsEvenALineWithoutText(element)) line_.blockShowsNothing = true;
    if (element.IsCell()) line_.cellStart = sink_.Size();
  }

  // What the end tag of a block or a table's part does before it closes.
  void EndOfBlockOrCell(const Token& token, const ElementName& element) {
    if (element.IsCell()) EndCell(token);
    // (An end tag ends an item only where it closes an element: one whose element is not
    // open does nothing.)
    if (line_.emptyItem && (element.IsItem() || element.IsList()) &&
        reader_.open_.IsOpen(element)) {
      EndEmptyItem(token);
    }
  }

  // Where the body's closing tags began, as BodyContent finds them: end tags of body and html
  // that only white space, comments and such end tags follow.
  void NoteClosingTags(const Token& token) {
    // Before the closing tags only one of them can change anything.
    if (closingTagsAt_ == SIZE_MAX && token.kind != TokenKind::kTag) return;
    switch (RoleInClosingTags(html_, token)) {
      case ClosingRole::kClosing:
        // A blank pending there is no text of the content: white space kept after the closing
        // tags (a span that keeps it, left open) may take it back for a line break.
        if (closingTagsAt_ == SIZE_MAX) {
          closingTagsAt_ = sink_.Size() - (line_.tentativeSpace ? 1 : 0);
          closingTabs_ = TabsPendingAtTheEnd();
          closingCellTabs_ = cellTabs_;
        }
        break;
      case ClosingRole::kBetween:
        break;
      case ClosingRole::kContent:
        closingTagsAt_ = SIZE_MAX;
    }
  }

  // How many cells' tabs end the text with no text after them; counted once for each length of
  // the text and of the list, however many closing tags come between.
  std::size_t TabsPendingAtTheEnd() {
    if (countedAt_ != std::pair(sink_.Size(), cellTabs_.size())) {
      countedAt_ = {sink_.Size(), cellTabs_.size()};
      pendingTabs_ = 0;
      for (std::size_t i = cellTabs_.size();
           i > 0 && cellTabs_[i - 1] + pendingTabs_ == sink_.Size(); --i) {
        ++pendingTabs_;
      }
    }
    return pendingTabs_;
  }

  VisibleTextReader& reader_;
  VisibleTextReader::Line& line_;
  std::size_t closingTagsAt_ = SIZE_MAX;
  // The stretch of the text searched for NUL bytes last, and the first one found there.
  std::size_t nulSearchedFrom_ = 0;
  std::size_t nulSearchedTo_ = 0;
  std::size_t nextNul_ = SIZE_MAX;
  std::size_t closingTabs_ = 0;  // the cells' tabs pending where the closing tags began
  std::vector<std::size_t> closingCellTabs_;  // and their list there
  std::pair<std::size_t, std::size_t> countedAt_{SIZE_MAX, SIZE_MAX};
  std::size_t pendingTabs_ = 0;
  std::vector<std::size_t>& cellTabs_;
  std::string_view html_;
  Sink& sink_;
};

VisibleTextReader::VisibleTextReader(std::size_t from) : tokens_(from) {}

bool VisibleTextReader::IsOpen(std::string_view name) const {
  return open_.IsOpen(ElementName(name));
}

bool VisibleTextReader::AmongTableRows() const {
  static const ElementName kTable("table");
  if (!open_.IsOpen(kTable)) return false;
  const std::string_view innermost = open_.InnermostBlockOrTablePart();
  return innermost == "table" || innermost == "tbody" || innermost == "thead" ||
         innermost == "tfoot" || innermost == "tr";
}

void VisibleTextReader::MoveBackAfterLetter(std::size_t offset) {
  tokens_.MoveBackTo(offset);
  line_.tentativeSpace = line_.justEnded = line_.afterReturn = line_.dropLineBreak = false;
  line_.blockShowsNothing = line_.emptyItem = false;
  line_.textSinceMarkup = true;  // the letter just read
  pending_.cellTabs.clear();
}

void VisibleTextReader::Read(std::string_view html, std::size_t until,
                             std::vector<VisibleCharacter>& characters, std::size_t first) {
  CharacterSink sink(characters, false, 0, first);
  Reading<CharacterSink> reading(*this, html, sink);
  while (reading.Step(until)) {
  }
}

bool VisibleTextReader::ReadUntil(
    std::string_view html, std::size_t end, std::vector<VisibleCharacter>& characters,
    const std::function<bool(const std::vector<VisibleCharacter>&)>& enough, std::size_t first) {
  CharacterSink sink(characters, false, 0, first);
  Reading<CharacterSink> reading(*this, html, sink);
  while (reading.Step(end)) {
    if (enough(characters)) return true;
  }
  reading.Finish(false);
  return false;
}

VisibleTextReader::Stop VisibleTextReader::ReadKeepingLast(
    std::string_view html, std::size_t end, std::vector<VisibleCharacter>& characters,
    std::size_t& first, std::size_t keep,
    const std::function<bool(const std::vector<VisibleCharacter>&, std::size_t)>& enough) {
  CharacterSink sink(characters, false, 0, first);
  sink.KeepLastOfLongRuns(keep);
  Reading<CharacterSink> reading(*this, html, sink);
  Stop stop = Stop::kEnd;
  while (reading.Step(end)) {
    if (sink.TookBackKept()) break;
    sink.Trim(keep);
    first = sink.Base();
    if (enough(characters, first)) {
      stop = Stop::kEnough;
      break;
    }
  }
  if (stop == Stop::kEnd && !sink.TookBackKept()) reading.Finish(false);
  first = sink.Base();
  return sink.TookBackKept() ? Stop::kListTooShort : stop;
}

VisibleTextReader::Stop VisibleTextReader::ReadDroppingMiddle(
    std::string_view html, std::size_t end, std::vector<VisibleCharacter>& characters,
    std::size_t keepFirst, std::size_t keep, std::size_t& dropped,
    const std::function<bool(const std::vector<VisibleCharacter>&)>& enough, std::size_t first) {
  CharacterSink sink(characters, false, 0, first);
  sink.DropMiddleOfLongRuns(keepFirst, keep);
  Reading<CharacterSink> reading(*this, html, sink);
  Stop stop = Stop::kEnd;
  bool dropsOnlyLetters = true;
  // Whether enough was read is asked before the middle is dropped, as what is dropped may be
  // what it asks for (the line after the caret, where one long run starts it).
  while (reading.Step(end)) {
    dropped = sink.Dropped();
    if (sink.TookBackKept()) break;
    if (enough(characters)) {
      stop = Stop::kEnough;
      break;
    }
    dropsOnlyLetters = !sink.RunCut() && sink.DropMiddle(keepFirst, keep);
    dropped = sink.Dropped();
    if (!dropsOnlyLetters) break;
  }
  if (stop == Stop::kEnd && dropsOnlyLetters && !sink.TookBackKept()) reading.Finish(false);
  return sink.TookBackKept() || !dropsOnlyLetters ? Stop::kListTooShort : stop;
}

VisibleTextReader::PackedAhead VisibleTextReader::LookAheadPacked(std::string_view html,
                                                                  std::size_t until,
                                                                  std::size_t end,
                                                                  std::size_t settleFrom,
                                                                  std::size_t first) const {
  until = std::min(until, end);
  VisibleTextReader ahead = *this;
  PackedAhead result;
  PackedSink sink(result.shown, settleFrom, first);
  Reading<PackedSink> reading(ahead, html, sink);
  bool read = true;
  while (read && !sink.LetterShown() && !sink.TookBackKept()) read = reading.Step(until);
  // At the content's end, what stands last shows as the end shows it.
  result.reachedEnd = !sink.LetterShown() && !sink.TookBackKept() && ahead.Offset() >= end;
  if (result.reachedEnd) reading.Finish(false);
  result.takesBack = sink.TookBackKept();
  result.settled = sink.LetterShown() || result.reachedEnd;
  result.stoppedAt = ahead.Offset();
  return result;
}

VisibleTextReader::Ahead VisibleTextReader::LookAhead(std::string_view html, std::size_t until,
                                                      std::size_t end,
                                                      std::vector<VisibleCharacter>& characters,
                                                      bool wantReaderBeforeNext,
                                                      std::size_t settleFrom,
                                                      std::size_t first) const {
  const std::size_t kept = characters.size();
  until = std::min(until, end);
  VisibleTextReader ahead = *this;
  CharacterSink sink(characters, true, settleFrom, first);
  Reading<CharacterSink> reading(ahead, html, sink);
  Ahead result;
  bool read = true;
  while (read && !sink.LetterShown() && !sink.TookBackKept()) {
    std::optional<VisibleTextReader> beforeStep;
    if (wantReaderBeforeNext && !sink.First()) beforeStep = ahead;
    read = reading.Step(until);
    if (beforeStep && sink.First() && sink.First()->offset == beforeStep->Offset()) {
      result.readerBeforeNext = std::move(beforeStep);
    }
  }
  // At the content's end, what stands last shows as the end shows it.
  result.reachedEnd = !sink.LetterShown() && !sink.TookBackKept() && ahead.Offset() >= end;
  if (result.reachedEnd) reading.Finish(false);
  result.takesBack = sink.TookBackKept();
  result.first = sink.First();
  result.settled = sink.LetterShown() || result.reachedEnd;
  result.stoppedAt = ahead.Offset();
  result.shown.assign(
      std::make_move_iterator(characters.begin() + static_cast<std::ptrdiff_t>(kept)),
      std::make_move_iterator(characters.end()));
  characters.resize(kept);
  return result;
}

std::size_t OffsetBeforeNextShown(std::string_view html, std::size_t from) {
  VisibleTextReader reader(BodyContentStart(html));
  std::vector<VisibleCharacter> characters;
  reader.Read(html, from, characters);
  CharacterSink sink(characters);
  Reading<CharacterSink> reading(reader, html, sink);
  while (!sink.First() && reading.Step(html.size())) {
  }
  return sink.First() ? sink.First()->offset : html.size();
}

namespace {

// The whole body read to the text's end in one pass: the end takes back what follows the
// closing tags.
template <class Sink>
void ReadBody(std::string_view html, Sink& sink, bool plainText) {
  VisibleTextReader reader(BodyContentStart(html));
  Reading<Sink> reading(reader, html, sink);
  while (reading.Step(html.size())) {
  }
  reading.Finish(plainText);
}

}  // namespace

std::string TextFromHtml(std::string_view html) {
  TextSink sink;
  ReadBody(html, sink, true);
  return sink.Take();
}

std::vector<VisibleCharacter> VisibleCharacters(std::string_view html) {
  std::vector<VisibleCharacter> characters;
  CharacterSink sink(characters);
  ReadBody(html, sink, false);
  return characters;
}

std::string PlainTextOf(const std::vector<VisibleCharacter>& characters) {
  std::size_t end = characters.size();
  while (end > 0 && (characters[end - 1].text == kLineBreak ||
                     (characters[end - 1].madeByMarkup && characters[end - 1].text == "\t"))) {
    --end;
  }
  std::string text;
  for (std::size_t i = 0; i < end; ++i) text += characters[i].text;
  return text;
}

bool IsBlockElement(std::string_view name) {
  return ElementName(name).IsBlock();
}

}  // namespace html
