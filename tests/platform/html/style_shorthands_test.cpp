// The letter parts of the font and background shorthands, read by CSS's grammar: what a joined
// line carries out of its block (letter_style.h), each part as a property of its own, as
// browsers' editors write them.
#include "platform/html/style_shorthands.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/outlook/memory/editor/letter_style.h"

namespace {

using outlook::memory::LetterStyle;

TEST(StyleShorthands, AFontGivesItsLetterPartsAndNotItsLineHeight) {
  const struct {
    const char* style;
    const char* letters;  // what LetterStyle carries
  } cases[] = {
      {"font: 13px/1.4 Arial, sans-serif; color:#333",
       "font-family:Arial, sans-serif;font-size:13px;color:#333"},
      {"font:italic bold 12pt/30pt Georgia",
       "font-family:Georgia;font-size:12pt;font-style:italic;font-weight:bold"},
      {"font:bold 10pt/normal Arial", "font-family:Arial;font-size:10pt;font-weight:bold"},
      {"FONT:Small-Caps condensed normal 12px \"Times New Roman\",serif",
       "font-family:\"Times New Roman\",serif;font-size:12px;font-variant-caps:Small-Caps"},
      {"font:oblique 10deg 600 12px/2 'A;B', Times New Roman",
       "font-family:'A;B', Times New Roman;font-size:12px;font-style:oblique 10deg;"
       "font-weight:600"},
      {"font:normal normal 400 x-large calc(1em + 2px) Verdana", ""},  // two sizes
      {"font:larger/calc(2em) Verdana", "font-family:Verdana;font-size:larger"},
      {"font:0 a", "font-family:a;font-size:0"},
      {"font:12px Arial !important;font-weight:bold",
       "font-family:Arial;font-size:12px;font-weight:bold"},
      // What CSS would not take, a system font, a keyword of every property: nothing.
      {"font:12px", ""},
      {"font:bold Arial", ""},
      {"font:italic italic 12px Arial", ""},
      {"font:bold normal normal normal normal 12px Arial", ""},
      {"font:-2px Arial", ""},
      {"font:12px/ Arial", ""},
      {"font:12px Arial,", ""},
      {"font:12px , Arial", ""},
      {"font:12px 'A' B", ""},
      {"font:12px 9Arial", ""},
      {"font:12px inherit", ""},
      {"font:12px Arial, default", ""},
      {"font:1001 12px Arial", ""},
      {"font:caption", ""},
      {"font:inherit", ""},
      {"font:", ""},
      {"font:12px url(x) Arial", ""},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(LetterStyle(each.style), each.letters) << each.style;
  }
}

TEST(StyleShorthands, ABackgroundGivesTheColourOfItsLastLayer) {
  const struct {
    const char* style;
    const char* letters;
  } cases[] = {
      {"background:rgb(255, 255, 0)", "background-color:rgb(255, 255, 0)"},
      {"background:#ff0 url(x.png)", "background-color:#ff0"},
      {"background:url(\"a b).png\") no-repeat left 10px top / 50% auto fixed Yellow",
       "background-color:Yellow"},
      {"background:linear-gradient(red, blue), hsl(60 100% 50% / .5) padding-box",
       "background-color:hsl(60 100% 50% / .5)"},
      {"background:#FFFF00;padding:4pt", "background-color:#FFFF00"},
      {"background:url(x.png) no-repeat;border:1px solid", ""},
      {"background:none", ""},
      {"background:inherit", ""},
      {"background:red blue", ""},
      {"background:#ff0 url(x.png), red", ""},
      {"background:red, url(x.png)", ""},
      {"background:var(--paper)", ""},
      {"background:'red'", ""},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(LetterStyle(each.style), each.letters) << each.style;
  }
}

// Crafted values, parentheses and quotes never closed, escapes at the end: read to their end
// once, nothing thrown.
TEST(StyleShorthands, HostileValuesGiveNothingOrTheirLetters) {
  const std::string opened(200000, '(');
  const std::string quoted = "12px '" + std::string(200000, '\\');
  const std::string words = "12px " + std::string(100000, 'a') + std::string(100000, ' ') + "b";
  const std::string many = "12px " + [] {
    std::string families;
    for (int i = 0; i < 20000; ++i) families += "a, ";
    return families + "b";
  }();
  // A quote never closed ends with the value, as CSS reads it.
  EXPECT_TRUE(html::ReadFontShorthand(quoted));
  for (const std::string& value : {opened, std::string("\\"), std::string("rgb(")}) {
    EXPECT_FALSE(html::ReadFontShorthand(value)) << value.substr(0, 20);
    EXPECT_NO_THROW(html::BackgroundColour(value));
  }
  EXPECT_TRUE(html::ReadFontShorthand(words));
  ASSERT_TRUE(html::ReadFontShorthand(many));
  EXPECT_EQ(html::ReadFontShorthand(many)->family.size(), many.size() - 5);
  EXPECT_EQ(html::BackgroundColour("rgb(" + opened), "rgb(" + opened);
}

}  // namespace
