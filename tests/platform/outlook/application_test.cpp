/*
 * Exercises the in-memory Outlook application built by memory::Builder. The fixture makes a
 * builder from a version string, an Exchange mailbox and the Application, whose Session folders
 * are the mailbox's folders. Tests drive the model through the builder, by opening explorers,
 * adding mail and setting the version or Word mail, and observe it through the outlook interfaces,
 * their events and ErrorNumberOf. The version string fixes MajorVersion, which decides whether
 * BodyFormat exists. The body format and any Word editor then settle an inspector's EditorType.
 */
#include "platform/outlook/application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "error_number.h"
#include "platform/com/registry.h"
#include "platform/outlook/errors.h"
#include "platform/outlook/explorer.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/outlook/namespace.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;
namespace memory = outlook::memory;

// inbox is declared last because members initialise in declaration order: the mailbox exists
// before Session is asked for its default inbox.
class OutlookApplication : public ::testing::Test {
 protected:
  memory::Builder outlook{"11.0.0.6515"};
  std::shared_ptr<memory::Store> mailbox = outlook.ExchangeMailbox();
  std::shared_ptr<outlook::Application> app = outlook.App();
  std::shared_ptr<outlook::Folder> inbox = app->Session()->GetDefaultFolder(outlook::olFolderInbox);
};

TEST_F(OutlookApplication, VersionAndTheOneNamespace) {
  EXPECT_EQ(app->Version(), "11.0.0.6515");
  // outlook.App() hands back the same application that app points to, so the new version shows
  // through the earlier pointer.
  outlook.App()->SetVersion("14.0.0.4760");
  EXPECT_EQ(app->Version(), "14.0.0.4760");
  // GetNamespace accepts MAPI in any letter case and always returns the single Session object. Any
  // other name raises invalid procedure call.
  EXPECT_EQ(app->GetNamespace("MAPI"), app->Session());
  EXPECT_EQ(app->GetNamespace("mapi"), app->Session());
  EXPECT_EQ(ErrorNumberOf([&] { app->GetNamespace("LDAP"); }), vb::kInvalidProcedureCall);
}

TEST_F(OutlookApplication, NewWindowsAreAnnouncedAndBecomeActive) {
  std::vector<std::shared_ptr<outlook::Explorer>> explorers;
  std::vector<std::shared_ptr<outlook::Inspector>> inspectors;
  com::Connection onExplorer = app->Explorers()->NewExplorer().Connect(
      [&](std::shared_ptr<outlook::Explorer> explorer) { explorers.push_back(explorer); });
  com::Connection onInspector = app->Inspectors()->NewInspector().Connect(
      [&](std::shared_ptr<outlook::Inspector> inspector) { inspectors.push_back(inspector); });
  // Before any explorer is open, ActiveExplorer is null rather than an error.
  EXPECT_EQ(app->ActiveExplorer(), nullptr);

  // Opening an explorer fires NewExplorer once and makes that explorer active. Closing it later
  // empties Explorers and clears ActiveExplorer.
  const auto explorer = outlook.OpenExplorer(mailbox->DefaultFolder(outlook::olFolderInbox));
  ASSERT_EQ(explorers.size(), 1u);
  EXPECT_EQ(explorers[0], explorer);
  EXPECT_EQ(app->ActiveExplorer(), explorer);
  EXPECT_EQ(app->Explorers()->Count(), 1);
  EXPECT_EQ(explorer->CurrentFolder(), inbox);

  const auto mail = outlook.AddMail(mailbox->DefaultFolder(outlook::olFolderInbox), "Hello");
  // GetInspector creates the window and fires NewInspector at once, but the window becomes active
  // only on Display. Later calls return the same window and fire no second event.
  const auto window = mail->GetInspector();
  ASSERT_EQ(inspectors.size(), 1u);
  EXPECT_EQ(app->ActiveInspector(), nullptr);  // not displayed yet
  window->Display();
  EXPECT_EQ(app->ActiveInspector(), window);
  EXPECT_EQ(mail->GetInspector(), window);  // one window per item
  EXPECT_EQ(inspectors.size(), 1u);

  explorer->Close();
  EXPECT_EQ(app->ActiveExplorer(), nullptr);
  EXPECT_EQ(app->Explorers()->Count(), 0);
}

