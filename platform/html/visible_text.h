// What a browser shows of an HTML body, read in one pass by the one tokenizer: the preview's
// plain text and the editor's characters are the same reading, so the caret counts exactly the
// characters the preview shows.
//
// Only the content of the body counts (body.h). Tags and comments show nothing, character
// references show what they stand for, runs of white space one blank (none at the start of a
// line); a line break for each <br> and at the end of each paragraph, division, table row and
// heading that shows something (text, a <br>, an image, a cell: an empty one is no line, as a
// browser lays it out) and of each list item, an empty one too (its bullet shows); the start and
// end tags of every other block (quotes, lists and their entries, rules, tables, sections and the
// like) start a new line unless one has just begun (list entries carry no bullet or number); a tab
// between the cells of a table row (none after its last). A table's tags are read as HTML reads
// them: a cell's end tag left out ends where the next cell, the row or the table ends, a row's
// where the next row or the table ends, and where no table is open a table's tags other than its
// start are nothing. Preformatted text (<pre>, <listing>,
// <xmp>, <textarea>, <plaintext>, and any element whose style attribute says "white-space" is pre,
// pre-wrap or break-spaces) keeps its blanks, tabs and line breaks, less the one line break that
// follows <pre>, <listing> or <textarea> at once, until its element ends: by its end tag, or by the
// end tag of an element that holds it, as HTML closes elements (open_elements.h). <title>, <style>,
// <script>, <iframe>, <noembed> and <noframes> never show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/html/open_elements.h"
#include "platform/html/packed_characters.h"
#include "platform/html/tokenizer.h"

namespace html {

// A line break as the text and the characters show it.
inline constexpr char kLineBreak[] = "\r\n";

// The plain text of an HTML document's body, lines ended by CR LF; no line break or blank at
// its end.
std::string TextFromHtml(std::string_view html);

// A character a person sees, tied to the span of the HTML that makes it: a letter, a
// reference, a blank (its first byte of white space), a <br> (the tag). A line break a block's
// tag makes and the tab a table cell's end makes are tied to that tag too, but are not part of
// the text: erasing them takes nothing away.
struct VisibleCharacter {
  std::size_t offset = 0;
  std::size_t length = 0;
  std::string text;  // as seen: a reference decoded, white space as " ", a line break as CR LF
  bool madeByMarkup = false;
  bool blank = false;  // white space shown as one blank, which swallows white space after it
};

// The characters of the body's content, as TextFromHtml reads them and with the same end: the
// last line's line break, a blank, the tabs of cells that no text followed do not show there.
// Unlike TextFromHtml's text, an empty last line ("a<br><br>") is kept: a caret can stand on it.
std::vector<VisibleCharacter> VisibleCharacters(std::string_view html);
// The plain text those characters make: TextFromHtml's text of the same body.
std::string PlainTextOf(const std::vector<VisibleCharacter>& characters);

// Whether the element (lower case, no "/") is a block whose tags start and end lines.
bool IsBlockElement(std::string_view name);

// Where text typed at a line's or cell's start, or after a blank, goes so that it shows just
// before the next character: the reading of the body is followed from `from` (where the
// character before ends, or the content's start) to the first tag or text that writes anything,
// even what a later tag takes back (a <br> alone in a cell, a cell's tab),
// and the text goes just before it.
std::size_t OffsetBeforeNextShown(std::string_view html, std::size_t from);

// A reading of the characters, resumable: it holds no view of the text, only where it stands
// and what it has seen, so an editor may keep it at its caret while the text after it changes.
class VisibleTextReader {
 public:
  explicit VisibleTextReader(std::size_t from = 0);

  // Reads on to `until`, appending what shows to `characters` (the characters read so far, or,
  // where `first` is given, those from number `first` on, as a reading resumed in the middle of
  // the text keeps them) and taking back from its end what turns out not to show: a blank
  // before a line's end, a line break that ends a table cell, a cell's tab at the end of its row.
  void Read(std::string_view html, std::size_t until, std::vector<VisibleCharacter>& characters,
            std::size_t first = 0);
  // Reads on as Read does, whole tokens up to the content's `end`, until `enough` says so of the
  // characters after a token; reaching `end` first, what stands last shows as the end shows it.
  // True where it stopped because of `enough`.
  bool ReadUntil(std::string_view html, std::size_t end, std::vector<VisibleCharacter>& characters,
                 const std::function<bool(const std::vector<VisibleCharacter>&)>& enough,
                 std::size_t first = 0);

  // As ReadUntil, where `characters` keeps only the last `keep` characters or more, the first of
  // them number `first` (moved on as the list is cut), so that a long reading holds a list of
  // bounded length; `enough` is told `first` too. kListTooShort where the reading took back more
  // characters than the list kept (a row of very many empty cells): it then stopped.
  enum class Stop { kEnough, kEnd, kListTooShort };
  Stop ReadKeepingLast(
      std::string_view html, std::size_t end, std::vector<VisibleCharacter>& characters,
      std::size_t& first, std::size_t keep,
      const std::function<bool(const std::vector<VisibleCharacter>&, std::size_t)>& enough);

