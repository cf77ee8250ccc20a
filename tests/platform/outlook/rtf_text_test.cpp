// Rich text as word processors write it, read as the person reads it: each character once, the
// stand-ins for older readers skipped, a table's cells and rows apart, binary data left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/outlook/memory/rtf_text.h"
#include "rtf_many_fonts.h"

namespace {

using outlook::memory::RtfTextStart;
using outlook::memory::TextFromRtf;

struct Case {
  const char* name;
  std::string rtf;
  std::string text;
};

template <std::size_t N>
void ExpectEachReads(const Case (&cases)[N]) {
  for (const Case& each : cases) EXPECT_EQ(TextFromRtf(each.rtf), each.text) << each.name;
}

TEST(RtfText, CharactersReadOnceAsWordProcessorsWriteThem) {
  const Case cases[] = {
      {"accents with their stand-ins",
       "{\\rtf1\\ansi\\ansicpg1252\\uc1 Caf\\u233\\'e9 cr\\u232\\'e8me}", "Caf\u00e9 cr\u00e8me"},
      {"accents, the count left to its default",
       "{\\rtf1\\ansi Zo\\u235\\'eb \\u197\\'c5ngstr\\u246\\'f6m}", "Zo\u00eb \u00c5ngstr\u00f6m"},
      {"the euro sign", "{\\rtf1\\ansi 5 \\u8364\\'80 each}", "5 \u20ac each"},
      {"Greek with a question mark as stand-in",
       "{\\rtf1\\ansi \\u917\\'3f\\u955\\'3f\\u955\\'3f\\u951\\'3f\\u957\\'3f\\u953\\'3f\\u954\\'3f"
       "\\u940\\'3f}",
       "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"},
      {"Cyrillic", "{\\rtf1\\ansi\\ansicpg1251 \\u1055\\'cf\\u1088\\'f0\\u1080\\'e8}",
       "\u041f\u0440\u0438"},
      {"a CJK character beyond a signed 16-bit unit", "{\\rtf1\\ansi \\u-30050?\\u26412?}",
       "\u8a9e\u672c"},
      {"an emoji as a surrogate pair", "{\\rtf1\\ansi Hi \\u-10179?\\u-8704?!}", "Hi \U0001F600!"},
      {"a pair with no stand-in for its first half", "{\\rtf1 {\\uc0 \\u55357\\uc1 \\u56832\\'3f}}",
       "\U0001F600"},
      {"no stand-ins", "{\\rtf1\\uc0\\u233?x}", "\u00e9?x"},
      {"no stand-ins, the word ended by a blank", "{\\rtf1\\uc0 \\u233 x}", "\u00e9x"},
      {"two stand-ins of a double-byte code page",
       "{\\rtf1\\ansi\\ansicpg932\\uc2 \\u26085\\'93\\'fa\\u26412\\'96\\'7b.}", "\u65e5\u672c."},
      {"the count given back at its group's end", "{\\rtf1 {\\uc2 \\u233\\'c3\\'a9}\\u233\\'e9!}",
       "\u00e9\u00e9!"},
      {"the count of an outer group inside an inner one",
       "{\\rtf1\\uc2 {\\b \\u233\\'c3\\'a9}\\u232\\'c3\\'a8.}", "\u00e9\u00e8."},
      {"a count below nothing is no count", "{\\rtf1\\uc-1\\u233?x}", "\u00e9x"},
  };
  ExpectEachReads(cases);
}

// What counts as one stand-in character: a control word or symbol, a "\'hh", a character; line
// ends in the file count as nothing, and a group's start or end stops the skipping.
TEST(RtfText, StandInsCountAsOlderReadersSeeThem) {
  const Case cases[] = {
      {"a control word", "{\\rtf1\\uc2 \\u233\\'e9\\b x}", "\u00e9x"},
      {"a control word with its number", "{\\rtf1 \\u233\\fs24 x}", "\u00e9x"},
      {"an escaped backslash", "{\\rtf1 \\u233\\\\x}", "\u00e9x"},
      {"a blank after the ending blank", "{\\rtf1 \\u233  x}", "\u00e9x"},
      {"line ends in between", "{\\rtf1 \\u233\r\n?x}", "\u00e9x"},
      {"binary data with its word", "{\\rtf1 \\u233\\bin2 ??x}", "\u00e9x"},
      {"a group's end", "{\\rtf1 {\\uc3 \\u233 a}bc}", "\u00e9bc"},
      {"a group's start", "{\\rtf1 \\uc3 \\u233{\\b bold}}", "\u00e9bold"},
      {"the document's end", "{\\rtf1 \\uc5 \\u233 ab", "\u00e9"},
      {"a stand-in of a stand-in", "{\\rtf1\\uc2 \\u233\\u233??x}", "\u00e9?x"},
  };
  ExpectEachReads(cases);
}

// Bytes beyond ASCII in the text are the document's code page, as "\'hh" is.
TEST(RtfText, BytesBeyondAsciiReadThroughTheCodePage) {
  const Case cases[] = {
      {"accents", "{\\rtf1\\ansi\\ansicpg1252 Caf\xE9 na\xEFve}", "Caf\u00e9 na\u00efve"},
      {"the euro sign and quotes", "{\\rtf1\\ansi \x80 5 \x93q\x94}", "\u20ac 5 \u201cq\u201d"},
      {"as the stand-in of a \\u", "{\\rtf1\\ansi Caf\\u233\xE9!}", "Caf\u00e9!"},
      {"in a dropped group", "{\\rtf1{\\fonttbl{\\f0 Caf\xE9;}}x}", "x"},
  };
  ExpectEachReads(cases);
}

// "\'hh" and bytes beyond ASCII are in the code page of their font's character set, else in
// the document's ("\ansicpg"), else in Windows-1252. A double-byte code page writes a character
// as a lead byte and a trail byte, either of them "\'hh" or written as it is.
TEST(RtfText, EightBitTextReadsThroughItsFontsCodePage) {
  const std::string cyrillicFonts =
      "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fswiss\\fcharset204 Arial Cyr;}}";
  const Case cases[] = {
      {"Greek in the document's code page", "{\\rtf1\\ansi\\ansicpg1253 \\'e1\\'e2\\'e3}",
       "\u03b1\u03b2\u03b3"},
      {"Greek written as it is", "{\\rtf1\\ansi\\ansicpg1253 \xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC!}",
       "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac!"},
      {"Cyrillic in a Cyrillic font",
       "{\\rtf1\\ansi\\ansicpg1252" + cyrillicFonts + "\\f1 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}",
       "\u041f\u0440\u0438\u0432\u0435\u0442"},
      {"Polish in the default font, a Central European one",
       "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial CE;}}"
       "Za\\'bf\\'f3\\'b3\\'e6 g\\'ea\\'9cl\\'b9 ja\\'9f\\'f1}",
       "Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144"},
      {"Japanese in the document's code page", "{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa\\'96\\'7b}",
       "\u65e5\u672c"},
      {"Japanese in a Japanese font, trail bytes written as they are",
       "{\\rtf1\\ansi{\\fonttbl{\\f1\\fnil\\fcharset128 MS Mincho;}}\\f1 \\'93\xFA\\'96\\'7b\\'8c"
       "\xEA.}",
       "\u65e5\u672c\u8a9e."},
      {"Chinese in a GBK font",
       "{\\rtf1\\ansi{\\fonttbl{\\f2\\fcharset134 SimSun;}}\\f2 \\'d6\\'d0"
       "\xCE\xC4}",
       "\u4e2d\u6587"},
      {"a font switched in a group and back at its end",
       "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset161 "
       "Arial Greek;}}\\'e9 {\\f1 \\'e1\\'e2} \\'e9}",
       "\u00e9 \u03b1\u03b2 \u00e9"},
      {"the default font after \\plain",
       "{\\rtf1\\ansi\\deff0" + cyrillicFonts + "\\f1 \\'cf\\plain \\'e9}", "\u041f\u00e9"},
      {"a font never described, in the document's code page",
       "{\\rtf1\\ansi\\ansicpg1251" + cyrillicFonts + "\\f7 \\'cf}", "\u041f"},
      {"a font in the document's character set",
       "{\\rtf1\\ansi\\ansicpg1253{\\fonttbl{\\f0\\fcharset1 X;}}\\f0 \\'e1}", "\u03b1"},
      {"a symbol font as always",
       "{\\rtf1\\ansi\\ansicpg1253{\\fonttbl{\\f0\\fcharset2 Symbol;}}"
       "\\f0 \\'e9}",
       "\u00e9"},
      {"a Mac font", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset77 Geneva;}}\\f0 Caf\\'8e}",
       "Caf\u00e9"},
      {"a font's code page before its character set",
       "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0\\cpg1253 X;}}\\f0 \\'e1}", "\u03b1"},
      {"a font table of entries without braces",
       "{\\rtf1\\ansi{\\fonttbl\\f0\\fswiss Helvetica;\\f1\\fcharset204 Arial Cyr;}\\f1 "
       "\\'cf\\'f0\\'e8}",
       "\u041f\u0440\u0438"},
      {"a character set after an entry's end describes no font",
       "{\\rtf1\\ansi{\\fonttbl\\f0 A;\\fcharset204 B;}\\f0 \\'e9}", "\u00e9"},
      {"a font's extras in the table",
       "{\\rtf1\\ansi{\\fonttbl{\\f1\\fcharset204{\\*\\panose 020b0604020202020204}Arial Cyr"
       "{\\*\\falt Arial};}}\\f1 \\'cf}",
       "\u041f"},
      {"an unknown code page as Windows-1252", "{\\rtf1\\ansi\\ansicpg99999 Caf\\'e9 \x80}",
       "Caf\u00e9 \u20ac"},
      {"a byte that is no character in the code page", "{\\rtf1\\ansi\\ansicpg1253 a\\'aab}",
       "a\uFFFDb"},
      {"a lead byte before a group's end", "{\\rtf1\\ansi\\ansicpg932 a{\\'93}b}", "a\uFFFDb"},
      {"a lead byte before a control word", "{\\rtf1\\ansi\\ansicpg932 \\'93\\par \\'93\\'fa}",
       "\uFFFD\r\n\u65e5"},
      {"a lead byte at the end", "{\\rtf1\\ansi\\ansicpg932 a\\'93", "a\uFFFD"},
      {"a lead byte followed by no trail byte", "{\\rtf1\\ansi\\ansicpg932 \\'93 x}", "\uFFFD x"},
      {"a lead byte after a cell's end", "{\\rtf1\\ansi\\ansicpg932 a\\cell \\'93\\cell\\row}",
       "a\t\uFFFD"},
  };
  ExpectEachReads(cases);
}

