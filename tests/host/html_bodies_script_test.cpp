// HTML bodies as a person meets them through the program: typing into a mail whose HTML holds
// elements that never show, a body that starts with a byte order mark, preformatted text whose
// end tag never comes, a template copied with its format whose markup outside the body
// holds a "<body>" of its own, and a word processor's document whose head declares elements of
// its own before the body tag. What the person typed, read or pasted is checked in what the
// program printed and in the mailbox it saved.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "host/mailbox/mailbox_file.h"
#include "platform/html/body.h"
#include "platform/html/visible_text.h"

#include "host_program_support.h"

namespace {

using Result = test_support::ChildRun;
using test_support::ReadFile;
using test_support::RootFolderNamed;
using test_support::SandboxWithMailbox;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kMailSubject = "Quote for 40 office chairs";

// The sample mailbox with its first Inbox mail, "Quote for 40 office chairs", in HTML.
nlohmann::ordered_json MailboxWithHtmlMail(const std::string& html) {
  auto mailbox = nlohmann::ordered_json::parse(host::SampleMailboxJson());
  auto& mail = RootFolderNamed(mailbox, "Inbox")["items"][0];
  mail.erase("body");
  mail["htmlBody"] = html;
  return mailbox;
}

// Gives the mailbox the add-in's templates folder with one HTML template: the add-in finds the
// folder at its first start and adds no samples to it.
void AddTemplate(nlohmann::ordered_json& mailbox, std::string_view subject,
                 const std::string& html) {
  auto folder = nlohmann::ordered_json::parse(R"json(
      {"name": "Corbell Settings", "entryId": "00D1", "folders": [
        {"name": "Scribbet", "entryId": "00D2", "items": [{"entryId": "00D3"}]}]})json");
  auto& item = folder["folders"][0]["items"][0];
  item["subject"] = subject;
  item["htmlBody"] = html;
  mailbox["stores"][0]["root"]["folders"].push_back(folder);
}

// A document as a word processor saves it: its head declares a smart tag, an element of the
// writer's own namespace, and holds two style sheets, one inside a conditional comment.
constexpr const char* kWordBodyTag = "<body lang=EN-US link=blue vlink=purple>";
std::string WordBody(std::string_view text) {
  return "<div class=Section1><p class=MsoNormal>" + std::string(text) + "</p></div>";
}
std::string WordDocument(std::string_view text) {
  return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"><head>"
         "<meta http-equiv=Content-Type content=\"text/html; charset=us-ascii\">"
         "<o:SmartTagType namespaceuri=\"urn:schemas-microsoft-com:office:smarttags\" "
         "name=\"PersonName\"/>"
         "<!--[if !mso]><style>st1\\:*{behavior:url(#default#ieooui) }</style><![endif]-->"
         "<style>p.MsoNormal{margin:0}</style></head>" +
         std::string(kWordBodyTag) + WordBody(text) + "</body></html>";
}

// How often `what` stands in the text, letter case aside.
std::size_t CountIgnoringCase(std::string text, std::string_view what) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::size_t count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// Keys pressed at a caret of a mail's HTML body, and what the saved mail shows and holds.
struct KeysAndSavedBody {
  const char* html;
  const char* caret;
  const char* keys;
  const char* text;  // what the saved mail shows
  const char* body;  // the saved HTML body
};

// Runs the script on the sandbox, after closing the getting-started wizard that the add-in
// shows at its first start; never for longer than a minute.
Result RunScriptIn(const std::filesystem::path& sandbox, const std::string& script) {
  const auto scriptPath = sandbox / "script.txt";
  std::ofstream(scriptPath) << "close\n" << script;
  return test_support::RunHostIn(sandbox, scriptPath.string());
}

// The lines that open the Inbox's HTML mail in its window.
std::string OpenTheMail() {
  return "go \"\\\\Mailbox - Jane Smith\\\\Inbox\"\nopen \"" + std::string(kMailSubject) + "\"\n";
}

// The lines that open the Inbox's HTML mail, put the caret of its body there, type the keys
// and save it.
std::string TypeIntoTheMail(std::string_view caret, std::string_view keys) {
  return OpenTheMail() +
         "focus Body\n"
         "caret " +
         std::string(caret) +
         "\n"
         "keys \"" +
         std::string(keys) +
         "\"\n"
         "save\n";
}

// The template window's lines that choose the template and click one of its buttons.
std::string ChooseTemplate(std::string_view subject, std::string_view button) {
  return "show frmEmail modal\n"
         "  click imgClose\n"
         "  select lstEmails \"" +
         std::string(subject) +
         "\"\n"
         "  click " +
         std::string(button) + "\n";
}

// The same with one of its copy buttons, and then what the clipboard holds.
std::string CopyTemplate(std::string_view subject, std::string_view button) {
  return ChooseTemplate(subject, button) + "print clipboard\n";
}

// The item of that subject in a folder of the mailbox the host saved; null when there is none.
nlohmann::ordered_json SavedItem(const std::filesystem::path& sandbox, std::string_view folder,
                                 std::string_view subject) {
  auto saved = nlohmann::ordered_json::parse(ReadFile(sandbox / "mailbox.json"), nullptr,
                                             /*allow_exceptions=*/false);
  if (saved.is_discarded()) return nullptr;
  for (const auto& each : saved["stores"][0]["root"]["folders"]) {
    if (each["name"] != folder || !each.contains("items")) continue;
    for (const auto& item : each["items"]) {
      if (item.value("subject", "") == subject) return item;
    }
  }
  return nullptr;
}

std::string SavedHtmlBody(const std::filesystem::path& sandbox, std::string_view folder,
                          std::string_view subject) {
  const auto item = SavedItem(sandbox, folder, subject);
  return item.is_object() ? item.value("htmlBody", "") : "";
}

// The text a saved item shows: its HTML read as a browser reads it, or its plain body where the
// save left out the HTML as no more than that text.
std::string SavedText(const nlohmann::ordered_json& item) {
  if (!item.is_object()) return "<no such item>";
  if (item.contains("htmlBody")) return html::TextFromHtml(item["htmlBody"].get<std::string>());
  return item.value("body", "");
}

// The clipboard's text as `print clipboard` showed it last (between the quotes).
std::string PrintedClipboardText(const std::string& output) {
  const std::string start = "clipboard text: \"";
  const auto at = output.rfind(start);
  if (at == std::string::npos) return "<no clipboard printed>";
  const auto from = at + start.size();
  const auto end = output.find("\"\n", from);
  return output.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// The "HTML Format" data `print clipboard` showed last, as many bytes as the transcript said
// the copy put there (the data may hold line breaks of its own).
std::string PrintedClipboardHtml(const std::string& output) {
  const std::string put = "clipboard: HTML Format: ";
  const auto putAt = output.rfind(put);
  if (putAt == std::string::npos) return {};
  const std::size_t bytes = std::strtoul(output.c_str() + putAt + put.size(), nullptr, 10);
  const std::string printed = "clipboard HTML Format:\n";
  const auto at = output.find(printed, putAt);
  if (at == std::string::npos) return {};
  return output.substr(at + printed.size(), bytes);
}

// The fragment that the HTML Format's header marks, from StartFragment to EndFragment (offsets
// from the data's start).
std::string Fragment(const std::string& htmlFormat) {
  const auto offset = [&](std::string_view name) -> std::size_t {
    const auto at = htmlFormat.find(name);
    if (at == std::string::npos) return std::string::npos;
    return std::strtoul(htmlFormat.c_str() + at + name.size(), nullptr, 10);
  };
  const std::size_t start = offset("StartFragment:");
  const std::size_t end = offset("EndFragment:");
  if (start == std::string::npos || end == std::string::npos || start > end ||
      end > htmlFormat.size()) {
    return "<no fragment marked>";
  }
  return htmlFormat.substr(start, end - start);
}

// Typing at the caret of an HTML mail lands in the text the person sees: never inside a script,
// a style sheet or the head's declarations, which the mail keeps exactly as they were.
TEST(HtmlBodiesThroughTheHost, TypingLandsInTheVisibleTextNotInAHiddenElement) {
  const std::string script = "<html><body><script>var a=1;</script><p>Hello</p></body></html>";
  const std::string style = "<html><body><style>p {margin:0}</style><p>Hello</p></body></html>";
  // Word declares its smart tags in the head, an element of its own namespace closed as XML.
  const std::string wordHead =
      "<html><head><meta charset=\"utf-8\"><o:SmartTagType name=\"PersonName\"/>"
      "<style>p.MsoNormal {margin:0}</style></head><body><p>Hello</p></body></html>";
  const std::string between =
      "<html><body><p>Hello</p><script>var a=1;</script><p>World</p></body></html>";
  const std::string styleAfter =
      "<html><body><p>Hello</p><style>p {margin:0}</style></body></html>";
  const struct {
    std::string html;
    const char* caret;
    const char* keys;
    const char* hidden;  // what the saved mail still holds unchanged
    const char* text;    // what the saved mail then shows
  } cases[] = {
      {script, "0", "Dear ", "<script>var a=1;</script>", "Dear Hello"},
      {style, "0", "Dear ", "<style>p {margin:0}</style>", "Dear Hello"},
      {wordHead, "0", "Dear ",
       "<o:SmartTagType name=\"PersonName\"/><style>p.MsoNormal {margin:0}</style></head>",
       "Dear Hello"},
      {script, "2", "X", "<script>var a=1;</script>", "HeXllo"},
      {wordHead, "2", "X", "<style>p.MsoNormal {margin:0}</style></head>", "HeXllo"},
      // A hidden element between two paragraphs: the end of the first and the start of the
      // second are both in sight, the script between them is not. (A paragraph's end counts as
      // one character, as a line's end does.)
      {between, "5", "X", "<script>var a=1;</script>", "HelloX\r\nWorld"},
      {between, "6", "X", "<script>var a=1;</script>", "Hello\r\nXWorld"},
      // At the very end, after the last text, stands only a style sheet.
      {styleAfter, "end", "X", "<style>p {margin:0}</style>", "HelloX"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.html + " caret " + each.caret + " keys " + each.keys);
    const auto sandbox = SandboxWithMailbox(MailboxWithHtmlMail(each.html));
    const Result result = RunScriptIn(sandbox, TypeIntoTheMail(each.caret, each.keys));
    EXPECT_EQ(result.status, 0) << result.output;
    const std::string saved = SavedHtmlBody(sandbox, "Inbox", kMailSubject);
    EXPECT_NE(saved.find(each.hidden), std::string::npos) << saved;
    EXPECT_EQ(html::TextFromHtml(saved), each.text) << saved;
    std::filesystem::remove_all(sandbox);
  }
}

// Stray table tags and unclosed links.

// Table tags read as HTML's tree builder reads them, and keys beside them write what a browser's
// editor writes: a cell's tags where no table is open are nothing (no tab), a cell's end tag left
// out ends where the next cell starts; a line among the rows of a table never closed goes after
// the table, its end tag written before it; Enter at the text's end in a link never closed ends
// the link first, so that the letter after stands outside it.
TEST(HtmlBodiesThroughTheHost, KeysBesideStrayTableTagsAndLinksLeftOpenShowAsTheirEdits) {
  const KeysAndSavedBody cases[] = {
      {"x<p>A</td><td>B", "3", "Q", "x\r\nAQB", "x<p>AQ</td><td>B"},
      {"x<p>A</td><td>B", "3", "{ENTER}Q", "x\r\nA\r\nQB", "x<p>A<br></td><td>QB"},
      {"x<p>A</td><td>B", "3", "{BS}", "x\r\nB", "x<p></td><td>B"},
      {"x<p>A</td><td>B", "2", "{BS}", "xAB", "xA</td><td>B"},
      {"N<table><tr><td>A</td></tr><p><br></p>", "4", "Q", "N\r\nA\r\nQ",
       "N<table><tr><td>A</td></tr><p></table>Q<br></p>"},
      {"N<table><tr><td>A</td></tr><p><br></p>", "4", "{ENTER}Q", "N\r\nA\r\n\r\nQ",
       "N<table><tr><td>A</td></tr><p></table><br>Q<br></p>"},
      {"<p><a href=\"x\">link", "end", "{ENTER}Q", "link\r\nQ",
       "<p><a href=\"x\">link</a><br>Q<br>"},
      {"<p><a href=\"x\"><b>link", "end", "{ENTER}Q", "link\r\nQ",
       "<p><a href=\"x\"><b>link</b></a><br>Q<br>"},
      {"<table><tr><td>Name<td>Jo</table>", "5", "Q", "Name\tQJo",
       "<table><tr><td>Name<td>QJo</table>"},
      {"<table><tr><td>Name<td>Jo</table>", "end", "X", "Name\tJoX",
       "<table><tr><td>Name<td>JoX</table>"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.html) + " caret " + each.caret + " keys " + each.keys);
    const auto sandbox = SandboxWithMailbox(MailboxWithHtmlMail(each.html));
    const Result result = RunScriptIn(sandbox, TypeIntoTheMail(each.caret, each.keys));
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(SavedText(SavedItem(sandbox, "Inbox", kMailSubject)), each.text);
    EXPECT_EQ(SavedHtmlBody(sandbox, "Inbox", kMailSubject), each.body);
    std::filesystem::remove_all(sandbox);
  }
}

// Keys typed into the mail at the caret through the host, then saved: the saved mail shows
// `text` and, where `body` is given, its HTML body is that.
void ExpectKeysSaved(const char* html, const char* caret, const char* keys, const char* text,
                     const char* body = nullptr) {
  SCOPED_TRACE(std::string(html) + " caret " + caret + " keys " + keys);
  const auto sandbox = SandboxWithMailbox(MailboxWithHtmlMail(html));
  const Result result = RunScriptIn(sandbox, TypeIntoTheMail(caret, keys));
  EXPECT_EQ(result.status, 0) << result.output;
  const auto saved = SavedItem(sandbox, "Inbox", kMailSubject);
  EXPECT_EQ(SavedText(saved), text) << saved.dump();
  if (body != nullptr) {
    EXPECT_EQ(SavedHtmlBody(sandbox, "Inbox", kMailSubject), body);
  }
  std::filesystem::remove_all(sandbox);
}

// The lines that open the Inbox's HTML mail and select `selected` in its body (select-body,
// "\n" for a line break).
std::string OpenAndSelectInBody(std::string_view selected) {
  return OpenTheMail() + "select-body \"" + std::string(selected) + "\"\n";
}

// Keys typed over text selected in the mail's body through the host, then saved: the saved mail
// shows `text` and its HTML body is `body`.
void ExpectKeysOverSelectionSaved(std::string_view html, std::string_view selected,
                                  std::string_view keys, std::string_view text,
                                  std::string_view body) {
  SCOPED_TRACE(std::string(html) + " selected " + std::string(selected) + " keys " +
               std::string(keys));
  const auto sandbox = SandboxWithMailbox(MailboxWithHtmlMail(std::string(html)));
  const Result result = RunScriptIn(
      sandbox, OpenAndSelectInBody(selected) + "keys \"" + std::string(keys) + "\"\nsave\n");
  EXPECT_EQ(result.status, 0) << result.output;
  const auto saved = SavedItem(sandbox, "Inbox", kMailSubject);
  EXPECT_EQ(SavedText(saved), text) << saved.dump();
  EXPECT_EQ(SavedHtmlBody(sandbox, "Inbox", kMailSubject), body);
  std::filesystem::remove_all(sandbox);
}

// Each key typed into an HTML mail in its window shows in the saved mail as that one edit at the
// caret, as the person saw it: Enter makes a line that shows at once, in the paragraph, entry or
// cell the caret stood in; Backspace takes away just the character before the caret, joining
// paragraphs at a paragraph's start and leaving a table's cells as they are; what is typed or
// erased makes no tag or reference of what stands before it; the caret's places are what the
// preview shows, at the end too.
TEST(HtmlBodiesThroughTheHost, EveryKeyShowsAsItsOneEditAtTheCaret) {
  const struct {
    const char* html;
    const char* caret;
    const char* keys;
    const char* text;  // what the saved mail shows
  } cases[] = {
      // Enter at the end of a paragraph, a cell, an entry, before an empty line, before a blank.
      {"<p>Dear Anna,</p><p>Regards</p>", "10", "{ENTER}Thank you.",
       "Dear Anna,\r\nThank you.\r\nRegards"},
      {"<p>A</p><p>B</p>", "1", "{ENTER}{ENTER}Z", "A\r\n\r\nZ\r\nB"},
      {"<p>A</p><table><tr><td>x</td><td>y</td></tr></table>", "3", "{ENTER}Z", "A\r\nx\r\nZ\ty"},
      {"<div>A</div><div><br></div><div>B</div>", "1", "{ENTER}Z", "A\r\nZ\r\n\r\nB"},
      {"<ul><li>one</li><li>two</li></ul>", "3", "{ENTER}Z", "one\r\nZ\r\ntwo"},
      {"Hello world", "5", "{ENTER}Z", "Hello\r\nZ world"},
      // Backspace: a blank left last or beside another keeps showing; a <br> goes with the
      // source's line break after it; a blank with all its white space; the line break after
      // <pre> stays; paragraphs join; a cell's start changes nothing.
      {"<p>a b</p><p>x</p>", "3", "{BS}c", "a c\r\nx"},
      {"<p>a b c</p>", "3", "{BS}", "a  c"},
      {"A<br>\nB", "2", "{BS}", "AB"},
      {"<p>Dear <span style=\"x\">  Anna</span></p>", "5", "{BS}", "DearAnna"},
      {"<p>x</p><pre>a\nb</pre>", "3", "{BS}", "x\r\n\r\nb"},
      {"<p>A</p><p>B</p>", "2", "{BS}", "AB"},
      {"<h1>A</h1><ul><li>B</li></ul>", "2", "{BS}", "AB"},
      {"<table><tr><td>x</td><td>y</td></tr></table>", "2", "{BS}", "x\ty"},
      // Neither erasing nor typing makes markup of what stands before the caret.
      {"<p>if a < b and c > d</p>", "7", "{BS}", "if a <b and c > d"},
      {"<p>&ampx;</p>", "2", "{BS}", "&;"},
      {"<p>&#65</p>", "1", "6", "A6"},
      {"<p>AT&amp</p>", "3", ";", "AT&;"},
      // The caret's last place is after what shows last, not after a <br> that shows nothing;
      // a body that ends inside a tag or a title never closed shows what is typed at its end.
      {"A<br>", "end", "QZ", "AQZ"},
      {"<div>Hello</div>", "end", "{ENTER}World", "Hello\r\nWorld"},
      {"<p>Hi</p><div class=\"x", "end", "{ENTER}Z", "Hi\r\nZ"},
      {"<title>Note", "end", "Z", "Z"},
      // Divisions nested deep end one line: the next line is the one after it.
      {"<div><div><div>A</div></div></div>B", "2", "Z", "A\r\nZB"},
      {"<div><div><div>A</div></div></div>B", "2", "{BS}", "AB"},
      // A block that holds nothing that shows is no line, to the preview and to the caret.
      {"<p>Hello</p><p></p><h2>Title</h2>", "6", "X", "Hello\r\nXTitle"},
      {"<p>A</p><p>\n</p><p>B</p>", "end", "Z", "A\r\nBZ"},
      {"<p>A</p><div><p></p></div><p><br></p><p>B</p>", "3", "Z", "A\r\n\r\nZB"},
      // Tags in upper case, as older mail clients write them: the line after a table and a
      // cell's start stay as in lower case; Enter in a cell makes a line in it.
      {"<P>A</P><TABLE><TR><TD>x</TD><TD>y</TD></TR></TABLE><P>B</P>", "6", "{BS}",
       "A\r\nx\ty\r\nB"},
      {"<P>A</P><TABLE><TR><TD>x</TD><TD>y</TD></TR></TABLE><P>B</P>", "4", "{BS}",
       "A\r\nx\ty\r\nB"},
      {"<P>A</P><TABLE><TR><TD>x</TD><TD>y</TD></TR></TABLE>", "3", "{ENTER}Z", "A\r\nx\r\nZ\ty"},
      // Typed markup shows as typed.
      {"<p>A</p>", "1", "<b> &amp; ;", "A<b> &amp; ;"},
  };
  for (const auto& each : cases) ExpectKeysSaved(each.html, each.caret, each.keys, each.text);
}

// Enter and what is typed after it stay in the block and the inline elements at the caret, as a
// browser's Enter keeps them, the last block of the mail and of its holder too (but at a link's
// end the new line leaves the link, and at a heading's end it is body text after it); a line among
// a table's rows takes what is typed on it after the table, where it shows; a key in the cell that
// Backspace emptied shows as typed, and one in a table inside preformatted text goes into a cell;
// after a row's tag that no table holds, which HTML ignores, it goes as typed, in no cell.
TEST(HtmlBodiesThroughTheHost, EnterKeepsTheBlockAndFontAtTheCaret) {
  const KeysAndSavedBody cases[] = {
      {"<div class=WordSection1><p class=MsoNormal><span style=\"font-family:Arial\">Hello"
       "</span></p></div>",
       "end", "{ENTER}World", "Hello\r\nWorld",
       "<div class=WordSection1><p class=MsoNormal><span style=\"font-family:Arial\">Hello<br>"
       "World<br></span></p></div>"},
      {"<div dir=\"ltr\"><div>Hi Anna,</div><div><br></div><div>thanks</div></div>", "end",
       "{ENTER}Bye", "Hi Anna,\r\n\r\nthanks\r\nBye",
       "<div dir=\"ltr\"><div>Hi Anna,</div><div><br></div><div>thanks<br>Bye<br></div></div>"},
      {"<div><div style=\"color:red\">Tom</div></div>", "3", "{ENTER}Z", "Tom\r\nZ",
       "<div><div style=\"color:red\">Tom<br>Z<br></div></div>"},
      {"<div>Hello</div>", "end", "{ENTER}World", "Hello\r\nWorld",
       "<div>Hello<br>World<br></div>"},
      // Enter at the end of a font that a <br> follows: the new line keeps the font.
      {"<div><font face=\"Arial\" color=\"red\">Red</font><br>Blue</div>", "3", "{ENTER}x",
       "Red\r\nx\r\nBlue", "<div><font face=\"Arial\" color=\"red\">Red<br>x</font><br>Blue</div>"},
      {"<table><tr><td>a</td><td>b</td></tr><br></table>c", "4", "Z", "a\tb\r\nZ\r\nc",
       "<table><tr><td>a</td><td>b</td></tr></table>Z<br>c"},
      {"<table><tr><td>A</td><td>x<br></td></tr></table><p>B</p>", "3", "{BS}{ENTER}",
       "A\t\r\n\r\nB", "<table><tr><td>A</td><td><br><br></td></tr></table><p>B</p>"},
      {"<table><tr><td>A</td>x</tr></table><p>B</p>", "3", "{BS}Z", "A\tZ\r\nB",
       "<table><tr><td>A</td><td>Z</td></tr></table><p>B</p>"},
      {"<table><tr><td>A</td><td></td><td></td><td>x</td></tr></table><p>B</p>", "5", "{BS}Z",
       "A\t\t\tZ\r\nB", "<table><tr><td>A</td><td></td><td></td><td>Z</td></tr></table><p>B</p>"},
      {"<pre><table>\n<tr><td>A</td>\n\t\t<td>B</td></tr>\n</table></pre>", "2", "x", "A\txB",
       "<pre><table>\n<tr><td>A</td>\n\t\t<td>xB</td></tr>\n</table></pre>"},
      {"<pre><tr>\tA</pre>", "0", " x", " x\tA", "<pre><tr>&nbsp;x\tA</pre>"},
      // Text among a table's rows, which HTML moves before the table: a letter after a blank
      // typed there stands after the blank, which it makes plain again.
      {"<table>&lt;", "1", " x", "< x", "<table>&lt; x"},
      // Enter at a link's end: the new line is no part of the link.
      {"<p><a href=\"http://x/\">A</a></p><p>B</p>", "1", "{ENTER}Z", "A\r\nZ\r\nB",
       "<p><a href=\"http://x/\">A</a><br>Z<br></p><p>B</p>"},
      {"<div><a href=\"http://x/\">A</a><br>B</div>", "1", "{ENTER}Z", "A\r\nZ\r\nB",
       "<div><a href=\"http://x/\">A</a><br>Z<br>B</div>"},
      // Enter at a heading's end: the new line is body text after the heading, in its font.
      {"<h1>A</h1><p>B</p>", "1", "{ENTER}Z", "A\r\nZ\r\nB", "<h1>A</h1><div>Z<br></div><p>B</p>"},
      {"<table><tr><td><H3><FONT face=\"Arial\">A</FONT></H3></td></tr></table>", "1", "{ENTER}Z",
       "A\r\nZ",
       "<table><tr><td><H3><FONT face=\"Arial\">A</FONT></H3><div><FONT face=\"Arial\">Z<br>"
       "</font></div></td></tr></table>"},
      // Enter at the end of a mail that ends in a font and a <br>: the new line keeps the font.
      {"<font face=\"Arial\" size=\"2\">A</font><br>", "1", "{ENTER}Z", "A\r\nZ",
       "<font face=\"Arial\" size=\"2\">A<br>Z</font><br>"},
      // Enter first in a <textarea> after a blank: the blank stays before the new line.
      {"<p>Note: <textarea>text</textarea></p>", "6", "{ENTER}", "Note: \r\ntext",
       "<p>Note:&nbsp;<textarea>\n\r\ntext</textarea></p>"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

// Enter in a list item splits it into two items, as a browser's Enter does: the new item stays
// in the list the item stands in (an inner one too) and holds the inline elements at the caret,
// less a link, whose text after the caret stays linked; an empty item shows its line, so Enter
// alone writes nothing in it. Enter in an empty last item leaves the list: the line stands after
// it, in body text; an item in no list splits. Backspace at an item's start still joins it to the
// item before, and Backspace after an empty item takes that item alone. At a heading's end,
// whatever shows nothing after its text (an empty element, a comment, a script, white space), the
// new line leaves the heading, in its inline elements in their order, however long the heading;
// after white space at a link's end it leaves the link.
TEST(HtmlBodiesThroughTheHost, EnterInAListItemMakesANewItemAndLeavesHeadings) {
  const std::string longHeading = "<h1><b>" + std::string(70000, 'x') + "</b></h1>";
  const std::string longHeadingAfter = longHeading + "<div><b>Z<br></b></div>";
  const std::string longText = std::string(70000, 'x') + "\r\nZ";
  const KeysAndSavedBody cases[] = {
      {"<ul><li>One</li><li>Two</li></ul>", "3", "{ENTER}Z", "One\r\nZ\r\nTwo",
       "<ul><li>One</li><li>Z</li><li>Two</li></ul>"},
      {"<ul><li>One</li><li>Two</li></ul>", "1", "{ENTER}Z", "O\r\nZne\r\nTwo",
       "<ul><li>O</li><li>Zne</li><li>Two</li></ul>"},
      {"<ul><li>One</li><li>Two</li></ul>", "0", "{ENTER}Z", "\r\nZOne\r\nTwo",
       "<ul><li></li><li>ZOne</li><li>Two</li></ul>"},
      {"<OL><LI class=x>One</LI></OL>", "3", "{ENTER}Z", "One\r\nZ",
       "<OL><LI class=x>One</li><LI class=x>Z</LI></OL>"},
      {"<ul><li><b>One</b></li></ul>", "1", "{ENTER}Z", "O\r\nZne",
       "<ul><li><b>O</b></li><li><b>Zne</b></li></ul>"},
      {"<ul><li><font face=\"Arial\"><b>One</b></font></li></ul>", "3", "{ENTER}Z", "One\r\nZ",
       "<ul><li><font face=\"Arial\"><b>One</b></font></li><li><font face=\"Arial\"><b>Z<br>"
       "</b></font></li></ul>"},
      {"<ul><li><a href=\"http://x/\">One</a></li><li>Two</li></ul>", "3", "{ENTER}Z",
       "One\r\nZ\r\nTwo", "<ul><li><a href=\"http://x/\">One</a></li><li>Z</li><li>Two</li></ul>"},
      {"<ul><li><a href=\"http://x/\">One</a></li></ul>", "1", "{ENTER}", "O\r\nne",
       "<ul><li><a href=\"http://x/\">O</a></li><li><a href=\"http://x/\">ne</a></li></ul>"},
      {"<ul><li>One<ul><li>Inner</li></ul></li><li>Two</li></ul>", "9", "{ENTER}Z",
       "One\r\nInner\r\nZ\r\nTwo",
       "<ul><li>One<ul><li>Inner</li><li>Z</li></ul></li><li>Two</li></ul>"},
      {"<ul><li>One</li><li>Two</li></ul><p>End</p>", "7", "{ENTER}{ENTER}Z",
       "One\r\nTwo\r\nZ\r\nEnd", "<ul><li>One</li><li>Two</li></ul><div>Z<br></div><p>End</p>"},
      {"<ol><li>One</li><li><br></li></ol>", "4", "{ENTER}Z", "One\r\nZ",
       "<ol><li>One</li></ol><div>Z<br></div>"},
      // An empty last item of no list (a stray list end tag after it ends none) splits.
      {"<div><li>A</li><li></li></div><p>B</p>", "2", "{ENTER}Z", "A\r\n\r\nZ\r\nB",
       "<div><li>A</li><li></li><li>Z</li></div><p>B</p>"},
      {"<li>A</li><li></li></ul><p>B</p>", "2", "{ENTER}Z", "A\r\n\r\nZ\r\nB",
       "<li>A</li><li></li><li>Z</li></ul><p>B</p>"},
      {"<ul><li>One</li><li>Two</li></ul>", "4", "{BS}", "OneTwo", "<ul><li>OneTwo</li></ul>"},
      {"<ul><li>A</li><li></li><li>B</li></ul>", "3", "{BS}", "A\r\nB",
       "<ul><li>A</li><li>B</li></ul>"},
      {"<OL><LI>A<LI><LI>B</OL>", "3", "{BS}", "A\r\nB", "<OL><LI>A<LI>B</li></OL>"},
      // Headings.
      {"<h2><span lang=EN-US style='font-family:\"Calibri Light\"'>Project update<o:p></o:p>"
       "</span></h2><p class=MsoNormal>Body<o:p></o:p></p>",
       "14", "{ENTER}X", "Project update\r\nX\r\nBody",
       "<h2><span lang=EN-US style='font-family:\"Calibri Light\"'>Project update<o:p></o:p>"
       "</span></h2><div><span lang=EN-US style='font-family:\"Calibri Light\"'>X<br></span>"
       "</div><p class=MsoNormal>Body<o:p></o:p></p>"},
      {"<h1>Title<span></span></h1>", "5", "{ENTER}Z", "Title\r\nZ",
       "<h1>Title<span></span></h1><div>Z<br></div>"},
      {"<h1>Title<script>x()</script> <!-- c -->\n</h1>", "5", "{ENTER}Z", "Title\r\nZ",
       "<h1>Title<script>x()</script> <!-- c -->\n</h1><div>Z<br></div>"},
      {"<h1><b><!-- <p> -->Title</b></h1>", "5", "{ENTER}Z", "Title\r\nZ",
       "<h1><b><!-- <p> -->Title</b></h1><div><b>Z<br></b></div>"},
      {"<h1><b title=\"a<p>b\">Title</b></h1>", "5", "{ENTER}Z", "Title\r\nZ",
       "<h1><b title=\"a<p>b\">Title</b></h1><div><b title=\"a<p>b\">Z<br></b></div>"},
      {"<h1><font face=\"Arial\"><b>A</b></font></h1>", "1", "{ENTER}Z", "A\r\nZ",
       "<h1><font face=\"Arial\"><b>A</b></font></h1><div><font face=\"Arial\"><b>Z<br></b>"
       "</font></div>"},
      {longHeading.c_str(), "70000", "{ENTER}Z", longText.c_str(), longHeadingAfter.c_str()},
      // White space before a link's end: the new line still leaves the link.
      {"<p><a href=\"http://x/\">A </a></p>", "1", "{ENTER}Z", "A\r\nZ",
       "<p><a href=\"http://x/\">A </a><br>Z<br></p>"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

// A list item that holds its text in a paragraph (as block editors, newsletters and loose
// Markdown lists write it) splits as an item of text does: Enter makes a new item after it, the
// paragraph split at the caret; in a nested list the new item stays in the inner list; a link
// ends with the item it ends; an empty last such item leaves the list.
TEST(HtmlBodiesThroughTheHost, EnterInAParagraphOfAListItemMakesANewItem) {
  const KeysAndSavedBody cases[] = {
      {"<ul><li><p>one</p></li><li><p>two</p></li></ul>", "3", "{ENTER}Z", "one\r\nZ\r\ntwo",
       "<ul><li><p>one</p></li><li><p>Z<br></p></li><li><p>two</p></li></ul>"},
      {"<ul><li><p>one</p></li><li><p>two</p></li></ul>", "1", "{ENTER}Z", "o\r\nZne\r\ntwo",
       "<ul><li><p>o</p></li><li><p>Zne</p></li><li><p>two</p></li></ul>"},
      {"<ul><li><p><b>one</b></p></li></ul>", "0", "{ENTER}Z", "\r\nZone",
       "<ul><li><p><b><br></b></p></li><li><p><b>Zone</b></p></li></ul>"},
      {"<ul><li><p>one</p></li></ul><p>End</p>", "3", "{ENTER}", "one\r\n\r\nEnd",
       "<ul><li><p>one</p></li><li><p><br></p></li></ul><p>End</p>"},
      {"<UL><LI class=x><P class=y>One</P></LI></UL>", "3", "{ENTER}Z", "One\r\nZ",
       "<UL><LI class=x><P class=y>One</p></li><LI class=x><P class=y>Z<br></P></LI></UL>"},
      {"<ul><li><p><a href=\"http://x/\">One</a></p></li></ul>", "3", "{ENTER}Z", "One\r\nZ",
       "<ul><li><p><a href=\"http://x/\">One</a></p></li><li><p>Z<br></p></li></ul>"},
      {"<ul><li><p><a href=\"http://x/\">One</a></p></li></ul>", "1", "{ENTER}Z", "O\r\nZne",
       "<ul><li><p><a href=\"http://x/\">O</a></p></li><li><p>Z<a href=\"http://x/\">ne</a></p>"
       "</li></ul>"},
      {"<ul><li>Text<p>one</p></li></ul>", "8", "{ENTER}Z", "Text\r\none\r\nZ",
       "<ul><li>Text<p>one</p></li><li><p>Z<br></p></li></ul>"},
      // Nested lists: the new item stays in the inner list, or in the outer one past the inner.
      {"<ul><li><p>One</p><ul><li><p>Inner</p></li></ul></li><li><p>Two</p></li></ul>", "9",
       "{ENTER}Z", "One\r\nInner\r\nZ\r\nTwo",
       "<ul><li><p>One</p><ul><li><p>Inner</p></li><li><p>Z<br></p></li></ul></li><li><p>Two</p>"
       "</li></ul>"},
      {"<ul><li>One<ol><li>Inner</li></ol></li><li>Two</li></ul>", "9", "{ENTER}Z",
       "One\r\nInner\r\nZ\r\nTwo",
       "<ul><li>One<ol><li>Inner</li><li>Z</li></ol></li><li>Two</li></ul>"},
      // An empty last item leaves the list.
      {"<ul><li><p>One</p></li><li><p><br></p></li></ul><p>End</p>", "4", "{ENTER}Z",
       "One\r\nZ\r\nEnd", "<ul><li><p>One</p></li></ul><div>Z<br></div><p>End</p>"},
      {"<ol><li><p>One</p></li></ol><p>End</p>", "3", "{ENTER}{ENTER}Z", "One\r\nZ\r\nEnd",
       "<ol><li><p>One</p></li></ol><div>Z<br></div><p>End</p>"},
      // An empty last item the list's end ends shows its line, and Enter there leaves the list.
      {"<ol><li>A<li></ol><p>B</p>", "0", "X", "XA\r\n\r\nB", "<ol><li>XA<li></ol><p>B</p>"},
      {"<ol><li>A<li></ol><p>B</p>", "2", "{ENTER}Z", "A\r\nZ\r\nB",
       "<ol><li>A</ol><div>Z<br></div><p>B</p>"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

// Blocks in list items.
// A list item that holds its text in a division or a heading splits as one that holds a
// paragraph: Enter makes a new item after it, the block split at the caret. At a heading's end
// the new item holds a division, as Enter past a heading's end starts body text. An empty last
// such item leaves the list; in a list nested last in an outer item, for a new outer item.
TEST(HtmlBodiesThroughTheHost, EnterInADivisionOrHeadingOfAListItemMakesANewItem) {
  const KeysAndSavedBody cases[] = {
      {"<ul><li><div>one</div></li><li><div>two</div></li></ul>", "3", "{ENTER}Z",
       "one\r\nZ\r\ntwo",
       "<ul><li><div>one</div></li><li><div>Z<br></div></li><li><div>two</div></li></ul>"},
      {"<ul><li><div>one</div></li><li><div>two</div></li></ul>", "1", "{ENTER}Z",
       "o\r\nZne\r\ntwo",
       "<ul><li><div>o</div></li><li><div>Zne</div></li><li><div>two</div></li></ul>"},
      {"<ul><li><div>one</div></li><li><div>two</div></li></ul>", "0", "{ENTER}Z",
       "\r\nZone\r\ntwo",
       "<ul><li><div><br></div></li><li><div>Zone</div></li><li><div>two</div></li></ul>"},
      {"<UL><LI class=x><DIV class=y>One</DIV></LI></UL>", "3", "{ENTER}Z", "One\r\nZ",
       "<UL><LI class=x><DIV class=y>One</div></li><LI class=x><DIV class=y>Z<br></DIV></LI>"
       "</UL>"},
      {"<ul><li><div><a href=\"http://x/\">One</a></div></li></ul>", "3", "{ENTER}Z", "One\r\nZ",
       "<ul><li><div><a href=\"http://x/\">One</a></div></li><li><div>Z<br></div></li></ul>"},
      {"<ul><li><div>One</div><ul><li><div>Inner</div></li></ul></li><li><div>Two</div></li>"
       "</ul>",
       "9", "{ENTER}Z", "One\r\nInner\r\nZ\r\nTwo",
       "<ul><li><div>One</div><ul><li><div>Inner</div></li><li><div>Z<br></div></li></ul></li>"
       "<li><div>Two</div></li></ul>"},
      // A division that holds another: the one after the caret goes to the new item with it.
      {"<ul><li><div>one<div>two</div></div></li></ul>", "3", "{ENTER}Z", "one\r\nZ\r\ntwo",
       "<ul><li><div>one</div></li><li><div>Z<br><div>two</div></div></li></ul>"},
      {"<ul><li><div>one<div>two</div></div></li></ul>", "1", "{ENTER}Z", "o\r\nZne\r\ntwo",
       "<ul><li><div>o</div></li><li><div>Zne<div>two</div></div></li></ul>"},
      {"<ul><li><div>One</div></li><li><div><br></div></li></ul><p>End</p>", "4", "{ENTER}Z",
       "One\r\nZ\r\nEnd", "<ul><li><div>One</div></li></ul><div>Z<br></div><p>End</p>"},
      // Headings.
      {"<ul><li><h2>one</h2></li><li><h2>two</h2></li></ul>", "3", "{ENTER}Z",
       "one\r\nZ\r\ntwo",
       "<ul><li><h2>one</h2></li><li><div>Z<br></div></li><li><h2>two</h2></li></ul>"},
      {"<ul><li><h2>one</h2></li><li><h2>two</h2></li></ul>", "1", "{ENTER}Z",
       "o\r\nZne\r\ntwo",
       "<ul><li><h2>o</h2></li><li><h2>Zne</h2></li><li><h2>two</h2></li></ul>"},
      {"<ul><li><h2>one</h2></li><li><h2>two</h2></li></ul>", "0", "{ENTER}Z",
       "\r\nZone\r\ntwo",
       "<ul><li><h2><br></h2></li><li><h2>Zone</h2></li><li><h2>two</h2></li></ul>"},
      {"<UL><LI class=x><H2 class=y>One</H2></LI></UL>", "3", "{ENTER}Z", "One\r\nZ",
       "<UL><LI class=x><H2 class=y>One</H2></li><LI class=x><div>Z<br></div></LI></UL>"},
      {"<ul><li><h2><b>one</b></h2></li></ul>", "3", "{ENTER}Z", "one\r\nZ",
       "<ul><li><h2><b>one</b></h2></li><li><div><b>Z<br></b></div></li></ul>"},
      {"<ul><li><h2>One</h2><ul><li><h2>Inner</h2></li></ul></li><li><h2>Two</h2></li></ul>",
       "9", "{ENTER}Z", "One\r\nInner\r\nZ\r\nTwo",
       "<ul><li><h2>One</h2><ul><li><h2>Inner</h2></li><li><div>Z<br></div></li></ul></li>"
       "<li><h2>Two</h2></li></ul>"},
      {"<ul><li><h2>One</h2></li></ul><p>End</p>", "3", "{ENTER}{ENTER}Z", "One\r\nZ\r\nEnd",
       "<ul><li><h2>One</h2></li></ul><div>Z<br></div><p>End</p>"},
      {"<ul><li><h2>One</h2></li><li><h2><br></h2></li></ul><p>End</p>", "4", "{ENTER}Z",
       "One\r\nZ\r\nEnd", "<ul><li><h2>One</h2></li></ul><div>Z<br></div><p>End</p>"},
      // The empty last item of a list nested last in an outer item, its line in a block.
      {"<ol><li>A<ul><li><p>B</p></li><li><p><br></p></li></ul></li></ol><p>End</p>", "4",
       "{ENTER}x", "A\r\nB\r\nx\r\nEnd",
       "<ol><li>A<ul><li><p>B</p></li></ul></li><li>x</li></ol><p>End</p>"},
      {"<ol><li>A<ul><li><div>B</div></li><li><div><br></div></li></ul></li><li>C</li></ol>",
       "4", "{ENTER}x", "A\r\nB\r\nx\r\nC",
       "<ol><li>A<ul><li><div>B</div></li></ul></li><li>x</li><li>C</li></ol>"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

// A cell's end ends the formatting elements begun in it: a font left open in a table's cell
// opens nowhere after the table, so that Enter in an empty last item after it leaves the list,
// near the body's start as far into it.
TEST(HtmlBodiesThroughTheHost, FormattingLeftOpenInACellEndsWithTheCell) {
  const std::string list = "<ul>\n<li>One</li><li>Two</li><li></li></ul><p>End</p>";
  const std::string left = "<ul>\n<li>One</li><li>Two</li></ul><div>Z<br></div><p>End</p>";
  std::string paragraphs;
  std::string paragraphsShown;
  for (int i = 0; i < 400; ++i) {
    paragraphs += "<p>Paragraph " + std::to_string(i) + "</p>";
    paragraphsShown += "Paragraph " + std::to_string(i) + "\r\n";
  }
  // Ended by the cell's end, the caption's, and the start of the next cell.
  for (const std::string table : {"<table><tr><td><font size=2>Name: Jo Smith</td></tr></table>",
                                  "<table><caption><b>Names</caption><tr><td>Jo</td></tr></table>",
                                  "<table><tr><td><i>Name<td>Jo</table>"}) {
    const std::size_t caret = html::VisibleCharacters(table).size() + 9;  // the empty item
    const std::size_t far = html::VisibleCharacters(paragraphs + table + list).size() -
                            html::VisibleCharacters(table + list).size();
    const std::string shown = html::TextFromHtml(table) + "\r\nOne\r\nTwo\r\nZ\r\nEnd";
    ExpectKeysSaved((table + list).c_str(), std::to_string(caret).c_str(), "{ENTER}Z",
                    shown.c_str(), (table + left).c_str());
    ExpectKeysSaved((paragraphs + table + list).c_str(), std::to_string(far + caret).c_str(),
                    "{ENTER}Z", (paragraphsShown + shown).c_str(),
                    (paragraphs + table + left).c_str());
  }
}

// Enter at a heading's end starts the new line after the heading past the empty inline
// elements left open in it, which the heading's end closes, and past comments.
TEST(HtmlBodiesThroughTheHost, EnterAtAHeadingsEndPassesEmptyElementsLeftOpen) {
  const KeysAndSavedBody cases[] = {
      {"<h1>Title<span></h1><p>x</p>", "5", "{ENTER}Z", "Title\r\nZ\r\nx",
       "<h1>Title<span></h1><div>Z<br></div><p>x</p>"},
      {"<h2>Title<o:p></h2><p>x</p>", "5", "{ENTER}Z", "Title\r\nZ\r\nx",
       "<h2>Title<o:p></h2><div>Z<br></div><p>x</p>"},
      {"<h1>Title<a name=\"t\"></h1><p>x</p>", "5", "{ENTER}Z", "Title\r\nZ\r\nx",
       "<h1>Title<a name=\"t\"></h1><div>Z<br></div><p>x</p>"},
      {"<H1><b>Title</b><SPAN><!-- c --></H1><p>x</p>", "5", "{ENTER}Z", "Title\r\nZ\r\nx",
       "<H1><b>Title</b><SPAN><!-- c --></H1><div><b>Z<br></b></div><p>x</p>"},
      {"<h1>Title<!-- c --></h1><p>x</p>", "5", "{ENTER}Z", "Title\r\nZ\r\nx",
       "<h1>Title<!-- c --></h1><div>Z<br></div><p>x</p>"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

// Enter on the empty last item of a list nested last in an outer item leaves the inner list for a
// new item of the outer list, after the item that held it, as browsers do.
TEST(HtmlBodiesThroughTheHost, EnterOnANestedListsEmptyLastItemMakesAnOuterItem) {
  const KeysAndSavedBody cases[] = {
      {"<ol><li>A<ul><li>B</li><li></li></ul></li></ol><p>End</p>", "4", "{ENTER}x",
       "A\r\nB\r\nx\r\nEnd", "<ol><li>A<ul><li>B</li></ul></li><li>x</li></ol><p>End</p>"},
      {"<OL><LI>A<UL><LI>B<LI></UL></OL><P>End", "4", "{ENTER}x", "A\r\nB\r\nx\r\nEnd",
       "<OL><LI>A<UL><LI>B</UL><li>x</li></OL><P>End"},
      {"<ol><li>A<ul><li>B</li><li></li></ul></li><li>C</li></ol>", "4", "{ENTER}x",
       "A\r\nB\r\nx\r\nC", "<ol><li>A<ul><li>B</li></ul></li><li>x</li><li>C</li></ol>"},
      {"<ul><li>A<ol><li></li></ol>\n</li></ul><p>End</p>", "2", "{ENTER}x",
       "A\r\nx\r\nEnd", "<ul><li>A\n</li><li>x</li></ul><p>End</p>"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

// Backspace at a line's start joins the line onto the one before as editors of HTML do: the
// line moves into the block the first line ends in and the blocks it leaves empty go, so quotes,
// lists and headings hold what they held; where no join is wanted (a cell's start, the line
// after a table) nothing changes; an author's hard blank stays one beside typed text; a row's
// last cell that Backspace empties keeps the caret.
TEST(HtmlBodiesThroughTheHost, BackspaceJoinsLinesAndKeepsTheMailsStructure) {
  const KeysAndSavedBody cases[] = {
      {"<blockquote><p>Q</p></blockquote><p>R</p><p>T</p>", "2", "{BS}", "QR\r\nT",
       "<blockquote><p>QR</p></blockquote><p>T</p>"},
      {"<p>A</p><ul><li>B</li><li>C</li></ul>", "2", "{BS}", "AB\r\nC",
       "<p>AB</p><ul><li>C</li></ul>"},
      {"<h1>A</h1><p>B</p><p>C</p>", "2", "{BS}", "AB\r\nC", "<h1>AB</h1><p>C</p>"},
      {"<ul><li>A</li></ul><p>B</p><p>C</p>", "2", "{BS}", "AB\r\nC",
       "<ul><li>AB</li></ul><p>C</p>"},
      {"<p>wrote:</p><blockquote><p>Q1<br>Q2</p></blockquote><p>Bye</p>", "7", "{BS}",
       "wrote:Q1\r\nQ2\r\nBye", "<p>wrote:Q1</p><blockquote><p>Q2</p></blockquote><p>Bye</p>"},
      {"<p>a</p><pre>b  c\nd</pre>", "2", "{BS}", "ab  c\r\nd",
       "<p>ab&nbsp;&nbsp;c</p><pre>d</pre>"},
      {"<div>wrote:<br></div><blockquote><pre>Q3\nQ4</pre></blockquote>", "7", "{BS}",
       "wrote:Q3\r\nQ4", "<div>wrote:Q3</div><blockquote><pre>Q4</pre></blockquote>"},
      {"<pre>A\n</pre>\n<blockquote>\n<p>B</p>\n</blockquote>", "2", "{BS}", "AB", "<pre>AB</pre>"},
      // Blocks whose ends nest deep: in a wrapper, closed with two that hold them.
      {"<div><div><div>A</div></div><div>B</div></div>", "2", "{BS}", "AB",
       "<div><div><div>AB</div></div></div>"},
      {"<div><ul><li><div><p>B</p></div></li><li><p>C</p></li></ul></div>", "2", "{BS}", "BC",
       "<div><ul><li><div><p>BC</p></div></li></ul></div>"},
      {"<p>A</p><div><div><p>B</p></div></div>", "2", "{BS}", "AB", "<p>AB</p>"},
      {"<p>A</p><p>B</p>", "2", "{BS}Z", "AZB", "<p>AZB</p>"},
      // A span begun in a paragraph the line's own paragraph ends holds nothing of the line.
      {"<p>A</p><div><p><span><p>B</p></span></p></div>", "2", "{BS}", "AB", "<p>AB</p>"},
      // One left empty before its block's end tag goes with the block the line leaves.
      {"<p>A</p><div><p><span><p>B</p></div>", "2", "{BS}", "AB", "<p>AB</p>"},
      // Text no block of its own holds, up to a row's end, joins the paragraph before it.
      {"<table><tr><td><p>A</p>\nB</td></tr><tr><td>C</td></tr></table>", "2", "{BS}", "AB\r\nC",
       "<table><tr><td><p>AB</td></tr><tr><td>C</td></tr></table>"},
      // A cell's start and the line after a table stay as they are, as word processors keep them.
      {"<table><tr><td>x</td><td>y</td></tr></table>", "2", "{BS}", "x\ty",
       "<table><tr><td>x</td><td>y</td></tr></table>"},
      {"<table><tr><td>x</td></tr></table><p>B</p>", "2", "{BS}", "x\r\nB",
       "<table><tr><td>x</td></tr></table><p>B</p>"},
      // What is typed after Backspace empties a row's last cell goes into that cell; a second
      // Backspace there changes nothing.
      {"<table><tr><td>Oslo</td><td>8</td></tr></table>", "6", "{BS}Z", "Oslo\tZ",
       "<table><tr><td>Oslo</td><td>Z</td></tr></table>"},
      {"<table><tr><td>Oslo</td><td>8</td></tr></table>", "6", "{BS}{BS}", "Oslo",
       "<table><tr><td>Oslo</td><td></td></tr></table>"},
      // A blank typed before text among a table's rows goes with that text, as a hard blank.
      {"<p>T</p><table>\nQ<tr><td>B</td></tr></table>", "2", " ", "T\r\n Q\r\nB",
       "<p>T</p><table>\n&nbsp;Q<tr><td>B</td></tr></table>"},
      // A row's last "cell" whose start tag is no cell's holds nothing of the table: what is
      // typed after Backspace empties it goes into a cell of its own.
      {"<table><tr><td>Oslo</td><tdq>8</td></tr></table>", "6", "{BS}Z", "Oslo\tZ",
       "<table><tr><td>Oslo</td><tdq><td>Z</td></td></tr></table>"},
      // An author's hard blank stays one beside typed text.
      {"<p>10&nbsp;kg</p>", "3", "5", "10 5kg", "<p>10&nbsp;5kg</p>"},
      {"<p>Mr.&nbsp;Smith</p>", "4", "J", "Mr. JSmith", "<p>Mr.&nbsp;JSmith</p>"},
      // Key after key ends where a fresh placing of the caret would.
      {"a<br>c<b>x</b>", "3", "{BS}y", "a\r\nyx", "a<br><b>yx</b>"},
      // A last line that a <br> ends (as mail clients write their last paragraph), a line of a
      // cell, a blank after an inline start tag, a quote after an open paragraph.
      {"<p>A</p><p>B<br>\n</p>", "2", "{BS}", "AB", "<p>AB</p>"},
      {"<div>A</div><div>B<br></div>", "2", "{BS}", "AB", "<div>AB</div>"},
      {"<ul><li>A</li><li>B<br></li></ul>", "2", "{BS}", "AB", "<ul><li>AB</li></ul>"},
      {"<p>A</p><p><b> B</b></p>", "2", "{BS}", "AB", "<p>A<b>B</b></p>"},
      {"<p>A<blockquote>B</blockquote>C", "2", "{BS}", "AB\r\nC", "<p>AB</p>C"},
      {"<li>A<li>B</li>C", "2", "{BS}", "AB\r\nC", "<li>AB</li>C"},
      {"<div>A<blockquote>B</blockquote>C</div>", "2", "{BS}", "AB\r\nC", "<div>AB<br>C</div>"},
      {"<p>A<br>\n<div>B</div>C", "2", "{BS}", "AB\r\nC", "<p>AB</p>C"},
      {"<table><tr><td><p>A</p><p>B</p></td><td>y</td></tr></table>", "2", "{BS}", "AB\ty",
       "<table><tr><td><p>AB</p></td><td>y</td></tr></table>"},
      // The moved line takes none of the first line's links or styles.
      {"<div><a href=\"http://x\">A<br></a></div><div>B</div>", "2", "{BS}", "AB",
       "<div><a href=\"http://x\">A</a>B</div>"},
      {"<p><b>A<br></b></p><p>B</p>", "2", "{BS}", "AB", "<p><b>A</b>B</p>"},
      {"<p>A</p><b><p>B</p></b>", "2", "{BS}", "AB", "<p>A<b>B</b></p>"},
      {"<div>A</div><div><font color=\"red\"><div>B</div></font></div>", "2", "{BS}", "AB",
       "<div>A<font color=\"red\">B</font></div>"},
      // Lists and quotes left empty go, however their end was written.
      {"<p>A</p><ul><li>B</ul><p>C</p>", "2", "{BS}", "AB\r\nC", "<p>AB</p><p>C</p>"},
      {"<p>A</p><ul><li><p>B</ul>", "2", "{BS}", "AB", "<p>AB</p>"},
      {"<p>A</p><blockquote><p>B</blockquote>", "2", "{BS}", "AB", "<p>AB</p>"},
      {"<p>A</p><dl><dt>B</dl>", "2", "{BS}", "AB", "<p>AB</p>"},
      // An entry ends at no end tag of a list that is not open: the list after stays in it.
      {"<p>A</p><li>B</ul><ul><li>C</li></ul>", "2", "{BS}", "AB\r\nC",
       "<p>AB</p><li></ul><ul><li>C</li></ul>"},
      // White space that shows in preformatted text keeps its block.
      {"<p>Q</p><pre>As\n\t</pre><p>E</p>", "2", "{BS}", "QAs\r\n\t\r\nE",
       "<p>QAs</p><pre>\t</pre><p>E</p>"},
      // A cell's tags where no table is open are nothing: the lines join as any.
      {"<p>T</p><p>A</p></td><td><p>B</p></td>", "4", "{BS}", "T\r\nAB",
       "<p>T</p><p>AB</p></td><td></td>"},
      {"<p>A</p><p>B</td><td>C</p>", "2", "{BS}", "ABC", "<p>AB</td><td>C</p>"},
      {"<pre>A\nBd\n</tr>\n</tbody>\n</table>\n<p>C</p>", "5", "{BS}", "A\r\nBd\r\n\r\n\r\nC",
       "<pre>A\nBd</tr>\n</tbody>\n</table>\n<p>C</p>"},
      // Paragraphs in a row's last cell join, the row's line break standing for the last one's.
      {"<table><tr><td><p>A</p><p>B</p></td></tr><tr><td>C</td></tr></table>", "2", "{BS}",
       "AB\r\nC", "<table><tr><td><p>AB</p></td></tr><tr><td>C</td></tr></table>"},
      // A cell's start tag no table holds moves with the line, as HTML passes it over.
      {"<p>A</p><p>B <td>C<p>D</p>", "2", "{BS}", "AB C\r\nD", "<p>AB <td>C</p><p>D</p>"},
      // A table part's end tag that ends nothing stays where it stands.
      {"<table><tr><td><p>A</p><p>B</th></td></tr><tr><td>C</td></tr></table>", "2", "{BS}",
       "AB\r\nC", "<table><tr><td><p>AB</p></th></td></tr><tr><td>C</td></tr></table>"},
      // An element the moved line leaves open ends with its block.
      {"<p>A</p><p>B<span>C</p><p>D</p>", "2", "{BS}", "ABC\r\nD",
       "<p>AB<span>C</span></p><p>D</p>"},
      {"<blockquote><p>A</p><div>B</blockquote><p>C</p>", "2", "{BS}", "AB\r\nC",
       "<blockquote><p>AB</p></blockquote><p>C</p>"},
      // So does one the next block's start tag ends with the line's paragraph.
      {"<p>A</p><p>B<span><div>C</div>", "2", "{BS}", "AB\r\nC",
       "<p>AB<span></span></p><div>C</div>"},
      // A font left open at the moved line's end stays open for the blocks after it.
      {"<p>A</p><p><font face=\"Arial\">B</p><p>C</p>", "2", "{BS}", "AB\r\nC",
       "<p>A<font face=\"Arial\">B</font></p><font face=\"Arial\"><p>C</p>"},
      // An empty span after the moved line goes with the block it leaves empty.
      {"<p>A</p><div>B<br><span></span></div><p>C</p>", "2", "{BS}", "AB\r\nC",
       "<p>AB</p><p>C</p>"},
      // A paragraph's end tag where none is open goes with the line it ends.
      {"<p>A</p><div>B</p></div><p>C</p>", "2", "{BS}", "AB\r\nC", "<p>AB</p><p>C</p>"},
      // A "</" shown as it stands at the moved line's end stays text before the end tags after it.
      {"<p>A</p><p>P<span>x</", "2", "{BS}", "APx</", "<p>AP<span>x&lt;/</span></p><span>"},
      // The document's own tags in a line (a second document's) move with it.
      {"<p>A</p><p>B</head>C</p>", "2", "{BS}", "ABC", "<p>AB</head>C</p>"},
      // Raw text (an <xmp>'s) joins as it shows; a line with markup of its own cannot join it.
      {"<p>Hello</p><xmp><b></xmp>", "6", "{BS}", "Hello<b>", "<p>Hello&lt;b></p>"},
      {"<xmp>A</xmp><p>B&lt;</p>", "2", "{BS}", "AB<", "<xmp>AB<</xmp>"},
      {"<xmp>A</xmp><p><b>B</b></p>", "2", "{BS}", "A\r\nB", "<xmp>A</xmp><p><b>B</b></p>"},
      // A span the first line's paragraph ends held nothing of the moved line; one left open
      // where no paragraph ends holds it.
      {"<p><span>A<p>B", "2", "{BS}", "AB", "<p><span>A</span>B</p>"},
      {"A<span><p>B</p>", "2", "{BS}", "AB", "A<span>B"},
      // An entry's end tag ends no list begun in the entry: the list stays.
      {"<li>A<ul>B</li>C", "2", "{BS}", "AB\r\nC", "<li>AB<ul></li>C"},
      // Empty paragraphs between the lines show no line: the line joins the one before them.
      {"A<p><p></p>B", "2", "{BS}", "AB", "AB<p><p></p>"},
      {"<p>Hello</p><p></p><h2>Title</h2>", "6", "{BS}", "HelloTitle", "<p>HelloTitle</p><p></p>"},
      {"<p>A</p><p>\n</p><p>B</p>", "2", "{BS}", "AB", "<p>AB</p><p>\n</p>"},
      // A stray end tag after an empty line ends none of the elements the line leaves open.
      {"<p>A</p><p><b><br></i>C</p>", "2", "{BS}", "A\r\nC", "<p>A<b></b></p><p><b></i>C</p>"},
      // Right after a rule Backspace takes the rule away alone, the lines staying apart (a
      // forwarded header keeps its lines, a paragraph stays no heading); the next joins them.
      {"<p>A</p><hr><p>B</p>", "2", "{BS}", "A\r\nB", "<p>A</p><p>B</p>"},
      {"<p>A</p><hr><p>B</p>", "2", "{BS}{BS}", "AB", "<p>AB</p>"},
      {"<p>Hannes</p><hr>Date: Sun<br>From: carla", "7", "{BS}",
       "Hannes\r\nDate: Sun\r\nFrom: carla", "<p>Hannes</p>Date: Sun<br>From: carla"},
      {"<h1>A</h1><hr><p>B</p>", "2", "{BS}", "A\r\nB", "<h1>A</h1><p>B</p>"},
      {"<p>A</p>\n<HR size=2 width=\"100%\" align=center>\n<div><hr/>B</div>", "2", "{BS}{BS}",
       "A\r\nB", "<p>A</p>\n\n<div>B</div>"},
      // A comment or an empty element before the line's block goes with the division it empties.
      {"<p>A</p><div><!-- c --><p>B</p></div>", "2", "{BS}", "AB", "<p>AB</p>"},
      {"<p>A</p><div><span></span><p>B</p></div>", "2", "{BS}", "AB", "<p>AB</p>"},
      // A paragraph wrapped over source lines joins a <pre> as one line, its last blank gone.
      {"<pre>a</pre><p>If\nre\n</p>", "2", "{BS}", "aIf re", "<pre>aIf re</pre>"},
      {"<pre>a</pre><p>If re </p>", "2", "{BS}", "aIf re", "<pre>aIf re</pre>"},
      // White space on both sides of a tag that shows nothing showed as one blank.
      {"<pre>code</pre><p>Text <b> bold</b> <!-- c --> end</p>", "5", "{BS}", "codeText bold end",
       "<pre>codeText <b>bold</b> <!-- c -->end</pre>"},
      {"<pre>B</pre><div>x <br>C</div>", "2", "{BS}", "Bx\r\nC", "<pre>Bx</pre><div>C</div>"},
      // A table's last line that a <br> ends joins, the <br> gone with it.
      {"<table><tr><td><p>A</p><p>B<br></p></td></tr></table>C", "2", "{BS}", "AB\r\nC",
       "<table><tr><td><p>AB</p></td></tr></table>C"},
      // The moved line keeps the colour of the block it leaves.
      {"<p>A</p><p style=\"color:#c00\">B</p>", "2", "{BS}", "AB",
       "<p>A<span style=\"color:#c00\">B</span></p>"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

// Keys at places random bodies reach: Backspace where a second document's own tags stand before
// the line's last <br> (they move with the line, the <br> goes); a letter after text that stands
// among a table's rows (HTML moves that text before the table, the reading shows it after the
// row) goes with that text; a paste of a tab and a line break where a table begins in
// preformatted text keeps the blank after it, which alone would stay in the table.
TEST(HtmlBodiesThroughTheHost, KeysWhereStrayTagsStandShowAsTheirEdits) {
  const KeysAndSavedBody cases[] = {
      {"<div>Hi</div><div>Quoted<body><br></div>", "3", "{BS}", "HiQuoted",
       "<div>HiQuoted<body></div>"},
      {"<html><body><p>Hi</p><p>Text</body></html><br>", "3", "{BS}", "HiText",
       "<html><body><p>HiText</body></html></p>"},
      {"<table><tr><td>A</td>r</table>", "3", "x", "A\trx", "<table><tr><td>A</td>rx</table>"},
      {"<table><tr><td>A</td></tr>r<br></table>", "3", "x", "A\r\nrx",
       "<table><tr><td>A</td></tr>rx<br></table>"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
  auto mailbox = MailboxWithHtmlMail("<pre><table>x ");
  AddTemplate(mailbox, "Tabbed", "<pre>a\tb \nc</pre>");
  const auto sandbox = SandboxWithMailbox(mailbox);
  const Result result =
      RunScriptIn(sandbox, CopyTemplate("Tabbed", "cmdCopyToClipBoard") +
                               TypeIntoTheMail("1", "^v"));
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(SavedText(SavedItem(sandbox, "Inbox", kMailSubject)), "xa\tb \r\nc ");
  EXPECT_EQ(SavedHtmlBody(sandbox, "Inbox", kMailSubject),
            "<pre><table>xa<span style=\"white-space:pre\">\t</span>b&nbsp;<br>c&nbsp;");
  std::filesystem::remove_all(sandbox);
}

// A line Backspace moves out of a styled block keeps only what styles its letters (colour,
// font, size, weight, slant, background colour, decoration, white space), each value as HTML
// reads it: nothing of the block's box (margins, padding, borders, display, float, position,
// line height, indent, a word processor's list), which a reader would draw in the middle of the
// joined line. A block with nothing of that gives no span. A carriage return written as a
// reference ("&#13;", as mail servers leave it at lines' ends) is white space, which shows
// nothing at a line's edge: the lines join as where it is not written.
TEST(HtmlBodiesThroughTheHost, AJoinedLineKeepsItsLettersLookAndNothingOfTheBlocksBox) {
  const struct {
    const char* html;
    const char* caret;
    const char* text;  // what the saved mail shows after Backspace
    const char* body;  // the saved HTML body
  } cases[] = {
      // A reply header's border, a web mail quote's bar and gap: nothing of them is carried.
      {"<p class=MsoNormal>Thanks<o:p></o:p></p><div style=\"border:none;border-top:solid #E1E1E1 "
       "1.0pt;padding:3.0pt 0cm 0cm 0cm\"><p class=MsoNormal><b>From:</b> Jo</p></div>",
       "7", "ThanksFrom: Jo", "<p class=MsoNormal>Thanks<o:p></o:p><b>From:</b> Jo</p>"},
      {"<div>Hi</div><blockquote class=\"gmail_quote\" style=\"margin:0 0 0 .8ex;border-left:1px "
       "#ccc solid;padding-left:1ex\">Quoted</blockquote>",
       "3", "HiQuoted", "<div>HiQuoted</div>"},
      {"<p>A</p><p style=\"color:#c00;margin-left:36pt\">B</p>", "2", "AB",
       "<p>A<span style=\"color:#c00\">B</span></p>"},
      {"<p>A</p><p style=\"display:block;color:red\">B</p>", "2", "AB",
       "<p>A<span style=\"color:red\">B</span></p>"},
      {"<h1>Title</h1><p>A</p><p style=\"position:absolute;top:126px\">B</p>", "8", "Title\r\nAB",
       "<h1>Title</h1><p>AB</p>"},
      // Each letter property, as written, in the block's order; a background of one colour as
      // the letters' background.
      {"<p>A</p><p style=\"float:left;font-family:Georgia;font-size:14pt;font-weight:bold;"
       "font-style:italic;text-decoration:underline;white-space:normal;line-height:150%;"
       "text-indent:-18pt;mso-list:l0 level1 lfo1\">B</p>",
       "2", "AB",
       "<p>A<span style=\"font-family:Georgia;font-size:14pt;font-weight:bold;font-style:italic;"
       "text-decoration:underline;white-space:normal\">B</span></p>"},
      {"<p>A</p><p style=\"background:#FFFF00;padding:4pt\">B</p>", "2", "AB",
       "<p>A<span style=\"background-color:#FFFF00\">B</span></p>"},
      {"<p>A</p><p style=\"background:url(x.png) no-repeat;border:1px solid\">B</p>", "2", "AB",
       "<p>AB</p>"},
      // Blocks in blocks, outermost first, each with what it gives; upper case and references
      // as HTML reads them.
      {"<p>A</p><div style=\"font-family:Arial;margin:0 0 0 40px\"><p style=\"text-indent:-18pt;"
       "color:blue\">B</p></div>",
       "2", "AB",
       "<p>A<span style=\"font-family:Arial\"><span style=\"color:blue\">B</span></span></p>"},
      {"<P>A</P><P STYLE=\"MARGIN-LEFT:36PT;COLOR:RED;FONT-FAMILY:&quot;Calibri Light&quot;;"
       "MSO-LIST:L0 LEVEL1 LFO1\">B</P>",
       "2", "AB",
       "<P>A<span style=\"COLOR:RED;FONT-FAMILY:&quot;Calibri Light&quot;\">B</span></P>"},
      // Carriage returns written as references at lines' edges, in each way of writing one.
      {"<p>A&#13;</p><p>B</p>", "2", "AB", "<p>AB</p>"},
      {"<p>A</p><p>&#13;B</p>", "2", "AB", "<p>AB</p>"},
      {"<div>Hello&#13;\n</div><div>&#13;\nWorld</div>", "6", "HelloWorld",
       "<div>HelloWorld</div>"},
      {"<p>A&#x0D;</p><p>&#X0d;&#0013B</p>", "2", "AB", "<p>AB</p>"},
      {"<p>A<br>&#13;B</p>", "2", "AB", "<p>AB</p>"},
      {"<p>A&#13;<br>\nB</p>", "2", "AB", "<p>AB</p>"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, "{BS}", each.text, each.body);
  }
  // A selection across a line break moves the rest of the line as Backspace does.
  ExpectKeysOverSelectionSaved("<p>A1</p><p style=\"color:red;margin-left:36pt\">B2</p>", "1\\nB",
                               "{BS}", "A2", "<p>A<span style=\"color:red\">2</span></p>");
}

// A block's font and background written short keep their letter parts on the joined line, each
// as a property of its own as browsers write them: the font's family, size, slant and weight
// (not its line height, the block's), the background's colour (not its image).
TEST(HtmlBodiesThroughTheHost, AJoinedLineKeepsTheLetterPartsOfAShortFontAndBackground) {
  const struct {
    const char* style;  // of the block the line leaves
    const char* span;   // the moved letter's span's style
  } cases[] = {
      {"font: 13px/1.4 Arial, sans-serif; color:#333",
       "font-family:Arial, sans-serif;font-size:13px;color:#333"},
      {"font:italic bold 12pt/30pt Georgia",
       "font-family:Georgia;font-size:12pt;font-style:italic;font-weight:bold"},
      {"font:bold 10pt/normal Arial", "font-family:Arial;font-size:10pt;font-weight:bold"},
      {"background:rgb(255, 255, 0)", "background-color:rgb(255, 255, 0)"},
      {"background:#ff0 url(x.png)", "background-color:#ff0"},
  };
  for (const auto& each : cases) {
    const std::string html = std::string("<p>A</p><p style=\"") + each.style + "\">B</p>";
    const std::string body = std::string("<p>A<span style=\"") + each.span + "\">B</span></p>";
    ExpectKeysSaved(html.c_str(), "2", "{BS}", "AB", body.c_str());
  }
}

// Backspace far into a long body, where a key reads only what lies around its caret, writes
// what it writes near the body's start: an element left open there may stand in another of its
// name ("<div><div>"), so that an end tag after the line ends the outer one. Each body is joined
// at its start and again after 400 paragraphs.
TEST(HtmlBodiesThroughTheHost, AJoinFarIntoABodyWritesWhatItWritesNearItsStart) {
  // Long enough that the key's reading begins inside the inner block.
  const std::string text(300, 't');
  const struct {
    std::string html;
    std::size_t caret;
    std::string shown;  // what the saved mail shows after Backspace
    std::string body;   // the saved HTML body
  } cases[] = {
      // A list left open in a division in a division of its own name: the list goes.
      {"<div><div>" + text + "</div><p>A</p><ul><li>Bq</div><p>C</p>", 303, text + "\r\nABq\r\nC",
       "<div><div>" + text + "</div><p>ABq</p></div><p>C</p>"},
      // A quote left open there, and one in a quote.
      {"<div><div>" + text + "</div><p>A</p><blockquote>Bq</div><p>C</p>", 303,
       text + "\r\nABq\r\nC", "<div><div>" + text + "</div><p>ABq</p></div><p>C</p>"},
      {"<blockquote><blockquote>" + text + "</blockquote><p>A</p><ol><li>Bq</blockquote><p>C</p>",
       303, text + "\r\nABq\r\nC",
       "<blockquote><blockquote>" + text + "</blockquote><p>ABq</p></blockquote><p>C</p>"},
  };
  std::string paragraphs;
  std::string paragraphsShown;
  for (int i = 0; i < 400; ++i) {
    const std::string line = "Paragraph " + std::to_string(i) + " of the thread";
    paragraphs += "<p>" + line + "</p>";
    paragraphsShown += line + "\r\n";
  }
  for (const auto& each : cases) {
    const std::size_t far = html::VisibleCharacters(paragraphs + each.html).size() -
                            html::VisibleCharacters(each.html).size();
    ExpectKeysSaved(each.html.c_str(), std::to_string(each.caret).c_str(), "{BS}",
                    each.shown.c_str(), each.body.c_str());
    ExpectKeysSaved((paragraphs + each.html).c_str(), std::to_string(far + each.caret).c_str(),
                    "{BS}", (paragraphsShown + each.shown).c_str(),
                    (paragraphs + each.body).c_str());
  }
}

// What is open at an offset is read as HTML holds elements open, the same near the body's start
// and far into it: blocks of one name nested each count.
TEST(HtmlBodiesThroughTheHost, WhatIsOpenIsReadAsHtmlHoldsItNearAndFar) {
  std::string paragraphs;
  std::string shown;
  for (int i = 0; i < 1000; ++i) {
    paragraphs += "<p>Para</p>";
    shown += "Para\r\n";
  }
  // A list left open in a block that holds nested blocks of its name: Backspace at the item
  // takes the list with the line, far into the body as near its start (where the key's reading
  // begins inside the inner block).
  const std::string text(300, 'x');
  const std::string nested = "<div><div>" + text + "</div><p>A</p><ul><li>Bq</div><p>C</p>";
  const std::string joined = "<div><div>" + text + "</div><p>ABq</p></div><p>C</p>";
  const std::string joinedText = text + "\r\nABq\r\nC";
  ExpectKeysSaved(nested.c_str(), "303", "{BS}", joinedText.c_str(), joined.c_str());
  ExpectKeysSaved((paragraphs + nested).c_str(), "5303", "{BS}", (shown + joinedText).c_str(),
                  (paragraphs + joined).c_str());
  // Enter at a heading's end: the inline elements open in the heading are read by their tags,
  // a "<p>" in a comment or an attribute being none, however long the heading.
  ExpectKeysSaved("<h1><b><!-- <p> -->Title</b></h1>", "5", "{ENTER}Z", "Title\r\nZ",
                  "<h1><b><!-- <p> -->Title</b></h1><div><b>Z<br></b></div>");
  ExpectKeysSaved("<h1><b title=\"a<p>b\">Title</b></h1>", "5", "{ENTER}Z", "Title\r\nZ",
                  "<h1><b title=\"a<p>b\">Title</b></h1><div><b title=\"a<p>b\">Z<br></b></div>");
  const std::string letters(70'000, 'x');
  ExpectKeysSaved(("<h1><b>" + letters + "</b></h1>").c_str(), "70000", "{ENTER}Z",
                  (letters + "\r\nZ").c_str(),
                  ("<h1><b>" + letters + "</b></h1><div><b>Z<br></b></div>").c_str());
}

// Keys where the body's content starts and in a line longer than a key's neighbourhood reads
// past the caret, as a person writes a reply to a long thread at its top and breaks a long line:
// each shows as its one edit at the caret.
TEST(HtmlBodiesThroughTheHost, KeysAtAReplysTopAndInALongLineShowAsTheirEdits) {
  const std::string reply =
      "<html><head><style>p.MsoNormal {margin:0}</style></head><body lang=EN-US>"
      "<br><br><hr>-----Original Message-----<br>From: John<br><br>"
      "<div class=WordSection1><p class=MsoNormal><span>Chairs.</span></p></div></body></html>";
  ExpectKeysSaved(reply.c_str(), "0", "Dear John,{ENTER}Thanks",
                  "Dear John,\r\nThanks\r\n\r\n-----Original Message-----\r\nFrom: "
                  "John\r\n\r\nChairs.",
                  "<html><head><style>p.MsoNormal {margin:0}</style></head><body lang=EN-US>"
                  "Dear John,<br>Thanks<br><br><hr>-----Original Message-----<br>From: John<br>"
                  "<br><div class=WordSection1><p class=MsoNormal><span>Chairs.</span></p></div>"
                  "</body></html>");
  std::string words;
  while (words.size() < 100'000) words += "forty chairs ";
  const std::string line = "<p>" + words + "</p>";
  // The line broken at the caret: what shows, and the body.
  const std::string broken =
      words.substr(0, 50'000) + "\r\n" + words.substr(50'000, words.size() - 50'001);
  const std::string brokenBody =
      "<p>" + words.substr(0, 50'000) + "<br>" + words.substr(50'000) + "</p>";
  ExpectKeysSaved(line.c_str(), "50000", "{ENTER}", broken.c_str(), brokenBody.c_str());
  // An empty line made and a letter typed on the line after it, then both taken back: the
  // Backspace that takes the letter away and the one that takes the empty line away read only
  // around the caret, not the half of the line after it.
  ExpectKeysSaved(line.c_str(), "50000", "{ENTER}{ENTER}Z{BS}{BS}", broken.c_str(),
                  brokenBody.c_str());
}

// A byte order mark that starts an HTML body (as editors on Windows save one) is no text: a
// template of that HTML previews and copies without it, and a reply puts what the person types
// and the original's header inside the body, behind the mark and the document's start.
TEST(HtmlBodiesThroughTheHost, AByteOrderMarkIsNeitherTextNorTheBodysStart) {
  const std::string mark(kByteOrderMark);
  const struct {
    std::string html;
    std::string replyStart;  // what the reply keeps of the original before its own text
  } cases[] = {
      {mark + "<html><body><p>Hello</p></body></html>", mark + "<html><body>"},
      {mark + "<!DOCTYPE html>\r\n<html><head><title>Hi</title></head><body><p>Hello</p></body>"
              "</html>",
       mark + "<!DOCTYPE html>\r\n<html><head><title>Hi</title></head><body>"},
      // No body tag: the body is the whole document after the mark.
      {mark + "<p>Hello</p>", mark},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.html);
    auto mailbox = MailboxWithHtmlMail(each.html);
    AddTemplate(mailbox, "Greeting", each.html);
    const auto sandbox = SandboxWithMailbox(mailbox);
    const Result result =
        RunScriptIn(sandbox, CopyTemplate("Greeting", "cmdCopyToClipBoard") + OpenTheMail() +
                                 "reply\n"
                                 "keys \"Thanks\"\n"
                                 "save\n");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(PrintedClipboardText(result.output), "Hello") << result.output;

    const std::string reply = SavedHtmlBody(sandbox, "Drafts", "RE: Quote for 40 office chairs");
    EXPECT_TRUE(reply.starts_with(each.replyStart + "Thanks<br>")) << reply;
    const std::string text = html::TextFromHtml(reply);
    EXPECT_TRUE(text.starts_with("Thanks\r\n")) << text;
    EXPECT_EQ(text.find(kByteOrderMark), std::string::npos) << text;
    EXPECT_NE(text.find("Subject: Quote for 40 office chairs\r\n"), std::string::npos) << text;
    std::filesystem::remove_all(sandbox);
  }
}

// A key over a selection takes it away as browsers delete one, then goes in at the caret: the
// lines it spans join, the rest of its last block into its first block, so lists, quotes,
// preformatted text and tables keep what the selection left of them; across a table's cells
// their text goes and the table stays. Typed text takes the elements of the selection's first
// letter, as browsers and word processors write it.
TEST(HtmlBodiesThroughTheHost, KeysOverASelectionTakeItAwayAndKeepTheMailsStructure) {
  const struct {
    const char* html;
    const char* selected;  // as select-body takes it
    const char* keys;
    const char* text;  // what the saved mail shows
    const char* body;  // the saved HTML body
  } cases[] = {
      {"<p>A</p><ul><li>B</li><li>C</li></ul>", "\\nB", "{BS}", "A\r\nC",
       "<p>A</p><ul><li>C</li></ul>"},
      {"<p>x</p><pre>a\nb \n</pre>", "\\na", "{BS}", "x\r\nb ", "<p>x</p><pre>b \n</pre>"},
      {"<p>A</p><table><tr><td>x</td><td>y</td></tr></table><p>e</p>", "y\\ne", "{BS}", "A\r\nx",
       "<p>A</p><table><tr><td>x</td><td></td></tr></table><p><br></p>"},
      {"<p>A</p><table><tr><td>x</td><td>y</td></tr></table><p>e</p>", "x\ty", "Z", "A\r\nZ\r\ne",
       "<p>A</p><table><tr><td>Z</td><td></td></tr></table><p>e</p>"},
      {"<p>Dear Anna,</p><p>Regards</p>", "Anna,\\nRe", "{BS}", "Dear gards", "<p>Dear gards</p>"},
      {"<p>Dear Anna,</p><p>Regards</p>", "Anna,\\nRe", "Jo{ENTER}Re", "Dear Jo\r\nRegards",
       "<p>Dear Jo<br>Regards</p>"},
      {"<blockquote><p>Q1</p></blockquote><p>R2</p><p>T</p>", "1\\nR", "{BS}", "Q2\r\nT",
       "<blockquote><p>Q2</p></blockquote><p>T</p>"},
      {"<p>a <b>bold</b> c</p>", "ld c", "x", "a box", "<p>a <b>box</b></p>"},
      // Typed text takes the elements of the selection's first letter: from a plain letter into
      // bold it is plain, from a bold one on it is bold.
      {"<div>Notes from the call:</div><div><b>Decision:</b> we keep</div>", "the call:\\nDecision",
       "x", "Notes from x: we keep", "<div>Notes from x<b>:</b> we keep</div>"},
      {"<p><b>bold</b> plain</p>", "bold plain", "xy", "xy", "<p><b>xy</b></p>"},
      {"<p>a <b>bold</b> c</p>", "a bo", "x", "xld c", "<p>x<b>ld</b> c</p>"},
      // A rule the selection spans goes with it.
      {"<p>A</p><hr><p>BC</p>", "\\nB", "{BS}", "AC", "<p>AC</p>"},
      // The lines of a row's last cell, all selected: what is typed goes into that cell.
      {"<table><tr><td>T</td><td><h5>C<br>D</h5></td></tr></table>", "C\\nD", "x", "T\tx",
       "<table><tr><td>T</td><td><h5>x</h5></td></tr></table>"},
  };
  for (const auto& each : cases) {
    ExpectKeysOverSelectionSaved(each.html, each.selected, each.keys, each.text, each.body);
  }
}

// A selection that ends in a block of more lines than one takes its first line up into the
// block it starts in, as Backspace would: the block's other lines stay in it, apart.
TEST(HtmlBodiesThroughTheHost, ASelectionIntoABlockOfManyLinesLeavesItsOtherLinesApart) {
  const struct {
    const char* html;
    const char* selected;
    const char* text;
    const char* body;
  } cases[] = {
      {"<p>Please see below.</p><p>Regards,<br>Henrik</p>", "w.\\nRe",
       "Please see belogards,\r\nHenrik", "<p>Please see belogards,</p><p>Henrik</p>"},
      {"<div>Please</div><div>Regards,<br>Henrik<br></div>", "se\\nRe", "Pleagards,\r\nHenrik",
       "<div>Pleagards,</div><div>Henrik<br></div>"},
  };
  for (const auto& each : cases) {
    ExpectKeysOverSelectionSaved(each.html, each.selected, "{BS}", each.text, each.body);
  }
}

// A template copied and pasted over a selection in the mail, as its text or with its format,
// takes the elements of the selection's first letter, as typed text does: bold from a bold
// letter on, plain from a plain letter into bold.
TEST(HtmlBodiesThroughTheHost, PasteOverASelectionTakesTheElementsOfItsFirstLetter) {
  const struct {
    const char* button;  // the copy button: text, or with format
    const char* selected;
    const char* body;  // the saved HTML body
  } cases[] = {
      {"cmdCopyToClipBoard", "the call:\\nDecision",
       "<div>Notes from Agreed<b>:</b> we keep</div>"},
      {"cmdCopyHTMLToClipB", "the call:\\nDecision",
       "<div>Notes from <i>Agreed</i><b>:</b> we keep</div>"},
      {"cmdCopyToClipBoard", "Decision",
       "<div>Notes from the call:</div><div><b>Agreed:</b> we keep</div>"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.button) + " over " + each.selected);
    auto mailbox =
        MailboxWithHtmlMail("<div>Notes from the call:</div><div><b>Decision:</b> we keep</div>");
    AddTemplate(mailbox, "Agreed", "<i>Agreed</i>");
    const auto sandbox = SandboxWithMailbox(mailbox);
    const Result result =
        RunScriptIn(sandbox, CopyTemplate("Agreed", each.button) +
                                 OpenAndSelectInBody(each.selected) + "keys \"^v\"\nsave\n");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(SavedHtmlBody(sandbox, "Inbox", kMailSubject), each.body);
    std::filesystem::remove_all(sandbox);
  }
}

// Backspace after a rule takes the rule alone wherever it ends a paragraph left open, its own
// line break too (HTML ends the paragraph at the rule, and at the start of a list before it): the
// lines stay apart, in the blocks they stood in. In a cell, a division or the body itself a
// rule's own line break is the rule: both go, and the lines join. Text typed at a link's end
// stands after the link, in what holds it (a font or bold around it stays, what the link holds
// goes), at its start before it, in its middle in it; over a selection that starts in a link and
// ends past it, outside the link, in the other elements of the selection's first letter.
TEST(HtmlBodiesThroughTheHost, RulesGoAloneAndTextTypedAtALinksEdgeStandsOutsideIt) {
  const KeysAndSavedBody cases[] = {
      {"<p>A<hr>B</p>", "2", "{BS}", "A\r\nB", "<p>A</p>B</p>"},
      {"<p>A<hr>B", "2", "{BS}", "A\r\nB", "<p>A</p>B"},
      {"<p>A\n<hr>\nB", "2", "{BS}", "A\r\nB", "<p>A\n</p>\nB"},
      {"<p>A<hr>B", "2", "{BS}{BS}", "AB", "<p>AB</p>"},
      {"<table border=1><tr><td>A<hr>B</td></tr></table>", "2", "{BS}", "AB",
       "<table border=1><tr><td>AB</td></tr></table>"},
      {"<P>x<DL><DT>A<DD></DL><HR>This document<BR>Time: 17:57", "4", "{BS}",
       "x\r\nA\r\nThis document\r\nTime: 17:57",
       "<P>x<DL><DT>A<DD></DL>This document<BR>Time: 17:57"},
      {"<P>x<UL><LI>A</UL><HR>Z", "4", "{BS}", "x\r\nA\r\nZ", "<P>x<UL><LI>A</UL>Z"},
      {"<p>A</div><hr>B", "2", "{BS}", "A\r\nB", "<p>A</div></p>B"},
      // At a link's end, inside bold or around it; at its start; in its middle.
      {"<p><a href=\"http://x/\">Link</a></p><p>Next</p>", "4", "Q", "LinkQ\r\nNext",
       "<p><a href=\"http://x/\">Link</a>Q</p><p>Next</p>"},
      {"<p><b><a href=\"http://x/\">Link</a></b></p>", "4", "Q", "LinkQ",
       "<p><b><a href=\"http://x/\">Link</a>Q</b></p>"},
      {"<p><a href=\"http://x/\"><b>Link</b></a></p>", "4", "Q", "LinkQ",
       "<p><a href=\"http://x/\"><b>Link</b></a>Q</p>"},
      {"<p>A <a href=\"http://x/\">Link</a> B</p>", "2", "Q", "A QLink B",
       "<p>A Q<a href=\"http://x/\">Link</a> B</p>"},
      {"<p><b><a href=\"http://x/\">Link</a></b> B</p>", "0", "Q", "QLink B",
       "<p><b>Q<a href=\"http://x/\">Link</a></b> B</p>"},
      {"<p>A <a href=\"http://x/\">Link</a> B</p>", "4", "Q", "A LiQnk B",
       "<p>A <a href=\"http://x/\">LiQnk</a> B</p>"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
  const struct {
    const char* html;
    const char* selected;
    const char* text;
    const char* body;
  } selections[] = {
      {"<div><a href=\"http://x.example/\">Link</a> text</div>", "nk te", "LiQxt",
       "<div><a href=\"http://x.example/\">Li</a>Qxt</div>"},
      {"<div><a href=\"http://x/\"><b>Link</b></a> text</div>", "nk te", "LiQxt",
       "<div><a href=\"http://x/\"><b>Li</b></a><b>Q</b>xt</div>"},
      {"<div><b><a href=\"http://x/\">Link</a></b> text</div>", "nk te", "LiQxt",
       "<div><b><a href=\"http://x/\">Li</a>Q</b>xt</div>"},
      {"<div>A <a href=\"http://x/\"><b>Link</b></a> text</div>", "Link te", "A Qxt",
       "<div>A <b>Q</b>xt</div>"},
      {"<p><a href=\"http://x/\">Link</a></p><p>Next</p>", "nk\\nNe", "LiQxt",
       "<p><a href=\"http://x/\">Li</a>Qxt</p>"},
      // A selection that ends in the link keeps the text in it.
      {"<div><a href=\"http://x/\">Link</a> text</div>", "nk", "LiQ text",
       "<div><a href=\"http://x/\">LiQ</a> text</div>"},
      // A selection across a rule that ended a paragraph takes the rule, whose place its
      // paragraph's end tag of the same length took, and joins the lines.
      {"<p>A<hr>BD</p><p>C</p>", "\\nB", "AQD\r\nC", "<p>AQD</p><p>C</p>"},
  };
  for (const auto& each : selections) {
    ExpectKeysOverSelectionSaved(each.html, each.selected, "Q", each.text, each.body);
  }
}

// Text typed at a link's edge stands outside it however the caret came there: after a blank
// typed just before the link, every letter after it too, and Enter; white space in the link
// beside the edge that showed nothing goes, as it would show otherwise. Where what stands
// before the link's end tag shows nothing, text typed after its last letter stands after it;
// where it shows (a line break, preformatted white space), the text stays in the link.
TEST(HtmlBodiesThroughTheHost, TextTypedJustOutsideALinkStandsOutsideItAsTyped) {
  const KeysAndSavedBody cases[] = {
      // Before the link.
      {"<div>Call<a href=\"tel:5\">555</a></div>", "4", " x", "Call x555",
       "<div>Call x<a href=\"tel:5\">555</a></div>"},
      {"<div>Call<a href=\"tel:5\">555</a></div>", "4", " xy", "Call xy555",
       "<div>Call xy<a href=\"tel:5\">555</a></div>"},
      {"<p>Monday<a href=\"#fn1\"><sup>1</sup></a> by</p>", "6", " {ENTER}x",
       "Monday \r\nx1 by", "<p>Monday&nbsp;<br>x<a href=\"#fn1\"><sup>1</sup></a> by</p>"},
      {"<p>Go: <a href=\"http://x/\"> Link</a></p>", "4", "Q", "Go: QLink",
       "<p>Go: Q<a href=\"http://x/\">Link</a></p>"},
      {"<p>Go: <a href=\"http://x/\"><b> Link</b></a></p>", "4", "QR", "Go: QRLink",
       "<p>Go: QR<a href=\"http://x/\"><b>Link</b></a></p>"},
      // After it.
      {"<p><a href=\"http://x/\">A </a></p>", "1", "Q", "AQ",
       "<p><a href=\"http://x/\">A</a>Q</p>"},
      {"<p><a href=\"http://x/\">A\n</a></p><p>B</p>", "1", "QR", "AQR\r\nB",
       "<p><a href=\"http://x/\">A</a>QR</p><p>B</p>"},
      {"<p><a href=\"http://x/\">A&#13;</a></p>", "1", "Q", "AQ",
       "<p><a href=\"http://x/\">A</a>Q</p>"},
      {"<p><a href=\"http://x/\">A<span></span></a></p>", "1", "Q", "AQ",
       "<p><a href=\"http://x/\">A<span></span></a>Q</p>"},
      {"<p><b><a href=\"http://x/\">A<o:p></o:p></a></b></p>", "1", "Q", "AQ",
       "<p><b><a href=\"http://x/\">A<o:p></o:p></a>Q</b></p>"},
      {"<p><a href=\"http://x/\">A<br></a>B</p>", "1", "Q", "AQ\r\nB",
       "<p><a href=\"http://x/\">AQ<br></a>B</p>"},
      {"<pre><a href=\"http://x/\">A </a></pre>", "1", "Q", "AQ ",
       "<pre><a href=\"http://x/\">AQ </a></pre>"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

// A long mail selected whole, or from a line in its middle to its end, then Backspace or a
// letter over it: the lines join and go as they do in a short mail (the selection spans far
// more of the body than the editor reads at a time), and the host saves just that.
TEST(HtmlBodiesThroughTheHost, ALongMailSelectedAndTakenAwaySavesWhatIsLeft) {
  std::string html = "<html><body>";
  std::string firstHalf;      // its HTML
  std::string firstHalfText;  // what it shows
  std::string selectedFirst;  // as select-body takes it
  std::string selectedSecond;
  for (int line = 0; line < 150; ++line) {
    const std::string words = "Line " + std::to_string(line) + " of the quote & more";
    const std::string paragraph = "<p class=MsoNormal>" + std::string(words, 0, words.size() - 6) +
                                  " &amp; <b>more</b></p>\r\n";
    html += paragraph;
    if (line < 75) {
      firstHalf += paragraph;
      firstHalfText += words + "\r\n";
    }
    (line < 75 ? selectedFirst : selectedSecond) += (line > 0 ? "\\n" : "") + words;
  }
  html += "</body></html>";
  const struct {
    std::string selected;
    const char* keys;
    std::string text;  // what the saved mail shows
    std::string body;  // the saved HTML body
  } cases[] = {
      {selectedFirst + selectedSecond, "{BS}", "",
       "<html><body><p class=MsoNormal></p>\r\n</body></html>"},
      {selectedFirst + selectedSecond, "Z", "Z",
       "<html><body><p class=MsoNormal>Z</p>\r\n</body></html>"},
      // From the start of the 76th line to the end.
      {selectedSecond.substr(2), "Z", firstHalfText + "Z",
       "<html><body>" + firstHalf + "<p class=MsoNormal>Z</p>\r\n</body></html>"},
  };
  for (const auto& each : cases) {
    ExpectKeysOverSelectionSaved(html, each.selected, each.keys, each.text, each.body);
  }
}

// Selections over nested blocks and inline elements.

// Divisions nested one in another, a line each, as some writers quote a thread: a selection
// from one line into the innermost takes the rest of its line up into the division it starts
// in, and the divisions it leaves empty go, however deep they nest; Backspace at the innermost
// line's start does the same with the line alone. Inline elements nested, a line each, stay
// around the rest of the last line, as browsers leave them.
TEST(HtmlBodiesThroughTheHost, SelectionsOverNestedDivisionsAndInlineElements) {
  const std::string divisions =
      "<div>Dear Anna,<br><div>Thanks for the quote.<br><div>Regards, Henrik<br></div></div></div>";
  const std::string red = "<span style=\"color:red\"><b>";
  const std::string spans = red + "Dear Anna,<br>" + red + "Thanks for the quote.<br>" + red +
                            "Regards, Henrik<br></b></span></b></span></b></span>";
  const std::string all = "Dear Anna,\\nThanks for the quote.\\nRegards, Henrik";
  const std::string middle = "Anna,\\nThanks for the quote.\\nRe";
  const struct {
    std::string html;
    std::string selected;
    const char* keys;
    const char* text;
    std::string body;
  } cases[] = {
      {divisions, middle, "{BS}", "Dear gards, Henrik", "<div>Dear gards, Henrik</div>"},
      {divisions, middle, "Q", "Dear Qgards, Henrik", "<div>Dear Qgards, Henrik</div>"},
      {divisions, all, "{BS}", "", "<div></div>"},
      {divisions, all, "Q", "Q", "<div>Q</div>"},
      // White space between the end tags goes with them, not after the outer one.
      {"<div>AB<div>CD<div>EF</div>\n</div> </div><p>G</p>", "B\\nCD\\nE", "Q", "AQF\r\nG",
       "<div>AQF </div><p>G</p>"},
      {spans, middle, "{BS}", "Dear gards, Henrik",
       red + "Dear " + red + red + "gards, Henrik<br></b></span></b></span></b></span>"},
      {spans, all, "{BS}", "", red + red + red + "<br></b></span></b></span></b></span>"},
      // Typed text takes the elements of the selection's first letter.
      {spans, all, "Q", "Q", red + "Q" + red + red + "<br></b></span></b></span></b></span>"},
  };
  for (const auto& each : cases) {
    ExpectKeysOverSelectionSaved(each.html, each.selected, each.keys, each.text, each.body);
  }
}

// Divisions nested deeper than a key reads tags past its line at a time: the selection's rest
// of its last line, and a line Backspace joins, still leave none of them behind empty.
TEST(HtmlBodiesThroughTheHost, NestedDivisionsGoHoweverDeepTheyNest) {
  constexpr int kDepth = 300;
  std::string html = "<html><body>";
  std::string all;
  for (int depth = 0; depth < kDepth; ++depth) {
    const std::string line = "Line " + std::to_string(depth) + ".";
    html += "<div>" + line + "<br>";
    all += (depth > 0 ? "\\n" : "") + line;
  }
  for (int depth = 0; depth < kDepth; ++depth) html += "</div>";
  html += "</body></html>";
  // From the first line's middle to the last one's: "Li" and "9." stay.
  const std::string middle = all.substr(2, all.size() - 4);
  ExpectKeysOverSelectionSaved(html, middle, "{BS}", "Li9.", "<html><body><div>Li9.</div></body></html>");
  ExpectKeysOverSelectionSaved(html, all, "Z", "Z", "<html><body><div>Z</div></body></html>");

  std::string joined = "<div>A<br>";
  for (int depth = 0; depth < kDepth; ++depth) joined += "<div>";
  joined += "B";
  for (int depth = 0; depth <= kDepth; ++depth) joined += "</div>";
  ExpectKeysSaved(joined.c_str(), "2", "{BS}", "AB", "<div>AB</div>");
}

// A table the selection holds whole, from text before it to text after it, goes with the
// selection entirely, as browsers take it: no emptied table is left between the lines it joins.
TEST(HtmlBodiesThroughTheHost, ATableTheSelectionHoldsWholeGoesWithIt) {
  ExpectKeysOverSelectionSaved("<div>AB<table><tr><td>C</td></tr></table>DE</div>", "B\\nC\\nD",
                               "Q", "AQE", "<div>AQE</div>");
  ExpectKeysOverSelectionSaved(
      "<p>AB</p><table><tr><td>x</td></tr><tr><td>y</td></tr></table><p>ef</p>", "B\\nx\\ny\\ne",
      "{BS}", "Af", "<p>Af</p>");
  // Two tables, one nested in a cell of the other.
  ExpectKeysOverSelectionSaved(
      "<div>AB<table><tr><td>x<table><tr><td>n</td></tr></table></td></tr></table>C"
      "<table><tr><td>y</td></tr></table>DE</div>",
      "B\\nx\\nn\\n\\nC\\ny\\nD", "{BS}", "AE", "<div>AE</div>");
}

// Selections over lists and links.
// A list's items or lines of links selected and taken away join as paragraphs do: the items
// left hold the text around the selection, and the links it emptied go, as browsers take them,
// from the body's start too (no empty link is left for each line).
TEST(HtmlBodiesThroughTheHost, ASelectionOverListItemsOrLinksLeavesNoEmptiedElement) {
  const std::string links = "<a href=\"http://x/1\">Link 1</a>";
  const std::string more = "<a href=\"http://x/2\">Link 2</a>";
  const struct {
    std::string html;
    const char* selected;
    const char* keys;
    const char* text;  // what the saved mail shows
    const char* body;  // the saved HTML body
  } cases[] = {
      {"<p>" + links + "</p><p>" + more + "</p>", "Link 1\\nLink 2", "{BS}", "", "<p></p>"},
      {"<p>" + links + "</p><p>" + more + "</p>", "Link 1\\nLink 2", "Z", "Z", "<p>Z</p>"},
      {links + "<br>\r\n" + more + "<br>\r\n", "Link 1\\nLink 2", "{BS}", "", "<br>\r\n"},
      {"<ul><li>" + links + "</li><li>" + more + "</li></ul>", "Link 1\\nLink 2", "{BS}", "",
       "<ul><li></li></ul>"},
      {"<ul><li>Item 1</li><li>Item 2</li></ul>", "Item 1\\nItem 2", "Z", "Z",
       "<ul><li>Z</li></ul>"},
      // An empty bookmark before the first line is no element the selection empties.
      {"<a name=\"top\"></a><p><b>Hello</b></p><p><b>World</b></p>", "Hello\\nWor", "{BS}", "ld",
       "<a name=\"top\"></a><p><b>ld</b></p>"},
      // From a letter of one item or link to a letter of another.
      {"<ol><li>One</li><li>Two</li><li>Three</li></ol>", "ne\\nTwo\\nT", "{BS}", "Ohree",
       "<ol><li>Ohree</li></ol>"},
      {"<p>See " + links + "</p><p>" + more + " too</p>", "nk 1\\nLi", "{BS}", "See Link 2 too",
       "<p>See <a href=\"http://x/1\">Li</a><a href=\"http://x/2\">nk 2</a> too</p>"},
  };
  for (const auto& each : cases) {
    ExpectKeysOverSelectionSaved(each.html, each.selected, each.keys, each.text, each.body);
  }
}

// Preformatted text whose end tag never comes ends with the element that holds it, as HTML
// closes elements: what follows reads as ordinary text again, its line breaks and runs of
// blanks one blank, both in the mail's window and in a template's text copied to the clipboard.
TEST(HtmlBodiesThroughTheHost, PreformattedTextLeftOpenEndsWithItsHolder) {
  const struct {
    std::string html;
    const char* text;  // the whole plain text
    const char* seen;  // a line the mail's window shows
  } cases[] = {
      {"<html><body><blockquote><pre>&gt; quoted line</blockquote><p>Thanks, I will send\n"
       "the   order   tomorrow.</p></body></html>",
       "> quoted line\r\nThanks, I will send the order tomorrow.",
       "Thanks, I will send the order tomorrow."},
      // Left open in a table's cell: the next cell is ordinary text, the row one line.
      {"<table><tr><td><pre>a</td><td>x\ny</td></tr></table>", "a\tx y", "x y"},
      // Until its holder ends it still keeps its blanks.
      {"<div><pre>a  b</div><p>c   d</p>", "a  b\r\nc d", "c d"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.html);
    auto mailbox = MailboxWithHtmlMail(each.html);
    AddTemplate(mailbox, "Preformatted", each.html);
    const auto sandbox = SandboxWithMailbox(mailbox);
    const Result result = RunScriptIn(sandbox, CopyTemplate("Preformatted", "cmdCopyToClipBoard") +
                                                   OpenAndSelectInBody(each.seen));
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(PrintedClipboardText(result.output), each.text) << result.output;
    std::filesystem::remove_all(sandbox);
  }
}

// The template window's copy with format puts the template's body on the clipboard as the
// HTML Format's fragment: markup before or after the body that holds a "<body>" or an unclosed
// comment (a comment, a title's text) is none of it, and pasting the clipboard into a new mail
// shows the body's text alone.
TEST(HtmlBodiesThroughTheHost, CopyWithFormatMarksTheBodyAsTheFragment) {
  const struct {
    const char* html;
    const char* fragment;
  } cases[] = {
      {"<html><head><!-- <body> --></head><body>x</body></html>", "x"},
      {"<html><body>y</body></html><!-- <!-- c -->", "y"},
      {"<html><head><title>a <body> b</title></head><body>w</body></html>", "w"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.html);
    auto mailbox = nlohmann::ordered_json::parse(host::SampleMailboxJson());
    AddTemplate(mailbox, "Formatted", each.html);
    const auto sandbox = SandboxWithMailbox(mailbox);
    const Result result = RunScriptIn(sandbox, CopyTemplate("Formatted", "cmdCopyHTMLToClipB") +
                                                   "new-mail\n"
                                                   "focus Body\n"
                                                   "keys \"^v\"\n"
                                                   "save\n");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(Fragment(PrintedClipboardHtml(result.output)), each.fragment) << result.output;

    const auto pasted = SavedItem(sandbox, "Drafts", "");
    EXPECT_EQ(pasted.dump().find("-->"), std::string::npos) << pasted.dump();
    EXPECT_EQ(SavedText(pasted), each.fragment) << pasted.dump();
    std::filesystem::remove_all(sandbox);
  }
}

// A word processor's document copied with its format: the fragment is the body's content,
// from just after its body tag, and carries neither the head's style sheets nor the body tag.
TEST(HtmlBodiesThroughTheHost, CopyWithFormatOfAWordDocumentStartsAfterItsBodyTag) {
  auto mailbox = nlohmann::ordered_json::parse(host::SampleMailboxJson());
  AddTemplate(mailbox, "Word quote", WordDocument("Hello Jane, the quote."));
  const auto sandbox = SandboxWithMailbox(mailbox);
  const Result result = RunScriptIn(sandbox, CopyTemplate("Word quote", "cmdCopyHTMLToClipB"));
  EXPECT_EQ(result.status, 0) << result.output;
  const std::string htmlFormat = PrintedClipboardHtml(result.output);
  EXPECT_EQ(Fragment(htmlFormat), WordBody("Hello Jane, the quote.")) << htmlFormat;
  std::filesystem::remove_all(sandbox);
}

// A word processor's document inserted with its format into a new mail: the mail keeps one
// body tag, its own, and no style sheet inside its body.
TEST(HtmlBodiesThroughTheHost, InsertWithFormatOfAWordDocumentBringsNoHeadIntoTheMail) {
  auto mailbox = nlohmann::ordered_json::parse(host::SampleMailboxJson());
  AddTemplate(mailbox, "Word quote", WordDocument("Hello Jane, the quote."));
  const auto sandbox = SandboxWithMailbox(mailbox);
  const Result result =
      RunScriptIn(sandbox, "new-mail\nfocus Body\n" +
                               ChooseTemplate("Word quote", "cmdInsertWithFormat") + "save\n");
  EXPECT_EQ(result.status, 0) << result.output;
  const std::string mail = SavedHtmlBody(sandbox, "Drafts", "");
  EXPECT_EQ(CountIgnoringCase(mail, "<body"), 1u) << mail;
  const std::string body = mail.substr(html::BodyContentStart(mail));
  EXPECT_EQ(CountIgnoringCase(body, "<style"), 0u) << mail;
  EXPECT_NE(body.find(WordBody("Hello Jane, the quote.")), std::string::npos) << mail;
  EXPECT_EQ(html::TextFromHtml(mail), "Hello Jane, the quote.") << mail;
  std::filesystem::remove_all(sandbox);
}

// A reply with a template, inserted with its format, to a mail a word processor wrote: the
// template and the original's header go just after the original's body tag, never into its
// head before the smart tag's declaration.
TEST(HtmlBodiesThroughTheHost, AReplyWithATemplateGoesAfterTheOriginalsBodyTag) {
  const std::string original = WordDocument("Hello Jane, the quote.");
  auto mailbox = MailboxWithHtmlMail(original);
  AddTemplate(mailbox, "Thanks", "<html><body>Thank you for the order.</body></html>");
  const auto sandbox = SandboxWithMailbox(mailbox);
  const Result result =
      RunScriptIn(sandbox,
                  "go \"\\\\Mailbox - Jane Smith\\\\Inbox\"\n"
                  "select-items \"" +
                      std::string(kMailSubject) +
                      "\"\nanswer No\n"
                      "context-menu \"Respond using Scribbet\" \"Reply using Template\"\n"
                      "  click imgClose\n  select lstEmails \"Thanks\"\n"
                      "  click cmdInsertWithFormat\n"
                      "save\n");
  EXPECT_EQ(result.status, 0) << result.output;
  const std::string reply = SavedHtmlBody(sandbox, "Drafts", "RE: Quote for 40 office chairs");
  const std::string upToTheBody =
      original.substr(0, original.find(kWordBodyTag) + std::string_view(kWordBodyTag).size());
  EXPECT_TRUE(reply.starts_with(upToTheBody + "Thank you for the order.<br><br><hr>"
                                              "-----Original Message-----<br>"))
      << reply;
  const std::string text = html::TextFromHtml(reply);
  EXPECT_TRUE(text.starts_with("Thank you for the order.\r\n")) << text;
  EXPECT_TRUE(text.ends_with("Subject: Quote for 40 office chairs\r\n\r\nHello Jane, the quote."))
      << text;
  std::filesystem::remove_all(sandbox);
}

// Shapes random bodies found.

// Enter on the empty last item of a list whose end tag never comes (the body ends first) leaves
// the list, as where the end tag stands: the list ends before the new line.
TEST(HtmlBodiesThroughTheHost, EnterOnTheEmptyLastItemOfAListLeftOpenLeavesIt) {
  const KeysAndSavedBody cases[] = {
      {"<ul><li>A<li><br>", "2", "{ENTER}Z", "A\r\nZ", "<ul><li>A</ul><div>Z<br></div>"},
      {"<ol><li>A</li><li><br></li>", "2", "{ENTER}Z", "A\r\nZ",
       "<ol><li>A</li></ol><div>Z<br></div>"},
      // Nested last in an outer item: a new item of the outer list.
      {"<ul><li>A<ul><li>B<li><br>", "4", "{ENTER}Z", "A\r\nB\r\nZ",
       "<ul><li>A<ul><li>B</ul><li>Z</li>"},
      // The end tag of a block that is not open is nothing; that of one around the list ends it.
      {"<ul><li>A</li><li><br></div>", "2", "{ENTER}Z", "A\r\nZ",
       "<ul><li>A</li></ul><div>Z<br></div>"},
      {"<blockquote><ul><li>A</li><li><br></blockquote>B", "2", "{ENTER}Z", "A\r\nZ\r\nB",
       "<blockquote><ul><li>A</li></ul><div>Z<br></div></blockquote>B"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

// A template of a table and a signature inserted as text into a new HTML mail, by Insert or by
// Copy and Ctrl+V: its cells keep their tabs and the signature's "-- " its blank, as the
// template showed them.
TEST(HtmlBodiesThroughTheHost, TextInsertedOrPastedKeepsItsTabsAndALineEndBlank) {
  const std::string order =
      "<html><body><table><tr><td>Item</td><td>Qty</td></tr><tr><td>Chairs</td><td>40</td></tr>"
      "</table><pre>-- \nPeter</pre></body></html>";
  const std::string newMail = "new-mail\nfocus Body\n";
  for (const std::string& script : {newMail + ChooseTemplate("Order", "cmdInsert") + "save\n",
                                    newMail + ChooseTemplate("Order", "cmdCopyToClipBoard") +
                                        "focus Body\nkeys \"^v\"\nsave\n"}) {
    SCOPED_TRACE(script);
    auto mailbox = nlohmann::ordered_json::parse(host::SampleMailboxJson());
    AddTemplate(mailbox, "Order", order);
    const auto sandbox = SandboxWithMailbox(mailbox);
    const Result result = RunScriptIn(sandbox, script);
    EXPECT_EQ(result.status, 0) << result.output;
    const std::string mail = SavedHtmlBody(sandbox, "Drafts", "");
    EXPECT_EQ(html::TextFromHtml(mail), "Item\tQty\r\nChairs\t40\r\n-- \r\nPeter") << mail;
    std::filesystem::remove_all(sandbox);
  }
}

// Rules and plaintext.

// A rule ends the line before it as a block's end does: the division or heading that holds it
// adds no empty line after it. Enter and text beside a rule show as typed, in its block;
// Backspace right after a rule takes the rule alone where the lines stay apart without it, and
// the next joins them.
TEST(HtmlBodiesThroughTheHost, KeysBesideARuleShowAsTheirEdits) {
  const KeysAndSavedBody cases[] = {
      // What shows of a rule last in a division, as a browser lays it out: no empty line.
      {"<div>A<hr></div><div>B</div>", "0", "Z", "ZA\r\nB", "<div>ZA<hr></div><div>B</div>"},
      {"<h1>A<hr></h1><p>B</p>", "0", "Z", "ZA\r\nB", "<h1>ZA<hr></h1><p>B</p>"},
      // Enter before a rule last in a division, the division's last or not.
      {"<div>A<hr></div>", "1", "{ENTER}Z", "A\r\nZ", "<div>A<br>Z<br><hr></div>"},
      {"<div>A<hr></div><div>B</div>", "1", "{ENTER}Z", "A\r\nZ\r\nB",
       "<div>A<br>Z<br><hr></div><div>B</div>"},
      // A rule last in the body makes no line after it: the text's end is the line's end.
      {"<div>A<hr></div>", "end", "Z", "AZ", "<div>AZ<hr></div>"},
      // Enter before and after a rule in a paragraph and in a division, and before one first.
      {"<p>A<hr>B</p>", "1", "{ENTER}Z", "A\r\nZ\r\nB", "<p>A<br>Z<br><hr>B</p>"},
      {"<p>A<hr>B</p>", "2", "{ENTER}Z", "A\r\n\r\nZB", "<p>A<hr><br>ZB</p>"},
      {"<div>A<hr>B</div>", "2", "{ENTER}Z", "A\r\n\r\nZB", "<div>A<hr><br>ZB</div>"},
      {"<div><hr>A</div>", "0", "{ENTER}Z", "\r\nZA", "<div><hr><br>ZA</div>"},
      // Backspace after a rule last in a division: the rule goes alone, then the lines join.
      {"<div>A<hr></div><div>B</div>", "2", "{BS}", "A\r\nB", "<div>A</div><div>B</div>"},
      {"<div>A<hr></div><div>B</div>", "2", "{BS}{BS}", "AB", "<div>AB</div>"},
      {"<div>A<hr></div>B", "2", "{BS}", "A\r\nB", "<div>A</div>B"},
      {"<div>A<hr>B</div>", "2", "{BS}", "AB", "<div>AB</div>"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

// Enter at the end of a body that ends in <plaintext>, whose text runs to the end of the mail,
// makes a line there that what is typed next stands on.
TEST(HtmlBodiesThroughTheHost, EnterAtTheEndOfPlaintextMakesALine) {
  const KeysAndSavedBody cases[] = {
      {"<plaintext>abc", "end", "{ENTER}Z", "abc\r\nZ", "<plaintext>abc\r\nZ\r\n"},
      {"<plaintext>abc", "end", "{ENTER}{ENTER}Z", "abc\r\n\r\nZ",
       "<plaintext>abc\r\n\r\nZ\r\n"},
      {"<p>x</p><plaintext>abc", "end", "{ENTER}Z", "x\r\nabc\r\nZ",
       "<p>x</p><plaintext>abc\r\nZ\r\n"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

// Text typed before a link where another link left open stands open goes into the link it
// stands before, as browsers type it: before the link's start tag it would be in the other one.
TEST(HtmlBodiesThroughTheHost, TextBeforeALinkWithAnotherLeftOpenGoesInIt) {
  const KeysAndSavedBody cases[] = {
      {"<ul><a href=\"x\"><li><a>r", "0", "Q", "Qr", "<ul><a href=\"x\"><li><a>Qr"},
      // A link closed before: before the start tag, as always.
      {"<p><a href=\"x\">A</a> <a href=\"y\">B</a></p>", "2", "Q", "A QB",
       "<p><a href=\"x\">A</a> Q<a href=\"y\">B</a></p>"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

// Backspace at the start of an item whose line leaves an element open that the next item's start
// ends, as HTML ends it: the element goes with the line and is not opened again after it.
TEST(HtmlBodiesThroughTheHost, BackspaceJoinsAnItemLeavingAnElementTheNextItemEnds) {
  const KeysAndSavedBody cases[] = {
      {"<ul><li>A</li><li>B<span><li>C</ul>", "2", "{BS}", "AB\r\nC",
       "<ul><li>AB<span></span></li><li>C</ul>"},
      {"<li>A</li><li>B<x><li>C", "2", "{BS}", "AB\r\nC", "<li>AB<x></x></li><li>C"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

// A head's or body's start tag at a line's start, which HTML takes for nothing in the body,
// starts no line: Backspace there joins the line, which leaves the paragraph it was all of.
TEST(HtmlBodiesThroughTheHost, BackspaceJoinsALineThatADocumentsTagStarts) {
  const KeysAndSavedBody cases[] = {
      {"l<p><head>B</p>C", "2", "{BS}", "lB\r\nC", "l<head>B<br>C"},
      {"l<p><body>B</p>C", "2", "{BS}", "lB\r\nC", "l<body>B<br>C"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

// A tag or comment that the body's end cuts short ends the content: Enter and text at the end
// go before it, which would take them for its own.
TEST(HtmlBodiesThroughTheHost, TextAtTheEndGoesBeforeATagTheBodysEndCutsShort) {
  const KeysAndSavedBody cases[] = {
      {"<p>A</p><n\n", "end", "Z", "AZ", "<p>AZ</p><n\n"},
      {"<ul><li>A<ul><li>B<li><br></ul><n\n", "4", "{ENTER}Z", "A\r\nB\r\nZ",
       "<ul><li>A<ul><li>B</ul><li>Z</li><n\n"},
      {"<ul><ul><li>h</li><li><br></ul><e", "2", "{ENTER}Z", "h\r\nZ",
       "<ul><ul><li>h</li></ul><div>Z<br></div><e"},
      {"A<!-- x", "end", "{ENTER}Z", "A\r\nZ", "A<br>Z<br><!-- x"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

// Backspace after a rule in a paragraph, before preformatted text that holds a paragraph's end
// tag, takes the rule alone: what follows shows as it showed.
TEST(HtmlBodiesThroughTheHost, BackspaceAfterARuleBeforePreformattedTextTakesItAlone) {
  const KeysAndSavedBody cases[] = {
      {"<p>B<hr>C<pre></p>\nx</pre>", "2", "{BS}", "B\r\nC\r\n\r\n\r\nx",
       "<p>B</p>C<pre></p>\nx</pre>"},
  };
  for (const auto& each : cases) {
    ExpectKeysSaved(each.html, each.caret, each.keys, each.text, each.body);
  }
}

}  // namespace
