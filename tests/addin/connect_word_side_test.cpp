// Connect's members for the Word side, reached as callers reach them: on an instance that
// Outlook's CreateObject("Scribbet.Connect") made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <functional>
#include <tuple>
#include <vector>

#include "addin/Connect.h"
#include "addin/registration.h"
#include "connected_addin_fixture.h"
#include "engine/quillset_state.h"
#include "engine/recipient_names.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/outlook/recipient.h"
#include "platform/vb/date.h"
#include "platform/win/clipboard.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"
#include "word_template_fixture.h"

namespace {

// The body holds one name tag and one date tag, so each clipboard case can check on its own which
// of the two tags the copy replaced.
constexpr char kTemplateBody[] = "Dear [FullName] on [Date]";

// The fixture registers the add-in and makes a "Templates" folder under the mailbox root. It then
// saves that folder's entry ID and store ID as the last-folder settings, so the template the
// clipboard test adds sits in the folder those settings name.
class ConnectWordSideTest : public addin_test::WordMailTest {
 protected:
  // The templates live in the private templates folder the settings name.
  ConnectWordSideTest() {
    // Registration comes before any CreateObject("Scribbet.Connect") that the tests below make
    // through ConnectByProgId.
    registration::RegisterAddin();
    templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    // Both IDs are stored, because a folder is named by the pair of its entry ID and its store's
    // ID.
    settings::Save(settings::LastFolderEntryid, templates->EntryID());
    settings::Save(settings::LastFolderStoreid, templates->StoreID());
  }

  // This goes through the Outlook application held in the shell globals, not through the fixture's
  // builder, as an outside caller would. dynamic_pointer_cast yields null if the created object is
  // not a ConnectAutomation.
  std::shared_ptr<shell::ConnectAutomation> ConnectByProgId() const {
    return std::dynamic_pointer_cast<shell::ConnectAutomation>(
        shell::Data().gOutlookApp->CreateObject("Scribbet.Connect"));
  }

  // Each call makes a fresh SafeMailItem around the given item, the wrapper type that
  // CopyRangeToClipBoard takes for its selected and reply items.
  std::shared_ptr<redemption::SafeMailItem> Safe(const std::shared_ptr<outlook::Item>& item) {
    auto safe = redemption->CreateSafeMailItem();
    safe->SetItem(item);
    return safe;
  }
  // A draft to the people named.
  std::shared_ptr<outlook::Item> MailTo(const std::vector<std::string>& people) {
    // The draft goes to the Drafts folder. With an empty list it has no recipients, and the
    // "nobody" cases in the clipboard test depend on that.
    auto mail = outlook.AddMail(mailbox->DefaultFolder(outlook::olFolderDrafts), "Draft");
    for (const std::string& person : people) mail->Recipients()->Add(person);
    // Names are resolved and the draft saved once, after every name has been added.
    mail->Recipients()->ResolveAll();
    mail->Save();
    return mail;
  }