// A word of every code page the reader knows, in its own letters, as the document's code page
// and as a font's: each run of bytes is read whole, so a letter that waits to see whether a
// combining mark follows (Vietnamese) is kept, and a mark after it makes one letter with it.
TEST(RtfText, EachCodePageReadsAWordInItsOwnLetters) {
  const struct {
    int codePage;
    std::string bytes;
    std::string text;
  } words[] = {
      {437, "Gr\\'94\\'e1e", "Gr\u00f6\u00dfe"},  // Größe
      {850, "\\'92r\\'9b", "\u00c6r\u00f8"},  // Ærø
      {852, "\\'9d\\'a2d\\'ab", "\u0141\u00f3d\u017a"},  // Łódź
      {866, "\\'8f\\'e0\\'a8\\'a2\\'a5\\'e2", "\u041f\u0440\u0438\u0432\u0435\u0442"},  // Привет
      {874, "\\'ca\\'c7\\'d1\\'ca\\'b4\\'d5", "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35"},  // สวัสดี
      {932, "\\'93\\'fa\\'96\\'7b\\'8c\\'ea", "\u65e5\u672c\u8a9e"},  // 日本語
      {936, "\\'d6\\'d0\\'ce\\'c4", "\u4e2d\u6587"},  // 中文
      {949, "\\'c7\\'d1\\'b1\\'b9\\'be\\'ee", "\ud55c\uad6d\uc5b4"},  // 한국어
      {950, "\\'c1c\\'c5\\'e9", "\u7e41\u9ad4"},  // 繁體
      {1250, "\\'a3\\'f3d\\'9f", "\u0141\u00f3d\u017a"},  // Łódź
      {1251, "\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2", "\u041f\u0440\u0438\u0432\u0435\u0442"},  // Привет
      {1252, "Caf\\'e9", "Caf\u00e9"},  // Café
      {1253, "\\'c5\\'eb\\'eb\\'e7\\'ed\\'e9\\'ea\\'dc", "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"},  // Ελληνικά
      {1254, "I\\'fe\\'fd\\'f0\\'fd", "I\u015f\u0131\u011f\u0131"},  // Işığı
      {1255, "\\'f9\\'ec\\'e5\\'ed", "\u05e9\u05dc\u05d5\u05dd"},  // שלום
      {1256, "\\'e3\\'d1\\'cd\\'c8\\'c7", "\u0645\u0631\u062d\u0628\u0627"},  // مرحبا
      {1257, "Lietuvi\\'f8", "Lietuvi\u0173"},  // Lietuvių
      {1258, "Vi\\'ea\\'f2t", "Vi\u1ec7t"},  // Việt
      {1361, "\\'d0e\\'8a\\'82\\'b4\\'e1", "\ud55c\uad6d\uc5b4"},  // 한국어
      {10000, "Caf\\'8e", "Caf\u00e9"},  // Café
      {65001, "\\'e6\\'97\\'a5\\'e6\\'9c\\'ac\\'e8\\'aa\\'9e", "\u65e5\u672c\u8a9e"},  // 日本語
  };
  for (const auto& each : words) {
    const std::string codePage = std::to_string(each.codePage);
    EXPECT_EQ(TextFromRtf("{\\rtf1\\ansi\\ansicpg" + codePage + " " + each.bytes + " x}"),
              each.text + " x")
        << "document in " << codePage;
    EXPECT_EQ(TextFromRtf("{\\rtf1\\ansi{\\fonttbl{\\f1\\cpg" + codePage + " F;}}\\f1 " +
                          each.bytes + "}"),
              each.text)
        << "font in " << codePage;
  }
  const Case cases[] = {
      {"Hebrew", "{\\rtf1\\ansi\\ansicpg1255 \\'f9\\'ec\\'e5\\'ed x}",
       "\u05e9\u05dc\u05d5\u05dd x"},
      {"Hebrew in a Hebrew font",
       "{\\rtf1\\ansi{\\fonttbl{\\f1\\fcharset177 David;}}\\f1 \\'f9\\'ec\\'e5\\'ed x}",
       "\u05e9\u05dc\u05d5\u05dd x"},
      {"Vietnamese", "{\\rtf1\\ansi\\ansicpg1258 \\'c0 l\\'e0 Vi\\'eat end}",
       "\u00c0 l\u00e0 Vi\u00eat end"},
      {"Vietnamese in a Vietnamese font, written as it is",
       "{\\rtf1\\ansi{\\fonttbl{\\f1\\fcharset163 Arial;}}\\f1 Ti\xEA\xECng Vi\xEA\xF2t}",
       "Ti\u1ebfng Vi\u1ec7t"},
      {"a Vietnamese letter before a paragraph's end",
       "{\\rtf1\\ansi\\ansicpg1258 \\'c0\\par \\'e0}", "\u00c0\r\n\u00e0"},
      {"a Vietnamese letter before a group's end", "{\\rtf1\\ansi\\ansicpg1258 {\\b \\'c0}x}",
       "\u00c0x"},
      {"UTF-8 written as it is", "{\\rtf1\\ansi\\ansicpg65001 Caf\xC3\xA9 \xE2\x82\xAC}",
       "Caf\u00e9 \u20ac"},
      {"UTF-8 of a character beyond 16 bits", "{\\rtf1\\ansi\\ansicpg65001 \xF0\x9F\x98\x80!}",
       "\U0001F600!"},
      {"bytes that are no UTF-8", "{\\rtf1\\ansi\\ansicpg65001 a\\'ffb\\'e2\\'82}", "a\uFFFDb\uFFFD"},
      {"a Mac document", "{\\rtf1\\mac Caf\\'8e}", "Caf\u00e9"},
      {"an IBM PC document", "{\\rtf1\\pc Gr\\'94\\'e1e}", "Gr\u00f6\u00dfe"},
      {"an IBM PC document of code page 850", "{\\rtf1\\pca \\'92r\\'9b}", "\u00c6r\u00f8"},
      {"a document's code page before its character set", "{\\rtf1\\mac\\ansicpg1251 \\'cf}",
       "\u041f"},
  };
  ExpectEachReads(cases);
}

