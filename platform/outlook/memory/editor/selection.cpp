#include "platform/outlook/memory/editor/selection.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/html/body.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/text.h"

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
    const auto after = std::lower_bound(
        tokenStarts_.begin() + static_cast<std::ptrdiff_t>(passed_), tokenStarts_.end(), inBody);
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

std::optional<StepsDone> RunSteps(StepBody& working, CaretSpot& spot, std::size_t low,
                                  std::size_t high) {
  std::string& body = working.Text();
  SelectionErased erased;
  // Whether the character before the selection is a hard blank, as it was before the erase.
  std::optional<bool> hardBlankBefore;
  std::size_t start = low;  // the selection's characters not taken away yet follow this one
  std::size_t left = high - low;
  // Where a line break stands that no join takes away, which stays as the caret passes it;
  // SIZE_MAX where none is known.
  std::size_t kept = SIZE_MAX;
  // Where the line after the run was just joined on; SIZE_MAX where it was not.
  std::size_t joinedAt = SIZE_MAX;
  // How many steps took characters away; where the first run at the selection's start stood
  // after it (after the joins of the lines it spans, which go first), and which step took it.
  std::size_t steps = 0;
  std::optional<std::size_t> firstRunAt;
  std::size_t firstRunStep = 0;
  // After a step read from `place` that took `count` of the selection's characters away, the
  // first of them after `lead` (a byte offset before everything the step changed): the spot at
  // the caret after it. A row's last cells emptied take their tabs away, which may stand before
  // the selection: then the caret stands in that cell, where what is typed next goes.
  const auto took = [&](const KeyPlace& place, std::size_t caret, std::size_t count,
                        std::size_t lead, std::size_t length,
                        const std::optional<std::size_t>& emptiedCell) {
    ++steps;
    spot.PlaceAfterKey(place, body, caret, length);
    if (caret < start) {
      // Tabs went: how many, the reading after the step tells (more than one where the cells
      // before the emptied one were empty too).
      const KeyPlace read = working.Read(spot, CaretSpot::Reach::kThroughNextLine);
      const auto before = std::partition_point(
          read.characters.begin(), read.characters.end(),
          [&](const VisibleCharacter& each) { return each.offset < lead; });
      const std::size_t counted =
          read.first + static_cast<std::size_t>(before - read.characters.begin());
      if (counted != caret) {
        caret = counted;
        spot.PlaceNear(body, caret, 0, caret, 0);
      }
    }
    left -= count;
    if (caret < low) {
      // The tab before the selection went: the caret stands in the cell the selection started
      // in, which the first step emptied (a later step may have emptied another cell too).
      low = caret;
      erased.emptiedCell = steps == 1 || steps == firstRunStep ? emptiedCell : firstRunAt;
    } else if (erased.emptiedCell && lead <= *erased.emptiedCell) {
      // A later step changed the body before where that cell's content stood (text a writer
      // put among a table's cells): what is typed goes by the checked ways.
      erased.emptiedCell.reset();
    }
    if (steps > firstRunStep && firstRunAt && lead <= *firstRunAt) firstRunAt.reset();
    start = caret;
  };
  // Where the step that takes away the character at `index` of `place` starts to read: the end
  // of the character before, or that character itself.
  const auto leadBefore = [](const KeyPlace& place, std::size_t index) {
    return index > 0 ? place.characters[index - 1].offset + place.characters[index - 1].length
                     : place.characters[index].offset;
  };
  // Backspace right after a rule took the rule alone (html_edit.h), no character: the step is
  // made again, now joining the lines, as a selection takes the rules it spans with it.
  const auto ruleWent = [&](const KeyPlace& place, std::size_t after, std::size_t caret,
                            std::size_t length) {
    if (after != caret || body.size() == length) return false;
    spot.PlaceAfterKey(place, body, caret, length);
    return true;
  };
  while (left > 0) {
    if (working.Broken(spot)) return std::nullopt;
    if (spot.Position() != start) spot.PlaceNear(body, start, 0, start, 0);
    KeyPlace place = working.Read(spot, CaretSpot::Reach::kThroughNextLine);
    if (working.Broken(spot)) return std::nullopt;
    if (!hardBlankBefore && place.first < low && low - place.first <= place.characters.size()) {
      hardBlankBefore = IsHardBlank(body, place.characters[low - place.first - 1]);
    }
    const std::size_t caret = place.caret;
    std::size_t run = 0;
    while (run < left && caret + run < place.characters.size() &&
           InRun(place.characters[caret + run]) && start + run < joinedAt) {
      ++run;
    }
    const bool joined = joinedAt != SIZE_MAX;
    joinedAt = SIZE_MAX;
    std::size_t length = body.size();
    std::optional<std::size_t> emptiedCell;
    // A line break the selection goes on past joins the line after it onto this one first, so
    // that the run's text goes from where the two lines meet, as browsers write it (a blank
    // left before the joined text stays a plain one).
    const std::size_t lineBreak = start + run;
    if (!joined && run < left && caret + run < place.characters.size() &&
        place.characters[caret + run].text == html::kLineBreak && lineBreak != kept) {
      spot.PlaceNear(body, lineBreak + 1, 0, lineBreak + 1, 0);
      KeyPlace join = working.Read(spot, CaretSpot::Reach::kThroughNextLine);
      if (working.Broken(spot)) return std::nullopt;
      // (The reading may have put more of the body after a stretch: the key's own change is
      // counted from here.)
      length = body.size();
      const std::size_t lead = leadBefore(place, caret + run);
      const std::size_t after = EraseBeforeInHtml(body, join, emptiedCell);
      working.Stepped(join);
      if (ruleWent(join, after, lineBreak + 1, length)) continue;
      if (after != lineBreak + 1) {
        took(join, start - (lineBreak - after), 1, lead, length, emptiedCell);
        // The run goes next, up to the joined text: each line is read a few times, not the
        // lines joined so far.
        joinedAt = start + run;
        continue;
      }
      kept = lineBreak;
      spot.PlaceNear(body, start, 0, start, 0);
      length = body.size();
    }
    if (joined && run == 0) continue;
    if (run > 0) {
      place.caret = caret + run;
      std::size_t runAt = 0;
      const std::size_t after = EraseRunInHtml(body, place, caret, emptiedCell, &runAt);
      working.Stepped(place);
      if (after != start + run) {
        if (!firstRunAt && firstRunStep == 0 && start == low) {
          firstRunAt = runAt;
          firstRunStep = steps + 1;
        }
        took(place, after, run, leadBefore(place, caret), length, emptiedCell);
        continue;
      }
    }
    // A character the markup makes, or a run no way takes away at once: the one character
    // after the caret goes as Backspace takes it.
    if (kept != start) {
      spot.PlaceNear(body, start + 1, 0, start + 1, 0);
      place = working.Read(spot, CaretSpot::Reach::kBackspace);
      if (working.Broken(spot)) return std::nullopt;
      length = body.size();
      const std::size_t lead =
          place.caret > 0 ? leadBefore(place, place.caret - 1) : place.contentStart;
      const std::size_t after = EraseBeforeInHtml(body, place, emptiedCell);
      working.Stepped(place);
      if (ruleWent(place, after, start + 1, length)) continue;
      if (after != start + 1) {
        took(place, after, 1, lead, length, emptiedCell);
        continue;
      }
    }
    // Nothing to take away there (a cell's edge) or no way shows as meant: the character stays.
    ++start;
    --left;
    kept = SIZE_MAX;
  }
  if (working.Broken(spot)) return std::nullopt;
  return StepsDone{erased, hardBlankBefore, low};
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
  erased.blankMadeHard =
      done.hardBlankBefore == false && spot.HardBlankBefore(body).has_value();
  return erased;
}

// From the selection's start on: nothing before it changes, so the anchors of the caret's
// reading there serve every step, each reading only the line it changes.
void PlaceAtStart(std::string& body, CaretSpot& spot, std::size_t low) {
  if (!spot.Placed() || !spot.Html() || spot.Position() != low) spot.Place(body, true, low);
}

}  // namespace

SelectionErased EraseSelectionInHtml(std::string& body, CaretSpot& spot, std::size_t low,
                                     std::size_t high, const StretchSize& size) {
  PlaceAtStart(body, spot, low);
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
                                     std::size_t high) {
  PlaceAtStart(body, spot, low);
  return WorthAStretch(body, spot, low, high)
             ? EraseSelectionInHtml(body, spot, low, high, StretchSize{})
             : EraseSelectionInHtmlLineByLine(body, spot, low, high);
}

SelectionErased EraseSelectionInHtmlLineByLine(std::string& body, CaretSpot& spot,
                                               std::size_t low, std::size_t high) {
  PlaceAtStart(body, spot, low);
  StepBody whole(body);
  return Finish(body, spot, *RunSteps(whole, spot, low, high));
}

}  // namespace outlook::memory