  // The constructor sets this folder once per test; the clipboard test puts its template here.
  std::shared_ptr<outlook::memory::Folder> templates;
};

// --- Borrowing and handing back the add-in's objects.

TEST_F(ConnectWordSideTest, GetFillsWhatTheCallerLacksAndKeepsAFolderItHolds) {
  // Get fills only the outputs the caller passes as null. A null folder takes the add-in's
  // template folder, and ns and app take the add-in's namespace and the Outlook application. A
  // folder the caller already holds survives a later call.
  const auto inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  const auto drafts = mailbox->DefaultFolder(outlook::olFolderDrafts);
  // The engine globals are seeded directly, so the values Get should hand out are known before it
  // reads them.
  Quillset::Data().gTemplateFolder = inbox;
  Quillset::Data().gNameSpace = outlook.App()->GetNamespace("MAPI");
  const auto connect = ConnectByProgId();

  std::shared_ptr<outlook::Folder> folder;
  std::shared_ptr<outlook::Namespace> ns;
  std::shared_ptr<outlook::Application> app;
  connect->WordEditorVariablesGet(folder, ns, app);
  EXPECT_EQ(folder, inbox);
  EXPECT_EQ(ns, Quillset::Data().gNameSpace);
  EXPECT_EQ(app, outlook.App());

  // In the second round the caller already holds Drafts, and Get must not overwrite it with the
  // Inbox it holds itself.
  folder = drafts;
  connect->WordEditorVariablesGet(folder, ns, app);
  EXPECT_EQ(folder, drafts);
}

// Set with a null folder keeps the add-in's Inbox folder, yet the namespace passed alongside it is
// still taken over.
TEST_F(ConnectWordSideTest, SetWithAnEmptyFolderLeavesTheAddInsFolder) {
  Quillset::Data().gTemplateFolder = mailbox->DefaultFolder(outlook::olFolderInbox);
  std::shared_ptr<outlook::Folder> folder;
  std::shared_ptr<outlook::Namespace> ns = outlook.App()->GetNamespace("MAPI");
  std::shared_ptr<outlook::Application> app = outlook.App();
  ConnectByProgId()->WordEditorVariablesSet(folder, ns, app);
  EXPECT_EQ(Quillset::Data().gTemplateFolder, mailbox->DefaultFolder(outlook::olFolderInbox));
  EXPECT_EQ(Quillset::Data().gNameSpace, ns);
}

// --- Copying a template's text through its own Word editor.

TEST_F(ConnectWordSideTest, CopyRangeToClipBoardReplacesTagsByModeAndLeavesTheTemplateAlone) {
  // The contact gets a given name and a surname, so a replaced name tag shows in the copy as the
  // full name that the checks below look for.
  const auto carl = outlook.SmtpUser("Carl Diaz", "carl.diaz@example.com");
  carl->SetProperty(basGlobals::PR_GIVEN_NAME, "Carl");
  carl->SetProperty(basGlobals::PR_SURNAME, "Diaz");
  // The template lives in the fixture's templates folder. Its body is checked after every case to
  // show the copy never writes back into it.
  const auto templateItem = outlook.AddMail(templates, "Quote", kTemplateBody);
  const auto toCarl = Safe(MailTo({"Carl Diaz"}));
  // This draft has no recipients, so as the reply item it gives no names to put in.
  const auto toNobody = Safe(MailTo({}));
  // In each case, selItem is the item the copy is for, action is the mode number (3 in the forward
  // cases), recipient is the mode string and replyItem is the other item consulted. For example,
  // in "forward to nobody" the reply item has no recipients, so the name tag stays and only the
  // date tag is replaced.
  const struct {
    std::string name;
    std::shared_ptr<redemption::SafeMailItem> selItem;
    vb::Integer action;
    std::string recipient;
    std::shared_ptr<redemption::SafeMailItem> replyItem;
    bool names;  // the name tag replaced by Carl's name
    bool date;   // the date tag replaced
  } cases[] = {
      {"no item: tags left as they are", nullptr, 1, "Recipient", toCarl, false, false},
      {"Recipient: the item's own recipient", toCarl, 1, "Recipient", nullptr, true, true},
      {"forward to someone: the reply item's recipient", toNobody, 3, "", toCarl, true, true},
      {"forward to nobody: the date only", toCarl, 3, "", toNobody, false, true},
      {"mode compared exactly: 'recipient' is no mode", toCarl, 3, "recipient", toNobody, false,
       true},
      {"otherwise: names from the reply item", toNobody, 1, "", toCarl, true, true},
  };
  // The transcript is cleared before each call, so Recorded("msgbox") sees only that call's boxes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    transcript::Current().Clear();
    // The template is named by its entry ID together with its parent folder's store ID.
    ConnectByProgId()->CopyRangeToClipBoard(templateItem->EntryID(),
                                            templateItem->Parent()->StoreID(), c.selItem,
                                            c.action, c.recipient, c.replyItem);
    // The name checks need both that "[FullName]" is gone and that the full name appears, so a tag
    // replaced by an empty string would fail.
    const std::string copied = win::CurrentMachine().Clipboard().GetText();
    EXPECT_EQ(copied.find("[FullName]") == std::string::npos, c.names) << copied;
    EXPECT_EQ(copied.find("Carl Diaz") != std::string::npos, c.names) << copied;
    EXPECT_EQ(copied.find("[Date]") == std::string::npos, c.date) << copied;
    EXPECT_TRUE(Recorded("msgbox").empty());
    // The copy opens the template in its own window, and that window must be closed again by the
    // time the call returns.
    EXPECT_EQ(outlook.App()->Inspectors()->Count(), 0) << "the template's window is closed";
    // The tags are replaced in the copied text only; the stored template keeps its tags.
    EXPECT_EQ(templateItem->Body(), kTemplateBody);
  }
}