// Control words and symbols that stand for a character give it; an optional hyphen shows only
// where a line breaks, never in the text.
TEST(RtfText, SymbolsGiveTheirCharacters) {
  const Case cases[] = {
      {"quotes and dashes", "{\\rtf1 We don\\rquote t ship \\endash{} today}",
       "We don\u2019t ship \u2013 today"},
      {"a no-break space as word processors write it", "{\\rtf1 10\\~km}", "10\u00a0km"},
      {"each word",
       "{\\rtf1 \\lquote a\\rquote \\ldblquote b\\rdblquote \\emdash\\endash\\bullet "
       "\\enspace\\emspace\\qmspace\\zwj\\zwnj\\ltrmark\\rtlmark\\zwbo\\zwnbo .}",
       "\u2018a\u2019\u201cb\u201d\u2014\u2013\u2022\u2002\u2003\u2005\u200d\u200c\u200e\u200f"
       "\u200b\u2060."},
      {"a no-break hyphen", "{\\rtf1 e\\_mail}", "e\u2011mail"},
      {"an optional hyphen", "{\\rtf1 hyphen\\-ation}", "hyphenation"},
      {"as the stand-in of a \\u", "{\\rtf1 don\\u8217\\rquote t}", "don\u2019t"},
      {"in a dropped group", "{\\rtf1 a{\\*\\x \\emdash}b}", "ab"},
      {"a page, a section and a column end their paragraphs",
       "{\\rtf1 one\\page two\\sect three\\column four}", "one\r\ntwo\r\nthree\r\nfour"},
      {"a backslash before a line end ends a paragraph", "{\\rtf1 one\\\r\ntwo\\\ntree}",
       "one\r\ntwo\r\ntree"},
      {"a text-wrapping break with its line break", "{\\rtf1 one\\lbr3\\line two}",
       "one\r\ntwo"},
      {"a text-wrapping break as LibreOffice writes it",
       "{\\rtf1 {\\loch\r\none}{\\loch\\lbr3\\loch\r\n\\line }{\\loch\r\ntwo\\line three}\r\n\\par }",
       "one\r\ntwo\r\nthree"},
      // "\lbr" only says what kind of break the "\line" with it is: it is no break itself.
      {"a text-wrapping break's kind without its line break", "{\\rtf1 one\\lbr1 two}", "onetwo"},
      {"a text-wrapping break's kind before a paragraph's end", "{\\rtf1 one\\lbr3\\par two}",
       "one\r\ntwo"},
      {"a text-wrapping break's kind, a paragraph's end, a line break",
       "{\\rtf1 one\\lbr3\\par\\line two}", "one\r\n\r\ntwo"},
      {"soft breaks of the layout", "{\\rtf1 one\\softline\\softpage two}", "onetwo"},
  };
  ExpectEachReads(cases);
}

