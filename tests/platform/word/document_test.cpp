// The Word document behind an item window's WordEditor: its selection and ranges work on the
// window's body, so what Word types or pastes shows in the window and reaches the item on save.
#include "platform/word/memory/document.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "error_number.h"
#include "platform/com/registry.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/redemption/memory/library.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item_window.h"
#include "platform/vb/error.h"
#include "platform/win/machine.h"
#include "platform/word/document.h"

namespace {

using outlook::memory::EditorField;
using test_support::ErrorNumberOf;
namespace memory = outlook::memory;

// HTML clipboard data whose header points at the fragment.
std::string HtmlClipboardData(const std::string& fragment) {
  // Each of the five ten-digit zero fields is a placeholder. `put` overwrites it with exactly ten
  // characters, so the header keeps its length and the byte offsets taken from `data` stay valid
  // whether they are computed before or after the writes.
  const std::string header =
      "Version:0.9\r\nStartHTML:0000000000\r\nEndHTML:0000000000\r\n"
      "StartFragment:0000000000\r\nEndFragment:0000000000\r\n";
  std::string data =
      header + "<html><body><!--StartFragment-->" + fragment + "<!--EndFragment--></body></html>";
  // Finds the label and replaces the ten characters after it with the value, zero-padded on the
  // left to ten digits. For example, 105 is written as "0000000105".
  auto put = [&data](const std::string& label, std::size_t value) {
    const std::string digits = std::to_string(value);
    data.replace(data.find(label) + label.size(), 10,
                 std::string(10 - digits.size(), '0') + digits);
  };
  // StartHTML is the first byte after the header and EndHTML is the size of the whole data. The
  // fragment offsets bracket the fragment's text, without the comment markers around it.
  const std::size_t start = data.find(fragment);
  put("StartHTML:", header.size());
  put("EndHTML:", data.size());
  put("StartFragment:", start);
  put("EndFragment:", start + fragment.size());
  return data;
}

class WordDocument : public ::testing::Test {
 protected:
  // Word is made the mail editor before any window opens, so WordEditor gives each window a
  // document unless a test turns Word off.
  WordDocument() { outlook.App()->SetWordMail(true); }

  // A mail with that plain-text body, displayed; its window.
  std::shared_ptr<memory::Inspector> OpenPlainMail(const std::string& body) {
    // Each call replaces `mail`, so a test's later checks and Save calls act on the most recent
    // mail. Display makes its window the active one, and the cast gives access to Editor() and
    // WordDocument().
    mail = outlook.AddMail(mailbox->DefaultFolder(outlook::olFolderDrafts), "Note", body);
    mail->Display();
    return std::dynamic_pointer_cast<memory::Inspector>(outlook.App()->ActiveInspector());
  }
  // The cast yields null both when WordEditor returns null and when it returns something other
  // than a Word document.
  static std::shared_ptr<word::Document> DocumentOf(const memory::Inspector& window) {
    return std::dynamic_pointer_cast<word::Document>(window.WordEditor());
  }

