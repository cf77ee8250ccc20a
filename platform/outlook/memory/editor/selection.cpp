#include "platform/outlook/memory/editor/selection.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/html/body.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/selected_tables.h"
#include "platform/outlook/memory/editor/selection_in_one_move.h"
#include "platform/outlook/memory/editor/visible_characters.h"

namespace outlook::memory {

namespace {

// A character a run of selected text may take with it: neither a line break, which a join takes
// away, nor one the markup makes (a cell's tab), which Backspace's rules keep.
bool InRun(const VisibleCharacter& character) {
  return character.text != html::kLineBreak && !character.madeByMarkup;
}

// The body the steps work on: the body itself, or a stretch of it, a copy of the body up to
// the selection's start and as much after it as the steps read, followed by the document's
// closing tags. Each step's edit then moves only what follows it in the stretch, not the
// body's tail; at the end, the stretch's content takes the place of the part of the body it was
// made from, which moves the body's tail once.
//
// The steps read the stretch as they would read the body so long as no reading reaches its
// end: a key's neighbourhood reaching it, or holding fewer tokens after it than a join reads
// past its line, is read again once more of the body is put after it (the neighbourhood is
// only read, nothing changes); a placing of the caret reaching it, or a key checked by reading
// the whole body, cannot be made again: the stretch is then broken, and the steps are made
// again on the body itself, which the stretch left untouched.
class StepBody {
 public:
  // The steps on the body itself.
  explicit StepBody(std::string& body) : text_(&body) {}

  // The steps on a stretch of the body whose content starts right after its body tag (so that
  // no edit in the content can move that start), from the spot's placing at the selection's
  // start on: the stretch starts as the body up to where typed text goes there.
  StepBody(const std::string& body, CaretSpot& spot, const StretchSize& size) : size_(size) {
    const html::VisibleTextReader* reading = spot.Reading();
    const std::size_t contentStart = html::BodyContentStart(body);
    if (reading == nullptr || !StartsAfterBodyTag(body, contentStart) ||
        spot.ContentEnd() > body.size() || reading->Offset() != spot.Offset() ||
        spot.Offset() < contentStart || spot.Offset() > spot.ContentEnd()) {
      return;
    }
    body_ = &body;
    rest_ = spot.Offset();
    contentEnd_ = spot.ContentEnd();
    restTokens_ = reading->Tokens();
    own_.assign(body, 0, rest_);
    own_.append(body, contentEnd_);
    text_ = &own_;
    spot.MoveContentEnd(static_cast<std::ptrdiff_t>(rest_) -
                        static_cast<std::ptrdiff_t>(contentEnd_));
    spot.ForgetContentEndReached();
  }

  // Whether the steps work on a stretch (not on the body itself).
  bool OnStretch() const { return body_ != nullptr; }
  std::string& Text() { return *text_; }

  // The key's neighbourhood at the spot, as it reads in the body.
  KeyPlace Read(CaretSpot& spot, CaretSpot::Reach reach) {
    if (Broken(spot)) return spot.Neighbourhood(*text_, reach);
    for (std::size_t bytes = size_.bytes;; bytes *= 2) {
      KeyPlace place = spot.Neighbourhood(*text_, reach);
      if (!Cut() || (!place.toTheEnd && TokensAfter(spot, place) >= size_.tokens)) return place;
      PutMoreAfter(spot, bytes);
    }
  }

  // After a key made on the stretch: one checked by reading the whole body read only the
  // stretch.
  void Stepped(const KeyPlace& place) {
    if (place.changedBeforeStart && Cut()) broken_ = true;
  }

  // Whether what the steps read may have read otherwise in the body.
  bool Broken(const CaretSpot& spot) {
    if (Cut() && spot.ContentEndReached()) broken_ = true;
    return broken_;
  }

  // The body as the steps left it: the stretch's content in place of the part of the body it
  // was made from; false (the body untouched) where the stretch no longer ends in the
  // document's closing tags.
  bool PutBack(std::string& body, CaretSpot& spot) {
    const std::size_t end = spot.ContentEnd();
    if (end > own_.size() || own_.compare(end, std::string::npos, *body_, contentEnd_) != 0) {
      return false;
    }
    // In the body's own bytes: the stretch's content in place of what it was made from.
    body.replace(0, rest_, own_, 0, end);
    spot.MoveContentEnd(static_cast<std::ptrdiff_t>(contentEnd_ - rest_));
    return true;
  }

