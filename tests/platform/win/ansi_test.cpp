#include "platform/win/ansi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WinAnsi, ConvertsWindows1252BothWays) {
  struct Case {
    const char* utf8;
    std::string ansi;
  } cases[] = {
      {"plain ASCII", "plain ASCII"},
      {"\u20ac 5", "\x80 5"},                    // euro sign
      {"a \u2013 b", "a \x96 b"},                // en dash
      {"\u201cquoted\u201d", "\x93quoted\x94"},  // curly quotes
      {"M\u00fcller", "M\xfcller"},              // u with diaeresis, Latin-1 range
      {"\u00a0\u00ff", "\xa0\xff"},              // the ends of the Latin-1 range
      {"\u0081\u008d\u008f\u0090\u009d", "\x81\x8d\x8f\x90\x9d"},  // unassigned bytes
  };
  for (const Case& c : cases) {
    bool lost = true;
    EXPECT_EQ(win::ToAnsi(c.utf8, &lost), c.ansi) << c.utf8;
    EXPECT_FALSE(lost) << c.utf8;
    EXPECT_EQ(win::FromAnsi(c.ansi), c.utf8) << c.utf8;
  }
}

TEST(WinAnsi, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
  struct Case {
    const char* utf8;
    const char* ansi;
  } cases[] = {
      {"\u0100 bar", "? bar"},  // A with macron
      {"\u4e2d\u6587", "??"},   // CJK
      {"smile \U0001F600", "smile ?"},
      {"\u0080", "?"},  // a C1 control that cp1252 gives to the euro sign
      {"bad \xff byte", "bad ? byte"},
      // Ill-formed UTF-8 is no character at all: an overlong NUL must not become a 0 byte, nor
      // a lone surrogate a character; each byte stands alone.
      {"a\xe0\x80\x80"
       "b",
       "a???b"},
      {"\xed\xa0\x80", "???"},
      {"cut \xe2\x82", "cut ??"},
  };
  for (const Case& c : cases) {
    bool lost = false;
    EXPECT_EQ(win::ToAnsi(c.utf8, &lost), c.ansi) << c.utf8;
    EXPECT_TRUE(lost) << c.utf8;
  }
  EXPECT_EQ(win::ToAnsi("\u20ac"), "\x80");  // the flag is optional
}

TEST(WinAnsi, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  bool lost = true;
  EXPECT_EQ(win::ToAnsi(win::FromAnsi(all), &lost), all);
  EXPECT_FALSE(lost);
}

}  // namespace