// A field reads as its result, whether or not marked optional; its instruction is never text.
// Groups that hold no body text are left out whether or not marked optional; a list item's
// number or bullet is text. A note's text follows the body's, parted from it by a blank line,
// as word processors export text.
TEST(RtfText, DestinationsOfNoBodyTextAreLeftOut) {
  const Case cases[] = {
      {"a link's result marked optional",
       "{\\rtf1 See {\\field{\\*\\fldinst {HYPERLINK \"http://x.example/\"}}{\\*\\fldrslt {our "
       "price list}}} for details.}",
       "See our price list for details."},
      {"a link's result", "{\\rtf1 See {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt our list}}.}",
       "See our list."},
      {"an instruction not marked optional",
       "{\\rtf1 {\\field{\\fldinst PAGE}{\\fldrslt 3}} of 5}", "3 of 5"},
      {"a footnote", "{\\rtf1 The offer stands{\\footnote Valid to May.} until Friday.}",
       "The offer stands until Friday.\r\n\r\nValid to May."},
      {"footnotes, numbered as pandoc writes them",
       "{\\rtf1 {\\pard a{\\super\\chftn}{\\*\\footnote\\chftn\\~\\plain\\pard {\\pard One.\\par}"
       "}, b{\\super\\chftn}{\\*\\footnote\\chftn\\~{\\pard Two.\\par}}.\\par}}",
       "a1, b2.\r\n\r\n1\u00a0One.\r\n2\u00a0Two."},
      {"a footnote in a header stays out", "{\\rtf1 {\\header a{\\footnote b}}c}", "c"},
      {"a list item's bullet", "{\\rtf1 {\\listtext\\pard\\plain \\u8226?\\tab}Item\\par}",
       "\u2022\tItem"},
      {"an old list item's number", "{\\rtf1 {\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody{\\pntxta .}}"
       "Item}", "1.\tItem"},
      {"a list's number text outside its starred group", "{\\rtf1 {\\pn{\\pntxtb (}}x}", "x"},
      {"an object's result", "{\\rtf1 a{\\object\\objemb{\\*\\objclass Excel}{\\objname Sheet}"
       "{\\*\\objdata 0102}{\\result result}}b}", "aresultb"},
      {"a picture of a shape, and its copy for older readers",
       "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip 89504e}}{\\nonshppict{\\pict\\wmetafile8 0100}}b}",
       "ab"},
      {"text in two versions", "{\\rtf1 {\\upr{caf\\'e9}{\\*\\ud{caf\\u233?}}}!}", "caf\u00e9!"},
      // Only the result of the object or the text itself, not one in a group within it.
      {"an object's data holding a result",
       "{\\rtf1 a{\\object{\\*\\objdata 01{\\result x}}{\\result r}}b}", "arb"},
      {"an object's other groups holding a result",
       "{\\rtf1 a{\\object{\\field{\\result x}}{\\footnote{\\result y}}{\\result r}}b}", "arb"},
      {"text in two versions, a bookmark holding one",
       "{\\rtf1 a{\\upr{\\*\\bkmkstart{\\*\\ud x}}{\\*\\ud r}}b}", "arb"},
      {"hidden text", "{\\rtf1 a{\\v secret}b\\v not\\v0 c\\v d\\plain e}", "abce"},
      {"a table's cells even in hidden text", "{\\rtf1 a{\\v\\cell}b\\cell\\row}", "a\tb"},
      {"an optional destination this reader does not know", "{\\rtf1 a{\\*\\unknown b}c}", "ac"},
      {"a mark of optional that marks no destination", "{\\rtf1 a{\\*{b}c}d}", "ad"},
  };
  ExpectEachReads(cases);
  const char* const noText[] = {
      "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
      "pict", "info", "stylesheet", "listtable", "listoverridetable", "fonttbl", "colortbl",
      "revtbl", "rsidtbl", "generator", "xmlnstbl", "pgdsctbl", "themedata", "datastore",
      "fldinst", "xe", "tc", "bkmkstart", "annotation", "ftnsep", "filetbl", "latentstyles",
      "template", "objdata", "nonshppict", "shpinst", "docvar", "userprops",
  };
  for (const char* word : noText) {
    const std::string name(word);
    EXPECT_EQ(TextFromRtf("{\\rtf1 a{\\" + name + " b {c}}d}"), "ad") << name;
    EXPECT_EQ(TextFromRtf("{\\rtf1 a{\\*\\" + name + " b {c}}d}"), "ad") << "optional " << name;
  }
}

