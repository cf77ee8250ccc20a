// The folder picker and its folder-name prompt, driven as a person does through their modal
// shows: the result in cmdOK.Tag, the selections refused, and new sub-folders.
#include "windows/frmPickFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin/registration.h"
#include "addin_fixture.h"
#include "engine/store_tree.h"
#include "engine/support_email.h"
#include "platform/forms/default_instances.h"
#include "platform/forms/forms.h"
#include "platform/outlook/memory/folder.h"
#include "windows/frmAddFolder.h"

namespace {

using NodePtr = std::shared_ptr<forms::Node>;
using FolderPtr = std::shared_ptr<outlook::memory::Folder>;
using Texts = std::vector<std::string>;

// Expected message-box texts, compared whole against what Boxes() returns, so any change to a
// caption or wording in the windows must be made here too.
const std::string kNothingPicked =
    "[48] Select a Folder - Scribbet: You have not picked any folder. Please pick a folder.";
const std::string kRootPicked =
    "[64] Select a Folder - Scribbet: You cannot select this Root Folder. Please select another "
    "folder.";
const std::string kInvalidPicked =
    "[48] Invalid Folder selected - Scribbet: You have chosen an invalid  folder.\r\nPlease "
    "choose another folder.";
const std::string kNoParent =
    "[48] Invalid Folder: Please select a valid folder under which the new folder will be added!";
const std::string kCreationFailed =
    "[64] Error creating folder - Scribbet: An error was encountered while creating the "
    "folder.\r\nThis may be because the folder may already exist or you may not have permission "
    "to create the folder at this location.";
const std::string kNoName = "[48] Filename?: Please enter a filename!";

// Each test starts with a post folder at the mailbox root, Clients under Inbox and a further
// folder under Clients, so Clients has a sub-folder the tree has not yet listed. The picker is
// loaded once here and reused by every Show in the test.
class PickFolderTest : public addin_test::AddinTest {
 protected:
  PickFolderTest() {
    bulletins = outlook.AddFolder(mailbox->RootFolder(), "Bulletins", outlook::olPostItem);
    clients = outlook.AddFolder(Inbox(), "Clients");
    outlook.AddFolder(clients, "Acme");
    picker = PickFolderWindow();
    picker->Load();
  }
  // Shows only hide the picker (see the endings test), so it is usually still loaded here and must
  // be unloaded to leave no form behind.
  ~PickFolderTest() override {
    if (picker->IsLoaded()) picker->Unload();
  }
  // A handler that fails would only show in the transcript.
  void TearDown() override { EXPECT_TRUE(Recorded("error").empty()); }

  FolderPtr Inbox() const { return mailbox->DefaultFolder(outlook::olFolderInbox); }
  FolderPtr Default(outlook::OlDefaultFolders role) const { return mailbox->DefaultFolder(role); }
  forms::TreeView& Tree() { return picker->tvxOutlookFolders; }
  // The tree's own root has a fixed key; every folder node is keyed by its folder's EntryID, so
  // NodeOf finds a node only once its parent has been expanded, which Click arranges.
  NodePtr Root() { return Tree().Nodes().Item(basPickFolder::kRootKey); }
  NodePtr NodeOf(const FolderPtr& folder) { return Tree().Nodes().Item(folder->EntryID()); }

  // A person opens the folders above this one, top down, and clicks it.
  void Click(const FolderPtr& folder) {
    // Walks up from the folder and inserts each parent at the front, so the list runs top down.
    // For the folder under Clients it becomes the mailbox root, Inbox, Clients, ending where
    // ParentFolder() returns null.
    std::vector<FolderPtr> above;
    for (FolderPtr each = folder->ParentFolder(); each; each = each->ParentFolder()) {
      above.insert(above.begin(), each);
    }
    for (const FolderPtr& each : above) {
      const NodePtr node = NodeOf(each);
      // Nodes already open, such as the tree root opened on load or a folder opened in an earlier
      // Show, are left as they are.
      if (!node->Expanded()) Tree().UserExpand(node);
    }
    Tree().UserClick(NodeOf(folder));
  }

