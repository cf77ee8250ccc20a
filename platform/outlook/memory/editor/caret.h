// Where the caret of the field being typed into stands, kept from key to key so that a typed
// key costs what lies around the caret, not the length of the field: the visible characters
// just before the caret (in HTML, from the oldest anchor on), the byte offset where typed text
// goes and, in HTML, the reading of the body stopped there and anchors: the reading stopped
// just after letters a little before the caret, from which a key's ways are checked and the
// caret placed again (html_edit.h). An edit only touches the text at the caret, so what
// lies before it reads as it did; a plain letter or a Backspace inside a line adds characters at
// the end of that list or takes the last one away, and nothing is read again from the start.
// After a blank or a line break the reading looks a bounded stretch ahead, to where the next
// letter shows.
//
// The spot is a function of the text and the caret position (visible_characters.h): the editor
// places it afresh, by one reading from the start up to the caret, whenever anything but a key
// moves the caret or changes the text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/visible_characters.h"

namespace outlook::memory {

class CaretSpot {
 public:
  // Scans the text for the caret at position; a position past the end means the end.
  void Place(std::string_view text, bool html, std::size_t position);
  // After an edit of an HTML body that changed nothing before `checkedFrom` characters (where
  // its key's neighbourhood starts) nor before the byte `changedFrom`, and moved the content's
  // end by `delta` bytes: the caret at position, placed by reading from an anchor there, or from
  // the kept reading where the edit lies past it (a scan of the whole field where it cannot be).
  void PlaceNear(std::string_view text, std::size_t position, std::ptrdiff_t delta,
                 std::size_t checkedFrom, std::size_t changedFrom);
  // After a key made by the ways of html_edit.h from `place`, which put the caret at
  // position in the body, `lengthBefore` bytes long before the key.
  void PlaceAfterKey(const KeyPlace& place, std::string_view text, std::size_t position,
                     std::size_t lengthBefore);
  // How far past the caret a key's neighbourhood reaches: to a letter past it (typed text);
  // for Backspace, where it may join lines (a block's line break before the caret, or a <br> or
  // preformatted one that a tag follows), through the line after the caret and a letter beyond,
  // as the join moves that line, and elsewhere to a letter past it as typed text; through the
  // line after the caret and a letter beyond always (a selection's steps, which take runs of it).
  enum class Reach { kLetterPast, kBackspace, kThroughNextLine };
  // Whether a long line read past the caret keeps a record of each of its characters, or may
  // skip its letters and blanks (KeyPlace::skipped), as Backspace's join needs only the line's
  // edges and reads the rest again as it checks its ways.
  enum class LongLine { kKeptWhole, kLettersSkipped };
  // What the ways of a key in an HTML body need of it around the caret: read from the anchor,
  // a little before the caret, or from the content's start where there is none, as far as
  // `reach` says.
  KeyPlace Neighbourhood(std::string_view text, Reach reach,
                         LongLine longLine = LongLine::kKeptWhole) const;
  void Forget() { placed_ = false; }
  bool Placed() const { return placed_; }
  bool Html() const { return html_; }

  // HTML: the reading stopped where typed text goes, none inside raw text (which cannot be
  // resumed there).
  const html::VisibleTextReader* Reading() const {
    return placed_ && html_ && resumable_ ? &reader_ : nullptr;
  }
  // HTML: where the body's content ends, as the spot knows it.
  std::size_t ContentEnd() const { return contentEnd_; }
  // The body's content now ends `delta` bytes further on, as more of it was put after its end
  // (or taken away there): nothing before its old end moved.
  void MoveContentEnd(std::ptrdiff_t delta) {
    contentEnd_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(contentEnd_) + delta);
  }
  // Whether a placing since the last ForgetContentEndReached read on to the content's end (or
  // read the whole body): what it found there depended on where the content ends.
  bool ContentEndReached() const { return contentEndReached_; }
  void ForgetContentEndReached() { contentEndReached_ = false; }

  // The visible characters before the caret.
  std::size_t Position() const { return base_ + before_.size(); }
  // HTML: the byte offset where typed text goes.
  std::size_t Offset() const { return offset_; }
  // Whether a blank typed here would vanish into white space or a line start before it.
  bool AtLineStartOrBlank() const;
  // Whether a blank typed last here would vanish into what follows: white space that then
  // shows as the same one blank, or a line's or cell's end, before which a blank does not show.
  bool BlankVanishesBeforeWhatFollows(std::string_view text);
  // Whether a letter shows right after the caret, on its line.
  bool LetterFollows(std::string_view text);
  // How typed text is written here: as HTML, or, inside an element whose text is raw, as it
  // stands (<xmp>, <plaintext>) or with only "&" and "<" escaped (<textarea>).
  enum class Writing { kHtml, kAsItStands, kEscaped };
  Writing WritingAtCaret() const;

