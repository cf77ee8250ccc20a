/*
 * Checks an ado::Stream end to end: text written through each charset becomes specific bytes, is
 * saved to a simulated machine's file system, and reads back as the same UTF-8 string. In the
 * Unicode charset, positions count bytes while ReadText counts characters, so the tests move by
 * bytes past the two-byte mark and read by character counts. Misuse cases read the error number
 * each call raises through ErrorNumberOf. File tests use win::ScopedMachine, whose Files() both
 * holds what SaveToFile writes and can inject failures.
 */
#include "platform/ado/stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ado_test_support.h"
#include "error_number.h"
#include "platform/ado/errors.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"

namespace {

using test_support::ErrorNumberOf;

const std::string kText = "Zo\xC3\xAB \xE2\x82\xAC";  // "Zoë €"

// Both utf-8 and UTF-8 appear so that the Charset() check below shows the name comes back exactly
// as it was set.
struct CharsetCase {
  const char* charset;
  std::string bytes;  // what WriteText(kText) leaves in an empty stream
};

TEST(AdoStream, TextGoesInAndOutThroughTheCharset) {
  // Rows holding zero bytes give an explicit length, because a std::string built from a char
  // pointer alone stops at the first zero; the Unicode row is 12 bytes for that reason.
  const std::vector<CharsetCase> table = {
      {"Unicode", std::string("\xFF\xFEZ\0o\0\xEB\0 \0\xAC\x20", 12)},
      {"utf-8", "\xEF\xBB\xBFZo\xC3\xAB \xE2\x82\xAC"},
      {"UTF-8", "\xEF\xBB\xBFZo\xC3\xAB \xE2\x82\xAC"},
      {"Windows-1252", "Zo\xEB \x80"},
      {"iso-8859-1", "Zo\xEB \x80"},
      {"us-ascii", "Zo\xEB \x80"},
  };
  win::ScopedMachine machine;
  const std::string path = "C:\\Users\\jsmith\\Documents\\text.txt";
  for (const CharsetCase& row : table) {
    ado::Stream stream;
    // SetCharset is accepted on a closed stream, so the row's charset is in place before any text
    // is written.
    stream.SetCharset(row.charset);
    stream.Open();
    stream.WriteText(kText);
    EXPECT_EQ(stream.Size(), static_cast<long>(row.bytes.size())) << row.charset;
    EXPECT_EQ(stream.Position(), stream.Size());
    // Every row saves to the same path, so overwrite must be asked for; the default mode fails on
    // an existing file, as the file test below shows.
    stream.SaveToFile(path, ado::adSaveCreateOverWrite);
    EXPECT_EQ(machine->Files().ReadAllBytes(path), row.bytes) << row.charset;

    stream.SetPosition(0);
    EXPECT_EQ(stream.ReadText(), kText) << row.charset;
    EXPECT_EQ(stream.ReadText(), "");
    EXPECT_EQ(stream.Charset(), row.charset);
  }
}

TEST(AdoStream, ReadTextTakesCharactersAndWriteTextOverwritesAtThePosition) {
  ado::Stream stream;
  stream.Open();
  // An opened stream defaults to the Unicode charset and the text type.
  EXPECT_EQ(stream.Charset(), "Unicode");
  EXPECT_EQ(stream.Type(), ado::adTypeText);
  stream.WriteText("ab\xC3\xA9\xF0\x9F\x98\x80z");  // a, b, é, an emoji (two UTF-16 units), z
  stream.SetPosition(0);
  EXPECT_EQ(stream.ReadText(2), "ab");
  EXPECT_EQ(stream.ReadText(1), "\xC3\xA9");
  // ReadText(1) counts characters, so the emoji, two UTF-16 units, comes back whole.
  EXPECT_EQ(stream.ReadText(1), "\xF0\x9F\x98\x80");
  EXPECT_EQ(stream.ReadText(ado::adReadAll), "z");

  // Position 4 is two bytes of mark plus two for "a", so the one-character write replaces "b" in
  // place and leaves the rest unchanged.
  stream.SetPosition(4);  // after the mark and "a"
  stream.WriteText("B");
  stream.SetPosition(0);
  EXPECT_EQ(stream.ReadText(), "aB\xC3\xA9\xF0\x9F\x98\x80z");
}

TEST(AdoStream, MisuseRaisesAdosErrors) {
  ado::Stream stream;
  EXPECT_EQ(stream.State(), ado::adStateClosed);
  EXPECT_EQ(ErrorNumberOf([&] { stream.WriteText("x"); }), ado::kObjectClosed);
  EXPECT_EQ(ErrorNumberOf([&] { stream.Position(); }), ado::kObjectClosed);
  // Closing a stream that was never opened is itself an error, and SetCharset rejects an unknown
  // name even while closed.
  EXPECT_EQ(ErrorNumberOf([&] { stream.Close(); }), ado::kObjectClosed);
  EXPECT_EQ(ErrorNumberOf([&] { stream.SetCharset("klingon"); }), ado::kWrongArguments);
  stream.Open();
  EXPECT_EQ(ErrorNumberOf([&] { stream.Open(); }), ado::kObjectOpen);
  stream.WriteText("abc");
  // Size() + 1 is one byte past the end; Size() itself is a valid position, since a write leaves
  // Position() there.
  EXPECT_EQ(ErrorNumberOf([&] { stream.SetPosition(stream.Size() + 1); }), ado::kWrongArguments);
  EXPECT_EQ(ErrorNumberOf([&] { stream.SetPosition(-1); }), ado::kWrongArguments);
  EXPECT_EQ(ErrorNumberOf([&] { stream.ReadText(-2); }), ado::kWrongArguments);
  // A binary stream refuses both text calls, with a different error number than a closed stream.
  stream.SetType(ado::adTypeBinary);
  EXPECT_EQ(ErrorNumberOf([&] { stream.WriteText("x"); }), ado::kNotAllowedInContext);
  EXPECT_EQ(ErrorNumberOf([&] { stream.ReadText(); }), ado::kNotAllowedInContext);
  // Closing and reopening empties the stream.
  stream.Close();
  stream.Open();
  EXPECT_EQ(stream.Size(), 0);
}

TEST(AdoStream, FilesAreSavedAndLoadedOnTheMachinesFileSystem) {
  win::ScopedMachine machine;
  const std::string path = "C:\\Users\\jsmith\\Documents\\notes.txt";
  ado::Stream stream;
  stream.SetCharset("utf-8");
  stream.Open();
  stream.WriteText("first");
  stream.SaveToFile(path);
  // The file now exists, so the default save and adSaveCreateNotExist both fail; a path in a
  // directory that does not exist fails the same way.
  EXPECT_EQ(ErrorNumberOf([&] { stream.SaveToFile(path); }), ado::kWriteToFileFailed);
  EXPECT_EQ(ErrorNumberOf([&] { stream.SaveToFile(path, ado::adSaveCreateNotExist); }),
            ado::kWriteToFileFailed);
  EXPECT_EQ(ErrorNumberOf([&] { stream.SaveToFile("C:\\Missing\\notes.txt"); }),
            ado::kWriteToFileFailed);

  ado::Stream loaded;
  loaded.SetCharset("utf-8");
  loaded.Open();
  loaded.WriteText("to be replaced");
  // LoadFromFile replaces the earlier text entirely and puts the position at 0.
  loaded.LoadFromFile(path);
  EXPECT_EQ(loaded.Position(), 0);
  EXPECT_EQ(loaded.ReadText(), "first");
  EXPECT_EQ(ErrorNumberOf([&] { loaded.LoadFromFile("C:\\Users\\jsmith\\nothing.txt"); }),
            ado::kFileCouldNotBeOpened);

  // A locked file makes loading and saving fail, even with overwrite allowed.
  machine->Files().InjectFailure(path, win::FileFault::Locked);
  EXPECT_EQ(ErrorNumberOf([&] { loaded.LoadFromFile(path); }), ado::kFileCouldNotBeOpened);
  EXPECT_EQ(ErrorNumberOf([&] { stream.SaveToFile(path, ado::adSaveCreateOverWrite); }),
            ado::kWriteToFileFailed);
}

}  // namespace
