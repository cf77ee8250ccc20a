/*
 * Checks the in-memory Outlook item model: creating, saving, sizing, moving, copying and deleting
 * items, converting between their bodies, recipients and address resolution, responses,
 * attachments, user properties and Display. The fixture holds one Exchange mailbox, its session,
 * the Drafts and Inbox default folders, and a Templates folder added under the root. Items are
 * either created through the application or stored directly with memory::Builder. Folder contents
 * are read back through Items to see where saves, moves and deletes land. Failures are checked by
 * the number ErrorNumberOf reads from what is thrown.
 */
#include "platform/outlook/item.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "error_number.h"
#include "platform/outlook/attachment.h"
#include "platform/outlook/errors.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/user_properties.h"
#include "platform/outlook/namespace.h"
#include "platform/outlook/recipient.h"
#include "platform/outlook/user_property.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/error.h"
#include "platform/win/machine.h"

namespace {

using test_support::ErrorNumberOf;
namespace memory = outlook::memory;

// Members are initialised in declaration order. Drafts comes through the session, Inbox through
// the store, and Templates is a plain folder under the root.
class OutlookItems : public ::testing::Test {
 protected:
  memory::Builder outlook;
  std::shared_ptr<memory::Store> mailbox = outlook.ExchangeMailbox();
  std::shared_ptr<outlook::Namespace> session = outlook.App()->Session();
  std::shared_ptr<outlook::Folder> drafts = session->GetDefaultFolder(outlook::olFolderDrafts);
  std::shared_ptr<memory::Folder> inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  std::shared_ptr<memory::Folder> templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
};

TEST_F(OutlookItems, ANewItemHasNoEntryIdUntilSavedAndVanishesWhenReleasedUnsaved) {
  // A weak_ptr watches the item's lifetime without keeping it alive.
  std::weak_ptr<outlook::Item> released;
  {
    auto mail = outlook.App()->CreateItem(outlook::olMailItem);
    mail->SetSubject("Never saved");
    mail->GetInspector();  // a window asked for but never shown keeps nothing alive
    released = mail;
  }
  // Expiry shows that nothing kept the unsaved item alive, not even the inspector that was asked
  // for. Drafts stays empty because creating an item stores nothing.
  EXPECT_TRUE(released.expired());
  EXPECT_EQ(drafts->Items()->Count(), 0);

  auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  EXPECT_EQ(mail->EntryID(), "");
  EXPECT_EQ(mail->Parent(), drafts);
  // The first Save files the item in Drafts and gives it an entry ID.
  mail->Save();
  const std::string entryId = mail->EntryID();
  EXPECT_FALSE(entryId.empty());
  EXPECT_EQ(entryId.find('_'), std::string::npos);
  // A second Save keeps the same ID and does not add a second item, so Drafts holds one.
  mail->Save();
  EXPECT_EQ(mail->EntryID(), entryId);
  EXPECT_EQ(drafts->Items()->Count(), 1);
  // Lookup by ID returns the very object that was saved.
  EXPECT_EQ(session->GetItemFromID(entryId, drafts->StoreID()), mail);
}

// A save window tells a template that was never filed by its size: 0 until the first Save,
// however much it holds.
TEST_F(OutlookItems, SizeIsZeroUntilTheFirstSave) {
  auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  mail->SetSubject("Quote");
  // The body alone is 5000 characters, yet Size stays 0 while the item is unsaved.
  mail->SetBody(std::string(5000, 'x'));
  EXPECT_EQ(mail->Size(), 0);
  EXPECT_EQ(mail->Copy()->Size(), 0);  // a copy of a new item is new too
  EXPECT_EQ(mail->Reply()->Size(), 0);

  const auto moved = mail->Move(templates);  // stored straight into the destination
  // The moved item is stored, so its size counts at least the 5000-character body.
  EXPECT_GT(moved->Size(), 5000);

  auto other = outlook.App()->CreateItem(outlook::olMailItem);
  other->SetBody("Short");
  other->Save();
  // Size is taken again on each Save, so a longer body saved again gives a larger size.
  const long saved = other->Size();
  EXPECT_GT(saved, 0);
  other->SetBody("Longer text");
  other->Save();
  EXPECT_GT(other->Size(), saved);
}

// Outlook may report 0 for a stored item whose size it has not worked out; a test can make it so.
TEST_F(OutlookItems, ASavedItemCanReportTheSizeATestChooses) {
  const auto mail = outlook.AddMail(inbox, "Offer", std::string(3000, 'x'));
  // SetReportedSize overrides the computed size of a stored item.
  mail->SetReportedSize(0);
  EXPECT_EQ(mail->Size(), 0);
  // The chosen size survives a later Save; it is not recomputed.
  mail->Save();
  EXPECT_EQ(mail->Size(), 0);
  mail->SetReportedSize(42);
  EXPECT_EQ(mail->Size(), 42);
}

TEST_F(OutlookItems, UnReadIsKeptAndTravelsWithTheItem) {
  const auto mail = outlook.AddMail(inbox, "Offer");
  // Mail added by the builder starts read.
  EXPECT_FALSE(mail->UnRead());
  mail->SetUnRead(true);
  EXPECT_TRUE(mail->UnRead());
  const auto moved = mail->Move(templates);
  // Move carries the flag over to the new item.
  EXPECT_TRUE(moved->UnRead());
  moved->SetUnRead(false);
  EXPECT_FALSE(moved->UnRead());
}

TEST_F(OutlookItems, EachKindHasItsClassMessageClassAndSaveFolder) {
  struct Case {
    outlook::OlItemType type;
    outlook::OlObjectClass kind;
    const char* messageClass;
    outlook::OlDefaultFolders folder;
  } cases[] = {
      {outlook::olMailItem, outlook::olMail, "IPM.Note", outlook::olFolderDrafts},
      {outlook::olPostItem, outlook::olPost, "IPM.Post", outlook::olFolderDrafts},
      {outlook::olAppointmentItem, outlook::olAppointment, "IPM.Appointment",
       outlook::olFolderCalendar},
      {outlook::olTaskItem, outlook::olTask, "IPM.Task", outlook::olFolderTasks},
      {outlook::olContactItem, outlook::olContact, "IPM.Contact", outlook::olFolderContacts},
      {outlook::olNoteItem, outlook::olNote, "IPM.StickyNote", outlook::olFolderNotes}};
  // Each kind is checked for its Class, its MessageClass and its Parent. A new post, like a new
  // mail, is parented to Drafts.
  for (const Case& c : cases) {
    const auto item = outlook.App()->CreateItem(c.type);
    EXPECT_EQ(item->Class(), c.kind);
    EXPECT_EQ(item->MessageClass(), c.messageClass);
    EXPECT_EQ(item->Parent(), session->GetDefaultFolder(c.folder)) << c.messageClass;
  }
  // Journal items cannot be created and raise kInvalidProcedureCall.
  EXPECT_EQ(ErrorNumberOf([&] { outlook.App()->CreateItem(outlook::olJournalItem); }),
            vb::kInvalidProcedureCall);
}

TEST_F(OutlookItems, AMemberTheKindLacksRaises438) {
  const auto appointment = outlook.AddItem(templates, outlook::olAppointment, "Meeting");
  const auto post = outlook.AddItem(templates, outlook::olPost, "Notice");
  const auto note = outlook.AddItem(templates, outlook::olNote, "Remember");
  const auto mail = outlook.AddMail(templates, "Hello");
  // The number expected whenever a kind lacks a member.
  constexpr long k438 = vb::kMemberNotSupported;

  EXPECT_EQ(ErrorNumberOf([&] { appointment->To(); }), k438);
  EXPECT_EQ(ErrorNumberOf([&] { appointment->Sent(); }), k438);
  EXPECT_EQ(ErrorNumberOf([&] { appointment->HTMLBody(); }), k438);
  EXPECT_EQ(ErrorNumberOf([&] { appointment->Reply(); }), k438);
  // An appointment has Recipients although it lacks To, so a missing To does not imply missing
  // Recipients.
  EXPECT_EQ(ErrorNumberOf([&] { appointment->Recipients(); }), 0);
  EXPECT_EQ(ErrorNumberOf([&] { post->SetTo("Jane"); }), k438);
  EXPECT_EQ(ErrorNumberOf([&] { post->Recipients(); }), k438);
  EXPECT_EQ(ErrorNumberOf([&] { post->ReplyAll(); }), k438);
  // A post keeps BodyFormat although it lacks every recipient member.
  EXPECT_EQ(ErrorNumberOf([&] { post->BodyFormat(); }), 0);
  EXPECT_EQ(ErrorNumberOf([&] { note->Attachments(); }), k438);
  EXPECT_EQ(ErrorNumberOf([&] { note->UnRead(); }), k438);
  // ErrorNumberOf gives 0 only if no call in the lambda throws, so a single check covers all six
  // members mail has.
  EXPECT_EQ(ErrorNumberOf([&] {
              mail->To();
              mail->Sent();
              mail->SentOnBehalfOfName();
              mail->SenderEmailAddress();
              mail->ReplyAll();
              mail->UserProperties();
            }),
            0);
}

TEST_F(OutlookItems, MoveReturnsTheMovedItemAndLeavesTheOldReferenceStale) {
  auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  mail->SetSubject("Follow Up");
  mail->Save();
  // The ID is captured before the move, because moving gives the item a new one.
  const std::string oldId = mail->EntryID();

  const auto moved = mail->Move(templates);
  EXPECT_EQ(moved->Subject(), "Follow Up");
  EXPECT_EQ(moved->Parent(), templates);
  EXPECT_NE(moved->EntryID(), oldId);
  EXPECT_EQ(drafts->Items()->Count(), 0);
  ASSERT_EQ(templates->Items()->Count(), 1);
  // The folder's Items returns the same object that Move returned.
  EXPECT_EQ(templates->Items()->Item(1), moved);
  // The old reference is stale, and every read through it raises kItemMovedOrDeleted.
  EXPECT_EQ(ErrorNumberOf([&] { mail->Subject(); }), outlook::kItemMovedOrDeleted);
  // The old ID no longer finds anything.
  EXPECT_EQ(ErrorNumberOf([&] { session->GetItemFromID(oldId); }), outlook::kObjectNotFound);
}

TEST_F(OutlookItems, AnUnsavedItemMovedIsSavedStraightIntoTheDestination) {
  auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  // Move on an unsaved item stores it directly in the destination, with an ID, and never passes
  // through Drafts.
  const auto moved = mail->Move(templates);
  EXPECT_FALSE(moved->EntryID().empty());
  EXPECT_EQ(drafts->Items()->Count(), 0);
  EXPECT_EQ(templates->Items()->Count(), 1);
}

TEST_F(OutlookItems, DeleteMovesIntoDeletedItemsAndFromThereRemovesForGood) {
  // The Deleted Items default folder, where a first Delete puts the item.
  const auto bin = session->GetDefaultFolder(outlook::olFolderDeletedItems);
  outlook.AddMail(templates, "Old");
  // The item is fetched anew through Items each time, because AddMail's reference is not kept.
  templates->Items()->Item(1)->Delete();
  EXPECT_EQ(templates->Items()->Count(), 0);
  ASSERT_EQ(bin->Items()->Count(), 1);
  // Deleting from Deleted Items removes the item for good.
  bin->Items()->Item(1)->Delete();
  EXPECT_EQ(bin->Items()->Count(), 0);
}

TEST_F(OutlookItems, CopyIsASavedItemInTheSameFolder) {
  const auto original = outlook.AddMail(templates, "Quote", "Dear [FirstName]");
  // Copy stores the copy at once in the same folder, with its own ID.
  const auto copy = original->Copy();
  EXPECT_EQ(templates->Items()->Count(), 2);
  EXPECT_NE(copy->EntryID(), original->EntryID());
  // Changing the copy leaves the original untouched.
  copy->SetSubject("Quote (copy)");
  EXPECT_EQ(original->Subject(), "Quote");
  EXPECT_EQ(copy->Body(), "Dear [FirstName]");
}

TEST_F(OutlookItems, SettingOneBodyRewritesTheOthers) {
  const auto mail = outlook.AddMail(templates, "Bodies");
  // Setting HTML switches the format to HTML and derives the text from it: each paragraph becomes
  // a line, and entities are decoded.
  mail->SetHTMLBody(
      "<html><body><p>Dear <b>Anna</b>,</p><p>Thanks &amp; regards</p></body></html>");
  EXPECT_EQ(mail->BodyFormat(), outlook::olFormatHTML);
  EXPECT_EQ(mail->Body(), "Dear Anna,\r\nThanks & regards");

  // Setting the text keeps the HTML format but rebuilds the HTML from the text: CR LF becomes <br>
  // and markup characters are escaped.
  mail->SetBody("Line one\r\nLine <two>");
  EXPECT_EQ(mail->BodyFormat(), outlook::olFormatHTML);  // setting the text keeps the format
  EXPECT_EQ(mail->HTMLBody(), "<html><body>Line one<br>Line &lt;two&gt;</body></html>");

  // Setting RTF switches the format to rich text, and the text is read from the RTF, with \par
  // becoming CR LF.
  mail->SetRTFBody("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Caf\\'e9\\par Bye}");
  EXPECT_EQ(mail->BodyFormat(), outlook::olFormatRichText);
  EXPECT_EQ(mail->Body(), "Caf\u00e9\r\nBye");

  mail->SetHTMLBody("<p><i>styled</i></p>");
  // Switching to plain rebuilds the HTML from the text, which drops the italics and wraps the text
  // in html and body tags.
  mail->SetBodyFormat(outlook::olFormatPlain);
  EXPECT_EQ(mail->HTMLBody(), "<html><body>styled</body></html>");
  // The unspecified format cannot be set and raises kInvalidProcedureCall.
  EXPECT_EQ(ErrorNumberOf([&] { mail->SetBodyFormat(outlook::olFormatUnspecified); }),
            vb::kInvalidProcedureCall);
}

TEST_F(OutlookItems, ToCcAndBccAreTheRecipientsOfEachType) {
  const auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  // SetTo splits on "; " into To recipients, in order. SetCC appends its recipients after them, so
  // "Carl" is the third.
  mail->SetTo("Anna Berg; bob@example.com");
  mail->SetCC("Carl");
  const auto recipients = mail->Recipients();
  ASSERT_EQ(recipients->Count(), 3);
  EXPECT_EQ(recipients->Item(2)->Name(), "bob@example.com");
  EXPECT_EQ(recipients->Item(3)->Type(), outlook::olCC);
  EXPECT_FALSE(recipients->Item(1)->Resolved());
  // Names stay unresolved, with no address entry, until ResolveAll is called.
  EXPECT_EQ(recipients->Item(1)->AddressEntry(), nullptr);

  // A recipient added through the collection appears in the BCC line once its type is set, and the
  // To line is unchanged.
  recipients->Add("Dora")->SetType(outlook::olBCC);
  EXPECT_EQ(mail->To(), "Anna Berg; bob@example.com");
  EXPECT_EQ(mail->BCC(), "Dora");
  recipients->Remove(1);
  EXPECT_EQ(mail->To(), "bob@example.com");
  // After the removal three recipients remain, so index 4 is past the end and raises
  // kOutlookException.
  EXPECT_EQ(ErrorNumberOf([&] { recipients->Remove(4); }), outlook::kOutlookException);
}

TEST_F(OutlookItems, ResolveAllFindsNamesAndAddressesInTheAddressBook) {
  const auto anna = outlook.SmtpUser("Anna Berg", "anna.berg@example.com");
  // An Exchange user with a primary SMTP proxy in upper-case "SMTP:" and a secondary one in
  // lower-case "smtp:".
  const auto boss = outlook.ExchangeUser("Ben Ode", "/o=Example/ou=First/cn=Recipients/cn=bode",
                                         {"SMTP:ben.ode@example.com", "smtp:ben@example.com"});
  const auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  // The first name matches a display name regardless of letter case. The second matches the
  // secondary proxy address regardless of letter case. The third is unknown and becomes a one-off
  // SMTP entry. All three resolve, so ResolveAll returns true.
  mail->SetTo("anna berg; BEN@example.com; carl@elsewhere.org");
  EXPECT_TRUE(mail->Recipients()->ResolveAll());
  const auto recipients = mail->Recipients();
  EXPECT_EQ(recipients->Item(1)->AddressEntry(), anna);
  EXPECT_EQ(recipients->Item(1)->Name(), "Anna Berg");
  EXPECT_EQ(recipients->Item(2)->AddressEntry(), boss);
  EXPECT_EQ(recipients->Item(2)->AddressEntry()->Type(), "EX");
  EXPECT_EQ(recipients->Item(3)->Address(), "carl@elsewhere.org");  // a one-off address
  EXPECT_EQ(recipients->Item(3)->AddressEntry()->Type(), "SMTP");

  // The new CC name matches nothing, so ResolveAll returns false, while the names resolved earlier
  // keep their entries.
  mail->SetCC("Nobody Known");
  EXPECT_FALSE(mail->Recipients()->ResolveAll());
  EXPECT_FALSE(mail->Recipients()->Item(4)->Resolved());
  EXPECT_TRUE(mail->Recipients()->Item(1)->Resolved());  // resolved names stay resolved
}

TEST_F(OutlookItems, RepliesAndForwardsAreNewMailsShapedFromTheOriginal) {
  const auto anna = outlook.SmtpUser("Anna Berg", "anna.berg@example.com");
  outlook.SmtpUser("Carl Dunn", "carl@example.com");
  const auto original = outlook.AddReceivedMail(inbox, anna, "Budget", "Can you check?");
  original->SetTo("Jane Smith; Carl Dunn");
  // The CC line carries the sender's address. Once resolved it appears by display name in the
  // reply's quoted header.
  original->SetCC("anna.berg@example.com; dora@example.com");
  original->Recipients()->ResolveAll();
  memory::AttachmentList(original).AddBytes("budget.xls", "bytes");

  const auto reply = original->Reply();
  EXPECT_EQ(reply->Class(), outlook::olMail);
  EXPECT_EQ(reply->EntryID(), "");
  EXPECT_EQ(reply->Subject(), "RE: Budget");
  EXPECT_EQ(reply->To(), "Anna Berg");
  EXPECT_TRUE(reply->Recipients()->Item(1)->Resolved());
  // A reply drops the attachments, while the forward below keeps them.
  EXPECT_EQ(reply->Attachments()->Count(), 0);
  EXPECT_EQ(reply->Body(),
            "\r\n\r\n-----Original Message-----\r\nFrom: Anna Berg\r\nTo: Jane Smith; Carl Dunn\r\n"
            "Cc: Anna Berg; dora@example.com\r\nSubject: Budget\r\n\r\nCan you check?");

  const auto replyAll = original->ReplyAll();
  EXPECT_EQ(replyAll->To(), "Anna Berg; Carl Dunn");  // not the current user, the sender once
  EXPECT_EQ(replyAll->CC(), "dora@example.com");

  const auto forward = original->Forward();
  EXPECT_EQ(forward->Subject(), "FW: Budget");
  EXPECT_EQ(forward->Recipients()->Count(), 0);
  ASSERT_EQ(forward->Attachments()->Count(), 1);
  EXPECT_EQ(forward->Attachments()->Item(1)->FileName(), "budget.xls");

  EXPECT_EQ(reply->Reply()->Subject(), "RE: Budget");  // "RE: " is not doubled
  // Responses are not stored until they are saved.
  EXPECT_EQ(drafts->Items()->Count(), 0);
  reply->Save();
  EXPECT_EQ(drafts->Items()->Count(), 1);
}

TEST_F(OutlookItems, AReplyToAnHtmlMailIsHtmlWithTheOriginalMessageBlockFirst) {
  const auto anna = outlook.SmtpUser("Anna Berg", "anna.berg@example.com");
  const auto original = outlook.AddReceivedMail(inbox, anna, "Hi");
  original->SetHTMLBody("<html><body><p>Hello</p></body></html>");
  const auto reply = original->Reply();
  // A reply to an HTML mail is HTML, and its body starts with the blank lines, the rule and the
  // block's first line.
  EXPECT_EQ(reply->BodyFormat(), outlook::olFormatHTML);
  EXPECT_EQ(reply->HTMLBody().find("<html><body><br><br><hr>-----Original Message-----<br>"), 0u);
  EXPECT_NE(reply->HTMLBody().find("<p>Hello</p></body></html>"), std::string::npos);
}

TEST_F(OutlookItems, AttachmentsComeFromAndGoToTheMachinesFiles) {
  // ScopedMachine supplies the files that Add reads from and SaveAsFile writes to.
  win::ScopedMachine machine;
  const std::string temp = machine->Profile().TempFolder();
  machine->Files().WriteAll(temp + "price list.pdf", "%PDF");
  const auto mail = outlook.AddMail(templates, "With attachment");
  const long sizeBefore = mail->Size();
  const auto attachment = mail->Attachments()->Add(temp + "price list.pdf");
  EXPECT_EQ(attachment->FileName(), "price list.pdf");
  EXPECT_EQ(attachment->DisplayName(), "price list.pdf");
  // The size grows by exactly the four bytes of the attached file.
  EXPECT_EQ(mail->Size(), sizeBefore + 4);
  attachment->SaveAsFile(temp + "copy.pdf");
  EXPECT_EQ(machine->Files().ReadAllBytes(temp + "copy.pdf"), "%PDF");
  // A path that does not exist raises kFileNotFound.
  EXPECT_EQ(ErrorNumberOf([&] { mail->Attachments()->Add(temp + "missing.pdf"); }),
            vb::kFileNotFound);
}

// Add keeps the position it was given, as Outlook does (a rich-text body shows the icon there);
// without one the position is 0.
TEST_F(OutlookItems, AttachmentsKeepThePositionTheyWereAddedAt) {
  win::ScopedMachine machine;
  const std::string temp = machine->Profile().TempFolder();
  machine->Files().WriteAll(temp + "a.txt", "a");
  const auto mail = outlook.AddMail(templates, "Positions");
  const auto attachments = mail->Attachments();
  // Position 3 and the display name "Third" are kept as given, even though this is the first
  // attachment.
  attachments->Add(temp + "a.txt", outlook::olByValue, 3, "Third");
  // An empty display name falls back to the file name.
  attachments->Add(temp + "a.txt", outlook::olByValue, 1, "");
  attachments->Add(temp + "a.txt");
  ASSERT_EQ(attachments->Count(), 3);
  // Items keep the order in which they were added, not the order of their positions.
  EXPECT_EQ(attachments->Item(1)->DisplayName(), "Third");
  EXPECT_EQ(attachments->Item(1)->Position(), 3);
  EXPECT_EQ(attachments->Item(2)->DisplayName(), "a.txt");
  EXPECT_EQ(attachments->Item(2)->Position(), 1);
  EXPECT_EQ(attachments->Item(3)->Position(), 0);

  // A copy of the item keeps them.
  mail->Save();
  // The item is saved before Copy, so the copy is a stored item that carries the attachments with
  // their positions.
  const auto copy = mail->Copy();
  EXPECT_EQ(copy->Attachments()->Item(1)->Position(), 3);
}

TEST_F(OutlookItems, UserPropertiesAreFoundByNameWithoutLetterCase) {
  const auto mail = outlook.AddMail(templates, "Linked");
  const auto properties = mail->UserProperties();
  // The third argument records whether the property was added to the folder fields, as the next
  // test shows.
  properties->Add("ZBAppointmentEntryID", outlook::olText, true)->SetValue("00AB");
  // Add with a name already present, in any letter case, returns the existing property and does
  // not add a second one.
  EXPECT_EQ(properties->Add("zbappointmententryid")->Value(), "00AB");  // the one already there
  EXPECT_EQ(properties->Count(), 1);
  EXPECT_EQ(properties->Find("ZBAPPOINTMENTENTRYID")->Value(), "00AB");
  // Find returns nullptr for a name that is absent; it does not raise.
  EXPECT_EQ(properties->Find("ZBAppointmentStoreID"), nullptr);
}

TEST_F(OutlookItems, UserPropertiesRememberWhetherTheyWereAddedToTheFolderFields) {
  const auto mail = outlook.AddMail(templates, "Linked");
  const auto properties = mail->UserProperties();
  properties->Add("InFolder", outlook::olText, true);
  properties->Add("ItemOnly", outlook::olText, false);
  // Find returns the public interface. The cast reaches the in-memory property, which records the
  // flag passed to Add.
  const auto added = [&](const std::string& name) {
    return std::dynamic_pointer_cast<memory::UserProperty>(properties->Find(name))
        ->AddedToFolderFields();
  };
  EXPECT_TRUE(added("InFolder"));
  EXPECT_FALSE(added("ItemOnly"));
}

TEST_F(OutlookItems, DisplayOpensTheWindowAndSaysSoInTheTranscript) {
  // Remembering the entry count lets the check read only what is written after this point.
  const std::size_t start = transcript::Current().Entries().size();
  const auto mail = outlook.AddMail(templates, "Shown");
  mail->Display();
  // Display writes one transcript line naming the item's kind and subject.
  EXPECT_EQ(transcript::Current().Text(start), "item: displayed mail \"Shown\"\n");
  // The opened window becomes the active inspector and shows the same item object.
  EXPECT_EQ(outlook.App()->ActiveInspector()->CurrentItem(), mail);
}

}  // namespace
