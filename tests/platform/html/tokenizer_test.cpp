// The one tokenizer of HTML: the tokens it reads, each with its bounds, in either detail; and
// where a "<" or "&" before the caret could still become markup or a reference.
#include "platform/html/tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using html::Token;
using html::Tokenizer;
using html::TokenKind;

// The table below puts this where UnfinishedMarkupBefore is expected to find nothing before the
// offset; it is the same npos that std::string uses for no position.
constexpr std::size_t kNone = std::string::npos;

// A token as the tables below write it: its kind, the HTML it spans in brackets, and its name or
// what it stands for.
std::string Described(const Token& token, std::string_view html) {
  // A token spans the HTML from begin up to, but not including, end. For "a<p" the comment token
  // runs from 1 to 3 and spans "<p". It is copied so it can be joined with strings.
  const std::string span(html.substr(token.begin, token.end - token.begin));
  // A reference also writes what it stands for, from token.text, and a tag writes its name. kEnd
  // breaks out to "end", which Tokens never records, because its loop stops at the first kEnd.
  switch (token.kind) {
    case TokenKind::kText:
      return "text [" + span + "]";
    case TokenKind::kSpace:
      return "space [" + span + "]";
    case TokenKind::kReference:
      return "reference [" + span + "] = " + std::string(token.text);
    case TokenKind::kTag:
      return "tag " + std::string(token.name) + " [" + span + "]";
    case TokenKind::kComment:
      return "comment [" + span + "]";
    case TokenKind::kHiddenText:
      return "hidden [" + span + "]";
    case TokenKind::kEnd:
      break;
  }
  return "end";
}

// Every token of the HTML, each starting where the one before it ended; the last ends where the
// HTML does.
std::vector<std::string> Tokens(std::string_view html,
                                Tokenizer::Detail detail = Tokenizer::Detail::kCharacters) {
  // The whole HTML is read in the detail asked for, one token at a time, until kEnd.
  Tokenizer tokens(0, detail);
  std::vector<std::string> read;
  std::size_t end = 0;
  // Each call is given the HTML's full size as its limit, so no token is cut short by it.
  for (Token token = tokens.Next(html, html.size()); token.kind != TokenKind::kEnd;
       token = tokens.Next(html, html.size())) {
    // Tokens must follow one another with no gap and no overlap. They must also hold at least one
    // character, so every character falls in exactly one token.
    EXPECT_EQ(token.begin, end) << Described(token, html);
    EXPECT_LT(token.begin, token.end) << Described(token, html);
    end = token.end;
    read.push_back(Described(token, html));
    // Every token holds at least one character, so more tokens than characters means one was read
    // without moving on. Stopping here ends what would be an endless loop once the checks above
    // have failed.
    if (read.size() > html.size()) break;  // a token of nothing, read for ever
  }
  // The last token must end where the HTML does, so no trailing characters are left unread.
  EXPECT_EQ(end, html.size());
  return read;
}

// name labels a failure; tokens lists, in order, the strings Described writes for each token.
struct TokensCase {
  const char* name;
  std::string html;
  std::vector<std::string> tokens;
};

void ExpectEachReads(const std::vector<TokensCase>& cases,
                     Tokenizer::Detail detail = Tokenizer::Detail::kCharacters) {
  for (const TokensCase& each : cases) {
    // The checks inside Tokens say nothing of the case, so the trace names it on each failure.
    SCOPED_TRACE(each.name);
    EXPECT_EQ(Tokens(each.html, detail), each.tokens);
  }
}

// A reference can end without its ";", as "&copy2024" reads "&copy" and then the text "2024". An
// "&" that begins no known reference stays text, and so does a "<" that begins no markup.
TEST(HtmlTokenizer, TextWhiteSpaceAndReferences) {
  ExpectEachReads({
      {"words and white space",
       "Dear  Anna,\r\n\tbye",
       {"text [Dear]", "space [  ]", "text [Anna,]", "space [\r\n\t]", "text [bye]"}},
      {"references with and without their \";\"",
       "a&amp;b &copy2024 &#65;&#x42 &#X43;",
       {"text [a]", "reference [&amp;] = &", "text [b]", "space [ ]", "reference [&copy] = \u00a9",
        "text [2024]", "space [ ]", "reference [&#65;] = A", "reference [&#x42] = B", "space [ ]",
        "reference [&#X43;] = C"}},
      {"an \"&\" that starts no reference is text",
       "AT&T &unknown; &",
       {"text [AT]", "text [&T]", "space [ ]", "text [&unknown;]", "space [ ]", "text [&]"}},
      {"a \"<\" that starts no markup is text",
       "a < b <3 </",
       {"text [a]", "space [ ]", "text [<]", "space [ ]", "text [b]", "space [ ]", "text [<3]",
        "space [ ]", "text [</]"}},
  });
}