// "\binN" is followed by N bytes of data, whatever they are, never by text.
TEST(RtfText, BinaryDataIsLeftOut) {
  const Case cases[] = {
      {"data that looks like a destination", "{\\rtf1 a\\bin2 \\*b c}", "ab c"},
      {"data that looks like text", "{\\rtf1 a\\bin3 xyzb}", "ab"},
      {"braces in the data", "{\\rtf1 a{\\bin3 }{\\}b}", "ab"},
      {"no data", "{\\rtf1 a\\bin b}", "ab"},
      {"data cut short", "{\\rtf1 a\\bin50 xyz", "a"},
      {"a length beyond any number", "{\\rtf1 a\\bin99999999999999999999 xyz}", "a"},
      {"a negative length", "{\\rtf1 a\\bin-3 b}", "ab"},
  };
  ExpectEachReads(cases);
}

// A half of a surrogate pair without the other reads U+FFFD, whichever half it is.
TEST(RtfText, LoneHalvesOfAPairReadAsTheReplacementCharacter) {
  const Case cases[] = {
      {"a first half followed by text", "{\\rtf1 \\u-10179?abc\\u-9216?}", "\uFFFDabc\uFFFD"},
      {"a first half at the end", "{\\rtf1 a\\u-10179?}", "a\uFFFD"},
      {"a first half before a line break", "{\\rtf1 \\u-10179?\\par \\u-8704?}",
       "\uFFFD\r\n\uFFFD"},
      {"two first halves, then a second", "{\\rtf1 \\u-10179?\\u-10179?\\u-8704?}",
       "\uFFFD\U0001F600"},
      {"a second half alone", "{\\rtf1 a\\u-8704?b}", "a\uFFFDb"},
      {"a pair split by formatting", "{\\rtf1 \\u-10179?\\b\\u-8704?}", "\U0001F600"},
  };
  ExpectEachReads(cases);
}