 private:
  static bool StartsAfterBodyTag(std::string_view body, std::size_t contentStart) {
    if (contentStart == 0) return false;
    const std::size_t open = body.rfind('<', contentStart - 1);
    if (open == std::string_view::npos) return false;
    html::Tokenizer tokens(open, html::Tokenizer::Detail::kMarkup);
    const html::Token tag = tokens.Next(body, contentStart);
    return tag.kind == html::TokenKind::kTag && tag.name == "body" && tag.end == contentStart;
  }

  // Whether some of the body's content is not in the stretch yet.
  bool Cut() const { return body_ != nullptr && rest_ < contentEnd_; }

  // How many tokens start in the stretch after the place's last character.
  std::size_t TokensAfter(const CaretSpot& spot, const KeyPlace& place) {
    const std::size_t end =
        place.characters.empty() ? place.start.Offset() : EndOf(place.characters.back());
    // What follows the place stands in the stretch as in the body, moved by the steps' edits.
    const std::ptrdiff_t moved =
        static_cast<std::ptrdiff_t>(spot.ContentEnd()) - static_cast<std::ptrdiff_t>(rest_);
    const auto inBody = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(end) - moved);
    const auto after = std::lower_bound(tokenStarts_.begin() + static_cast<std::ptrdiff_t>(passed_),
                                        tokenStarts_.end(), inBody);
    passed_ = static_cast<std::size_t>(after - tokenStarts_.begin());
    if (2 * passed_ > tokenStarts_.size()) {
      tokenStarts_.erase(tokenStarts_.begin(),
                         tokenStarts_.begin() + static_cast<std::ptrdiff_t>(passed_));
      passed_ = 0;
    }
    return tokenStarts_.size() - passed_;
  }

  // Puts at least `bytes` more of the body and twice the tokens wanted after the stretch's
  // content, up to where a reading stands between tokens outside raw text (all of it at most).
  void PutMoreAfter(CaretSpot& spot, std::size_t bytes) {
    const std::size_t from = rest_;
    std::size_t tokens = 0;
    for (html::Token token = restTokens_.Next(*body_, contentEnd_);
         token.kind != html::TokenKind::kEnd; token = restTokens_.Next(*body_, contentEnd_)) {
      tokenStarts_.push_back(token.begin);
      ++tokens;
      if (restTokens_.Offset() - from >= bytes && tokens >= 2 * size_.tokens &&
          !restTokens_.InsideRawText() && !restTokens_.InsideTextAsWritten() &&
          !restTokens_.InsideTextWithReferences()) {
        break;
      }
    }
    rest_ = std::min(restTokens_.Offset(), contentEnd_);
    if (rest_ <= from) rest_ = contentEnd_;
    own_.insert(spot.ContentEnd(), *body_, from, rest_ - from);
    spot.MoveContentEnd(static_cast<std::ptrdiff_t>(rest_ - from));
  }

  std::string* text_ = nullptr;
  // On a stretch: the body (untouched) and the stretch.
  const std::string* body_ = nullptr;
  std::string own_;
  StretchSize size_;
  // Where in the body the content not in the stretch yet starts, and where the content ends.
  std::size_t rest_ = 0;
  std::size_t contentEnd_ = 0;
  // The body's reading from rest_ on, and where the tokens it read start; those before passed_
  // stand before the last neighbourhood's end.
  html::Tokenizer restTokens_;
  std::vector<std::size_t> tokenStarts_;
  std::size_t passed_ = 0;
  bool broken_ = false;
};

// What the steps leave: what the erase tells, whether the character before the selection was a
// hard blank before them, and where the caret stands (the selection's start, less the tabs that
// went before it).
struct StepsDone {
  SelectionErased erased;
  std::optional<bool> hardBlankBefore;
  std::size_t low;
};

// What one step came to: characters taken away, or the step to be made again from where the
// caret now stands (the loop goes on); the reading broken; or nothing taken away.
enum class Step { kGoOn, kBroken, kNone };

// The steps from the selection's start on, each taking away what lies at the caret: the line
// after a selected line break joined on first, then the run of selected characters up to it,
// else the one character after the caret as Backspace takes it; a character none of them takes
// away stays, and the caret passes it.
class SelectionSteps {
 public:
  SelectionSteps(StepBody& working, CaretSpot& spot, std::size_t low, std::size_t high)
      : working_(working),
        body_(working.Text()),
        spot_(spot),
        low_(low),
        start_(low),
        left_(high - low) {}