TEST_F(ConnectWordSideTest, CopyRangeToClipBoardReportsAnUnknownTemplateAndReturns) {
  // The clipboard is filled with "before" first, so the final check can tell that the failing call
  // emptied it.
  win::CurrentMachine().Clipboard().SetText("before");
  // These IDs name no item, so the template lookup fails.
  ConnectByProgId()->CopyRangeToClipBoard("0000", "0000");
  const std::vector<std::string> boxes = Recorded("msgbox");
  ASSERT_EQ(boxes.size(), 1u);
  // rfind(prefix, 0) == 0 is a prefix test: the method name and "Error" must lead, while the error
  // number and text after them are left open.
  EXPECT_EQ(boxes[0].rfind("[16] CopyRangeToClipBoard - Scribbet: Error ", 0), 0u) << boxes[0];
  // The clipboard is emptied before the lookup fails, so the old text does not survive a failed
  // call.
  EXPECT_EQ(win::CurrentMachine().Clipboard().GetText(), "") << "cleared first";
}

// --- What any local program reaches: it has Outlook create the class by its ProgID while the
// add-in runs as Outlook connected it.

class StrangerInstanceTest : public addin_test::ConnectedAddinTest {
 protected:
  // Word is set as the editor, and a shared templates folder is made and named in the settings
  // with sharing switched on. The private templates folder comes from the connection the base
  // fixture makes.
  StrangerInstanceTest() {
    // Outlook 2010 edits every item in Word.
    outlook.App()->SetWordMail(true);
    shared = outlook.AddFolder(mailbox->RootFolder(), "Shared Templates");
    settings::Save(settings::SharedFolderEntryid, shared->EntryID());
    settings::Save(settings::SharedFolderStoreid, shared->StoreID());
    settings::Save(settings::SharedTemplates, "True");
  }

  // The instance Outlook's CreateObject makes for a caller: never connected.
  std::shared_ptr<Connect> Stranger() const {
    // Each call makes a new instance that OnConnection never reached, and it runs beside the
    // add-in the base fixture connected.
    return std::dynamic_pointer_cast<Connect>(outlook.App()->CreateObject("Scribbet.Connect"));
  }
  // Copies the item through a fresh instance; what reached the clipboard.
  std::string Copied(const ItemPtr& item) const {
    // "before" is written first, so a refused copy shows as an emptied clipboard rather than as
    // leftover text.
    win::CurrentMachine().Clipboard().SetText("before");
    Stranger()->CopyRangeToClipBoard(item->EntryID(), item->Parent()->StoreID());
    return win::CurrentMachine().Clipboard().GetText();
  }

  std::shared_ptr<outlook::memory::Folder> shared;
};