// A table reads as plain text of a table does: its cells parted by tabs, each row on a line of
// its own. The row's last cell has no tab after it.
TEST(RtfText, TableCellsArePartedByTabsAndRowsByLineBreaks) {
  const std::string row = "\\trowd\\cellx1000\\cellx2000\\cellx3000";
  const Case cases[] = {
      {"a quote's table",
       "{\\rtf1\\ansi Quote\\par " + row + "\\intbl Item\\cell Qty\\cell Price\\cell\\row " + row +
           "\\intbl Chair Ergo\\cell 40\\cell \\u8364\\'80 129,00\\cell\\row\\pard Thanks\\par}",
       "Quote\r\nItem\tQty\tPrice\r\nChair Ergo\t40\t\u20ac 129,00\r\nThanks"},
      {"cells in groups, the row's end in one",
       "{\\rtf1 {a\\cell }{b\\cell }{" + row + "\\row }after}", "a\tb\r\nafter"},
      {"empty cells", "{\\rtf1 a\\cell\\cell c\\cell\\cell\\row}", "a\t\tc\t"},
      {"a cell of two paragraphs", "{\\rtf1 one\\par two\\cell x\\cell\\row}", "one\r\ntwo\tx"},
      {"a table at the very end", "{\\rtf1 a\\cell b\\cell\\row}", "a\tb"},
      {"a row cut short", "{\\rtf1 a\\cell b\\cell", "a\tb"},
      {"a nested table, its copy for older readers dropped",
       "{\\rtf1 Outer\\cell \\itap2 a\\nestcell b\\nestcell{\\*\\nesttableprops\\trowd\\cellx1"
       "\\cellx2\\nestrow}{\\nonesttables\\par}\\itap1 x\\cell\\row after}",
       "Outer\ta\tb\r\nx\r\nafter"},
      {"a surrogate's first half at a cell's end", "{\\rtf1 \\u-10179?\\cell b\\cell\\row}",
       "\uFFFD\tb"},
      {"a cell's last paragraph ended as pandoc ends it",
       "{\\rtf1 \\pard\\intbl Item\\par\\cell\\pard\\intbl Qty\\par\\cell\\row}", "Item\tQty"},
      {"pandoc's rows",
       "{\\rtf1 {" + row + "\\intbl{{\\pard\\intbl Item\\par}\r\n\\cell}{{\\pard\\intbl Qty\\par}"
       "\r\n\\cell}}\\intbl\\row}{" + row + "\\intbl{{\\pard\\intbl Chair\\par}\\cell}{{\\pard"
       "\\intbl 40\\par}\\cell}}\\intbl\\row}{\\pard\\par}{\\pard Thanks\\par}}",
       "Item\tQty\r\nChair\t40\r\n\r\nThanks"},
      {"a cell's last paragraph empty",
       "{\\rtf1 \\pard\\intbl a\\par\\par\\cell b\\cell\\row}", "a\r\n\tb"},
      // A paragraph before the table is no cell's: its end stays when the first cell is empty.
      {"a paragraph before a table whose first cell is empty, as LibreOffice writes it",
       "{\\rtf1 {\\loch Intro}\r\n\\par \\trowd\\cellx301\\cellx647\\pard\\plain \\intbl\\ql"
       "\\loch\r\n\\cell\\pard\\plain \\intbl\\ql{\\loch\r\nB}\\cell\\row\\pard\\trowd\\cellx301"
       "\\cellx647\\pard\\plain \\intbl{\\loch\r\nC}\\cell\\pard\\plain \\intbl{\\loch\r\nD}"
       "\\cell\\row\\pard\\pard\\plain {\\loch\r\nAfter}\r\n\\par }",
       "Intro\r\n\tB\r\nC\tD\r\nAfter"},
      {"a paragraph before a table whose first cell is empty, as pandoc writes it",
       "{\\rtf1 {\\pard Intro\\par}\n{\n" + row + "\\intbl\n{\n{\\cell}\n{{\\pard\\intbl B\\par}"
       "\n\\cell}\n}\n\\intbl\\row}\n{\\pard\\par}\n{\\pard After\\par}\n}",
       "Intro\r\n\tB\r\n\r\nAfter"},
      {"a paragraph before a row whose cells are empty", "{\\rtf1 Intro\\par\\pard\\intbl\\cell"
       "\\cell\\row}", "Intro\r\n\t"},
  };
  ExpectEachReads(cases);
}