  // As ReadUntil, where of the characters from number `keepFirst` of the list on only the last
  // `keep` or more are kept: the letters and blanks before those are dropped from the list and
  // counted in `dropped`, the characters after them then standing `dropped` further on than their
  // places in the list, so that a long line is read with a list of bounded length; `enough` is
  // asked before each drop. Of a long run of letters after a line break only the first `keep`
  // are listed: the list then ends there, where `enough` must say so. kListTooShort where a line
  // break or a character the markup makes would be dropped, where `enough` did not stop at a run
  // cut so, or where the reading took back more characters than the list kept: it then stopped.
  Stop ReadDroppingMiddle(std::string_view html, std::size_t end,
                          std::vector<VisibleCharacter>& characters, std::size_t keepFirst,
                          std::size_t keep, std::size_t& dropped,
                          const std::function<bool(const std::vector<VisibleCharacter>&)>& enough,
                          std::size_t first = 0);

  // What reading on from here shows: read on a copy, until a letter shows (which nothing can
  // take back) at `settleFrom` or after, the content's `end` or `until`, whichever comes first,
  // the end of the content read as the end is; `characters` (those read so far) are left as
  // they are.
  struct Ahead;
  Ahead LookAhead(std::string_view html, std::size_t until, std::size_t end,
                  std::vector<VisibleCharacter>& characters, bool wantReaderBeforeNext,
                  std::size_t settleFrom = 0, std::size_t first = 0) const;

  // As LookAhead with no characters read so far, where what shows is kept packed, its texts
  // alone (PackedCharacters): a long reading ahead then holds a few bytes a character.
  struct PackedAhead;
  PackedAhead LookAheadPacked(std::string_view html, std::size_t until, std::size_t end,
                              std::size_t settleFrom, std::size_t first) const;

  std::size_t Offset() const { return tokens_.Offset(); }
  // Goes back to offset, just after a letter, where what followed it (a letter or a blank) was
  // taken out of the text: the reading is then as it was after that letter.
  void MoveBackAfterLetter(std::size_t offset);
  // False inside raw text, whose end was found ahead of the offset.
  bool Resumable() const { return !tokens_.InsideRawText(); }
  const Tokenizer& Tokens() const { return tokens_; }
  // Whether a block or a table's part of the name is open where the reading stands.
  bool IsOpen(std::string_view name) const;
  // Whether the element opened last is a table, a group of its rows or a row: what stands there
  // is in none of its cells. Not where no table is open: HTML takes a row's tags there for
  // nothing.
  bool AmongTableRows() const;
  // The blocks and table parts open where the reading stands, as the reading keeps them.
  const OpenElements& OpenBlocks() const { return open_; }
  // Whether an element that keeps its white space is open where the reading stands.
  bool KeepsWhiteSpace() const { return line_.preformatted > 0; }

  // The writer's state, between characters.
  struct Line {
    bool tentativeSpace = false;  // the last character is a blank a line's end takes back
    bool justEnded = false;       // nothing written since a <br> or a block's end ended a line
    // Nothing has shown since the last paragraph, division, row or heading began.
    bool blockShowsNothing = false;
    bool afterReturn = false;          // the last character read was a CR (CR LF is one break)
    bool dropLineBreak = false;        // a line break now is no text (just after <pre>)
    std::size_t cellStart = SIZE_MAX;  // characters before the current cell's
    std::size_t preformatted = 0;      // open elements that keep their white space
    bool textSinceMarkup = false;      // text other than white space since the last tag
    bool emptyItem = false;            // a list item began and nothing in it has shown
  };
  // The writer's state that is not of a fixed size.
  struct Pending {
    // The cells' tabs that no letter followed yet, each by the characters up to it and it:
    // those at the end are taken back at the row's end and at the text's.
    std::vector<std::size_t> cellTabs;
  };

 private:
  template <class Sink>
  friend class Reading;

  Tokenizer tokens_;
  Line line_;
  Pending pending_;
  OpenElements open_;
};

struct VisibleTextReader::PackedAhead {
  bool takesBack = false;   // what follows would take back a character read before
  bool settled = false;     // a letter showed, or the content ended, before `until`
  bool reachedEnd = false;  // the content ended before a letter showed
  std::size_t stoppedAt = 0;
  PackedCharacters shown;
};

struct VisibleTextReader::Ahead {
  bool takesBack = false;                 // what follows would take back some of `characters`
  bool settled = false;                   // a letter showed, or the content ended, before `until`
  std::optional<VisibleCharacter> first;  // the first character written, even if taken back
  bool reachedEnd = false;                // the content ended before a letter showed
  std::size_t stoppedAt = 0;              // where the reading stopped
  std::vector<VisibleCharacter> shown;    // the characters after `characters`, as they stand
  // The reading just before where the first character starts, when wanted and a token starts
  // there: what is typed there shows just before it, as OffsetBeforeNextShown places it.
  std::optional<VisibleTextReader> readerBeforeNext;
};

}  // namespace html