  std::optional<StepsDone> Run() {
    while (left_ > 0) {
      const Step step = TakeNext();
      if (step == Step::kBroken) return std::nullopt;
      if (step == Step::kGoOn) continue;
      // Nothing to take away there (a cell's edge) or no way shows as meant: the character
      // stays.
      ++start_;
      --left_;
      kept_ = SIZE_MAX;
    }
    if (working_.Broken(spot_)) return std::nullopt;
    return StepsDone{erased_, hardBlankBefore_, low_};
  }

 private:
  Step TakeNext() {
    if (working_.Broken(spot_)) return Step::kBroken;
    if (spot_.Position() != start_) spot_.PlaceNear(body_, start_, 0, start_, 0);
    KeyPlace place = working_.Read(spot_, CaretSpot::Reach::kThroughNextLine);
    if (working_.Broken(spot_)) return Step::kBroken;
    NoteHardBlankBefore(place);
    const std::size_t run = RunLength(place);
    const bool joined = std::exchange(joinedAt_, SIZE_MAX) != SIZE_MAX;
    if (!joined && BeforeSelectedLineBreak(place, run)) {
      const Step step = JoinLineAfter(place, run);
      if (step != Step::kNone) return step;
    }
    if (joined && run == 0) return Step::kGoOn;
    if (run > 0) {
      const Step step = EraseRun(place, run);
      if (step != Step::kNone) return step;
    }
    if (kept_ != start_) return BackspaceOne();
    return Step::kNone;
  }

  // Whether the character before the selection is a hard blank, as it was before the erase.
  void NoteHardBlankBefore(const KeyPlace& place) {
    if (!hardBlankBefore_ && place.first < low_ && low_ - place.first <= place.characters.size()) {
      hardBlankBefore_ = IsHardBlank(body_, place.characters[low_ - place.first - 1]);
    }
  }

  // How many of the selection's characters from the caret on a run may take away: up to a line
  // break or a character the markup makes, or up to the text just joined on.
  std::size_t RunLength(const KeyPlace& place) const {
    std::size_t run = 0;
    while (run < left_ && place.caret + run < place.characters.size() &&
           InRun(place.characters[place.caret + run]) && start_ + run < joinedAt_) {
      ++run;
    }
    return run;
  }

  // Whether the run ends at a selected line break that no join was found to take away.
  bool BeforeSelectedLineBreak(const KeyPlace& place, std::size_t run) const {
    const std::size_t index = place.caret + run;
    return run < left_ && index < place.characters.size() &&
           place.characters[index].text == html::kLineBreak && start_ + run != kept_;
  }

  // A line break the selection goes on past joins the line after it onto this one first, so
  // that the run's text goes from where the two lines meet, as browsers write it (a blank
  // left before the joined text stays a plain one).
  Step JoinLineAfter(const KeyPlace& place, std::size_t run) {
    const std::size_t lineBreak = start_ + run;
    spot_.PlaceNear(body_, lineBreak + 1, 0, lineBreak + 1, 0);
    KeyPlace join = working_.Read(spot_, CaretSpot::Reach::kThroughNextLine);
    if (working_.Broken(spot_)) return Step::kBroken;
    // (The reading may have put more of the body after a stretch: the key's own change is
    // counted from here.)
    const std::size_t length = body_.size();
    const std::size_t lead = LeadBefore(place, place.caret + run);
    std::optional<std::size_t> emptiedCell;
    const std::size_t after = EraseBeforeInHtml(body_, join, emptiedCell);
    working_.Stepped(join);
    if (RuleWent(join, after, lineBreak + 1, length)) return Step::kGoOn;
    if (after != lineBreak + 1) {
      Took(join, start_ - (lineBreak - after), 1, lead, length, emptiedCell);
      // The run goes next, up to the joined text: each line is read a few times, not the
      // lines joined so far.
      joinedAt_ = start_ + run;
      return Step::kGoOn;
    }
    kept_ = lineBreak;
    spot_.PlaceNear(body_, start_, 0, start_, 0);
    return Step::kNone;
  }

  // The run of selected characters from the caret on goes as one edit.
  Step EraseRun(KeyPlace& place, std::size_t run) {
    const std::size_t caret = place.caret;
    place.caret = caret + run;
    const std::size_t length = body_.size();
    std::size_t runAt = 0;
    std::optional<std::size_t> emptiedCell;
    const std::size_t after = EraseRunInHtml(body_, place, caret, emptiedCell, &runAt);
    working_.Stepped(place);
    if (after == start_ + run) return Step::kNone;
    if (!firstRunAt_ && firstRunStep_ == 0 && start_ == low_) {
      firstRunAt_ = runAt;
      firstRunStep_ = steps_ + 1;
    }
    Took(place, after, run, LeadBefore(place, caret), length, emptiedCell);
    return Step::kGoOn;
  }