// However a document is made, the reader reads it through without failing.
TEST(RtfText, HostileDocumentsReadWithoutFailing) {
  const std::string deep = std::string(200000, '{') + "\\uc3 deep" + std::string(200000, '}');
  std::string manyGroups;
  for (int i = 0; i < 50000; ++i) manyGroups += "{\\uc2\\*\\x}";
  std::string manyFonts;
  for (int i = 0; i < 100000; ++i) manyFonts += "{\\f" + std::to_string(i) + "\\fcharset204 F;}";
  std::string undescribedFonts;
  std::string undescribedFontsText;
  for (int i = 0; i < 50000; ++i) {
    undescribedFonts += "\\f" + std::to_string(i) + " \\'e1";
    undescribedFontsText += "\u03b1";
  }
  std::string manyCodePages;
  std::string manyCodePagesText;
  for (int i = 0; i < 50000; ++i) {
    manyCodePages += "{\\fonttbl{\\f0\\cpg" + std::to_string(100000 + i) + " F;}}\\f0 \\'e9";
    manyCodePagesText += "\u00e9";
  }
  std::string collidingText;
  for (int i = 0; i < 50000; ++i) collidingText += "\u041f";
  const Case cases[] = {
      {"deep nesting", "{\\rtf1 " + deep + " end}", "deep end"},
      {"many groups that each change something", "{\\rtf1 " + manyGroups + "x}", "x"},
      {"a backslash at the end", "{\\rtf1 a\\", "a"},
      // A "\\'" short of its two hex digits is no byte; a brace or backslash in their place is
      // read as ever.
      {"a byte of one hex digit before a group's end", "{\\rtf1 a{\\v\\'4}b}", "ab"},
      {"a byte of no hex digits before a group's end", "{\\rtf1 a{\\v\\'}b}", "ab"},
      {"a byte of no hex digits before a control word", "{\\rtf1 a\\'\\par b}", "a\r\nb"},
      {"a byte of one hex digit at the end", "{\\rtf1 a\\'e", "a"},
      {"a count beyond the document", "{\\rtf1\\uc4294967295 \\u233 abc}", "\u00e9"},
      // "\\u0" names no character a text can hold: it gives nothing, its stand-ins still
      // skipped. A "\\u" beyond a 16-bit unit or any character is a word this reader does not
      // know, and its stand-in shows.
      {"a \\u0 with its stand-in", "{\\rtf1 a\\u0?b}", "ab"},
      {"a \\u0 with two stand-ins", "{\\rtf1\\uc2 a\\u0\\'00\\'00b}", "ab"},
      {"a \\u0 with no stand-ins", "{\\rtf1\\uc0 a\\u0 b}", "ab"},
      {"a \\u0 after a row's last cell", "{\\rtf1 \\intbl a\\cell\\u0?\\row b}", "a\r\nb"},
      // "\\'00" names NUL as well: it gives nothing, and the bytes on either side of it make no
      // one character, as on either side of a "\\u0".
      {"a \\'00", "{\\rtf1 a\\'00b}", "ab"},
      {"a \\'00 between two double-byte characters",
       "{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa\\'00\\'96\\'7b}", "\u65e5\u672c"},
      {"a \\'00 between a lead byte and its trail byte",
       "{\\rtf1\\ansi\\ansicpg932 \\'93\\'00\\'fa}", "\uFFFD\uFFFD"},
      {"the lowest 16-bit unit", "{\\rtf1 \\u-32768?}", "\u8000"},
      {"below the lowest 16-bit unit", "{\\rtf1 a\\u-32769?b}", "a?b"},
      {"the highest character", "{\\rtf1 \\u1114111?}", "\U0010FFFF"},
      {"beyond the highest character", "{\\rtf1 a\\u1114112?b}", "a?b"},
      {"more group ends than starts", "}}}{\\rtf1 a}}}b", "ab"},
      {"only a control word", "\\u233", "\u00e9"},
      {"a hundred thousand fonts", "{\\rtf1{\\fonttbl" + manyFonts + "}\\f99999 \\'cf}", "\u041f"},
      {"fifty thousand fonts of numbers that share a bucket of the standard hash",
       test_support::RtfWithFonts(test_support::CollidingFontNumbers(50000)), collidingText},
      {"fonts never described", "{\\rtf1\\ansicpg1253 " + undescribedFonts + "}",
       undescribedFontsText},
      {"font numbers beyond any number",
       "{\\rtf1\\ansicpg1253{\\fonttbl{\\f99999999999\\fcharset204 A;}}\\f99999999999 \\'e1}",
       "\u03b1"},
      {"many code pages", "{\\rtf1 " + manyCodePages + "}", manyCodePagesText},
  };
  ExpectEachReads(cases);
}

