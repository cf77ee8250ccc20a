// A Unicode stream keeps text written at its end as text, and makes its bytes only when they
// are needed. Whatever is done to it, it must answer as a stream that holds the bytes does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ado/stream.h"
#include "platform/win/machine.h"

namespace {

// Setting the character set makes a stream hold its bytes; the same one changes nothing else.
void HoldBytes(ado::Stream& stream) {
  stream.SetCharset(stream.Charset());
}

// The steps done to both streams, and what each step answers.
struct Script {
  const char* name;
  std::function<std::vector<std::string>(ado::Stream&)> steps;
};

std::string Report(ado::Stream& stream) {
  return std::to_string(stream.Position()) + "/" + std::to_string(stream.Size());
}

TEST(AdoStreamKeptText, AnswersAsAStreamOfBytesWhateverIsDone) {
  const std::string mixed = "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 end";  // é, €, an emoji
  const std::vector<Script> scripts = {
      {"written in pieces and read whole",
       [&](ado::Stream& s) {
         s.WriteText("first ");
         s.WriteText(mixed);
         s.WriteText("");
         const std::string size = Report(s);
         s.SetPosition(0);
         return std::vector<std::string>{size, s.ReadText(), Report(s), s.ReadText()};
       }},
      {"read from after the mark",
       [&](ado::Stream& s) {
         s.WriteText(mixed);
         s.SetPosition(2);
         return std::vector<std::string>{s.ReadText(), Report(s)};
       }},
      {"read in counts",
       [&](ado::Stream& s) {
         s.WriteText(mixed);
         s.SetPosition(0);
         const std::string first = s.ReadText(4);
         const std::string next = s.ReadText(3);
         return std::vector<std::string>{first, next, Report(s), s.ReadText(), Report(s)};
       }},
      {"read from the middle, and from an odd byte",
       [&](ado::Stream& s) {
         s.WriteText(mixed);
         s.SetPosition(8);
         const std::string middle = s.ReadText();
         s.SetPosition(5);
         return std::vector<std::string>{middle, s.ReadText(), Report(s)};
       }},
      {"written over at the start and in the middle",
       [&](ado::Stream& s) {
         s.WriteText(mixed);
         s.SetPosition(2);
         s.WriteText("X");
         s.SetPosition(10);
         s.WriteText("long text past the end");
         const std::string size = Report(s);
         s.SetPosition(0);
         return std::vector<std::string>{size, s.ReadText()};
       }},
      {"written at the end after a read",
       [&](ado::Stream& s) {
         s.WriteText("abc");
         s.SetPosition(0);
         const std::string read = s.ReadText();
         s.WriteText("def");
         s.SetPosition(0);
         return std::vector<std::string>{read, s.ReadText(), Report(s)};
       }},
      {"only the mark",
       [&](ado::Stream& s) {
         s.WriteText("");
         const std::string size = Report(s);
         s.SetPosition(0);
         return std::vector<std::string>{size, s.ReadText(), Report(s)};
       }},
      {"bytes that are not UTF-8",
       [&](ado::Stream& s) {
         s.WriteText("a\xFF\xE2\x82z");
         const std::string size = Report(s);
         s.SetPosition(0);
         return std::vector<std::string>{size, s.ReadText()};
       }},
  };
  for (const Script& script : scripts) {
    ado::Stream kept;
    kept.Open();
    // The other stream holds its bytes from the start: the mark, which every script's first
    // write puts into the kept one.
    ado::Stream bytes;
    bytes.Open();
    bytes.WriteText("");
    HoldBytes(bytes);
    EXPECT_EQ(script.steps(kept), script.steps(bytes)) << script.name;
  }
}

TEST(AdoStreamKeptText, ItsBytesAreTheMarkAndTheUtf16OfTheText) {
  win::ScopedMachine machine;
  const std::string path = "C:\\Users\\jsmith\\Documents\\kept.txt";
  ado::Stream stream;
  stream.Open();
  stream.WriteText("ab");
  stream.WriteText("\xC3\xA9\xF0\x9F\x98\x80");
  stream.WriteText("\xFF");
  const std::string expected = std::string(
      "\xFF\xFE"
      "a\0b\0\xE9\0\x3D\xD8\x00\xDE\xFD\xFF",
      14);
  EXPECT_EQ(stream.Size(), static_cast<long>(expected.size()));
  stream.SaveToFile(path);
  EXPECT_EQ(machine->Files().ReadAllBytes(path), expected);
  stream.WriteText("c");  // after the save, at the end as before
  stream.SetPosition(0);
  EXPECT_EQ(stream.ReadText(),
            "ab\xC3\xA9\xF0\x9F\x98\x80\xEF\xBF\xBD"
            "c");
}

TEST(AdoStreamKeptText, ANewCharsetReadsTheSameBytes) {
  ado::Stream stream;
  stream.Open();
  stream.WriteText("A");
  stream.SetCharset("Windows-1252");
  stream.SetPosition(0);
  EXPECT_EQ(stream.ReadText(), std::string("\xC3\xBF\xC3\xBE"
                                           "A\0",
                                           6));  // FF FE 41 00
}

}  // namespace
