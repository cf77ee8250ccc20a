// Text pasted into an HTML mail's window shows as it was copied: a template inserted as text
// keeps the tabs between its table's cells and the blank of its signature's "-- ".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/forms/desktop.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/editor/editor.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/win/machine.h"

namespace {

namespace memory = outlook::memory;

constexpr char kTemplate[] =
    "<table><tr><td>Item</td><td>Qty</td></tr><tr><td>Chairs</td><td>40</td></tr></table>"
    "<pre>-- \nPeter</pre>";

TEST(EditorPasteText, ATemplatePastedAsTextKeepsItsTabsAndTheBlankAtItsSignaturesEnd) {
  const std::string text = html::TextFromHtml(kTemplate);
  ASSERT_EQ(text, "Item\tQty\r\nChairs\t40\r\n-- \r\nPeter");
  struct Way {
    const char* name;
    void (*paste)(memory::Editor& editor, win::Clipboard& clipboard, const std::string& pasted);
  };
  const Way ways[] = {
      {"inserted as text",
       [](memory::Editor& editor, win::Clipboard&, const std::string& pasted) {
         editor.PasteText(pasted);
       }},
      {"copied, then Ctrl+V in the item window",
       [](memory::Editor&, win::Clipboard& clipboard, const std::string& pasted) {
         clipboard.SetText(pasted);
         forms::SendKeys("^v", true);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    win::ScopedMachine machine;
    forms::ScopedDesktop desktop;
    memory::Builder outlook;
    outlook.ExchangeMailbox();  // where the new mail is saved
    const auto mail = outlook.App()->CreateItem(outlook::olMailItem);  // HTML by default
    mail->Display();
    const auto window =
        std::dynamic_pointer_cast<memory::Inspector>(outlook.App()->ActiveInspector());
    way.paste(window->Editor(), machine->Clipboard(), text);
    mail->Save();
    EXPECT_EQ(mail->Body(), text) << mail->HTMLBody();
    window->Close(outlook::olDiscard);
  }
}

}  // namespace
