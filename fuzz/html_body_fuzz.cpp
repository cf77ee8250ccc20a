// Feeds arbitrary bytes to the HTML reader as a mail's body, and types keys into it at a caret
// the input picks, in the item window's editor: letters, blanks, Enter, Backspace and a paste of
// text with a tab, a blank at a line's end and a line break. No crash, no hang; the body's
// bounds lie within the text; the editor's characters stand in order, each in its own span of
// the body, and are the preview's text; each key shows as its one edit at the caret (a letter
// just where the caret stood, Backspace the character before it gone); and keys typed one
// after another leave the body and the caret as typing each after placing the caret afresh.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/html/body.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/editor.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/transcript/transcript.h"
#include "platform/win/machine.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The stand-in Outlook with a folder for the mail typed into.
struct Setting {
  win::ScopedMachine machine;
  outlook::memory::Builder outlook;
  std::shared_ptr<outlook::memory::Folder> drafts =
      outlook.AddFolder(outlook.ExchangeMailbox()->RootFolder(), "Drafts");
};

// The characters less the tabs that no text follows before a line's end: a row's last cells
// that a key leaves empty keep none, as its last cell has none.
std::vector<std::string> WithoutRowEndTabs(std::vector<std::string> characters) {
  for (std::size_t i = characters.size(); i-- > 0;) {
    if (characters[i] == "\t" && (i + 1 == characters.size() || characters[i + 1] == "\r\n")) {
      characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return characters;
}

std::string Joined(const std::vector<std::string>& characters) {
  std::string text;
  for (const std::string& each : characters) text += each;
  return text;
}

// Typing is checked on bodies up to this size, so that each run stays quick.
constexpr std::size_t kTypedInAtMost = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setting setting;
  transcript::Current().Clear();  // the windows record what they show; keep memory flat
  const std::string body(reinterpret_cast<const char*>(data), size);

  const std::string text = html::TextFromHtml(body);
  const html::HtmlSpan content = html::BodyContent(body);
  Check(content.begin <= content.end && content.end <= body.size());

  const std::vector<html::VisibleCharacter> characters = html::VisibleCharacters(body);
  std::size_t spanEnd = content.begin;
  for (const html::VisibleCharacter& character : characters) {
    Check(character.offset >= spanEnd && character.offset + character.length <= content.end);
    spanEnd = character.offset + character.length;
  }
  Check(html::PlainTextOf(characters) == text);

  if (size < 2 || size > kTypedInAtMost) return 0;
  // The first two bytes pick the caret and the keys; what the keys are typed into is the rest.
  const std::string typedInto = body.substr(2);
  const std::size_t count = html::VisibleCharacters(typedInto).size();
  const std::size_t caret = (data[0] * 31u + size) % (count + 1);
  const auto mail = setting.outlook.AddMail(setting.drafts, "Fuzz");
  mail->SetHTMLBody(typedInto);
  mail->Display();
  const auto window =
      std::dynamic_pointer_cast<outlook::memory::Inspector>(setting.outlook.App()->ActiveInspector());
  outlook::memory::Editor& typed = window->Editor();
  outlook::memory::Editor placed(mail);  // the caret placed afresh before each key
  typed.SetCaret(static_cast<long>(caret));
  placed.SetCaret(static_cast<long>(caret));
  for (unsigned keys = data[1], round = 0; round < 3; ++round, keys /= 5) {
    const std::string before = typed.Text(outlook::memory::EditorField::Body);
    const std::vector<html::VisibleCharacter> shown = html::VisibleCharacters(before);
    const auto at = static_cast<std::size_t>(typed.Caret());
    std::vector<std::string> expected;
    for (const html::VisibleCharacter& character : shown) expected.push_back(character.text);
    // Each key goes to both editors, the second's caret placed afresh first.
    const auto press = [&](const auto& key) {
      key(typed);
      placed.SetCaret(placed.Caret());
      key(placed);
    };
    const auto typing = [&](std::string_view text, std::vector<std::string> shows) {
      press([&](outlook::memory::Editor& editor) { editor.Type(text); });
      expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), shows.begin(),
                      shows.end());
    };
    switch (keys % 5) {
      case 0:
        typing("x", {"x"});
        break;
      case 1:
        typing(" ", {" "});
        break;
      case 2:
        typing("\r\n", {"\r\n"});
        break;
      case 3:
        press([](outlook::memory::Editor& editor) { editor.Backspace(); });
        // A cell's tab, or a line break at a table's edge, stays where Backspace meets it.
        // (The caret may go back two where the tab of a cell that it empties goes too.)
        if (at > 0 && static_cast<std::size_t>(typed.Caret()) < at) {
          expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at - 1));
        }
        break;
      default:
        press([](outlook::memory::Editor& editor) { editor.PasteText("a\tb \r\nc"); });
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at),
                        {"a", "\t", "b", " ", "\r\n", "c"});
    }
    const std::string after = typed.Text(outlook::memory::EditorField::Body);
    Check(after == placed.Text(outlook::memory::EditorField::Body));
    Check(typed.Caret() == placed.Caret());
    std::vector<std::string> now;
    for (const html::VisibleCharacter& character : html::VisibleCharacters(after)) {
      now.push_back(character.text);
    }
    // Compared as text: bytes outside well-formed UTF-8 may join into one character once an
    // edit brings them side by side.
    Check(Joined(WithoutRowEndTabs(now)) == Joined(WithoutRowEndTabs(expected)));
  }
  window->Close(outlook::olDiscard);
  mail->Delete();
  return 0;
}
