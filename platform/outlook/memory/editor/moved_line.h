// The line Backspace's join moves (line_join.h), written to move: its markup as it stands, its
// inline elements left open closed at its end and opened again where the rest of their content
// stays; its white space written as it showed where it moves into or out of preformatted text;
// and the ways of the join written from it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/outlook/memory/editor/copied_tokens.h"
#include "platform/outlook/memory/editor/html_change.h"

namespace outlook::memory {

// Text written onto `out` with each "<" and "&" as a reference, so that none of them starts a tag
// or a reference where markup is read (">" and quote marks show as they stand in text).
void AppendStrayMarkupEscaped(std::string_view text, std::string& out);

// Text that shows as `shown` where it is read as `kind`: "<" and "&" written as references
// where markup or references would be read, else as they stand.
std::string WrittenAs(std::string_view shown, TextKind kind);

// The line's markup, ready to move: its inline elements left open at its end closed there, and
// opened again where the rest of their content stays.
struct MovedLine {
  std::string text;
  // The text with each "<" and "&" that shows as it stands written as a reference, so that
  // nothing put after it ("</" and an end tag) makes markup of it.
  std::string strayEscaped;
  std::string reopened;
  std::size_t reopenedCount = 0;
  std::vector<std::pair<std::string, std::string>> left;  // name, start tag; outermost first
  std::vector<std::string> reopenedNames;                 // in the order they are opened again
  bool reopensFormatting = false;  // one of them is carried by HTML into the blocks after
};

// White space before the line's first character (`shownFrom`), however written ("&#13;" too),
// showed nothing at its start, and would show at the end of the line it joins: it stays behind.
std::optional<MovedLine> LineToMove(std::string_view html, std::size_t from, std::size_t to,
                                    std::size_t shownFrom, bool outsideTables);

// An attribute's value as HTML reads it where it is written so: its references decoded, but a
// named one without its ";" before a letter, a digit or "=", which a value keeps as written.
std::string AttributeValue(std::string_view written);

// The moved text's white space written so that it shows as it did, both ways in one reading:
// `kept` where it was preformatted, a blank as a hard blank and a tab as typed tabs are written;
// `oneBlankARun` else, each run as one blank, and none after the text's last word, where it
// showed nothing at the line's end and would show in the preformatted text it joins.
struct WhiteSpaceWritten {
  std::string kept;
  std::string oneBlankARun;
};

WhiteSpaceWritten WhiteSpaceAs(std::string_view text);

// What the ways of a join are written from, once it is worked out: the moved line (as it stands
// and with its stray markup escaped), where it goes and what it leaves.
struct JoinWriting {
  std::string text;
  std::string strayEscaped;
  bool intoMarkup = true;  // into raw text the line's white space shows as written
  bool preformattedStart = false;
  Changes lineEndSpace;
  Changes spaceBeforeInsert;
  std::size_t movedTextAt = 0;
  std::string endedBeforeLine;
  std::optional<Change> ownBreak;  // the line break the join takes away, the text's own
  std::size_t takenFrom = 0;
  std::size_t takenTo = 0;
  std::vector<std::string> leftBehind;
  std::optional<Change> firstParagraphEnd;

  // The ways after those of the line as it stands, in their order: its white space written
  // otherwise (WhiteSpaceAs), then, where a stray "<" or "&" as it stands would not show, all of
  // them with those written as references.
  std::vector<Changes> Rest() const;

  void WithWhiteSpaceOtherwise(const std::string& line, std::vector<Changes>& ways) const;

  // The ways of writing the moved line as `line`: where it was taken from a preformatted
  // element's start, with the line break that element drops or without; with each of what it
  // leaves behind; with the first line's paragraph ended or not.
  void AddWays(const std::string& line, std::vector<Changes>& ways) const;
};

}  // namespace outlook::memory
