// How far past the caret the caret's kept reading reads for a key (caret.h): a key costs what
// lies around the caret, so a Backspace inside a long line reads a few characters past the caret,
// not the rest of its line; only where it joins lines (a line break before the caret) does it
// read the line it moves, and a letter beyond.
#include "platform/outlook/memory/editor/caret.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