// Where a reply's header block goes: before the first word that is text, "\u" as much as any.
TEST(RtfText, TheTextStartsAtItsFirstCharacter) {
  const struct {
    std::string rtf;
    std::size_t start;
  } cases[] = {
      {"{\\rtf1\\ansi\\u201?t\\u233? ici}", 11},
      {"{\\rtf1\\ansi\\uc1\\u201?t}", 15},
      {"{\\rtf1\\ansi\\par x}", 11},
      {"{\\rtf1\\ansi\\tab x}", 11},
      {"{\\rtf1 \\cell x}", 7},
      {"{\\rtf1\\bin2 ab}", 6},
      {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 A;}}\\u233?}", 35},
      {"{\\rtf1\\ansi\\emdash x}", 11},
      {"{\\rtf1\\ansi\\lquote x}", 11},
      {"{\\rtf1{\\fonttbl{\\f0 A;}}{\\listtable{\\list}}{\\listoverridetable}x}", 63},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(RtfTextStart(each.rtf), each.start) << each.rtf;
  }
}

std::string FileText(const std::string& name) {
  const auto path =
      std::filesystem::path(__FILE__).parent_path() / "written_by_a_word_processor" / name;
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "missing " << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Text as the reader gives it: line breaks as CR LF, none at the end.
std::string AsRead(std::string text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  while (out.ends_with("\r\n")) out.resize(out.size() - 2);
  return out;
}

// Documents a word processor (LibreOffice Writer 7.4) wrote from the text beside them; the
// table's from the HTML beside it.
TEST(RtfText, DocumentsAWordProcessorWroteReadAsTheirText) {
  const struct {
    const char* rtf;
    std::string text;
  } cases[] = {
      {"accents.rtf", AsRead(FileText("accents.txt"))},
      {"scripts.rtf", AsRead(FileText("scripts.txt"))},
      {"table.rtf", "Quote\r\nItem\tQty\tPrice\r\nChair Ergo\t40\t\u20ac 129,00\r\nThanks"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(TextFromRtf(FileText(each.rtf)), each.text) << each.rtf;
  }
}

}  // namespace
