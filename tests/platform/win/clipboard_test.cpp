/*
 * Tests win::Clipboard as taken from the machine of a ScopedMachine. Registered format names get
 * one id each regardless of letter case. Text and other formats are held side by side until Clear,
 * and each change is written to the transcript. While SetBusy(true) holds, every call that opens
 * the clipboard raises error 521. The fixture records the transcript's length at the start, so
 * only this test's entries are compared.
 */
#include "platform/win/clipboard.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

#include "platform/transcript/transcript.h"
#include "platform/vb/error.h"
#include "platform/win/machine.h"

namespace {

class WinClipboard : public ::testing::Test {
 protected:
  win::ScopedMachine machine;
  win::Clipboard& clipboard = machine->Clipboard();
  std::size_t transcriptStart = transcript::Current().Entries().size();
};

TEST_F(WinClipboard, RegisteredFormatsGetOneIdPerNameWithoutLetterCase) {
  const unsigned html = clipboard.RegisterFormat("HTML Format");
  EXPECT_GE(html, win::kFirstRegisteredFormat);
  EXPECT_EQ(clipboard.RegisterFormat("html format"), html);
  const unsigned rtf = clipboard.RegisterFormat("Rich Text Format");
  EXPECT_GE(rtf, win::kFirstRegisteredFormat);
  EXPECT_NE(rtf, html);
  // An empty name gets 0 instead of an id.
  EXPECT_EQ(clipboard.RegisterFormat(""), 0u);
}

TEST_F(WinClipboard, FormatsAreKeptSideBySideUntilCleared) {
  const unsigned html = clipboard.RegisterFormat("HTML Format");
  clipboard.SetText("Dear [FirstName]");
  clipboard.SetData(html, "Version:1.0");
  EXPECT_EQ(clipboard.GetText(), "Dear [FirstName]");
  EXPECT_EQ(clipboard.GetData(html), "Version:1.0");
  EXPECT_TRUE(clipboard.HasFormat(win::kTextFormat));
  EXPECT_TRUE(clipboard.HasFormat(html));

  // Setting new text replaces only the text format, and the HTML data stays.
  clipboard.SetText("replaced");
  EXPECT_EQ(clipboard.GetText(), "replaced");
  EXPECT_TRUE(clipboard.HasFormat(html));

  clipboard.Clear();
  EXPECT_FALSE(clipboard.HasFormat(win::kTextFormat));
  EXPECT_FALSE(clipboard.HasFormat(html));
  EXPECT_EQ(clipboard.GetText(), "");
  EXPECT_EQ(clipboard.GetData(html), "");

  // Data in a registered format is logged by the format's name and its byte count, not its
  // contents: "Version:1.0" is 11 bytes.
  EXPECT_EQ(transcript::Current().Text(transcriptStart),
            "clipboard: text: Dear [FirstName]\n"
            "clipboard: HTML Format: 11 bytes\n"
            "clipboard: text: replaced\n"
            "clipboard: cleared\n");
}

TEST_F(WinClipboard, AClipboardHeldByAnotherProgramRaisesError521OnEveryCall) {
  const unsigned html = clipboard.RegisterFormat("HTML Format");
  clipboard.SetText("before");
  clipboard.SetBusy(true);
  const std::function<void()> calls[] = {
      [&] { clipboard.SetText("x"); },       [&] { clipboard.GetText(); },
      [&] { clipboard.SetData(html, "x"); }, [&] { clipboard.GetData(html); },
      [&] { clipboard.HasFormat(html); },    [&] { clipboard.Clear(); },
  };
  for (const auto& call : calls) {
    try {
      call();
      ADD_FAILURE() << "no error raised";
    } catch (const vb::Error& error) {
      EXPECT_EQ(error.Number(), 521);
      EXPECT_EQ(error.Description(), "Can't open Clipboard");
    }
  }
  // RegisterFormat still works while the clipboard is busy and returns the earlier id.
  EXPECT_EQ(clipboard.RegisterFormat("HTML Format"), html);  // needs no open clipboard

  clipboard.SetBusy(false);
  // The text set before the busy spell is still there, so the refused calls, Clear among them,
  // changed nothing.
  EXPECT_EQ(clipboard.GetText(), "before");
}

}  // namespace
