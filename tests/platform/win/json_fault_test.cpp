// A refused JSON text's fault told by its place: the line and column of the byte the reader
// stopped at, and for a number too large for the reader, where that number starts (the library
// gives no place for it).
#include "platform/win/json_fault.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WinJsonFault, ANumberTooLargeIsPlacedWhereItStarts) {
  const std::string digits400 = "1" + std::string(399, '0');
  const struct {
    const char* what;
    std::string text;
    std::string fault;
  } cases[] = {
      {"an exponent past a double's", R"({"formatVersion": 1e400})",
       "number overflow parsing '1e400' at line 1, column 19"},
      {"a negative one on a later line", "{\n  \"a\": [1,\n    -1e400]}",
       "number overflow parsing '-1e400' at line 3, column 5"},
      {"after text of other lines, at the end of the text", "[\"x\",\n\"\\n\",\n1E+999",
       "number overflow parsing '1E+999' at line 3, column 1"},
      {"an integer of 400 digits, quoted by its start", "{\"Setting\": " + digits400 + "}",
       "number overflow parsing '" + std::string("1") + std::string(39, '0') +
           "...' at line 1, column 13"},
      {"the text alone", "1e400", "number overflow parsing '1e400' at line 1, column 1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(win::JsonFaultIn(c.text), c.fault) << c.what;
  }
}

// For every other fault the place is the one the library's own error gives.
TEST(WinJsonFault, AnyOtherFaultIsToldAsAtTheLibrarysPosition) {
  const struct {
    const char* what;
    std::string text;
    std::string fault;
  } cases[] = {
      {"a quote JSON does not have", "{\n  \"a\": 'x'}",
       "JSON cannot have \"'\" where it stands, at line 2, column 8"},
      {"a control byte in a string", "[\"a\x01\"]",
       "JSON cannot have the byte 0x01 where it stands, at line 1, column 4"},
      {"cut short", "{\"formatVersion\": 1,",
       "it ends at line 1, column 21 before its JSON is complete"},
      {"nothing", " \n", "it is empty"},
      {"a second value after the first", "{} []",
       "JSON cannot have \"[\" where it stands, at line 1, column 4"},
      {"nested far deeper than any file, cut short", std::string(100'000, '['),
       "it ends at line 1, column 100001 before its JSON is complete"},
      {"a text that is JSON", "{\"a\": [1, 2.5, -3e300, \"\\u00e9\", null]}", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(win::JsonFaultIn(c.text), c.fault) << c.what;
  }
}

}  // namespace
