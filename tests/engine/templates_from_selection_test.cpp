// Starting a template from the selection or the clipboard: which selections go to the
// save-selection window and which open an empty e-mail, and the clipboard's text in a new mail.
#include "engine/templates_from_selection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item_window.h"
#include "windows/frmSaveSelTemplate.h"

namespace {

class TemplatesFromSelectionTest : public addin_test::AddinTest {
 protected:
  std::shared_ptr<outlook::memory::Folder> Drafts() const {
    return mailbox->DefaultFolder(outlook::olFolderDrafts);
  }
  // Opens a mail with the body and selects the part of it.
  void OpenWithSelection(const std::string& body, int start, int length) {
    const auto mail = outlook.AddMail(Drafts(), "Source", body);
    mail->Display();
    std::dynamic_pointer_cast<outlook::memory::Inspector>(outlook.App()->ActiveInspector())
        ->Editor()
        .Select(start, length);
  }
  vb::Long OpenItemWindows() const { return outlook.App()->Inspectors()->Count(); }
  // The new mail in front, when one opened; its subject and body, and whether it was saved.
  std::shared_ptr<outlook::Item> FrontItem() const {
    return outlook.App()->ActiveInspector()->CurrentItem();
  }
};

TEST_F(TemplatesFromSelectionTest, OnlyARealSelectionGoesToTheSaveSelectionWindow) {
  struct Case {
    const char* name;
    const char* body;
    int start;
    int length;
    bool noSelection;
    bool windowShown;
  };
  const Case cases[] = {
      {"a word", "Hello there", 0, 5, false, true},
      {"nothing selected", "Hello there", 3, 0, false, false},
      {"blanks only", "Hello   there", 5, 3, false, false},
      {"a lone carriage return", "Hello\rthere", 5, 1, false, false},
      // The editor selects a line break whole.
      {"a carriage return and a line feed", "Hello\r\nthere", 5, 1, false, true},
      {"a word, but asked for an empty e-mail", "Hello there", 0, 5, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWithSelection(c.body, c.start, c.length);
    const vb::Long windowsBefore = OpenItemWindows();
    const vb::Long draftsBefore = Drafts()->Items()->Count();
    // The person cancels the window when it shows; a window shown unexpectedly is left open,
    // which the desktop refuses.
    std::string shownWindow;
    if (c.windowShown) {
      driver.Then([&](forms::Form& form) {
        shownWindow = form.Name();
        dynamic_cast<frmSaveSelTemplate&>(form).cmdCancel.UserClick();
      });
    }

    Quillset::SaveSelectionAsTemplate(c.noSelection);

    EXPECT_EQ(driver.PendingActions(), 0u);
    EXPECT_EQ(Drafts()->Items()->Count(), draftsBefore) << "nothing is saved";
    if (c.windowShown) {
      EXPECT_EQ(shownWindow, "frmSaveSelTemplate");
      EXPECT_EQ(OpenItemWindows(), windowsBefore);
    } else {
      // An empty new e-mail in front of the source, for the person to write in.
      ASSERT_EQ(OpenItemWindows(), windowsBefore + 1);
      EXPECT_EQ(FrontItem()->Subject(), "");
      EXPECT_EQ(FrontItem()->Body(), "");
      EXPECT_EQ(FrontItem()->EntryID(), "");
      FrontItem()->GetInspector()->Close(outlook::olDiscard);
    }
  }
}

TEST_F(TemplatesFromSelectionTest, WithoutAnItemWindowTheSelectionCannotBeHad) {
  EXPECT_THROW(Quillset::SaveSelectionAsTemplate(false), vb::Error);
  EXPECT_EQ(Drafts()->Items()->Count(), 0);
}

TEST_F(TemplatesFromSelectionTest, TheClipboardsTextOpensInANewUnsavedMail) {
  struct Case {
    const char* name;
    void (*setClipboard)(win::Clipboard&);
    const char* body;
  };
  const Case cases[] = {
      {"text", [](win::Clipboard& clipboard) { clipboard.SetText("Kind regards,\r\nJane"); },
       "Kind regards,\r\nJane"},
      {"empty", [](win::Clipboard& clipboard) { clipboard.Clear(); }, ""},
      {"a picture only",
       [](win::Clipboard& clipboard) {
         clipboard.Clear();
         clipboard.SetData(clipboard.RegisterFormat("PNG"), "\x89PNG");
       },
       ""},
      {"held by another program", [](win::Clipboard& clipboard) { clipboard.SetBusy(true); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    win::Clipboard& clipboard = win::CurrentMachine().Clipboard();
    clipboard.SetBusy(false);
    c.setClipboard(clipboard);

    Quillset::CreateTemplFromClipBoard();

    ASSERT_EQ(OpenItemWindows(), 1);
    EXPECT_EQ(FrontItem()->Body(), c.body);
    EXPECT_EQ(FrontItem()->EntryID(), "");
    EXPECT_EQ(Drafts()->Items()->Count(), 0);
    EXPECT_TRUE(Recorded("msgbox").empty());
    FrontItem()->GetInspector()->Close(outlook::olDiscard);
  }
}

TEST_F(TemplatesFromSelectionTest, AMailThatCannotBeMadeIsReported) {
  outlook.App()->Faults().Inject("CreateItem", -2147221233, "The operation failed.");
  Quillset::CreateTemplFromClipBoard();
  EXPECT_EQ(Recorded("msgbox"),
            (std::vector<std::string>{"[16] Quillset.CreateTemplFromClipBoard - Scribbet: Error "
                                      "-2147221233: The operation failed."}));
  EXPECT_EQ(OpenItemWindows(), 0);
}

}  // namespace