  // A character the markup makes, or a run no way takes away at once: the one character after
  // the caret goes as Backspace takes it.
  Step BackspaceOne() {
    spot_.PlaceNear(body_, start_ + 1, 0, start_ + 1, 0);
    KeyPlace place = working_.Read(spot_, CaretSpot::Reach::kBackspace);
    if (working_.Broken(spot_)) return Step::kBroken;
    const std::size_t length = body_.size();
    const std::size_t lead =
        place.caret > 0 ? LeadBefore(place, place.caret - 1) : place.contentStart;
    std::optional<std::size_t> emptiedCell;
    const std::size_t after = EraseBeforeInHtml(body_, place, emptiedCell);
    working_.Stepped(place);
    if (RuleWent(place, after, start_ + 1, length)) return Step::kGoOn;
    if (after == start_ + 1) return Step::kNone;
    Took(place, after, 1, lead, length, emptiedCell);
    return Step::kGoOn;
  }

  // Where the step that takes away the character at `index` of `place` starts to read: the end
  // of the character before, or that character itself.
  static std::size_t LeadBefore(const KeyPlace& place, std::size_t index) {
    return index > 0 ? place.characters[index - 1].offset + place.characters[index - 1].length
                     : place.characters[index].offset;
  }

  // Backspace right after a rule took the rule alone (html_edit.h), no character: the step is
  // made again, now joining the lines, as a selection takes the rules it spans with it.
  bool RuleWent(const KeyPlace& place, std::size_t after, std::size_t caret, std::size_t length) {
    // Asked of the key, not of the body's length: a rule may give its place to a paragraph's
    // end tag of the same length.
    const bool changed =
        place.changedFrom != SIZE_MAX || place.changedBeforeStart || body_.size() != length;
    if (after != caret || !changed) return false;
    spot_.PlaceAfterKey(place, body_, caret, length);
    return true;
  }

  // After a step read from `place` that took `count` of the selection's characters away, the
  // first of them after `lead` (a byte offset before everything the step changed): the spot at
  // the caret after it. A row's last cells emptied take their tabs away, which may stand before
  // the selection: then the caret stands in that cell, where what is typed next goes.
  void Took(const KeyPlace& place, std::size_t caret, std::size_t count, std::size_t lead,
            std::size_t length, const std::optional<std::size_t>& emptiedCell) {
    ++steps_;
    spot_.PlaceAfterKey(place, body_, caret, length);
    if (caret < start_) {
      // Tabs went: how many, the reading after the step tells (more than one where the cells
      // before the emptied one were empty too).
      const KeyPlace read = working_.Read(spot_, CaretSpot::Reach::kThroughNextLine);
      const auto before =
          std::partition_point(read.characters.begin(), read.characters.end(),
                               [&](const VisibleCharacter& each) { return each.offset < lead; });
      const std::size_t counted =
          read.first + static_cast<std::size_t>(before - read.characters.begin());
      if (counted != caret) {
        caret = counted;
        spot_.PlaceNear(body_, caret, 0, caret, 0);
      }
    }
    left_ -= count;
    if (caret < low_) {
      // The tab before the selection went: the caret stands in the cell the selection started
      // in, which the first step emptied (a later step may have emptied another cell too).
      low_ = caret;
      erased_.emptiedCell = steps_ == 1 || steps_ == firstRunStep_ ? emptiedCell : firstRunAt_;
    } else if (erased_.emptiedCell && lead <= *erased_.emptiedCell) {
      // A later step changed the body before where that cell's content stood (text a writer
      // put among a table's cells): what is typed goes by the checked ways.
      erased_.emptiedCell.reset();
    }
    if (steps_ > firstRunStep_ && firstRunAt_ && lead <= *firstRunAt_) firstRunAt_.reset();
    start_ = caret;
  }

