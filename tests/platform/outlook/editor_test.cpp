#include "platform/outlook/memory/editor/editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "error_number.h"
#include "pasted_html.h"
#include "platform/html/body.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/editor/visible_characters.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"

namespace {

using outlook::memory::EditorField;
using test_support::ErrorNumberOf;
namespace memory = outlook::memory;

class OutlookEditor : public ::testing::Test {
 protected:
  // The window of a new mail, displayed.
  std::shared_ptr<memory::Inspector> Open(const std::shared_ptr<outlook::Item>& item) {
    item->Display();
    return std::dynamic_pointer_cast<memory::Inspector>(outlook.App()->ActiveInspector());
  }

  memory::Builder outlook;
  std::shared_ptr<memory::Store> mailbox = outlook.ExchangeMailbox();
  std::shared_ptr<memory::Folder> templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
};

TEST_F(OutlookEditor, WhatIsTypedReachesTheItemWhenItIsSaved) {
  outlook.App()->SetNewMailFormat(outlook::olFormatPlain);
  const auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  memory::Editor& editor = Open(mail)->Editor();
  EXPECT_EQ(editor.FocusedField(), EditorField::Body);

  editor.Focus(EditorField::To);
  editor.Type("anna@example.com");
  editor.FocusNext();  // CC
  editor.FocusNext();  // BCC
  editor.FocusNext();
  EXPECT_EQ(editor.FocusedField(), EditorField::Subject);
  editor.Type("Quote\r\n");  // Enter does nothing in a one-line field
  editor.FocusNext();
  editor.Type("Dear Anna,\nthanks.");
  EXPECT_TRUE(editor.Modified());
  EXPECT_EQ(mail->Subject(), "");

  mail->Save();
  EXPECT_EQ(mail->To(), "anna@example.com");
  EXPECT_EQ(mail->Subject(), "Quote");
  EXPECT_EQ(mail->Body(), "Dear Anna,\r\nthanks.");
  EXPECT_FALSE(editor.Modified());
}

TEST_F(OutlookEditor, TypingAtTheCaretOfAnHtmlBodyCountsOnlyWhatIsSeen) {
  const auto mail = outlook.AddMail(templates, "Letter");
  mail->SetHTMLBody("<html><body><p>Dear Anna,</p><p>Regards</p></body></html>");
  memory::Editor& editor = Open(mail)->Editor();

  editor.SetCaret(5);  // Dear |Anna
  editor.Type("<Ms> ");
  EXPECT_EQ(editor.Caret(), 10);
  editor.SetCaret(1000);  // past the end: the end
  editor.Type("\nJane");
  mail->Save();
  EXPECT_EQ(mail->HTMLBody(),
            "<html><body><p>Dear &lt;Ms&gt; Anna,</p><p>Regards<br>Jane</p></body></html>");
  EXPECT_EQ(mail->Body(), "Dear <Ms> Anna,\r\nRegards\r\nJane");
}

TEST_F(OutlookEditor, AMarkerTypedSavedAndReplacedByCodeStaysReplaced) {
  const auto mail = outlook.AddMail(templates, "Reply");
  mail->SetHTMLBody("<html><body><p>Hello</p></body></html>");
  memory::Editor& editor = Open(mail)->Editor();
  editor.SetCaret(0);
  editor.Type("Zq7Marker");
  mail->Save();
  const std::string saved = mail->HTMLBody();
  ASSERT_NE(saved.find("Zq7MarkerHello"), std::string::npos);

  mail->SetHTMLBody("<html><body><p><b>Template</b>Hello</p></body></html>");
  mail->Save();  // nothing typed is left to write over it
  EXPECT_EQ(mail->HTMLBody(), "<html><body><p><b>Template</b>Hello</p></body></html>");

  // A marker that was not found is erased again with backspaces.
  editor.SetCaret(8);
  editor.Type("Zq7Marker");
  editor.Backspace(9);
  EXPECT_EQ(editor.Text(EditorField::Body),
            "<html><body><p><b>Template</b>Hello</p></body></html>");
}

TEST_F(OutlookEditor, SelectionIsReplacedByTypingAndPasting) {
  const auto mail = outlook.AddMail(templates, "Plain", "one two three");
  mail->SetBodyFormat(outlook::olFormatPlain);
  memory::Editor& editor = Open(mail)->Editor();
  editor.Select(4, 3);
  EXPECT_EQ(editor.SelectedText(), "two");
  editor.PasteHtml("<html><body><b>2</b></body></html>");  // a plain body takes the text
  EXPECT_EQ(editor.Text(EditorField::Body), "one 2 three");
  editor.Select(0, 3);
  editor.Backspace();
  EXPECT_EQ(editor.Text(EditorField::Body), " 2 three");

  mail->SetHTMLBody("<p>one two</p>");
  editor.Select(4, 3);
  EXPECT_EQ(editor.SelectedText(), "two");
  // An HTML body takes the fragment where the selection's first letter stood, before the
  // selection goes: the blank before it shows as it stands.
  editor.PasteHtml("<i>2</i>");
  EXPECT_EQ(editor.Text(EditorField::Body), "<p>one <i>2</i></p>");
  // So does a letter typed over the selection.
  mail->SetHTMLBody("<p>one two</p>");
  editor.Select(4, 3);
  editor.Type("3");
  EXPECT_EQ(editor.Text(EditorField::Body), "<p>one 3</p>");
  // Taken away first, the selection leaves the blank before it hard, to show, as Backspace
  // leaves it; a letter typed then makes it plain again.
  mail->SetHTMLBody("<p>one two</p>");
  editor.Select(4, 3);
  editor.Backspace();
  EXPECT_EQ(editor.Text(EditorField::Body), "<p>one&nbsp;</p>");
  editor.Type("3");
  EXPECT_EQ(editor.Text(EditorField::Body), "<p>one 3</p>");
}

// A paste with no selection is read around the caret where it can be, and writes just what a
// reading of the whole body writes, wherever the caret stands and whatever the fragment holds
// (markup that swallows the rest, a stray "<" or "&", a body tag); the key typed next goes where
// it goes at a caret placed afresh there.
TEST_F(OutlookEditor, PastedHtmlIsWrittenAsAReadingOfTheWholeBodyWritesIt) {
  const std::string bodies[] = {
      "<html><head><style>p {margin:0}</style></head><body lang=EN-US><div class=Section1>"
      "<p class=MsoNormal><span>One two.</span></p>\r\n<p class=MsoNormal><span>Three &amp; "
      "four</span></p></div></body></html>",
      "a &amp b <i>c</i> d&lt;e &",
      "<body>x <br> y</body>\r\n</html>",
      "<table><tr><td>a</td><td>b c</td></tr></table>tail",
      "<pre>\nline one\n  two</pre>end",
      "<html><body></body></html>",
      "<p>A&nbsp; b</p><p> </p><p>c</p>",
  };
  const std::string fragments[] = {
      "<html><body><p><b>Our offer</b></p><p>Chairs &amp; tables</p></body></html>",
      "<i>2</i>", " x ", "<!-- open", "<xmp>raw", "<plaintext>rest", "amp;", "#65",
      "<br>", "<body>in", "<td>cell", "</p>after", "</body></html>", "<p>", "<xmp> ",
      "<plaintext> ", "<!-- ", "<textarea>a",
  };
  outlook.App()->SetNewMailFormat(outlook::olFormatHTML);
  const auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  const auto window = Open(mail);
  memory::Editor& editor = window->Editor();
  for (const std::string& body : bodies) {
    const long length = static_cast<long>(memory::VisibleCharacters(body, true).size());
    for (long caret = 0; caret <= length; ++caret) {
      for (const std::string& fragment : fragments) {
        SCOPED_TRACE(body + " | caret " + std::to_string(caret) + " | " + fragment);
        const html::HtmlSpan content = html::BodyContent(fragment);
        const auto [pasted, placed] = test_support::PastedByWholeReading(
            body, static_cast<std::size_t>(caret),
            fragment.substr(content.begin, content.end - content.begin));
        const auto after = static_cast<long>(placed);
        mail->SetHTMLBody(body);
        editor.SetCaret(caret);
        editor.PasteHtml(fragment);
        ASSERT_EQ(editor.Text(EditorField::Body), pasted);
        ASSERT_EQ(editor.Caret(), after);
        editor.Type("k");
        const std::string typed = editor.Text(EditorField::Body);
        const long typedCaret = editor.Caret();
        mail->SetHTMLBody(pasted);
        editor.SetCaret(after);
        editor.Type("k");
        ASSERT_EQ(typed, editor.Text(EditorField::Body));
        ASSERT_EQ(typedCaret, editor.Caret());
      }
    }
  }
}

// Enter is one character in every body format: what is typed next lands after the break, and a
// Backspace after it takes the whole break away.
TEST_F(OutlookEditor, EnterBreaksTheLineAtTheCaretInEveryBodyFormat) {
  struct Case {
    outlook::OlBodyFormat format;
    std::string threeLines;  // the body after A, Enter, B, Enter, C, one key at a time
    std::string twoLines;    // then two Backspaces and "x"
  };
  const Case cases[] = {
      // A <br> that ends the text shows nothing: the last one holds the line typed on.
      {outlook::olFormatHTML, "<html><body>A<br>B<br>C<br></body></html>",
       "<html><body>A<br>Bx<br></body></html>"},
      {outlook::olFormatPlain, "A\r\nB\r\nC", "A\r\nBx"},
      {outlook::olFormatRichText, "A\r\nB\r\nC", "A\r\nBx"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.format);
    outlook.App()->SetNewMailFormat(each.format);
    const auto mail = outlook.App()->CreateItem(outlook::olMailItem);
    const auto window = Open(mail);
    memory::Editor& editor = window->Editor();
    const bool html = each.format == outlook::olFormatHTML;
    const auto body = [&] { return html ? mail->HTMLBody() : mail->Body(); };

    for (const char* key : {"A", "\r\n", "B", "\r\n", "C"}) editor.Type(key);
    EXPECT_EQ(editor.Caret(), 5);
    editor.Select(1, 3);
    EXPECT_EQ(editor.SelectedText(), "\r\nB\r\n");
    editor.SetCaret(5);
    mail->Save();
    EXPECT_EQ(body(), each.threeLines);

    editor.Backspace(2);
    EXPECT_EQ(editor.Caret(), 3);
    editor.Type("x");
    mail->Save();
    EXPECT_EQ(body(), each.twoLines);
    if (each.format == outlook::olFormatRichText) {
      EXPECT_NE(mail->RTFBody().find("A\\par\r\nBx}"), std::string::npos) << mail->RTFBody();
    }
    window->Close(outlook::olDiscard);
  }
}

TEST_F(OutlookEditor, ALineBreakOfAnHtmlMailIsACharacterOfItsOwn) {
  const auto mail = outlook.AddMail(templates, "Letter");
  mail->SetHTMLBody("<html><body><p>Dear Anna,</p><p>Regards<br>\r\nJane</p></body></html>");
  memory::Editor& editor = Open(mail)->Editor();

  // The paragraphs' break is a character too, as the preview shows it.
  editor.Select(17, 3);  // the white space after the break is not seen
  EXPECT_EQ(editor.SelectedText(), "s\r\nJ");
  editor.SetCaret(19);  // Regards<br>|Jane
  editor.Type(" Ms");   // a blank at the start of a line would vanish: a hard blank
  EXPECT_EQ(editor.Caret(), 22);
  editor.SetCaret(19);
  editor.Backspace();
  editor.Type(",\n");
  // Typed at the start of a line, " Ms" goes just before "Jane", past the white space after
  // the break, which would show as a blank between them once text stood before it; Backspace
  // takes that white space away with the break, as it would show once the break was gone.
  EXPECT_EQ(editor.Text(EditorField::Body),
            "<html><body><p>Dear Anna,</p><p>Regards,<br>&nbsp;MsJane</p></body></html>");
}

// Typed and erased one key at a time, amid entities, blanks and tags, the body ends up as when
// the same keys go in after the caret was placed afresh before each one.
TEST_F(OutlookEditor, KeyAfterKeyMatchesPlacingTheCaretBeforeEachKey) {
  const std::string start =
      "<html><body><p>One &amp; two</p><p><b>three</b> &am four</p></body></html>";
  // The last keys are bytes outside well-formed UTF-8 that join into one character once typed
  // side by side, and part again when one goes.
  const char* const keys[] = {"x",  " ",  " ",  "&",  ";",  "\b",   "\b",   "<",  "\r\n", " ",
                              "\b", "\b", "\b", "\b", "\b", "\b",   "y",    ";",  "p",    "\xC3",
                              "\xA9", "\b", "\xA9", "\xA9", "\b", "\b", "q"};
  for (long caret = 0; caret <= 20; ++caret) {
    SCOPED_TRACE(caret);
    const auto mail = outlook.AddMail(templates, "Mixed");
    mail->SetHTMLBody(start);
    const auto window = Open(mail);
    memory::Editor& typed = window->Editor();
    memory::Editor placed(mail);  // a second editor of the same item, caret placed each time
    typed.SetCaret(caret);
    placed.SetCaret(caret);
    for (const std::string key : keys) {
      if (key == "\b") {
        typed.Backspace();
      } else {
        typed.Type(key);
      }
      placed.SetCaret(placed.Caret());
      if (key == "\b") {
        placed.Backspace();
      } else {
        placed.Type(key);
      }
      ASSERT_EQ(typed.Text(EditorField::Body), placed.Text(EditorField::Body)) << key;
      ASSERT_EQ(typed.Caret(), placed.Caret()) << key;
    }
    window->Close(outlook::olDiscard);
  }
}

// At a link's edges too, where typed text stands outside the link: blanks, letters and
// Backspace typed one after another at every caret leave the body and the caret as with the
// caret placed afresh before each key.
TEST_F(OutlookEditor, KeyAfterKeyAtALinksEdgesMatchesPlacingTheCaretBeforeEachKey) {
  const std::string start =
      "<p>Call<a href=\"tel:5\">555</a> Go: <a href=\"http://x/\"> Link</a> <a href=\"y\">A "
      "</a><a href=\"#\"><b>B&#13;<span></span></b></a></p><p>Monday<a href=\"#fn1\"><sup>1"
      "</sup></a> by <a href=\"z\">C\n</a></p>";
  const std::vector<std::vector<std::string>> sequences = {
      {" ", "x", "y"}, {"x", " ", "y"}, {" ", " ", "x"}, {"\b", " ", "x"}, {" ", "\b", "x"}};
  const long count = static_cast<long>(html::VisibleCharacters(start).size());
  for (long caret = 0; caret <= count; ++caret) {
    for (const auto& keys : sequences) {
      SCOPED_TRACE(caret);
      const auto mail = outlook.AddMail(templates, "Link");
      mail->SetHTMLBody(start);
      memory::Editor typed(mail);
      memory::Editor placed(mail);
      typed.SetCaret(caret);
      placed.SetCaret(caret);
      for (const std::string& key : keys) {
        placed.SetCaret(placed.Caret());
        for (memory::Editor* editor : {&typed, &placed}) {
          if (key == "\b") {
            editor->Backspace();
          } else {
            editor->Type(key);
          }
        }
        ASSERT_EQ(typed.Text(EditorField::Body), placed.Text(EditorField::Body)) << key;
        ASSERT_EQ(typed.Caret(), placed.Caret()) << key;
      }
      mail->Delete();
    }
  }
}

// The caret counts exactly the characters the preview shows: typed at any caret position of an
// HTML body, one key at a time, text shows in the preview at that position, never inside a
// script, a style sheet, a comment or a title, and never apart from the line or cell the caret
// stands in.
TEST_F(OutlookEditor, TypingAtEveryCaretPositionShowsWhereTheCaretStands) {
  const char* const bodies[] = {
      "<html><body><script>var a=1;</script><p>Hello</p></body></html>",
      "<html><body><style>p {margin:0}</style><p>Hello</p></body></html>",
      // Word declares its smart tags in the head, before the style sheet.
      "<html><head><meta charset=\"utf-8\"><o:SmartTagType name=\"PersonName\"/>"
      "<style>p.MsoNormal {margin:0}</style></head><body><p>Hello</p></body></html>",
      "<body><!-- note --><p>Hi <!-- x --> there</p><title>T</title></body>",
      "<body><p>caf&eacute; &amp; &copy2024 &lt;b&gt;&nbsp; x</p></body>",
      "<body><p>One</p><p></p><ul><li>a<li>b</ul><blockquote>Q</blockquote><hr>end</body>",
      "<body><table><tr><td>x</td><td></td><td>y</td></tr><tr><td><p>z</p></td></tr></table>"
      "after</body>",
      "<body><table><tr><td></td></tr><tr><td>a</td><td><p></p></td></tr></table>b</body>",
      "<body><pre>\n a  b\r\nc</pre>d  e<br><br>\r\n f</body>",
      "<body><blockquote><pre>&gt; q</blockquote><p>Thanks,\n  see</p></body>",
      "\xEF\xBB\xBF<html><body><p>x y</p></body></html>",
      "<body>a<xmp><b>x</b></xmp>b<textarea>t&amp;</textarea></body>",
      "Plain <b>bold</b>  text &#10; end",
      "<body><p>1 < 2, AT&T &no</p></body>",  // a "<" and "&" shown as they stand
      "<p>a</p>b<br/fon",                       // a tag the text ends in is none
  };
  // The preview leaves out what stands at the very end: blanks and line breaks.
  const auto previewOf = [](std::string text) {
    while (text.ends_with(' ') || text.ends_with('\t') || text.ends_with("\r\n")) {
      text.resize(text.size() - (text.ends_with("\r\n") ? 2 : 1));
    }
    return text;
  };
  const std::string typed = "Dear Sir,";
  for (const std::string body : bodies) {
    SCOPED_TRACE(body);
    std::string shown;
    std::vector<std::size_t> startOf;
    for (const auto& character : memory::VisibleCharacters(body, true)) {
      startOf.push_back(shown.size());
      shown += character.text;
    }
    startOf.push_back(shown.size());
    ASSERT_EQ(previewOf(shown), html::TextFromHtml(body));
    for (std::size_t caret = 0; caret < startOf.size(); ++caret) {
      SCOPED_TRACE(caret);
      const auto mail = outlook.AddMail(templates, "Letter");
      mail->SetHTMLBody(body);
      const auto window = Open(mail);
      memory::Editor& editor = window->Editor();
      editor.SetCaret(static_cast<long>(caret));
      for (const char key : typed) editor.Type(std::string(1, key));
      const std::string expected =
          shown.substr(0, startOf[caret]) + typed + shown.substr(startOf[caret]);
      EXPECT_EQ(html::TextFromHtml(editor.Text(EditorField::Body)), previewOf(expected));
      EXPECT_EQ(editor.Caret(), static_cast<long>(caret + typed.size()));
      window->Close(outlook::olDiscard);
    }
  }
}

// What is typed after a "<" or "&" that the body shows as it stands never makes a tag or a
// reference of it: the text before the caret reads as it did.
TEST_F(OutlookEditor, TypedTextMakesNoMarkupOfWhatStandsBeforeIt) {
  const struct {
    long caret;
    const char* keys;
    const char* shown;
  } cases[] = {
      {3, "b>x", "1 <b>x 2 AT&T"},   // after "<"
      {9, "amp;", "1 < 2 AT&amp;T"},   // after "&"
      {3, "/p", "1 </p 2 AT&T"},     // "<" then "/"
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.keys);
    const auto mail = outlook.AddMail(templates, "Letter");
    mail->SetHTMLBody("<p>1 < 2 AT&T</p>");
    const auto window = Open(mail);
    memory::Editor& editor = window->Editor();
    editor.SetCaret(each.caret);
    for (const char* key = each.keys; *key != '\0'; ++key) editor.Type(std::string(1, *key));
    EXPECT_EQ(html::TextFromHtml(editor.Text(EditorField::Body)), each.shown);
    window->Close(outlook::olDiscard);
  }
}

