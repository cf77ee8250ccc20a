// Feeds arbitrary bytes to the HTML reader as a mail's body, and types a letter into it at a
// caret the input picks, in the item window's editor. No crash, no hang; the body's bounds lie
// within the text; the editor's characters stand in order, each in its own span of the body,
// and are the preview's text; the letter shows in the preview just where the caret stood.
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

// The preview's text of the characters: what stands at the very end does not show (a blank,
// the tabs of cells ended, line breaks), as the preview reads it.
std::string Preview(std::vector<html::VisibleCharacter> characters) {
  while (!characters.empty() &&
         (characters.back().blank || characters.back().text == "\r\n" ||
          (characters.back().madeByMarkup && characters.back().text == "\t"))) {
    characters.pop_back();
  }
  std::string text;
  for (const html::VisibleCharacter& character : characters) text += character.text;
  return text;
}

// The stand-in Outlook with a folder for the mail typed into.
struct Setting {
  win::ScopedMachine machine;
  outlook::memory::Builder outlook;
  std::shared_ptr<outlook::memory::Folder> drafts =
      outlook.AddFolder(outlook.ExchangeMailbox()->RootFolder(), "Drafts");
};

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
  Check(Preview(characters) == text);

  // A body that ends inside a style sheet, script or title never closed shows nothing, and
  // holds what is typed at its end too, as the document says.
  if (size == 0 || size > kTypedInAtMost || content.begin == body.size()) return 0;
  const std::size_t caret = (data[0] * 31u + size) % (characters.size() + 1);
  const auto mail = setting.outlook.AddMail(setting.drafts, "Fuzz");
  mail->SetHTMLBody(body);
  mail->Display();
  const auto window =
      std::dynamic_pointer_cast<outlook::memory::Inspector>(setting.outlook.App()->ActiveInspector());
  outlook::memory::Editor& editor = window->Editor();
  editor.SetCaret(static_cast<long>(caret));
  editor.Type("x");
  std::vector<html::VisibleCharacter> expected = characters;
  expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(caret), {0, 1, "x"});
  const std::string typed = html::TextFromHtml(editor.Text(outlook::memory::EditorField::Body));
  Check(typed == Preview(expected));
  window->Close(outlook::olDiscard);
  mail->Delete();
  return 0;
}
