#include "platform/forms/editable_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/forms/characters.h"
#include "platform/vb/text.h"

namespace {

// The edit field worked out the plain way: every position found by cutting the whole text into
// its characters afresh. The edit field keeps its length and the caret's offset from edit to
// edit instead, and must answer exactly as this does.
struct PlainField {
  std::string text;
  int selStart = 0;
  int selLength = 0;

  int Length() const { return vb::Len(text); }
  std::size_t Offset(int position) const {
    const std::vector<std::string> characters = forms::SplitCharacters(text);
    std::size_t offset = 0;
    for (int i = 0; i < position && i < static_cast<int>(characters.size()); ++i) {
      offset += characters[static_cast<std::size_t>(i)].size();
    }
    return offset;
  }
  std::string SelText() const {
    const std::size_t from = Offset(selStart);
    return text.substr(from, Offset(selStart + selLength) - from);
  }
  void Replace(const std::string& typed) {
    const std::size_t from = Offset(selStart);
    text.replace(from, Offset(selStart + selLength) - from, typed);
    selStart += vb::Len(typed);
    selLength = 0;
  }
};

// Pieces that make and break characters when put side by side: whole characters of one to four
// bytes, their lone first bytes and lone continuation bytes, an encoded surrogate and CR LF.
const std::vector<std::string> kPieces = {
    "a",    " ",    "\xC3\xA9", "\xC3", "\xA9", "\xE2\x82\xAC",     "\xE2\x82",
    "\xAC", "\x82", "\xF0",     "\x9F", "\x98", "\xF0\x9F\x98\x80", "\xED\xA0\x80",
    "\r\n"};

// Long runs of random edits at random places, with bytes that join their neighbours into
// characters or split them apart: after each edit, the length, the selection, the text and
// whether the text changed are those the plain way gives.
TEST(EditableText, EveryEditAnswersAsCuttingTheWholeTextAfresh) {
  std::mt19937 random(29);
  auto below = [&](int limit) {
    return static_cast<int>(random() % static_cast<unsigned>(std::max(limit, 1)));
  };
  auto pieces = [&](int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
      text += kPieces[static_cast<std::size_t>(below(kPieces.size()))];
    return text;
  };

  for (int round = 0; round < 40; ++round) {
    forms::EditableText field;
    PlainField plain;
    plain.text = pieces(below(12));
    field.SetText(plain.text);
    for (int step = 0; step < 150; ++step) {
      SCOPED_TRACE("round " + std::to_string(round) + ", step " + std::to_string(step));
      const std::string before = plain.text;
      const auto changesBefore = field.Changes();
      switch (below(7)) {
        case 0:  // typing, or code putting text in place of the selection
        case 1: {
          const std::string typed = pieces(1 + below(3) * below(2));
          field.ReplaceSelection(typed);
          plain.Replace(typed);
          break;
        }
        case 2:  // Backspace
          field.DeleteBackward();
          if (plain.selLength == 0 && plain.selStart > 0) {
            --plain.selStart;
            plain.selLength = 1;
          }
          plain.Replace({});
          break;
        case 3:  // Delete
          field.DeleteForward();
          if (plain.selLength == 0 && plain.selStart < plain.Length()) plain.selLength = 1;
          plain.Replace({});
          break;
        case 4: {  // a new caret, sometimes past the end, and a selection from it
          const int start = below(plain.Length() + 3);
          field.SetSelStart(start);
          plain.selStart = std::min(start, plain.Length());
          plain.selLength = 0;
          const int length = below(4);
          field.SetSelLength(length);
          plain.selLength = std::min(length, plain.Length() - plain.selStart);
          break;
        }
        case 5: {  // code setting the text: the same one now and then
          const std::string text = below(2) == 0 ? plain.text : pieces(below(12));
          field.SetText(text);
          plain = PlainField{text};
          break;
        }
        default: {  // Home, End and the arrows
          const int position = below(plain.Length() + 2) - 1;
          field.MoveCaret(position);
          plain.selStart = std::clamp(position, 0, plain.Length());
          plain.selLength = 0;
          break;
        }
      }
      ASSERT_EQ(field.Text(), plain.text);
      ASSERT_EQ(field.Length(), plain.Length());
      ASSERT_EQ(field.SelStart(), plain.selStart);
      ASSERT_EQ(field.SelLength(), plain.selLength);
      ASSERT_EQ(field.SelText(), plain.SelText());
      ASSERT_EQ(field.Changes() != changesBefore, plain.text != before);
    }
  }
}

// A byte put beside lone bytes can join them into one character, and so can removing what stood
// between them: the length follows, and so does a selection made after the edit.
TEST(EditableText, BytesThatJoinIntoOneCharacterCountAsTheTextNowReads) {
  struct Case {
    const char* name;
    const char* text;
    int start;
    int length;
    const char* typed;
    const char* expectedText;
    int expectedLength;
  } cases[] = {
      {"completing e-acute", "x\xC3", 2, 0, "\xA9", "x\xC3\xA9", 2},
      {"completing the euro sign from both ends", "\xE2\xAC", 1, 0, "\x82", "\xE2\x82\xAC", 1},
      {"a lead byte before continuation bytes", "\x82\xAC!", 0, 0, "\xE2", "\xE2\x82\xAC!", 2},
      {"removing what kept a lead byte apart", "\xE2x\x82\xAC", 1, 1, "", "\xE2\x82\xAC", 1},
      {"joining both neighbours", "\xF0\x9Fy\x80", 2, 1, "\x98", "\xF0\x9F\x98\x80", 1},
      {"joining a lead three bytes before", "\xF0\x9F\x98z", 3, 1, "\x80", "\xF0\x9F\x98\x80", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forms::EditableText field;
    field.SetText(c.text);
    field.SetSelStart(c.start);
    field.SetSelLength(c.length);
    field.ReplaceSelection(c.typed);
    EXPECT_EQ(field.Text(), c.expectedText);
    EXPECT_EQ(field.Length(), c.expectedLength);
    EXPECT_EQ(field.Length(), vb::Len(field.Text()));
    field.SetSelStart(0);
    field.SetSelLength(c.expectedLength);
    EXPECT_EQ(field.SelText(), c.expectedText) << "the whole text selected";
    field.SetSelStart(c.expectedLength - 1);
    field.SetSelLength(1);
    EXPECT_EQ(field.SelText(), forms::SplitCharacters(c.expectedText).back())
        << "the last character selected";
  }
}

}  // namespace