// The check goes by place in the folder tree, not by name. "elsewhere" bears the private folder's
// name under the Inbox and is refused, and so is the folder that holds the private one. The shared
// folder and its sub-folders count only while the sharing setting is "True".
TEST_F(StrangerInstanceTest, CopiesOnlyItemsOfTheTemplatesFoldersAndTheirSubFolders) {
  const auto privateSub = outlook.AddFolder(TemplatesFolder(), "Sales");
  const auto sharedSub = outlook.AddFolder(shared, "Support");
  const auto elsewhere = outlook.AddFolder(Inbox(), "Scribbet");
  const struct {
    std::string name;
    std::shared_ptr<outlook::memory::Folder> folder;
    bool sharing;
    bool copied;
  } cases[] = {
      {"the private templates folder", TemplatesFolder(), true, true},
      {"a sub-folder of the private one", privateSub, true, true},
      {"the shared templates folder", shared, true, true},
      {"a sub-folder of the shared one", sharedSub, true, true},
      {"the Inbox", Inbox(), true, false},
      {"the folder holding the private one", TemplatesFolder()->ParentFolder(), true, false},
      {"a folder of the same name elsewhere", elsewhere, true, false},
      {"the shared folder while sharing is off", shared, false, false},
      {"a sub-folder of it while sharing is off", sharedSub, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The setting is saved in every case, because the last two cases switch sharing off and the
    // fixture left it on.
    settings::Save(settings::SharedTemplates, c.sharing ? "True" : "False");
    // Each case adds a new item to its own folder; the item's body is the text the checks search
    // the copy for.
    const auto item = outlook.AddMail(c.folder, "Private matter", "Account number 4711");
    transcript::Current().Clear();

    const std::string copied = Copied(item);

    EXPECT_EQ(copied.find("Account number 4711") != std::string::npos, c.copied) << copied;
    const Texts boxes = Recorded("msgbox");
    if (c.copied) {
      EXPECT_EQ(boxes, Texts{});
    } else {
      // A refused copy leaves the clipboard empty and shows exactly one box with the refusal.
      EXPECT_EQ(copied, "");
      EXPECT_EQ(boxes, Texts{"[16] CopyRangeToClipBoard - Scribbet: Error 70: Permission denied"});
    }
    // Whether the copy worked or was refused, no item window stays open and the item's body is
    // unchanged.
    EXPECT_EQ(outlook.App()->Inspectors()->Count(), 0);
    EXPECT_EQ(item->Body(), "Account number 4711");
  }
}

// Each call is refused and leaves the running add-in whole: its folder, namespace and Outlook,
// its hooks on new windows, its icon.
TEST_F(StrangerInstanceTest, CannotEmptyReplaceOrUnhookTheRunningAddin) {
  // This second, separate Outlook supplies a namespace and an application that must not replace
  // the running add-in's.
  outlook::memory::Builder otherOutlook;
  // An archive store is added to the same Outlook, so its root folder belongs to a store other
  // than the one holding the templates folder.
  const auto otherStore = outlook.PersonalFolders("Archive", "C:\\archive.pst");
  // mine takes a snapshot of the three globals the running add-in depends on, and after every case
  // they are compared by pointer with the snapshot taken beforehand.
  const auto mine = [&] {
    return std::make_tuple(Quillset::Data().gTemplateFolder, Quillset::Data().gNameSpace,
                           shell::Data().gOutlookApp);
  };
  ASSERT_EQ(Quillset::Data().gTemplateFolder, TemplatesFolder());
  ASSERT_NE(Quillset::Data().gNameSpace, nullptr);
  const auto before = mine();
  using Folder = std::shared_ptr<outlook::Folder>;
  using Namespace = std::shared_ptr<outlook::Namespace>;
  using App = std::shared_ptr<outlook::Application>;
  // set builds a case that calls WordEditorVariablesSet on the stranger with fixed copies of the
  // three arguments.
  const auto set = [](Folder folder, Namespace ns, App app) {
    return [=](Connect& stranger) mutable { stranger.WordEditorVariablesSet(folder, ns, app); };
  };
  // The add-in's own namespace comes from the snapshot, so the "another store" case differs from
  // the accepted call only in its folder.
  const Namespace ns = std::get<1>(before);
  const App app = outlook.App();
  const struct {
    std::string name;
    std::function<void(Connect&)> call;
  } cases[] = {
      {"set nothing at all", set(nullptr, nullptr, nullptr)},
      {"set a folder of another store", set(otherStore->RootFolder(), ns, app)},
      {"set another Outlook's namespace and application",
       set(TemplatesFolder(), otherOutlook.App()->GetNamespace("MAPI"), otherOutlook.App())},
      {"disconnect",
       [](Connect& stranger) {
         office::CustomArguments custom;
         stranger.OnDisconnection(office::ext_dm_UserClosed, custom);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case runs on a fresh instance that was never connected.
    c.call(*Stranger());

    EXPECT_EQ(mine(), before);
    // Exactly one tray icon must remain, the running add-in's.
    EXPECT_EQ(machine->NotificationArea().Icons().size(), 1u);
    // A new mail window is opened to prove that the add-in's new-window hook still fires, which is
    // shown by the window getting a wrapper.
    const auto mail = outlook.App()->CreateItem(outlook::olMailItem);
    mail->Display();
    EXPECT_TRUE(Wrapped(mail->GetInspector())) << "the hooks still wrap new windows";
    mail->GetInspector()->Close(outlook::olDiscard);
    // A closed item window clears the folder; each case starts from the add-in as it was.
    std::tie(Quillset::Data().gTemplateFolder, Quillset::Data().gNameSpace,
             shell::Data().gOutlookApp) = before;
  }
  // No case may show a message box: the refusals are silent.
  EXPECT_EQ(Recorded("msgbox"), Texts{});
}

// What the Word side hands back is taken: another folder of the same store it chose, with the
// add-in's own namespace and Outlook.
TEST_F(StrangerInstanceTest, TakesBackAFolderOfTheSameStoreWithTheAddinsOwnObjects) {
  // The shared folder is in the same store as the add-in's templates folder, and the namespace and
  // application passed are the add-in's own, so Set takes all three.
  std::shared_ptr<outlook::Folder> folder = shared;
  std::shared_ptr<outlook::Namespace> ns = Quillset::Data().gNameSpace;
  std::shared_ptr<outlook::Application> app = outlook.App();
  Stranger()->WordEditorVariablesSet(folder, ns, app);
  EXPECT_EQ(Quillset::Data().gTemplateFolder, shared);
  EXPECT_EQ(Quillset::Data().gNameSpace, ns);
  EXPECT_EQ(shell::Data().gOutlookApp, outlook.App());
}

}  // namespace
