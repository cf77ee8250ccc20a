// How far past the caret the caret's kept reading reads for a key (caret.h): a key costs what
// lies around the caret, so a Backspace inside a long line reads a few characters past the caret,
// not the rest of its line; only where it joins lines (a line break before the caret) does it
// read the line it moves, and a letter beyond.
#include "platform/outlook/memory/editor/caret.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/visible_characters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace memory = outlook::memory;
using Reach = memory::CaretSpot::Reach;

// "Dear Anna," ended as `lineEnd` writes it, then a line of 20,000 words with no line break in
// it, then one more paragraph.
std::string BodyWithLongLine(const std::string& lineEnd = "</p><p>") {
  std::string body = "<html><body><p>Dear Anna," + lineEnd;
  for (int word = 0; word < 20'000; ++word) body += "chairs ";
  return body + "tables</p><p>Regards</p></body></html>";
}

constexpr std::size_t kLineStart = 11;  // after "Dear Anna," and its line break
constexpr std::size_t kLineLength = 20'000 * 7 + 6;

// How many characters past the caret the neighbourhood read.
std::size_t ReadPastCaret(const std::string& body, std::size_t caret, Reach reach) {
  memory::CaretSpot spot;
  spot.Place(body, true, caret);
  const memory::KeyPlace place = spot.Neighbourhood(body, reach);
  EXPECT_EQ(place.first + place.caret, caret);
  return place.characters.size() - place.caret;
}

TEST(CaretReach, BackspaceInsideALongLineReadsOnlyAFewCharactersPastTheCaret) {
  const std::string body = BodyWithLongLine();
  const struct {
    std::size_t caret;
    Reach reach;
    std::size_t least;  // characters past the caret read at least
    std::size_t most;   // and at most (the reading stops after whole words)
  } cases[] = {
      // Inside the line, after a blank and after a letter: to the letter after the caret, with
      // the rest of its word.
      {kLineStart + 70'000, Reach::kBackspace, 1, 16},
      {kLineStart + 70'001, Reach::kBackspace, 1, 16},
      {kLineStart + kLineLength - 2, Reach::kBackspace, 1, 16},
      // Typed text reads to the letter after the caret.
      {kLineStart + 70'000, Reach::kLetterPast, 1, 8},
      // At the line's start a Backspace joins it onto the line before: the whole line is read,
      // its line break and a letter beyond.
      {kLineStart, Reach::kBackspace, kLineLength + 2, kLineLength + 16},
      // A selection's step takes runs of the line at once: it is read whole wherever the caret is.
      {kLineStart + 70'000, Reach::kThroughNextLine, kLineLength - 70'000 + 2,
       kLineLength - 70'000 + 16},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE("caret " + std::to_string(each.caret) + " reach " +
                 std::to_string(static_cast<int>(each.reach)));
    const std::size_t read = ReadPastCaret(body, each.caret, each.reach);
    EXPECT_GE(read, each.least);
    EXPECT_LE(read, each.most);
  }
}

// After a <br> Backspace takes the break away, which moves no line, unless a block's tag starts
// the line after it: then the join moves that line, which is read whole.
TEST(CaretReach, BackspaceAfterABreakReadsTheLineAfterItOnlyWhereABlockStartsIt) {
  const struct {
    const char* lineEnd;
    bool wholeLine;
  } cases[] = {
      {"<br>", false},
      {"<br>\r\n<!-- the order -->", false},
      {"<br><p>", true},
      {"<br><span>", true},
      {"</p><p>", true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.lineEnd);
    const std::size_t read =
        ReadPastCaret(BodyWithLongLine(each.lineEnd), kLineStart, Reach::kBackspace);
    if (each.wholeLine) {
      EXPECT_GE(read, kLineLength + 2);
    } else {
      EXPECT_LE(read, 16u);
    }
  }
}

// Where a join moves a line longer than the reading keeps whole, the caret's reading skips the
// line's letters; the key writes what it writes from a reading that keeps every character: the
// line's texts read again where it goes into raw text, the whole body read where its letters
// cannot be skipped (raw text in it).
TEST(CaretReach, ALongLineJoinedFromSkippedLettersIsWrittenAsFromEveryCharacter) {
  std::string words;
  std::string plainWords;  // no markup, which raw text cannot take
  std::string run;         // one long word, letters of one and two bytes
  for (int word = 0; word < 12'000; ++word) {
    words += "chairs &amp; <b>tables</b>  ";
    plainWords += "chairs &amp; tables  ";
    run += "x\xC3\xA9zq";
  }
  const struct {
    std::string first;  // the line before, ended
    std::string line;   // the long line, ended
    bool skips;         // whether the reading skips its letters
  } cases[] = {
      {"<p>Dear Anna,</p>", "<p>" + words + "</p><p>Regards</p>", true},
      // Into raw text: the line's texts are read again.
      {"<xmp>Dear Anna,</xmp>", "<div>" + plainWords + "</div><p>Regards</p>", true},
      {"<p>Dear Anna,</p>", "<pre>" + words + "\n" + words + "</pre>", true},
      {"<div>Dear Anna,</div>", "<p>" + words, true},
      // One long word in the line, or starting the line after it, or both.
      {"<p>Dear Anna,</p>", "<p>" + run + "</p><p>Regards</p>", true},
      {"<p>Dear Anna,</p>", "<p>" + words + "</p><p>" + run + " Regards</p>", true},
      {"<p>Dear Anna,</p>", "<p>" + run + "<br>" + run + "</p>", true},
      // A cell's tags where no table is open are nothing: the letters are skipped all the same.
      {"<p>Dear Anna,</p>", "<p>" + words + "<td>cell</td>" + words + "</p>", true},
      // Raw text in the line: the whole body is read.
      {"<p>Dear Anna,</p>", "<p>" + words + "<textarea>" + words + "</textarea>" + words + "</p>",
       false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.first + each.line.substr(0, 40));
    const std::string body = "<html><body>" + each.first + each.line + "</body></html>";
    const std::size_t caret = memory::VisibleCharacters(each.first + "<p>x</p>", true).size() - 1;
    std::string written[2] = {body, body};
    std::size_t caretAfter[2] = {};
    std::size_t skipped[2] = {};
    const memory::CaretSpot::LongLine readings[2] = {memory::CaretSpot::LongLine::kKeptWhole,
                                                     memory::CaretSpot::LongLine::kLettersSkipped};
    for (int i = 0; i < 2; ++i) {
      memory::CaretSpot spot;
      spot.Place(written[i], true, caret);
      memory::KeyPlace place = spot.Neighbourhood(written[i], Reach::kBackspace, readings[i]);
      skipped[i] = place.skipped.count;
      std::optional<std::size_t> emptiedCell;
      caretAfter[i] = memory::EraseBeforeInHtml(written[i], place, emptiedCell);
    }
    EXPECT_EQ(skipped[0], 0u);
    EXPECT_EQ(skipped[1] > 0, each.skips);
    EXPECT_EQ(written[1], written[0]);
    EXPECT_EQ(caretAfter[1], caretAfter[0]);
  }
}

// Enter before more than a few pages of end tags (divisions nested thousands deep) reads on
// from the caret's anchor through them, not the whole body.
TEST(CaretReach, EnterBeforeManyEndTagsReadsFromTheAnchor) {
  std::string body = "<html><body>";
  for (int paragraph = 0; paragraph < 100; ++paragraph) body += "<p>Thanks for the quote.</p>";
  for (int depth = 0; depth < 12'000; ++depth)
    body += "<div>Line " + std::to_string(depth) + "<br>";
  const std::size_t lineBreak = body.rfind("<br>");
  for (int depth = 0; depth < 12'000; ++depth) body += "</div>";
  body += "</body></html>";
  const std::vector<html::VisibleCharacter> characters = memory::VisibleCharacters(body, true);
  const auto caret = static_cast<std::size_t>(
      std::count_if(characters.begin(), characters.end(),
                    [&](const html::VisibleCharacter& each) { return each.offset < lineBreak; }));
  memory::CaretSpot spot;
  spot.Place(body, true, caret);
  const memory::KeyPlace place = spot.Neighbourhood(body, Reach::kLetterPast);
  EXPECT_GT(place.first, 0u);
  EXPECT_EQ(place.first + place.caret, caret);
  EXPECT_TRUE(place.toTheEnd);
}

}  // namespace