  StepBody& working_;
  std::string& body_;
  CaretSpot& spot_;
  SelectionErased erased_;
  // Whether the character before the selection is a hard blank, as it was before the erase.
  std::optional<bool> hardBlankBefore_;
  std::size_t low_;    // where the caret stands after the steps so far
  std::size_t start_;  // the selection's characters not taken away yet follow this one
  std::size_t left_;
  // Where a line break stands that no join takes away, which stays as the caret passes it;
  // SIZE_MAX where none is known.
  std::size_t kept_ = SIZE_MAX;
  // Where the line after the run was just joined on; SIZE_MAX where it was not.
  std::size_t joinedAt_ = SIZE_MAX;
  // How many steps took characters away; where the first run at the selection's start stood
  // after it (after the joins of the lines it spans, which go first), and which step took it.
  std::size_t steps_ = 0;
  std::optional<std::size_t> firstRunAt_;
  std::size_t firstRunStep_ = 0;
};

std::optional<StepsDone> RunSteps(StepBody& working, CaretSpot& spot, std::size_t low,
                                  std::size_t high) {
  return SelectionSteps(working, spot, low, high).Run();
}

// Whether the steps are made on a stretch: it copies the body before the selection once, and
// moves what follows the selection once; the steps on the body itself move that at each of
// their edits, two or more a line. A short selection far into a long body is made on the body
// itself (a line of the selection counted as 64 characters at most).
bool WorthAStretch(std::string_view body, const CaretSpot& spot, std::size_t low,
                   std::size_t high) {
  const std::size_t before = std::min(spot.Offset(), body.size());
  const std::size_t after = body.size() - before;
  return before <= 2 * after * (1 + (high - low) / 64);
}

// The caret placed at the selection's start after the steps, and the blank before it.
SelectionErased Finish(std::string& body, CaretSpot& spot, const StepsDone& done) {
  SelectionErased erased = done.erased;
  if (spot.Position() != done.low) spot.PlaceNear(body, done.low, 0, done.low, 0);
  erased.blankMadeHard = done.hardBlankBefore == false && spot.HardBlankBefore(body).has_value();
  return erased;
}

// From the selection's start on: nothing before it changes, so the anchors of the caret's
// reading there serve every step, each reading only the line it changes.
void PlaceAtStart(std::string& body, CaretSpot& spot, std::size_t low) {
  if (!spot.Placed() || !spot.Html() || spot.Position() != low) spot.Place(body, true, low);
}

// The selection taken away in one move (selection_in_one_move.h), where that is known to write
// what the steps write; the caret at its start, the blank before it as it was.
std::optional<SelectionErased> EraseInOneMove(std::string& body, CaretSpot& spot,
                                              std::size_t low, const SelectionEnd& end) {
  if (!EraseSelectionInOneMove(body, spot, low, end) &&
      !EmptySelectedCellsInOneMove(body, spot, low, end)) {
    return std::nullopt;
  }
  SelectionErased erased;
  erased.madeInOneMove = true;
  return erased;
}

}  // namespace

SelectionErased EraseSelectionInHtml(std::string& body, CaretSpot& spot, std::size_t low,
                                     std::size_t high, const StretchSize& size) {
  PlaceAtStart(body, spot, low);
  high = TakeAwayWholeTables(body, spot, low, high);
  const CaretSpot atStart = spot;
  {
    StepBody stretch(body, spot, size);
    if (stretch.OnStretch()) {
      const std::optional<StepsDone> done = RunSteps(stretch, spot, low, high);
      if (done && stretch.PutBack(body, spot)) {
        SelectionErased erased = Finish(body, spot, *done);
        erased.madeOnStretch = true;
        return erased;
      }
    }
  }
  spot = atStart;
  StepBody whole(body);
  return Finish(body, spot, *RunSteps(whole, spot, low, high));
}

SelectionErased EraseSelectionInHtml(std::string& body, CaretSpot& spot, std::size_t low,
                                     std::size_t high, std::optional<SelectionEnd> end) {
  // The caret left at the selection's end (by selecting) tells where it ends.
  if (!end && spot.Placed() && spot.Html() && spot.Position() == high) {
    end = ReadSelectionEnd(body, spot);
  }
  PlaceAtStart(body, spot, low);
  if (end && end->position == high) {
    if (std::optional<SelectionErased> erased = EraseInOneMove(body, spot, low, *end)) {
      return *erased;
    }
  }
  return WorthAStretch(body, spot, low, high)
             ? EraseSelectionInHtml(body, spot, low, high, StretchSize{})
             : EraseSelectionInHtmlLineByLine(body, spot, low, high);
}

SelectionErased EraseSelectionInHtmlLineByLine(std::string& body, CaretSpot& spot, std::size_t low,
                                               std::size_t high) {
  PlaceAtStart(body, spot, low);
  high = TakeAwayWholeTables(body, spot, low, high);
  StepBody whole(body);
  return Finish(body, spot, *RunSteps(whole, spot, low, high));
}

}  // namespace outlook::memory