// Selection is copied when read: clearing the explorer's selection afterwards leaves the earlier
// object holding two items in the order given. Index 3 raises the Outlook exception, not invalid
// procedure call.
TEST_F(OutlookApplication, TheSelectionIsASnapshotNumberedFromOne) {
  const auto first = outlook.AddMail(mailbox->DefaultFolder(outlook::olFolderInbox), "First");
  const auto second = outlook.AddMail(mailbox->DefaultFolder(outlook::olFolderInbox), "Second");
  const auto explorer = outlook.OpenExplorer(mailbox->DefaultFolder(outlook::olFolderInbox));
  explorer->Select({second, first});
  const auto selection = app->ActiveExplorer()->Selection();
  explorer->Select({});
  ASSERT_EQ(selection->Count(), 2);
  EXPECT_EQ(selection->Item(1), second);
  EXPECT_EQ(selection->Item(2), first);
  EXPECT_EQ(ErrorNumberOf([&] { selection->Item(3); }), outlook::kOutlookException);
  EXPECT_EQ(app->ActiveExplorer()->Selection()->Count(), 0);
}

// The versions the add-in tells apart. Outlook 2000 has no BodyFormat: reading or writing it
// raises 438 as late binding does, and the window's EditorType tells the format instead.
TEST(OutlookVersions, EachIsSelectableAndOutlook2000HasNoBodyFormat) {
  // Each case pairs a version string with the major number that MajorVersion must read from its
  // first field; 9.0.0.2416 gives 9.
  struct Case {
    const char* version;
    int major;
  };
  const Case cases[] = {{"9.0.0.2416", 9},   {"10.0.0.4712", 10}, {"10.0.0.6515", 10},
                        {"11.0.0.8312", 11}, {"12.0.0.6504", 12}, {"14.0.0.4760", 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    memory::Builder outlook{c.version};
    const auto mailbox = outlook.ExchangeMailbox();
    EXPECT_EQ(outlook.App()->Version(), c.version);
    EXPECT_EQ(outlook.App()->MajorVersion(), c.major);

    const auto mail = outlook.App()->CreateItem(outlook::olMailItem);
    // Setting an HTML body alone makes the inspector report the HTML editor in every version.
    mail->SetHTMLBody("<p>Hi</p>");  // HTML mail exists in every version
    EXPECT_EQ(mail->GetInspector()->EditorType(), outlook::olEditorHTML);
    // Only major 9 lacks BodyFormat. There the plain-format request raises and has no effect, so
    // EditorType stays HTML, while every other version switches to the text editor.
    const bool outlook2000 = c.major == 9;
    EXPECT_EQ(ErrorNumberOf([&] { mail->BodyFormat(); }),
              outlook2000 ? vb::kMemberNotSupported : 0);
    EXPECT_EQ(ErrorNumberOf([&] { mail->SetBodyFormat(outlook::olFormatPlain); }),
              outlook2000 ? vb::kMemberNotSupported : 0);
    EXPECT_EQ(mail->GetInspector()->EditorType(),
              outlook2000 ? outlook::olEditorHTML : outlook::olEditorText);
  }
}

// A new mail starts with the HTML editor, and each SetBodyFormat moves EditorType to the matching
// editor. Task items report the RTF editor.
TEST_F(OutlookApplication, EditorTypeFollowsTheBodyFormatUnlessWordIsTheEditor) {
  const auto mail = app->CreateItem(outlook::olMailItem);
  const auto window = mail->GetInspector();
  EXPECT_EQ(window->EditorType(), outlook::olEditorHTML);  // new mail starts as HTML
  mail->SetBodyFormat(outlook::olFormatPlain);
  EXPECT_EQ(window->EditorType(), outlook::olEditorText);
  mail->SetBodyFormat(outlook::olFormatRichText);
  EXPECT_EQ(window->EditorType(), outlook::olEditorRTF);
  EXPECT_EQ(app->CreateItem(outlook::olTaskItem)->GetInspector()->EditorType(),
            outlook::olEditorRTF);
  EXPECT_EQ(window->WordEditor(), nullptr);

  // With Word mail on and a document attached through the memory inspector, EditorType reports
  // Word instead of following the body format, and WordEditor returns that same document.
  outlook.App()->SetWordMail(true);
  auto document = std::make_shared<com::Object>();
  std::dynamic_pointer_cast<memory::Inspector>(window)->SetWordEditor(document);
  EXPECT_EQ(window->EditorType(), outlook::olEditorWord);
  EXPECT_EQ(window->WordEditor(), document);
}

class Greeter : public com::Object {};

TEST_F(OutlookApplication, CreateObjectMakesRegisteredClasses) {
  // CreateObject calls the factory registered under the given name. A name nobody registered
  // raises cannot create object.
  com::ScopedRegistry registry;
  com::Register("Scribbet.Connect", [] { return std::make_shared<Greeter>(); });
  EXPECT_NE(std::dynamic_pointer_cast<Greeter>(app->CreateObject("Scribbet.Connect")), nullptr);
  EXPECT_EQ(ErrorNumberOf([&] { app->CreateObject("Nobody.Home"); }), vb::kCannotCreateObject);
}

}  // namespace