  // Puts source (in the field's own form) into text at the caret, which moves after what of
  // it is seen. False, with the text untouched, when the caret is at the start or the text
  // around it might read differently afterwards (a stray "&" or "<" just before it that the
  // new text could make a reference or a tag of); the caller then edits by a scan of the whole
  // field. Where what follows takes back some of the new text (a blank before a line's end),
  // the caret is placed afresh by such a scan.
  bool Insert(std::string& text, std::string_view source);
  // Puts an HTML fragment's content (source) into an HTML body as a paste writes it, just where
  // typed text goes, and places the caret after what of it shows, reading only around the caret
  // and the paste. False, with the text untouched, where that cannot be settled so: the
  // characters before the caret would read otherwise, the content's start or end might move, or
  // no letter follows within reach; the caller then reads the whole field.
  bool Paste(std::string& text, std::string_view source);
  // Where a hard blank ("&nbsp;") stands just before the caret, where typed text goes; none
  // where there is none.
  std::optional<std::size_t> HardBlankBefore(std::string_view text) const;
  // Before a letter typed after a hard blank that follows a letter, where the editor wrote that
  // hard blank for a blank typed last so that it showed: it is a plain blank again, as it now
  // shows as one. (The caller knows who wrote it: an author's hard blank stays.)
  bool SoftenHardBlankBefore(std::string& text);
  // Removes the letter, blank or <br> before the caret, which follows a letter, or a <br> that
  // follows a letter, at once; with the same refusals as Insert, and refusing too where what
  // follows would not show as it did up to the next letter.
  bool EraseBefore(std::string& text);

 private:
  // Whether an edit at the offset (inserting the source, or joining what is around an erased
  // character) leaves every character as it was counted.
  static bool JoinsCleanly(std::string_view text, std::size_t offset, std::string_view source);
  // The placing of an HTML body by one reading from its start, keeping only the characters
  // from the oldest anchor on; false where it cannot (the whole is then read).
  bool PlaceByOneReading(std::string_view text, std::size_t position);
  // The placing that reads the whole field and keeps every character before the caret.
  void PlaceReadingWhole(std::string_view text, bool html, std::size_t position);
  // The caret at position, read from the last anchor; false where it cannot be.
  bool PlaceFromAnchor(std::string_view text, std::size_t position);
  // The character before the caret numbered `index` (not before base_).
  const VisibleCharacter& CharacterAt(std::size_t index) const { return before_[index - base_]; }
  // Insert, less the anchors it leaves to add.
  bool InsertKept(std::string& text, std::string_view source);
  // Whether an edit at offset could change how the text before it reads.
  bool Unsettled(std::string_view text, std::size_t offset) const;
  // The steps of Neighbourhood: the place of every character of the body, where the kept
  // reading cannot serve; whether the place reaches through the line after the caret (none
  // where the tags after a Backspace's line break tell); the reading on past the caret, however
  // many tags stand there, false where it could not skip a long line's letters (the whole body
  // is read then).
  KeyPlace WholeBodyAtCaret(std::string_view text) const;
  std::optional<bool> ThroughNextLine(Reach reach) const;
  bool ReadPastCaret(std::string_view text, KeyPlace& place, std::optional<bool> throughNextLine,
                     LongLine longLine) const;
  // Places the caret after what lies before `end`, by a scan of the whole field.
  void PlaceBefore(std::string_view text, std::size_t end);
  // After text put in at the caret (its offset now just past it): where what is typed next
  // goes, as a fresh placing of the caret finds it.
  void FollowToNextCharacter(std::string_view text);

  bool placed_ = false;
  bool html_ = false;
  bool contentEndReached_ = false;
  // The visible characters before the caret from number base_ on (in HTML, from the oldest
  // anchor or a little before it: a long body holds a list of bounded length).
  std::vector<VisibleCharacter> before_;
  std::size_t base_ = 0;
  std::size_t offset_ = 0;  // where typed text goes
  // HTML: the reading of the field stopped at offset_, to go on from there over typed text;
  // unusable (every edit then scans the field) inside raw text, whose end lies ahead.
  html::VisibleTextReader reader_;
  bool resumable_ = false;
  // HTML: where the body's content starts and ends; typed text at its end has nothing after it
  // to read.
  std::size_t contentStart_ = 0;
  std::size_t contentEnd_ = 0;
  // HTML: readings stopped just after letters before the caret, every hundred characters or so
  // over the last few thousand, with how many characters each had read: a key's ways are
  // checked by reading from the last that stands a few characters before the caret, as nothing
  // the key changes lies before it. Added to as typing moves the caret on, dropped as Backspace
  // passes them.
  struct Anchor {
    std::size_t index;
    html::VisibleTextReader reading;
  };
  std::vector<Anchor> anchors_;
  // The characters before this one were looked at for the next anchor and none would do.
  std::size_t anchorSearchedTo_ = 0;
  // The last anchor a few characters before the caret, if any.
  const Anchor* NearestAnchor() const;
  // Anchors on up to a few characters before the caret, each read from the one before.
  void AddAnchors(std::string_view text);
  // Drops the anchors that stand after `count` characters.
  void DropAnchorsAfter(std::size_t count);
  // Drops the oldest anchors past the most kept, and the characters before them once those are
  // many.
  void DropOldestAnchors();
};

}  // namespace outlook::memory