// Where what follows the caret is raw text, preformatted, a block's end or white space, keys
// typed one at a time still leave the body and the caret as placing the caret afresh before
// each key does.
TEST_F(OutlookEditor, KeyAfterKeyMatchesPlacingTheCaretAtLineEndsAndInRawText) {
  const struct {
    const char* body;
    long caret;
    std::vector<std::string> keys;
  } cases[] = {
      {"<html><body>a<xmp>b</xmp></body></html>", 1, {"\r\n", "\xC3\xA9", "\b", "<"}},
      {"<html><body><pre>a<b></b></body>\n</html>", 1, {"\r\n", "x"}},
      {"<html><body><div>a</div><p></p></body></html>", 1, {"\r\n", "x"}},
      {"<div style=\"color:red\">a</div><table><tr><td></td></tr></table>", 1, {"\r\n", "x"}},
      {"<p>a b</p>", 1, {"\t", "\b", " ", "\b"}},
      {"<p>a<br><br>b</p>", 2, {"z ", "c", " ", "\r\n", "d"}},
      // Erasing the "b" ends the body at the first "</html>": the caret then stands at its end.
      {"<pre>a\n</html>\n b\n</html>\n", 5, {"\b", "x"}},
      {"<p>A</p><p>B</p>", 1, {"\r\n", "\r\n", "\b", "\b", "\b", "x"}},
      {"<p>Dear Anna</p>", 4, {" ", "x", "\b", "\b", "\r\n", "\b"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.body);
    const auto mail = outlook.AddMail(templates, "Mixed");
    mail->SetHTMLBody(each.body);
    const auto window = Open(mail);
    memory::Editor& typed = window->Editor();
    memory::Editor placed(mail);
    typed.SetCaret(each.caret);
    placed.SetCaret(each.caret);
    for (const std::string& key : each.keys) {
      SCOPED_TRACE(key);
      for (memory::Editor* editor : {&typed, &placed}) {
        if (editor == &placed) placed.SetCaret(placed.Caret());
        if (key == "\b") {
          editor->Backspace();
        } else {
          editor->Type(key);
        }
      }
      ASSERT_EQ(typed.Text(EditorField::Body), placed.Text(EditorField::Body));
      ASSERT_EQ(typed.Caret(), placed.Caret());
    }
    window->Close(outlook::olDiscard);
  }
}

// Enter and what is typed after it stay in the block and the inline elements at the caret, as a
// browser's Enter keeps them, wherever the block stands (the last of the mail and of its holder
// too), key after key and with the caret placed afresh before each key alike; but at a link's
// end the new line leaves the link, and at a heading's end it is a block of body text after it. A line among a
// table's rows, which HTML's rules move before the table, takes what is typed on it after the
// table, where the editor shows it.
TEST_F(OutlookEditor, EnterAndWhatFollowsStayInTheBlockAndInlineElementsAtTheCaret) {
  const struct {
    const char* body;
    long caret;
    std::vector<std::string> keys;
    const char* saved;
    const char* shown;
  } cases[] = {
      {"<div class=WordSection1><p class=MsoNormal><span style=\"font-family:Arial\">Hello"
       "</span></p></div>",
       5,
       {"\r\n", "World"},
       "<div class=WordSection1><p class=MsoNormal><span style=\"font-family:Arial\">Hello<br>"
       "World<br></span></p></div>",
       "Hello\r\nWorld"},
      {"<div dir=\"ltr\"><div>Hi Anna,</div><div><br></div><div>thanks</div></div>",
       16,
       {"\r\n", "B", "y", "e"},
       "<div dir=\"ltr\"><div>Hi Anna,</div><div><br></div><div>thanks<br>Bye<br></div></div>",
       "Hi Anna,\r\n\r\nthanks\r\nBye"},
      {"<div><div style=\"color:red\">Tom</div></div>",
       3,
       {"\r\n", "Z"},
       "<div><div style=\"color:red\">Tom<br>Z<br></div></div>",
       "Tom\r\nZ"},
      {"<p><b>Hi</b></p>",
       2,
       {"\r\n", "\r\n", "x"},
       "<p><b>Hi<br><br>x<br></b></p>",
       "Hi\r\n\r\nx"},
      // Not the last block: as before.
      {"<p><b>Hi</b></p><p>B</p>", 2, {"\r\n", "x"}, "<p><b>Hi<br>x<br></b></p><p>B</p>",
       "Hi\r\nx\r\nB"},
      {"<table><tr><td>a</td><td>b</td></tr><br></table>c",
       4,
       {"Z"},
       "<table><tr><td>a</td><td>b</td></tr></table>Z<br>c",
       "a\tb\r\nZ\r\nc"},
      // Text pasted with a line break before a letter: its last line goes where the caret at
      // that line's start puts it, in the elements of the letter it stands before.
      {"<p>Item<span style=\"color:red\">l m</span></p>",
       4,
       {"a\tb \r\nc"},
       "<p>Itema<span style=\"white-space:pre\">\t</span>b&nbsp;<br><span style=\"color:red\">cl "
       "m</span></p>",
       "Itema\tb \r\ncl m"},
      {"<pre><b>A</b>\nB</pre>", 1, {"\r\n", "x"}, "<pre><b>A<br>x</b>\nB</pre>", "A\r\nx\r\nB"},
      {"<div><font face=\"Arial\" color=\"red\">Red</font><br>Blue</div>",
       3,
       {"\r\nx"},
       "<div><font face=\"Arial\" color=\"red\">Red<br>x</font><br>Blue</div>",
       "Red\r\nx\r\nBlue"},
      {"<table><tr><td>a</td><td>b</td></tr><br></tbody></table>c",
       4,
       {"\r\n", "Z"},
       "<table><tr><td>a</td><td>b</td></tr></tbody></table><br>Z<br>c",
       "a\tb\r\n\r\nZ\r\nc"},
      // At a link's end the new line leaves the link, and keeps the font around it.
      {"<p><a href=\"http://x/\">A</a></p><p>B</p>",
       1,
       {"\r\n", "Z"},
       "<p><a href=\"http://x/\">A</a><br>Z<br></p><p>B</p>",
       "A\r\nZ\r\nB"},
      {"<div><a href=\"http://x/\">A</a><br>B</div>",
       1,
       {"\r\n", "Z"},
       "<div><a href=\"http://x/\">A</a><br>Z<br>B</div>",
       "A\r\nZ\r\nB"},
      {"<P><FONT face=\"Arial\"><A HREF=\"http://x/\">A<BR></A></FONT></P>",
       1,
       {"\r\n", "Z"},
       "<P><FONT face=\"Arial\"><A HREF=\"http://x/\">A<BR></A>Z<br></FONT></P>",
       "A\r\nZ"},
      // At a heading's end the new line is a block of body text after it, in the heading's font.
      {"<h1>A</h1><p>B</p>", 1, {"\r\n", "Z"}, "<h1>A</h1><div>Z<br></div><p>B</p>", "A\r\nZ\r\nB"},
      {"<blockquote><H2><FONT face=\"Arial\" size=\"2\"><A HREF=\"http://x/\">A</A></FONT></H2>"
       "</blockquote>",
       1,
       {"\r\nZ"},
       "<blockquote><H2><FONT face=\"Arial\" size=\"2\"><A HREF=\"http://x/\">A</A></FONT></H2>"
       "<div><FONT face=\"Arial\" size=\"2\">Z</font></div></blockquote>",
       "A\r\nZ"},
      // A mail that ends in a font and a <br>: the new line keeps the font.
      {"<font face=\"Arial\" size=\"2\">A</font><br>",
       1,
       {"\r\n", "Z"},
       "<font face=\"Arial\" size=\"2\">A<br>Z</font><br>",
       "A\r\nZ"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.body);
    const auto mail = outlook.AddMail(templates, "Enter");
    mail->SetHTMLBody(each.body);
    const auto window = Open(mail);
    memory::Editor& typed = window->Editor();
    memory::Editor placed(mail);
    typed.SetCaret(each.caret);
    placed.SetCaret(each.caret);
    for (const std::string& key : each.keys) {
      SCOPED_TRACE(key);
      typed.Type(key);
      placed.SetCaret(placed.Caret());
      placed.Type(key);
      ASSERT_EQ(typed.Text(EditorField::Body), placed.Text(EditorField::Body));
      ASSERT_EQ(typed.Caret(), placed.Caret());
    }
    mail->Save();
    EXPECT_EQ(mail->HTMLBody(), each.saved);
    EXPECT_EQ(html::TextFromHtml(mail->HTMLBody()), each.shown);
    window->Close(outlook::olDiscard);
  }
}

// On the empty last line of a mail that ends in a font and a <br> (after Enter there), typed
// text goes right after the line's first <br>, in the font: the <br> at the end, which the end
// takes back, holds the line as a second one would. Not where a link ends between the two, as
// the line after a link's end is no part of it; nor where nothing holds the line after the font.
TEST(EditorInsertionOffset, AtTheEmptyLastLineOfAMailEndingInAFontAndABreak) {
  const struct {
    const char* body;
    const char* before;  // typed text goes right before the first of this, after `after`
    const char* after;
  } cases[] = {
      {"<font face=\"Arial\" size=\"2\">A<br></font><br>", "</font>", "<br>"},
      {"<FONT face=Arial><SPAN style=\"font-size:10pt\">A<BR></SPAN></FONT><BR>", "</SPAN>",
       "<BR>"},
      {"<font face=\"Arial\"><a href=\"http://x/\">A<br></a></font><br>", "<br>", "</font>"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.body);
    const std::string body = each.body;
    const std::vector<html::VisibleCharacter> characters = memory::VisibleCharacters(body, true);
    const std::size_t caret = characters.size();
    ASSERT_EQ(caret, 2u);  // "A", the line break, the caret on the empty line after it
    const std::size_t offset = memory::InsertionOffset(body, true, characters, caret);
    const std::size_t first = body.find(each.after);
    EXPECT_EQ(body.substr(offset, std::string_view(each.before).size()), each.before);
    EXPECT_EQ(offset, body.find(each.before, first));
  }
}

// What is typed into a row's last cell that Backspace emptied is checked as any key is: it
// shows in that cell, the cell's tab back before it, and Enter makes one line there.
TEST_F(OutlookEditor, AKeyInTheCellBackspaceEmptiedShowsAsTyped) {
  const struct {
    const char* body;
    long caret;
    const char* key;
    const char* saved;
    const char* shown;
  } cases[] = {
      {"<table><tr><td>A</td><td>x<br></td></tr></table><p>B</p>", 3, "\r\n",
       "<table><tr><td>A</td><td><br><br></td></tr></table><p>B</p>", "A\t\r\n\r\nB"},
      {"<table><tr><td>A</td><td>x</td></tr></table><p>B</p>", 3, "\r\n",
       "<table><tr><td>A</td><td><br><br></td></tr></table><p>B</p>", "A\t\r\n\r\nB"},
      {"<table><tr><td>A</td><td>x<br></td></tr></table><p>B</p>", 3, "Zy",
       "<table><tr><td>A</td><td>Zy<br></td></tr></table><p>B</p>", "A\tZy\r\nB"},
      {"<table><tr><td>A</td><td>x</td></tr></table><p>B</p>", 3, "Z\r\n",
       "<table><tr><td>A</td><td>Z<br><br></td></tr></table><p>B</p>", "A\tZ\r\n\r\nB"},
      // Empty cells before the emptied one: their tabs show again with its own.
      {"<table><tr><td>A</td><td></td><td></td><td>x</td></tr></table><p>B</p>", 5, "Z",
       "<table><tr><td>A</td><td></td><td></td><td>Z</td></tr></table><p>B</p>",
       "A\t\t\tZ\r\nB"},
      // Text among the row's cells, which the editor reads as its last cell: what is typed
      // after it is gone goes into a cell of its own there, not after the table.
      {"<table><tr><td>A</td>x</tr></table><p>B</p>", 3, " ",
       "<table><tr><td>A</td><td>&nbsp;</td></tr></table><p>B</p>", "A\t \r\nB"},
      {"<table><tr><td>A</td>x</tr></table><p>B</p>", 3, "Z",
       "<table><tr><td>A</td><td>Z</td></tr></table><p>B</p>", "A\tZ\r\nB"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.body);
    const auto mail = outlook.AddMail(templates, "Cell");
    mail->SetHTMLBody(each.body);
    const auto window = Open(mail);
    memory::Editor& editor = window->Editor();
    editor.SetCaret(each.caret);
    editor.Backspace();
    editor.Type(each.key);
    EXPECT_EQ(editor.Caret(), static_cast<long>(html::VisibleCharacters(each.saved).size()) - 2);
    mail->Save();
    EXPECT_EQ(mail->HTMLBody(), each.saved);
    EXPECT_EQ(html::TextFromHtml(mail->HTMLBody()), each.shown);
    window->Close(outlook::olDiscard);
  }
}

// What is typed shows as typed: inside an element whose text is raw, "<", "&" and Enter are
// written as that element shows them; a blank typed last before a line's end is a hard blank.
TEST_F(OutlookEditor, TypedTextShowsAsTypedInRawTextAndBeforeALinesEnd) {
  const struct {
    const char* body;
    long caret;
    const char* typed;
    const char* shown;
  } cases[] = {
      {"<xmp>bc</xmp>", 1, "<&\nd", "b<&\r\ndc"},
      {"<textarea>bc</textarea>", 1, "<&\nd", "b<&\r\ndc"},
      {"<plaintext>bc", 1, "<b>\nd", "b<b>\r\ndc"},
      {"<p>a<br><br>b</p>", 2, "z ", "a\r\nz \r\nb"},
      {"<p>a</p><p>b</p>", 1, "\tz\t", "a\tz\t\r\nb"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.body);
    const auto mail = outlook.AddMail(templates, "Raw");
    mail->SetHTMLBody(each.body);
    const auto window = Open(mail);
    memory::Editor& editor = window->Editor();
    editor.SetCaret(each.caret);
    editor.Type(each.typed);
    EXPECT_EQ(html::TextFromHtml(editor.Text(EditorField::Body)), each.shown);
    window->Close(outlook::olDiscard);
  }
}

TEST_F(OutlookEditor, OnlyMailHasTheAddressFields) {
  const auto post = outlook.AddItem(templates, outlook::olPost, "Notice");
  memory::Editor& editor = Open(post)->Editor();
  EXPECT_EQ(ErrorNumberOf([&] { editor.Focus(EditorField::To); }), vb::kInvalidProcedureCall);
  editor.FocusPrevious();
  EXPECT_EQ(editor.FocusedField(), EditorField::Subject);
  editor.FocusPrevious();  // nothing before the subject in a post
  EXPECT_EQ(editor.FocusedField(), EditorField::Subject);
}

class AnswerNo : public vb::MessageBoxHost {
 public:
  int Show(const std::string& prompt, int, const std::string&) override {
    asked = prompt;
    return vb::vbNo;
  }
  std::string asked;
};

TEST_F(OutlookEditor, ClosingSavesOrDropsWhatWasTyped) {
  const auto first = outlook.AddMail(templates, "First", "text");
  const auto window = Open(first);
  window->Editor().Type("kept ");
  window->Close(outlook::olSave);
  EXPECT_EQ(first->Body(), "kept text");
  EXPECT_EQ(outlook.App()->Inspectors()->Count(), 0);
  EXPECT_EQ(outlook.App()->ActiveInspector(), nullptr);

  const auto second = outlook.AddMail(templates, "Second", "text");
  const auto other = Open(second);
  other->Editor().Type("dropped ");
  AnswerNo host;
  vb::MessageBoxHost* previous = vb::SetMessageBoxHost(&host);
  other->Close(outlook::olPromptForSave);
  vb::SetMessageBoxHost(previous);
  EXPECT_EQ(host.asked, "Do you want to save changes?");
  EXPECT_EQ(second->Body(), "text");
  second->Save();
  EXPECT_EQ(second->Body(), "text");
}

// A message box only when there is something to lose: typed in the window or set by code since
// the last Save. Yes saves, No drops, Cancel keeps the window open.
TEST_F(OutlookEditor, ClosingWithPromptAsksOnlyWhenTheItemChanged) {
  struct Case {
    const char* name;
    bool changeByCode;
    bool saveFirst;
    int answer;
    bool asked;
    bool stillOpen;
    bool unsavedAfter;
  } cases[] = {
      {"unchanged", false, false, vb::vbYes, false, false, false},
      {"changed and saved", true, true, vb::vbYes, false, false, false},
      {"changed, Yes", true, false, vb::vbYes, true, false, false},
      {"changed, No", true, false, vb::vbNo, true, false, true},
      {"changed, Cancel", true, false, vb::vbCancel, true, true, true},
  };
  class Answer : public vb::MessageBoxHost {
   public:
    int Show(const std::string&, int, const std::string&) override {
      ++asked;
      return answer;
    }
    int answer = vb::vbYes;
    int asked = 0;
  };
  for (const Case& c : cases) {
    const auto mail = outlook.AddMail(templates, "Quote");
    const auto window = Open(mail);
    if (c.changeByCode) mail->SetSubject("Changed");
    if (c.saveFirst) mail->Save();
    Answer host;
    host.answer = c.answer;
    vb::MessageBoxHost* previous = vb::SetMessageBoxHost(&host);
    window->Close(outlook::olPromptForSave);
    vb::SetMessageBoxHost(previous);
    EXPECT_EQ(host.asked, c.asked ? 1 : 0) << c.name;
    EXPECT_EQ(outlook.App()->Inspectors()->Count(), c.stillOpen ? 1 : 0) << c.name;
    EXPECT_EQ(mail->ChangedSinceSave(), c.unsavedAfter) << c.name;
    if (c.stillOpen) window->Close(outlook::olDiscard);
  }
}

}  // namespace