// Tag names are written in lower case, end tags with a leading "/", and a prefix such as "o:" is
// kept. A tag with no closing ">" reads as a comment that runs to the end.
TEST(HtmlTokenizer, TagsAndTheirNames) {
  ExpectEachReads({
      {"start and end tags, their names in lower case",
       "<P class=x>in</P><br/><o:p>",
       {"tag p [<P class=x>]", "text [in]", "tag /p [</P>]", "tag br [<br/>]", "tag o:p [<o:p>]"}},
      {"a \">\" in a quoted value is no tag's end",
       "<a title=\"x > y\" href='>'>link</a>",
       {"tag a [<a title=\"x > y\" href='>'>]", "text [link]", "tag /a [</a>]"}},
      {"a tag never closed is no tag, up to the end",
       "a<b title='x>y",
       {"text [a]", "comment [<b title='x>y]"}},
      {"a tag's name at the end", "a<p", {"text [a]", "comment [<p]"}},
  });
}

// Declarations, instructions and end tags with no name are read as comments up to their first ">".
TEST(HtmlTokenizer, CommentsAndBogusComments) {
  ExpectEachReads({
      {"a comment holding \">\"", "<!-- a > b -->x", {"comment [<!-- a > b -->]", "text [x]"}},
      {"comments ended at once",
       "<!-->a<!--->b<!---->c",
       {"comment [<!-->]", "text [a]", "comment [<!--->]", "text [b]", "comment [<!---->]",
        "text [c]"}},
      {"a comment ended by \"--!>\"", "<!-- c --!>w", {"comment [<!-- c --!>]", "text [w]"}},
      {"a comment never closed", "a<!-- b", {"text [a]", "comment [<!-- b]"}},
      {"declarations, instructions and end tags of no name, to the first \">\"",
       "<!DOCTYPE html><?xml v=\"1\"?></ 3>a</>",
       {"comment [<!DOCTYPE html>]", "comment [<?xml v=\"1\"?>]", "comment [</ 3>]", "text [a]",
        "comment [</>]"}},
  });
}

// After style, script or title, everything up to the matching end tag is hidden, in any letter
// case. After xmp it is text as written, and after textarea its references are decoded. After
// plaintext, everything to the end is text.
TEST(HtmlTokenizer, RawTextUpToItsOwnEndTag) {
  ExpectEachReads({
      {"a style sheet is hidden, its markup and references too",
       "<style>a<b>&amp;</stylesheet></style>x",
       {"tag style [<style>]", "hidden [a<b>&amp;</stylesheet>]", "tag /style [</style>]",
        "text [x]"}},
      {"a script, its end tag in another letter case",
       "<script>if (a</b) {}</SCRIPT >y",
       {"tag script [<script>]", "hidden [if (a</b) {}]", "tag /script [</SCRIPT >]", "text [y]"}},
      {"a title",
       "<title>T &amp; U</title>",
       {"tag title [<title>]", "hidden [T &amp; U]", "tag /title [</title>]"}},
      {"xmp shows its markup and references as written",
       "<xmp><b>&amp; x</xmp>",
       {"tag xmp [<xmp>]", "text [<b>&amp;]", "space [ ]", "text [x]", "tag /xmp [</xmp>]"}},
      {"textarea shows its markup as written, its references decoded",
       "<textarea><b>&amp; x</textarea>",
       {"tag textarea [<textarea>]", "text [<b>]", "reference [&amp;] = &", "space [ ]", "text [x]",
        "tag /textarea [</textarea>]"}},
      {"plaintext shows all the rest as written, its end tag too",
       "<plaintext><b>a</plaintext> &amp;",
       {"tag plaintext [<plaintext>]", "text [<b>a</plaintext>]", "space [ ]", "text [&amp;]"}},
      {"raw text never closed runs to the end",
       "<style>never closed",
       {"tag style [<style>]", "hidden [never closed]"}},
  });
}

// Only where markup stands: the text between, white space and references with it, is one token.
TEST(HtmlTokenizer, TheMarkupDetailReadsTextBetweenMarkupAsOne) {
  // In kMarkup, everything between markup is one token. For example, "Dear &amp; Anna " is a
  // single token of 16 characters.
  ExpectEachReads(
      {
          {"text, white space and references",
           "Dear &amp; Anna <b>x y</b> 1 < 2",
           {"text [Dear &amp; Anna ]", "tag b [<b>]", "text [x y]", "tag /b [</b>]",
            "text [ 1 < 2]"}},
          {"comments and a tag never closed",
           "a<!-- c -->b<p",
           {"text [a]", "comment [<!-- c -->]", "text [b]", "comment [<p]"}},
          {"raw text",
           "<style>a<b></style><xmp>c <i> &amp;</xmp>d",
           {"tag style [<style>]", "hidden [a<b>]", "tag /style [</style>]", "tag xmp [<xmp>]",
            "text [c <i> &amp;]", "tag /xmp [</xmp>]", "text [d]"}},
      },
      Tokenizer::Detail::kMarkup);
}