  // Shows the picker modally; the person acts in it (ending it with a button or the close box)
  // and, in the name prompt that the act shows, does the prompt's steps in turn. The result is
  // what the caller reads.
  using PromptStep = std::function<void(frmAddFolder&)>;
  // The act and the prompt steps are queued on the driver, which runs each against the modal form
  // in front at that moment. The act goes to the picker; each step is cast to frmAddFolder, so a
  // step that runs while another form is in front throws instead of acting. Capturing act by
  // reference works because picker->Show does not return until the modal loop, and with it every
  // queued action, has finished.
  std::string Show(const std::function<void(frmPickFolder&)>& act,
                   const std::vector<PromptStep>& inPrompt = {}) {
    driver.Then([&](forms::Form&) { act(*picker); });
    for (const PromptStep& step : inPrompt) {
      driver.Then([step](forms::Form& form) { step(dynamic_cast<frmAddFolder&>(form)); });
    }
    picker->Show(forms::vbModal);
    // A leftover action means a prompt the test expected never appeared.
    EXPECT_EQ(driver.PendingActions(), 0u);
    // The picker's result is the chosen folder's EntryID kept in cmdOK's Tag, or "" when nothing
    // was accepted.
    return picker->cmdOK.Tag();
  }

  // One complete answer to the name prompt: type the name, then press OK.
  static PromptStep Answer(const std::string& name) {
    return [name](frmAddFolder& prompt) {
      prompt.txtFolderName.UserType(name);
      prompt.cmdOK.UserClick();
    };
  }

  // The names of a node's children, in the order shown.
  static Texts Children(const NodePtr& node) {
    Texts names;
    for (NodePtr child = node->Child(); child; child = child->Next())
      names.push_back(child->Text());
    return names;
  }
  static Texts SubFolderNames(const FolderPtr& folder) {
    Texts names;
    for (const auto& sub : folder->SubFolders()) names.push_back(sub->StoredName());
    return names;
  }
  // Tests that loop over cases clear the transcript first, so each case sees only its own boxes.
  static Texts Boxes() { return Recorded("msgbox"); }

  FolderPtr bulletins, clients;
  std::shared_ptr<frmPickFolder> picker;
};

// Only one store is listed under the root. Its node carries kNonMailTag, while a newly made mail
// folder's node has an empty tag (see the new-folder test).
TEST_F(PickFolderTest, LoadingShowsTheStoresUnderTheOpenRoot) {
  EXPECT_EQ(picker->Caption(), "Select Folder");
  EXPECT_TRUE(Root()->Expanded());
  EXPECT_EQ(Children(Root()), Texts{"Mailbox - Jane Smith"});
  EXPECT_EQ(NodeOf(mailbox->RootFolder())->Tag(), basPickFolder::kNonMailTag);
  EXPECT_EQ(picker->MousePointer(), forms::vbDefault);
}

// OK on a mail or a post folder, and a double click, return the folder's EntryID. Cancel and the
// close box return "" even after a folder was clicked, so selecting alone does not set the result.
TEST_F(PickFolderTest, HowTheDialogEndsDecidesTheResult) {
  const struct {
    std::string name;
    std::function<void(frmPickFolder&)> act;
    FolderPtr chosen;  // nothing for the empty result
  } endings[] = {
      {"OK on a mail folder",
       [&](frmPickFolder& p) {
         Click(Inbox());
         p.cmdOK.UserClick();
       },
       Inbox()},
      {"OK on a post folder",
       [&](frmPickFolder& p) {
         Click(bulletins);
         p.cmdOK.UserClick();
       },
       bulletins},
      {"double click on a mail folder",
       [&](frmPickFolder&) {
         Click(clients);
         Tree().UserDoubleClick(NodeOf(clients));
       },
       clients},
      {"Cancel after choosing",
       [&](frmPickFolder& p) {
         Click(Inbox());
         p.cmdCancel.UserClick();
       },
       nullptr},
      {"close box after choosing",
       [&](frmPickFolder& p) {
         Click(Inbox());
         p.UserClose();
       },
       nullptr},
  };
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.name);
    // Every case reuses the same picker, and each Show sets the result anew.
    EXPECT_EQ(Show(ending.act), ending.chosen ? ending.chosen->EntryID() : "");
    // Only hidden: the caller may show it again, and unloads it.
    EXPECT_TRUE(picker->IsLoaded());
    EXPECT_FALSE(picker->Visible());
  }
  EXPECT_EQ(Boxes(), Texts{});
}

