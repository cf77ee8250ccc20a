/*
 * Checks that cleaning an attachment name drops each of the nine characters barred in Windows file
 * names and keeps everything else.
 */
#include "engine/attachment_names.h"

#include "addin_fixture.h"

namespace {

using AttachmentNamesTest = addin_test::AddinTest;

TEST_F(AttachmentNamesTest, RemoveSpecCharsDropsTheNineCharacters) {
  EXPECT_EQ(basGlobals::RemoveSpecChars(R"(a\b/c:d*e?f"g<h>i|j.txt)"), "abcdefghij.txt");
  EXPECT_EQ(basGlobals::RemoveSpecChars("plain name.doc"), "plain name.doc");
  EXPECT_EQ(basGlobals::RemoveSpecChars(R"(\/:*?"<>|)"), "");
}

}  // namespace