// A limit ends the tokens there, and the reading goes on from it; raw text says where it is.
TEST(HtmlTokenizer, ReadsToALimitAndOnFromIt) {
  const std::string html = "ab cd<xmp>x</xmp>";
  Tokenizer tokens;
  // A limit of 1 cuts the word "ab" after its "a".
  const Token cut = tokens.Next(html, 1);
  EXPECT_EQ(Described(cut, html), "text [a]");
  // At the same limit there is nothing more to read, and asking again gives kEnd.
  EXPECT_EQ(tokens.Next(html, 1).kind, TokenKind::kEnd);
  // Once the limit is the HTML's size, reading goes on with the rest of the cut word, "b".
  EXPECT_EQ(Described(tokens.Next(html, html.size()), html), "text [b]");
  EXPECT_EQ(Described(tokens.Next(html, html.size()), html), "space [ ]");
  EXPECT_EQ(Described(tokens.Next(html, html.size()), html), "text [cd]");
  EXPECT_FALSE(tokens.InsideRawText());
  EXPECT_EQ(Described(tokens.Next(html, html.size()), html), "tag xmp [<xmp>]");
  // The xmp start tag puts the tokenizer in raw text that is shown as written, with its references
  // left as they are.
  EXPECT_TRUE(tokens.InsideRawText());
  EXPECT_TRUE(tokens.InsideTextAsWritten());
  EXPECT_FALSE(tokens.InsideTextWithReferences());
  EXPECT_EQ(Described(tokens.Next(html, html.size()), html), "text [x]");
  EXPECT_EQ(Described(tokens.Next(html, html.size()), html), "tag /xmp [</xmp>]");
  EXPECT_FALSE(tokens.InsideRawText());
  // After the end tag the offset has reached the HTML's end, 17.
  EXPECT_EQ(tokens.Offset(), html.size());
}

// What typed text could make of what stands before it: a "<" a tag, an "&" a reference, or a
// longer one; a number's digits however many, a name's letters only as many as a name has.
TEST(HtmlUnfinishedMarkup, FoundWhereTypedTextCouldStillChangeIt) {
  // This is an "&" and 31 letters. The case after it shows that a 32nd letter is more than any
  // name holds, so the search gives up there.
  const std::string longestName = "&" + std::string(31, 'a');
  // The digits of a number have no such cap: 1 << 20 = 1048576 of them still count as unfinished.
  const std::string megabyte(1 << 20, '7');
  const std::string hundredDigits(100, '1');
  const struct {
    const char* name;
    std::string html;
    std::size_t offset;
    std::size_t found;
  } cases[] = {
      {"a \"<\"", "a<", 2, 1},
      {"a \"</\"", "a</", 3, 1},
      {"a \"<\" and a blank", "a< ", 3, kNone},
      {"a tag's name begun", "<b", 2, kNone},
      {"an \"&\"", "a&", 2, 1},
      {"an \"&\" after a \"<\"", "<&", 2, 1},
      {"a \"<\" after an \"&\"", "&<", 2, 1},
      {"an \"&\" after a tag", "<b>&", 4, 3},
      {"a name begun", "x&am", 4, 1},
      {"a name that reads without its \";\"", "&amp", 4, 0},
      {"a name of letters and digits", "&frac12", 7, 0},
      {"a name ended", "&amp;", 5, kNone},
      {"a name before text that follows", "&amp;x", 4, 0},
      {"letters as many as the longest name", longestName, longestName.size(), 0},
      {"more letters than any name has", longestName + "a", longestName.size() + 1, kNone},
      {"a blank after the \"&\"", "& amp", 5, kNone},
      {"\"&#\"", "&#", 2, 0},
      {"\"&#x\"", "&#x", 3, 0},
      {"\"&#X\"", "&#X", 3, 0},
      {"a decimal number", "a&#65", 5, 1},
      {"a hex number", "&#x4f", 5, 0},
      {"a hex number in capitals", "&#X4F", 5, 0},
      {"a hex number of letters alone", "&#xbeef", 7, 0},
      {"a decimal number of a hundred digits after text", "text &#" + hundredDigits, 107, 5},
      {"a hex number of letters, then many digits", "&#xab" + hundredDigits, 105, 0},
      {"a decimal number of a megabyte of digits", "&#" + megabyte, megabyte.size() + 2, 0},
      {"a hex number of a megabyte of digits", "&#x" + megabyte, megabyte.size() + 3, 0},
      {"a megabyte of digits after no \"&#\"", "x" + megabyte, megabyte.size() + 1, kNone},
      {"a number ended", "&#65;", 5, kNone},
      {"digits after a number", "&#12#34", 7, kNone},
      {"hex letters without an x", "&#ab", 4, kNone},
      {"a letter after a decimal number", "&#12a", 5, kNone},
      {"a letter that is no hex digit", "&#x1g", 5, kNone},
      {"an x after the digits", "&#1x", 4, kNone},
      {"the start of the text", "&", 0, kNone},
  };
  // Each case gives the offset of the "<" or "&" before the given offset that typed text could
  // still turn into markup, or kNone. For example, "text &#" plus a hundred digits with offset 5 +
  // 2 + 100 = 107 finds the "&" at 5.
  for (const auto& each : cases) {
    EXPECT_EQ(html::UnfinishedMarkupBefore(each.html, each.offset), each.found) << each.name;
  }
}

}  // namespace