// Each case presses OK, notes whether the picker is still visible, then presses Cancel to end the
// modal show. The empty result shows that a refused OK leaves the result unset.
TEST_F(PickFolderTest, InvalidSelectionsTellWhyAndLeaveThePickerOpen) {
  const struct {
    std::string name;
    std::function<void()> select;
    std::string message;
  } cases[] = {
      {"nothing selected", [] {}, kNothingPicked},
      {"the root", [&] { Tree().UserClick(Root()); }, kRootPicked},
      {"a store", [&] { Tree().UserClick(NodeOf(mailbox->RootFolder())); }, kInvalidPicked},
      {"a calendar", [&] { Click(Default(outlook::olFolderCalendar)); }, kInvalidPicked},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Without clearing, the boxes of earlier cases would still be in the transcript.
    transcript::Current().Clear();
    bool stayedOpen = false;
    const std::string result = Show([&](frmPickFolder& p) {
      each.select();
      p.cmdOK.UserClick();
      // Visibility is read between OK and Cancel, the only moment that shows OK did not close the
      // picker.
      stayedOpen = p.Visible();
      p.cmdCancel.UserClick();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, "");
    EXPECT_EQ(Boxes(), Texts{each.message});
  }
}

// A double click on Contacts gets the same check and box as OK on it, and the picker stays open.
TEST_F(PickFolderTest, ADoubleClickOnAnInvalidFolderShowsTheMessageOfOk) {
  bool stayedOpen = false;
  Show([&](frmPickFolder& p) {
    Click(Default(outlook::olFolderContacts));
    Tree().UserDoubleClick(NodeOf(Default(outlook::olFolderContacts)));
    stayedOpen = p.Visible();
    p.cmdCancel.UserClick();
  });
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(Boxes(), Texts{kInvalidPicked});
}

// The second Show checks the tree state left by the first one, then cancels.
TEST_F(PickFolderTest, ShownAgainItKeepsTheTreeAndSetsTheResultAnew) {
  EXPECT_EQ(Show([&](frmPickFolder& p) {
              Click(clients);
              p.cmdOK.UserClick();
            }),
            clients->EntryID());

  // The caller rejected the folder and shows the picker again.
  bool keptTree = false;
  EXPECT_EQ(Show([&](frmPickFolder& p) {
              // Inbox is still expanded and Clients still selected from the first Show.
              keptTree = NodeOf(Inbox())->Expanded() && Tree().SelectedItem() == NodeOf(clients);
              p.cmdCancel.UserClick();
            }),
            "");
  EXPECT_TRUE(keptTree);
}

// The name is typed with surrounding blanks and stored trimmed. The new folder goes after Clients,
// and the result is its EntryID because the OK that follows the prompt uses the new folder as the
// selection.
TEST_F(PickFolderTest, ANewFolderTakesTheTrimmedNameAndIsSelectedForOk) {
  const std::string result = Show(
      [&](frmPickFolder& p) {
        Click(Inbox());
        // The prompt is shown modally inside this click, so the queued Answer step runs before
        // UserClick returns and the next line already sees the new folder.
        p.cmdNewFolder.UserClick();
        p.cmdOK.UserClick();
      },
      {Answer("  Suppliers  ")});

  EXPECT_EQ(SubFolderNames(Inbox()), (Texts{"Clients", "Suppliers"}));
  EXPECT_EQ(result, Inbox()->SubFolders().back()->EntryID());
  const NodePtr added = NodeOf(Inbox()->SubFolders().back());
  EXPECT_EQ(added->Text(), "Suppliers");
  EXPECT_EQ(added->Parent(), NodeOf(Inbox()));
  // An empty tag, unlike the store's kNonMailTag.
  EXPECT_EQ(added->Tag(), "");
  EXPECT_FALSE(AddFolderWindow()->IsLoaded()) << "the prompt is unloaded";
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(PickFolderTest, CancelAfterANewFolderReturnsNothingAndTheFolderStays) {
  EXPECT_EQ(Show(
                [&](frmPickFolder& p) {
                  Click(Inbox());
                  p.cmdNewFolder.UserClick();
                  p.cmdCancel.UserClick();
                },
                {Answer("Suppliers")}),
            "");
  // Cancel only drops the result; the folder made through the prompt is kept.
  EXPECT_EQ(SubFolderNames(Inbox()), (Texts{"Clients", "Suppliers"}));
}

// Clients has never been expanded, yet its node then lists both its existing sub-folder and the
// new one, and the new folder is the one selected.
TEST_F(PickFolderTest, ANewFolderUnderANeverExpandedFolderJoinsItsOtherSubFolders) {
  Show(
      [&](frmPickFolder& p) {
        Click(clients);
        ASSERT_FALSE(NodeOf(clients)->Expanded());
        p.cmdNewFolder.UserClick();
        p.cmdCancel.UserClick();
      },
      {Answer("Beta")});
  EXPECT_EQ(Children(NodeOf(clients)), (Texts{"Acme", "Beta"}));
  EXPECT_EQ(NodeOf(clients)->Child()->Tag(), "") << "the placeholder gave way to the real folder";
  EXPECT_EQ(Tree().SelectedItem()->Text(), "Beta");
}

// A name that differs from an existing sub-folder only in case, and a name holding a backslash,
// are both refused by the store. Each gets one creation-failed box, no folder, no node, and an
// unloaded prompt.
TEST_F(PickFolderTest, NamesTheStoreRefusesShowTheCreationFailedMessageOnce) {
  const struct {
    std::string name;
    std::string typed;
  } cases[] = {
      {"a name that exists", "clients"},
      {"a name holding a backslash", "Old\\New"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    transcript::Current().Clear();
    Show(
        [&](frmPickFolder& p) {
          Click(Inbox());
          p.cmdNewFolder.UserClick();
          p.cmdCancel.UserClick();
        },
        {Answer(each.typed)});
    EXPECT_EQ(Boxes(), Texts{kCreationFailed});
    EXPECT_EQ(SubFolderNames(Inbox()), Texts{"Clients"});
    EXPECT_EQ(Children(NodeOf(Inbox())), Texts{"Clients"}) << "no node added";
    EXPECT_FALSE(AddFolderWindow()->IsLoaded());
  }
}

TEST_F(PickFolderTest, AStoreThatRefusesNewFoldersReports) {
  // Folders.Add on Inbox is made to fail, so the store refuses the name even though it is valid.
  Inbox()->Faults().Inject("Folders.Add", -2147024891, "You do not have permission.");
  Show(
      [&](frmPickFolder& p) {
        Click(Inbox());
        p.cmdNewFolder.UserClick();
        // Runs after the prompt step, so it shows that the failed creation left Inbox selected.
        EXPECT_EQ(Tree().SelectedItem(), NodeOf(Inbox()));
        p.cmdCancel.UserClick();
      },
      {Answer("Suppliers")});
  EXPECT_EQ(Boxes(), Texts{kCreationFailed});
  EXPECT_EQ(SubFolderNames(Inbox()), Texts{"Clients"});
}

// The prompt opens empty. OK with nothing typed and OK with only blanks each give the no-name box
// and keep the prompt open; only Cancel ends it, and no folder is made.
TEST_F(PickFolderTest, ABlankNameKeepsThePromptOpenUntilANameOrCancel) {
  bool promptStayedOpen = false;
  Show(
      [&](frmPickFolder& p) {
        Click(Inbox());
        p.cmdNewFolder.UserClick();
        p.cmdCancel.UserClick();
      },
      {[&](frmAddFolder& prompt) {
        EXPECT_EQ(prompt.Caption(), "Add Folder");
        EXPECT_EQ(prompt.txtFolderName.Text(), "");
        prompt.cmdOK.UserClick();
        prompt.txtFolderName.UserType("   ");
        prompt.cmdOK.UserClick();
        promptStayedOpen = prompt.Visible();
        prompt.cmdCancel.UserClick();
      }});
  EXPECT_TRUE(promptStayedOpen);
  EXPECT_EQ(Boxes(), (Texts{kNoName, kNoName}));
  EXPECT_EQ(SubFolderNames(Inbox()), Texts{"Clients"});
}

// The close box after typing acts as a Cancel, and no folder is made. The second New Folder shows
// the prompt again with an empty box, so the typed name was not kept.
TEST_F(PickFolderTest, ThePromptsCloseBoxAnswersNoAndTheNextUseStartsEmpty) {
  Show(
      [&](frmPickFolder& p) {
        Click(Inbox());
        p.cmdNewFolder.UserClick();
        p.cmdNewFolder.UserClick();
        p.cmdCancel.UserClick();
      },
      {[](frmAddFolder& prompt) {
         prompt.txtFolderName.UserType("Suppliers");
         prompt.UserClose();
       },
       [](frmAddFolder& prompt) {
         EXPECT_EQ(prompt.txtFolderName.Text(), "");
         prompt.cmdCancel.UserClick();
       }});
  EXPECT_EQ(SubFolderNames(Inbox()), Texts{"Clients"});
  EXPECT_EQ(Boxes(), Texts{});
}

// With no folder selected, or with the tree root selected, New Folder shows the no-parent box and
// no prompt.
TEST_F(PickFolderTest, NewFolderWithoutAUsableParentSaysSo) {
  const struct {
    std::string name;
    std::function<void()> select;
  } cases[] = {
      {"nothing selected", [] {}},
      {"the root", [&] { Tree().UserClick(Root()); }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    transcript::Current().Clear();
    Show([&](frmPickFolder& p) {
      each.select();
      p.cmdNewFolder.UserClick();
      p.cmdCancel.UserClick();
    });
    EXPECT_EQ(Boxes(), Texts{kNoParent});
  }
}

TEST_F(PickFolderTest, AStoreThatCannotBeOpenedShowsNoFoldersAndTakesNoNewOne) {
  // GetFolderFromID fails for the mailbox, so expanding the store loads nothing. New Folder on the
  // store then gives the same no-parent box as with no selection.
  mailbox->Faults().Inject("GetFolderFromID", -2147221219, "The store is not available.");
  Show([&](frmPickFolder& p) {
    const NodePtr store = NodeOf(mailbox->RootFolder());
    Tree().UserExpand(store);
    EXPECT_EQ(Children(store), Texts{}) << "the placeholder is gone, nothing took its place";
    Tree().UserClick(store);
    p.cmdNewFolder.UserClick();
    p.cmdCancel.UserClick();
  });
  EXPECT_EQ(Boxes(), Texts{kNoParent});
}

// New Folder under Contacts shows no prompt. The box gives the folder's name, default message
// class and item type, followed by the support address, and no folder is made.
TEST_F(PickFolderTest, NewFolderUnderAContactFolderNamesItsKindForSupport) {
  Show([&](frmPickFolder& p) {
    Click(Default(outlook::olFolderContacts));
    p.cmdNewFolder.UserClick();
    p.cmdCancel.UserClick();
  });
  // The support address comes from basGlobals::kSupportAddress, so the expected text follows that
  // constant.
  EXPECT_EQ(Boxes(), Texts{"[48] Scribbet: The selected folder is not a MAIL folder.\r\n"
                           "Please choose another folder!\r\n\r\n"
                           "Folder :Contacts\r\n"
                           "DefaultMessageClass :IPM.Contact\r\n"
                           "DefaultItemType :2\r\n\r\n"
                           "If you think this is not correct then please e-mail the above "
                           "information to \r\n" +
                           std::string(basGlobals::kSupportAddress)});
  EXPECT_EQ(SubFolderNames(Default(outlook::olFolderContacts)), Texts{});
}

// After registration succeeds (returns 0), looking up the default instance by form name gives the
// very objects the window accessors return.
TEST_F(PickFolderTest, RegisteringTheAddinMakesBothWindowsKnownByName) {
  ASSERT_EQ(DllRegisterServer(), 0);
  EXPECT_EQ(forms::DefaultInstance("frmPickFolder"), PickFolderWindow());
  EXPECT_EQ(forms::DefaultInstance("frmAddFolder"), AddFolderWindow());
}

}  // namespace