  // The machine supplies the clipboard the paste and copy tests reach through
  // machine->Clipboard().
  win::ScopedMachine machine;
  memory::Builder outlook;
  std::shared_ptr<memory::Store> mailbox = outlook.ExchangeMailbox();
  std::shared_ptr<memory::Item> mail;
};

TEST_F(WordDocument, IsTheWindowsOwnOnlyWhileWordIsTheEditor) {
  const auto window = OpenPlainMail("Hello");
  const auto document = DocumentOf(*window);
  ASSERT_NE(document, nullptr);
  // This compares pointers, so repeated calls must return the one shared document rather than new
  // wrappers.
  EXPECT_EQ(window->WordEditor(), document);  // the same object every time

  // Turning Word off after the window is open makes WordEditor return null for that same window.
  outlook.App()->SetWordMail(false);
  EXPECT_EQ(window->WordEditor(), nullptr);
}

TEST_F(WordDocument, TypedTextShowsInTheWindowAndReachesTheItemOnSave) {
  const auto window = OpenPlainMail("Dear Ana,\r\nregards");
  // Caret 9 is the length of "Dear Ana,", so the typed text goes in before the existing line
  // break, and its own "\r\n" splits the body into three lines.
  window->Editor().SetCaret(9);  // after "Dear Ana,"
  DocumentOf(*window)->Application()->Selection()->TypeText(" thanks\r\nfor all");

  EXPECT_EQ(window->Editor().Text(EditorField::Body), "Dear Ana, thanks\r\nfor all\r\nregards");
  // Until Save, the window shows the edit while the item keeps its old body.
  EXPECT_EQ(mail->Body(), "Dear Ana,\r\nregards");  // not saved yet
  mail->Save();
  EXPECT_EQ(mail->Body(), "Dear Ana, thanks\r\nfor all\r\nregards");
}

TEST_F(WordDocument, PasteTakesTheHtmlFragmentOrElseTheText) {
  struct Case {
    const char* name;
    outlook::OlBodyFormat format;
    bool html;  // the clipboard holds "HTML Format" besides its text
    std::string expected;  // in the body after the paste
  };
  // When HTML data is on the clipboard, it wins over the text. A plain body keeps only the
  // fragment's text, while an HTML body keeps its tags. With text alone, both bodies get "plain
  // words". Caret 0 puts the paste before "Body".
  const Case cases[] = {
      {"text into a plain body", outlook::olFormatPlain, false, "plain wordsBody"},
      {"html into a plain body", outlook::olFormatPlain, true, "bold wordsBody"},
      {"text into an html body", outlook::olFormatHTML, false, "plain wordsBody"},
      {"html into an html body", outlook::olFormatHTML, true, "<b>bold words</b>Body"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto window = OpenPlainMail("Body");
    mail->SetBodyFormat(c.format);
    win::Clipboard& clipboard = machine->Clipboard();
    // Clearing first stops the HTML data of an earlier case from lingering into a text-only case.
    clipboard.Clear();
    clipboard.SetText("plain words");
    if (c.html) {
      clipboard.SetData(clipboard.RegisterFormat("HTML Format"),
                        HtmlClipboardData("<b>bold words</b>"));
    }
    window->Editor().SetCaret(0);
    DocumentOf(*window)->Application()->Selection()->Paste();
    mail->Save();
    // HTMLBody is read so that pasted tags can be seen. The check uses find, not equality, because
    // the saved body may hold markup around the text.
    const std::string body = c.format == outlook::olFormatHTML ? mail->HTMLBody() : mail->Body();
    EXPECT_NE(body.find(c.expected), std::string::npos) << body;
    // The window is discarded so each case starts with a new mail and a new window.
    window->Close(outlook::olDiscard);
  }
}

TEST_F(WordDocument, RangesReadSelectAndCopyTheBodyByCharacter) {
  const auto window = OpenPlainMail("First line\r\nSecond");
  const auto document = DocumentOf(*window);
  // A line break is one character and reads as Word's paragraph mark.
  EXPECT_EQ(document->Content()->Text(), "First line\rSecond");
  EXPECT_EQ(document->Range(0, 5)->Text(), "First");
  // Range ends are exclusive, so 6..12 gives "line" (6–9), the mark (10) and "S" (11).
  EXPECT_EQ(document->Range(6, 12)->Text(), "line\rS");
  // An end past 17 is cut to 17, and a start past the end gives an empty range. A negative start,
  // or a start greater than the end, raises invalid procedure call.
  EXPECT_EQ(document->Range(11, 500)->Text(), "Second");  // past the end is the end
  EXPECT_EQ(document->Range(500, 600)->Text(), "");
  EXPECT_EQ(ErrorNumberOf([&] { document->Range(-1, 3); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([&] { document->Range(4, 3); }), vb::kInvalidProcedureCall);

  win::Clipboard& clipboard = machine->Clipboard();
  clipboard.SetData(clipboard.RegisterFormat("HTML Format"), HtmlClipboardData("<i>old</i>"));
  // Indexes 6..17 cover "line", the mark and "Second". The copied text turns the mark back into
  // "\r\n", and the copy removes the HTML format put on the clipboard just before.
  document->Range(6, 17)->Copy();  // replaces what the clipboard held
  EXPECT_EQ(clipboard.GetText(), "line\r\nSecond");
  EXPECT_FALSE(clipboard.HasFormat(clipboard.RegisterFormat("HTML Format")));

  // Select moves the window's own selection, so the following TypeText replaces "First" rather
  // than inserting at the caret.
  document->Range(0, 5)->Select();
  EXPECT_EQ(window->Editor().SelectedText(), "First");
  document->Application()->Selection()->TypeText("Last");
  mail->Save();
  EXPECT_EQ(mail->Body(), "Last line\r\nSecond");
}

TEST_F(WordDocument, AnHtmlBodyIsReadAsTheWindowShowsIt) {
  const auto window = OpenPlainMail("");
  mail->SetHTMLBody("<html><body><p>Dear <b>Ana</b> &amp; Tom,<br>hello</p></body></html>");
  // Reading drops the tags, decodes &amp; to "&", and turns <br> into the paragraph mark.
  EXPECT_EQ(DocumentOf(*window)->Content()->Text(), "Dear Ana & Tom,\rhello");
}

// The stand-in keeps one caret per window: Word's edits take the focus into the body, at its
// end, rather than writing into the header field the person was in.
TEST_F(WordDocument, WordsEditsGoIntoTheBodyWhenAHeaderFieldHasTheFocus) {
  const auto window = OpenPlainMail("Body");
  // The To field has the focus when Word types, so the test can check that Word's edit moves the
  // focus to the end of the body.
  window->Editor().Focus(EditorField::To);
  DocumentOf(*window)->Application()->Selection()->TypeText(" text");
  EXPECT_EQ(window->Editor().FocusedField(), EditorField::Body);
  mail->Save();
  EXPECT_EQ(mail->To(), "");
  EXPECT_EQ(mail->Body(), "Body text");
}

TEST_F(WordDocument, AClosedWindowsDocumentIsDisconnectedAndFaultsCanBeInjected) {
  const auto window = OpenPlainMail("Body");
  const auto document = DocumentOf(*window);
  const auto selection = document->Application()->Selection();
  const auto content = document->Content();

  // The fault is injected on the window's Word document and raised from the selection's Paste.
  // ClearAll removes it again before the window is closed.
  window->WordDocument().Faults().Inject("Paste", 4605);
  EXPECT_EQ(ErrorNumberOf([&] { selection->Paste(); }), 4605);
  window->WordDocument().Faults().ClearAll();

  // Objects obtained before the close remain usable as pointers, but every call on them raises
  // kObjectDisconnected. Discarding leaves the saved body as it was.
  window->Close(outlook::olDiscard);
  EXPECT_EQ(ErrorNumberOf([&] { selection->TypeText("x"); }), word::memory::kObjectDisconnected);
  EXPECT_EQ(ErrorNumberOf([&] { content->Text(); }), word::memory::kObjectDisconnected);
  EXPECT_EQ(ErrorNumberOf([&] { document->Application(); }), word::memory::kObjectDisconnected);
  EXPECT_EQ(mail->Body(), "Body");
}

TEST_F(WordDocument, TheSafeInspectorGivesTheSameDocument) {
  // A registry is scoped to this test, so kSafeInspector can be made through com::CreateObject
  // once the library's Register has run.
  com::ScopedRegistry registry;
  std::make_shared<redemption::memory::Library>(outlook.App())->Register();
  const auto window = OpenPlainMail("Body");
  auto safe = std::dynamic_pointer_cast<redemption::SafeInspector>(
      com::CreateObject(redemption::kSafeInspector));
  // After SetItem, the safe window returns the very same document, so typing through it edits the
  // same body that Save writes to the item.
  safe->SetItem(window);
  EXPECT_EQ(safe->WordEditor(), window->WordEditor());
  std::dynamic_pointer_cast<word::Document>(safe->WordEditor())
      ->Application()
      ->Selection()
      ->TypeText("Hi ");
  mail->Save();
  EXPECT_EQ(mail->Body(), "Hi Body");
}

}  // namespace
