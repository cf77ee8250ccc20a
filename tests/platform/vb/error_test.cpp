/*
 * Checks that a vb::Error built from a number alone takes the standard description for that
 * number, including the application-defined text for an unlisted number such as 12345. what()
 * returns the same text, and a description passed in is kept as given.
 */
#include "platform/vb/error.h"

#include <gtest/gtest.h>

TEST(VbError, TakesTheStandardDescriptionWhenNoneIsGiven) {
  struct Case {
    vb::Long number;
    const char* description;
  } cases[] = {{5, "Invalid procedure call or argument"},
               {6, "Overflow"},
               {9, "Subscript out of range"},
               {13, "Type mismatch"},
               {91, "Object variable or With block variable not set"},
               {438, "Object doesn't support this property or method"},
               {12345, "Application-defined or object-defined error"}};
  for (const Case& c : cases) {
    vb::Error error(c.number);
    EXPECT_EQ(error.Number(), c.number);
    EXPECT_EQ(error.Description(), c.description);
    EXPECT_STREQ(error.what(), c.description);
  }
  EXPECT_EQ(vb::Error(1, "Unexpected Error in KillExpl").Description(), "Unexpected Error in KillExpl");
}
