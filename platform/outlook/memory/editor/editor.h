// The editor of an item window: the fields a person types into (To, CC, BCC, Subject and the
// body), the focused one, its caret and selection. What is typed or pasted stays in the window
// until the item is saved (Save, or Close with olSave), which writes it into the item; code
// that sets a field meanwhile replaces what was typed there, as the window shows the new value.
//
// Positions count the characters a person sees (visible_characters.h): a line break is one, and in
// an HTML body other tags are not counted and typed text is escaped, with a line break becoming
// "<br>". A key costs what lies around the caret, not the field's length: the caret's spot in
// the text, with readings anchored a little before it, is kept from key to key (caret.h).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/outlook/memory/editor/caret.h"
#include "platform/outlook/memory/editor/selection_in_one_move.h"

namespace outlook::memory {

class Item;

enum class EditorField : int { To, CC, BCC, Subject, Body };

class Editor {
 public:
  // A new window has the body focused with the caret at its start.
  explicit Editor(std::weak_ptr<Item> item) : item_(std::move(item)) {}

  EditorField FocusedField() const { return focus_; }
  // The caret goes to the end of the field; error 5 when the kind of item has no such field
  // (only mail has To, CC and BCC).
  void Focus(EditorField field);
  // Tab and Shift+Tab: the next or previous field the item has, in the order above; the last
  // and the first field stay where they are.
  void FocusNext();
  void FocusPrevious();

  long Caret() const { return caret_; }
  // A position past the end means the end; the selection is cleared.
  void SetCaret(long position);
  // Selects length characters from start; the caret ends up after them.
  void Select(long start, long length);
  std::string SelectedText() const;

  // Typed keys replace the selection or go in at the caret, which moves after them. A line
  // break is Enter: a new line in the body, nothing in the one-line fields.
  void Type(std::string_view text);
  // Removes the selection, else the character before the caret, count times.
  void Backspace(long count = 1);
  void PasteText(std::string_view text);
  // An HTML fragment goes into an HTML body as it is; elsewhere its text does.
  void PasteHtml(std::string_view html);

  // The field as the window shows it: what was typed, else the item's value (the HTML source
  // for an HTML body).
  std::string Text(EditorField field) const;
  // Whether the field holds HTML source (the body of an HTML item), whose tags are not seen.
  bool IsHtml(EditorField field) const;
  // Whether anything typed is waiting for the item's Save.
  bool Modified() const { return !typed_.empty(); }

  // A slow window: what is typed reaches the item only once the program has yielded this many
  // times (forms::DoEvents) since the last key, so a Save before then leaves it in the window.
  // 0, the default: at once.
  void SetCommitDelay(long yields) { commitDelay_ = yields; }
  long CommitDelay() const { return commitDelay_; }
  // Whether the keys typed so far would reach the item at a Save now.
  bool Settled() const;

  // The item's side: Save writes what was typed into the item (once settled, or always when
  // the window closes); a field that code sets drops what was typed in it.
  void Commit();
  void CommitUnsettled();
  void Discard(EditorField field);
  void DiscardAll();

 private:
  std::shared_ptr<Item> Target() const;
  bool HasField(EditorField field) const;
  // The focused field's text as typed into; made from the item's value at the first edit.
  std::string& TypedText();
  // The caret's spot at the start of the selection, placed afresh when it may be out of date.
  CaretSpot& Spot();
  // Puts the text (already in the field's own form) in place of the selection or at the caret.
  void Insert(const std::string& source);
  // Typed text, written as the raw text at the caret takes it (`source`), into an HTML body.
  void TypeRaw(const std::string& source, std::string_view typed, bool referencesRead);
  // Typed text without line breaks into an HTML body by the kept reading of the caret; false,
  // with the text untouched, where it cannot settle it.
  // `softenHardBlank`: the hard blank before the caret, if any, is the one the editor wrote for
  // a blank typed last.
  static bool InsertTyped(CaretSpot& spot, std::string& body, std::string_view text,
                          bool softenHardBlank);
  // After a key made by the ways of html_edit.h, which put the caret at `caret`.
  void PlaceAfterKey(const KeyPlace& place, std::string_view body, std::size_t caret,
                     std::size_t lengthBefore);
  // Typed text into the row's last cell that the last Backspace emptied (emptiedCell_).
  void TypeIntoEmptiedCell(std::string_view text);
  // Places the spot at position (past the end: the end) in the focused field's value; the
  // caret's place.
  long PlaceSpot(std::size_t position);
  // Forgets the kept spot and what the last key left for the next one; `bodyKept`: only the
  // caret moves, so the hard blank the editor typed stays known.
  void ForgetSpot(bool bodyKept = false);
  // Takes the selection out of an HTML body as browsers delete one (selection.h); the
  // caret then stands where the selection started. `end`: what shows at its end, where it was
  // read before text was typed before the selection.
  void EraseHtmlSelection(std::optional<SelectionEnd> end = std::nullopt);
  // Typed text over a selection of an HTML body that starts with a letter or a blank: it goes
  // in just before that character, in its elements, and the selection then goes after it, as
  // browsers and word processors write it. False, with nothing changed, where the selection
  // starts otherwise (a line break, a cell's tab), the text holds a line break or raw text takes
  // it, or no way shows the text there as meant: it then goes where the deletion leaves the
  // caret.
  bool TypeBeforeSelection(std::string_view text);
  // The same where the selection starts in a link and ends past it (its first letter at offset
  // `first`): the text goes after the link's end, in the elements of that letter less the link
  // (link_edge.h), and the selected characters on either side of it go. False, with nothing
  // changed, where the selection leaves no link, or no way shows the text there as meant.
  bool TypePastLinkOverSelection(std::string_view text, std::size_t first);
  // The same for the content of an HTML fragment pasted over a selection.
  bool PasteBeforeSelection(const std::string& source);
  // Insert by a scan of the whole field, where the spot cannot be kept.
  void ReplaceSelection(std::string& text, const std::string& source);

  std::weak_ptr<Item> item_;
  std::map<EditorField, std::string> typed_;
  EditorField focus_ = EditorField::Body;
  long caret_ = 0;
  long anchor_ = 0;  // the other end of the selection; equal to the caret when there is none
  CaretSpot spot_;
  // The size and hash of the value the spot was last placed on by PlaceSpot: an untyped field
  // shows the item's value, which code may change meanwhile.
  std::pair<std::size_t, std::size_t> placedOn_;
  // Where the last key typed a blank that the editor wrote as a hard blank, so that it showed
  // (kept while only the caret moves): a letter typed just after it makes it a plain blank
  // again. An author's hard blank stays as written.
  std::optional<std::size_t> typedHardBlank_;
  // The last Backspace emptied a row's last cell, whose tab no longer shows: the caret stands
  // in that cell (this offset of the body), where what is typed next goes.
  std::optional<std::size_t> emptiedCell_;
  long commitDelay_ = 0;
  std::uint64_t lastKeyYield_ = 0;  // the desktop's yield count at the last key
};

}  // namespace outlook::memory
