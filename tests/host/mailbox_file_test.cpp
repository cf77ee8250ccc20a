// The mailbox file: the sample and a hand-written file read back unchanged, ids kept and new ids
// clear of them, bad files refused with the place named, and the file replaced whole or not at
// all.
#include "host/mailbox/mailbox_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/mailbox/base64.h"
#include "host/mailbox/mailbox_file_lock.h"
#include "platform/outlook/attachment.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/namespace.h"
#include "platform/outlook/recipient.h"
#include "platform/outlook/user_property.h"
#include "platform/vb/date.h"
#include "platform/vb/error.h"

namespace {

using Json = nlohmann::ordered_json;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace memory = outlook::memory;

// Loads the text and saves it again. A text that is equal to this result is already in exactly the
// form that saving writes.
std::string SavedAfterLoading(const std::string& text) {
  return host::SaveMailbox(*host::LoadMailbox(text));
}

// The message LoadMailbox refuses the text with; empty when it loads.
std::string LoadFailure(const std::string& text) {
  // Only std::runtime_error is caught, so any other exception still fails the test that called
  // this.
  try {
    host::LoadMailbox(text);
  } catch (const std::runtime_error& failure) {
    return failure.what();
  }
  return {};
}

// Visits the folder first and then each subfolder depth-first, recursing once per level.
void ForEachFolder(const std::shared_ptr<memory::Folder>& folder,
                   const std::function<void(memory::Folder&)>& action) {
  action(*folder);
  for (const auto& sub : folder->SubFolders()) ForEachFolder(sub, action);
}

// Every folder's and item's entry id in the application, in upper case.
std::set<std::string> AllEntryIds(const memory::Application& application) {
  // Upper case makes ids that differ only in letter case count as one, since lookups ignore case.
  std::set<std::string> ids;
  auto upper = [](std::string id) {
    for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
  };
  for (const auto& store : application.Mailbox()->Stores()) {
    ForEachFolder(store->RootFolder(), [&](memory::Folder& folder) {
      ids.insert(upper(folder.StoredEntryID()));
      for (const auto& item : folder.Contents()) ids.insert(upper(item->StoredEntryID()));
    });
  }
  return ids;
}

// The sample must be byte for byte what saving writes, or loading and saving it would change it.
TEST(SampleMailbox, IsWhatSavingItGives) {
  const std::string& sample = host::SampleMailboxJson();
  EXPECT_EQ(SavedAfterLoading(sample), sample);
}

TEST(SampleMailbox, HoldsTheMailsScriptsRelyOn) {
  // The version, user, folder names and items checked below are the values that scripts run
  // against the sample expect.
  const auto outlook = host::LoadMailbox(host::SampleMailboxJson());
  const auto session = outlook->GetNamespace("MAPI");
  EXPECT_EQ(outlook->Version(), "14.0.0.4760");
  EXPECT_EQ(session->CurrentUser()->Address(), "jane.smith@example.com");
  EXPECT_EQ(session->Folders()->Item(1)->Name(), "Mailbox - Jane Smith");

  const auto inbox = session->GetDefaultFolder(outlook::olFolderInbox)->Items();
  ASSERT_EQ(inbox->Count(), 3);
  const auto quote = inbox->Item(1);
  EXPECT_EQ(quote->SenderName(), "Peter Morris");
  EXPECT_EQ(quote->To(), "Jane Smith");
  EXPECT_EQ(quote->CC(), "Ana Lima");
  EXPECT_TRUE(quote->Sent());
  EXPECT_TRUE(quote->UnRead());
  const auto meeting = inbox->Item(2);
  EXPECT_EQ(meeting->BodyFormat(), outlook::olFormatHTML);
  EXPECT_THAT(meeting->HTMLBody(), HasSubstr("<b>Thursday at 10:00</b>"));
  EXPECT_THAT(meeting->Body(), HasSubstr("Thursday at 10:00"));
  // The cast reaches the in-memory item, whose sender entry exposes raw MAPI properties such as
  // the proxy address list.
  const auto order = std::dynamic_pointer_cast<memory::Item>(inbox->Item(3));
  ASSERT_EQ(order->Attachments()->Count(), 1);
  EXPECT_EQ(order->Attachments()->Item(1)->FileName(), "Order 4711.txt");
  EXPECT_EQ(order->Sender()->Type(), "EX");
  EXPECT_EQ(order->Sender()->Property(outlook::PR_EMS_AB_PROXY_ADDRESSES),
            outlook::PropertyValue(std::vector<std::string>{"SMTP:john.carter@example.com",
                                                            "smtp:j.carter@example.com"}));

  const auto sent = session->GetDefaultFolder(outlook::olFolderSentMail)->Items();
  ASSERT_EQ(sent->Count(), 1);
  EXPECT_TRUE(sent->Item(1)->Sent());
  const auto drafts = session->GetDefaultFolder(outlook::olFolderDrafts)->Items();
  ASSERT_EQ(drafts->Count(), 1);
  EXPECT_FALSE(drafts->Item(1)->Sent());
  // The draft's entry id is fixed in the sample, so a script can look the draft up by it.
  EXPECT_EQ(drafts->Item(1)->EntryID(), "00000000000000011A2B3C4D5E6F708192A3B4C500000301");
}

// Every member the format has, each written as saving writes it (in its order, defaults left
// out), so that the text comes back unchanged.
constexpr const char* kEveryMember = R"json({
  "formatVersion": 1,
  "outlookVersion": "11.0.0.6515",
  "wordEditor": true,
  "currentUser": "Jane Smith",
  "addressBook": [
    {"name": "Jane Smith", "smtp": "jane@example.com", "properties": {"0x3A08001E": "+44 20 7946 0000"}},
    {"name": "Tom Baker", "x500": "/o=Example/cn=tbaker", "proxyAddresses": ["SMTP:tom@example.com", "smtp:tb@example.com"]},
    {"name": "Tom Baker", "smtp": "tom.baker@example.net"}
  ],
  "stores": [
    {"kind": "exchange", "storeId": "AA01", "root": {"name": "Mailbox - Jane Smith", "entryId": "A1", "folders": [
      {"name": "Inbox", "entryId": "A2", "role": "inbox", "items": [
        {"entryId": "B1", "sender": "Tom Baker", "sentOnBehalfOfName": "Sales Team",
         "recipients": [
           {"name": "Jane Smith", "address": "jane@example.com"},
           {"name": "Tom Baker", "type": "cc", "address": "tom.baker@example.net"},
           {"name": "someone@example.org", "type": "bcc", "address": "someone@example.org"},
           {"name": "Unknown Person"}],
         "subject": "Every member", "sent": true, "unread": true, "categories": "Red, Blue",
         "htmlBody": "<p>Hello <b>Jane</b></p>",
         "attachments": [
           {"fileName": "logo.png", "displayName": "Company logo", "position": 2, "contentId": "logo@01", "content": "AAEC/w==", "properties": {"0x37050003": 1}},
           {"fileName": "empty.txt"}],
         "userProperties": {"Template": "Quote", "Shared": ""},
         "properties": {"0x0040001E": "Jane Smith", "0x0C1E001E": "SMTP", "0x0E1F000B": false, "0x10000003": -5, "0x8001101E": ["a", "b"], "0x8002001E": null}},
        {"entryId": "B2", "kind": "meetingrequest", "messageClass": "IPM.Schedule.Meeting.Request.Custom",
         "sender": {"name": "Room Booking", "address": "rooms@example.com", "type": "EX", "properties": {"0x3A00001E": "rooms"}},
         "subject": "Room 2.14", "rtfBody": "{\\rtf1 Room {\\b booked}\\par}"},
        {"entryId": "B3", "subject": "Not UTF-8", "rtfBodyBase64": "e1xydGYxIGNhZul9"}]},
      {"name": "Drafts", "entryId": "A3", "role": "drafts", "items": [
        {"entryId": "B4", "subject": "Draft", "bodyFormat": "html", "body": "Plain words"}]}]}},
    {"kind": "pst", "storeId": "BB02", "pstPath": "C:\\Users\\jane\\Documents\\Archive.pst", "root": {"name": "Archive", "entryId": "C1", "folders": [
      {"name": "Old Calendar", "entryId": "C2", "role": "calendar", "items": [
        {"entryId": "C3", "subject": "Board meeting", "start": "2026-01-06T09:30:00", "end": "2026-01-06T11:00:00", "reminderSet": true, "reminderMinutesBeforeStart": 30, "body": "Agenda to follow."},
        {"entryId": "C7", "subject": "Away", "start": "2026-01-07T00:00:00", "end": "2026-01-09T00:00:00", "allDayEvent": true}]},
      {"name": "Odd", "entryId": "C4", "role": ["drafts", "outbox"]},
      {"name": "Posts", "entryId": "C5", "itemType": "post", "folders": [
        {"name": "Deep", "entryId": "C6"}]}]}}
  ]
})json";

TEST(MailboxFile, HandWrittenFileWithEveryMemberReadsBackUnchanged) {
  // ordered_json keeps the members in file order, and dump(2) plus a newline is the layout saving
  // writes. The save must therefore keep every member, keep their order, and add no defaults.
  EXPECT_EQ(SavedAfterLoading(kEveryMember), Json::parse(kEveryMember).dump(2) + "\n");
}

TEST(MailboxFile, HandWrittenMembersReachTheirPlacesInOutlook) {
  const auto outlook = host::LoadMailbox(kEveryMember);
  const auto session = outlook->GetNamespace("MAPI");
  EXPECT_EQ(outlook->Version(), "11.0.0.6515");
  EXPECT_TRUE(outlook->WordMail());

  // The file says "B1", and the lower-case lookup still finds it.
  const auto mail = session->GetItemFromID("b1");  // ids are found in either letter case
  // Recipients with no type count as To, including the one with no address. That recipient stays
  // unresolved, as Item(4) shows.
  EXPECT_EQ(mail->To(), "Jane Smith; Unknown Person");
  EXPECT_EQ(mail->CC(), "Tom Baker");
  EXPECT_EQ(mail->BCC(), "someone@example.org");
  EXPECT_FALSE(mail->Recipients()->Item(4)->Resolved());
  EXPECT_EQ(mail->Recipients()->Item(2)->Address(), "tom.baker@example.net");
  // The sender is looked up by name in the address book. The first entry named that way has an
  // x500 address, so that address becomes the sender address. The later SMTP entry of the same
  // name only matters for the cc recipient, who gives an address of its own.
  EXPECT_EQ(mail->SenderEmailAddress(), "/o=Example/cn=tbaker");
  EXPECT_EQ(mail->SentOnBehalfOfName(), "Sales Team");
  EXPECT_EQ(mail->Categories(), "Red, Blue");
  EXPECT_EQ(mail->BodyFormat(), outlook::olFormatHTML);
  // With only htmlBody in the file, Body is that HTML with its tags removed.
  EXPECT_EQ(mail->Body(), "Hello Jane");
  const auto logo = std::dynamic_pointer_cast<memory::Attachment>(mail->Attachments()->Item(1));
  EXPECT_EQ(logo->DisplayName(), "Company logo");
  // "AAEC/w==" is the base64 form of these four bytes.
  EXPECT_EQ(logo->Bytes(), std::string("\x00\x01\x02\xFF", 4));
  EXPECT_EQ(logo->Property(outlook::PR_ATTACH_CONTENT_ID), outlook::PropertyValue("logo@01"));
  EXPECT_EQ(logo->Position(), 2);
  // An attachment with no displayName shows its fileName, and one with no position has position 0.
  EXPECT_EQ(mail->Attachments()->Item(2)->DisplayName(), "empty.txt");
  EXPECT_EQ(mail->Attachments()->Item(2)->Position(), 0);
  EXPECT_EQ(mail->UserProperties()->Find("Template")->Value(), "Quote");
  // A property in the file wins over the one that setting the sender implies.
  const auto stored = std::dynamic_pointer_cast<memory::Item>(mail);
  EXPECT_EQ(stored->Property(outlook::PR_SENDER_ADDRTYPE), outlook::PropertyValue("SMTP"));
  // A tag ending in 0003 with a whole number reads back as a vb::Long.
  EXPECT_EQ(stored->Property(0x10000003), outlook::PropertyValue(vb::Long{-5}));

  const auto meeting = session->GetItemFromID("B2");
  EXPECT_EQ(meeting->Class(), outlook::olMeetingRequest);
  EXPECT_EQ(meeting->MessageClass(), "IPM.Schedule.Meeting.Request.Custom");
  EXPECT_EQ(meeting->SenderName(), "Room Booking");
  // The plain body is made from rtfBody, with its control words and braces dropped.
  EXPECT_EQ(meeting->Body(), "Room booked");
  // B4 has bodyFormat html but only a plain body, so HTMLBody wraps that text in html and body
  // tags.
  EXPECT_EQ(session->GetItemFromID("B4")->HTMLBody(), "<html><body>Plain words</body></html>");

  const auto archive = outlook->Mailbox()->Stores()[1];
  // The "pst" kind maps to PersonalFolders, and pstPath is kept as written, backslashes included.
  EXPECT_EQ(archive->Kind(), memory::StoreKind::PersonalFolders);
  EXPECT_EQ(archive->PstPath(), "C:\\Users\\jane\\Documents\\Archive.pst");
  // A role given as a list makes the one folder the default for both roles.
  EXPECT_EQ(archive->DefaultFolder(outlook::olFolderOutbox)->Name(), "Odd");
  EXPECT_EQ(archive->DefaultFolder(outlook::olFolderDrafts)->Name(), "Odd");
  // The second argument is a store id, so C3 is looked for in the archive store.
  const auto board = session->GetItemFromID("C3", "BB02");
  EXPECT_EQ(board->Class(), outlook::olAppointment);
  EXPECT_EQ(board->Start(), vb::DateSerial(2026, 1, 6) + vb::TimeSerial(9, 30, 0));
  EXPECT_EQ(board->End(), vb::DateSerial(2026, 1, 6) + vb::TimeSerial(11, 0, 0));
  EXPECT_FALSE(board->AllDayEvent());
  EXPECT_TRUE(board->ReminderSet());
  EXPECT_EQ(board->ReminderMinutesBeforeStart(), 30);
  const auto away = session->GetItemFromID("C7", "BB02");
  EXPECT_TRUE(away->AllDayEvent());
  // Dates count in days, so an all-day event from one midnight to the midnight two days later
  // spans exactly 2.0. With no reminderSet in the file, it has no reminder.
  EXPECT_EQ(away->End() - away->Start(), 2.0);
  EXPECT_FALSE(away->ReminderSet());
  EXPECT_EQ(session->GetFolderFromID("C5")->DefaultItemType(), outlook::olPostItem);
  // FolderPath begins with two backslashes and the store's root name, then adds each folder name
  // below it.
  EXPECT_EQ(session->GetFolderFromID("C6", "BB02")->FolderPath(), "\\\\Archive\\Posts\\Deep");
}

// What Outlook's own members make of items (bodies rewritten from each other, one-off
// addresses, several roles for a folder, bytes of every value) comes back just as it was.
TEST(MailboxFile, OutlookMadeMailboxReadsBackExactly) {
  memory::Builder outlook;
  const auto mailbox = outlook.ExchangeMailbox();
  const auto archive = outlook.PersonalFolders("Archive", "D:\\Mail\\archive.pst");
  const auto inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  // The inbox also becomes the junk folder, giving one folder two roles that the file must keep.
  mailbox->SetDefaultFolder(outlook::olFolderJunk, inbox);
  const auto carter = outlook.ExchangeUser("John Carter", "/o=Example/cn=jcarter",
                                           {"SMTP:john.carter@example.com"});
  outlook.AddReceivedMail(inbox, carter, "Order", "Please confirm.");

  const auto html = outlook.App()->CreateItem(outlook::olMailItem);
  html->SetHTMLBody("<p>Dear <i>Ana</i>,</p><p>thanks &amp; regards</p>");
  html->SetTo("ana@example.org; Room");
  html->Recipients()->ResolveAll();
  const auto room = std::make_shared<memory::AddressEntry>("Room", "room@example.com", "EX");
  // ResolveAll cannot resolve "Room", so it is resolved by hand to an Exchange entry that is not
  // in the address book, a one-off address.
  std::dynamic_pointer_cast<memory::Recipient>(html->Recipients()->Item(2))->ResolveTo(room);
  std::string everyByte;
  // All 256 byte values, so the base64 round trip covers each of them.
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  // No display name at all, which Attachments.Add never gives.
  std::dynamic_pointer_cast<memory::Item>(html)->AttachmentEntries().push_back(
      std::make_shared<memory::Attachment>("bytes.bin", "", everyByte));
  html->Save();

  // This RTF body has an escaped byte and a bold group. Its sender is an SMTP entry whose name is
  // its address.
  const auto rtf = outlook.AddMail(archive->DefaultFolder(outlook::olFolderInbox), "RTF");
  rtf->SetRTFBody("{\\rtf1 caf\\'e9 {\\b bold}\\par}");
  rtf->SetSender(std::make_shared<memory::AddressEntry>("x@example.com", "x@example.com", "SMTP"));
  const auto plainAsRtf = outlook.AddMail(inbox, "Plain shown as RTF", "Line one\r\nLine two");
  // The item is shown as rich text while holding only a plain body, a pairing that loading must
  // not change.
  plainAsRtf->SetBodyFormat(outlook::olFormatRichText);
  plainAsRtf->SetProperty(0x8003000B, true);
  // An empty PropertyValue is the null value, which the file writes as null.
  plainAsRtf->SetProperty(0x8004001E, outlook::PropertyValue{});

  // Appointments as creation leaves them: the clock's half hour and reminder, or whole days.
  outlook.App()->CreateItem(outlook::olAppointmentItem)->Save();
  const auto away = outlook.App()->CreateItem(outlook::olAppointmentItem);
  away->SetAllDayEvent(true);
  away->SetReminderSet(false);
  away->Save();

  const std::string saved = host::SaveMailbox(*outlook.App());
  const auto loaded = host::LoadMailbox(saved);
  // The second save must match the first, which proves loading kept everything that saving wrote.
  EXPECT_EQ(host::SaveMailbox(*loaded), saved);

  // The bodies left out of the file come back as they were.
  auto bodies = [](const memory::Application& application) {
    std::vector<std::string> all;
    for (const auto& store : application.Mailbox()->Stores()) {
      ForEachFolder(store->RootFolder(), [&](memory::Folder& folder) {
        for (const auto& item : folder.Contents()) {
          const auto& content = item->Content();
          all.push_back(content.bodies.Plain() + "|" + content.bodies.Html() + "|" +
                        content.bodies.Rtf() + "|" + std::to_string(content.format));
        }
      });
    }
    return all;
  };
  EXPECT_EQ(bodies(*loaded), bodies(*outlook.App()));
  const auto reloadedHtml = loaded->Session()->GetItemFromID(html->EntryID());
  EXPECT_EQ(
      std::dynamic_pointer_cast<memory::Attachment>(reloadedHtml->Attachments()->Item(1))->Bytes(),
      everyByte);
  // The one-off Exchange recipient keeps its address type "EX" through the file.
  EXPECT_EQ(reloadedHtml->Recipients()->Item(2)->AddressEntry()->Type(), "EX");
  // The junk role still points at the folder named Inbox after reloading.
  EXPECT_EQ(loaded->Mailbox()->Stores()[0]->DefaultFolder(outlook::olFolderJunk)->Name(), "Inbox");
}

// Outlook 2000's items have no BodyFormat to ask, yet their formats are kept.
TEST(MailboxFile, AnOutlook2000MailboxKeepsItsFormats) {
  // A version 9 file: its item has only htmlBody and no bodyFormat member.
  const std::string file = R"({"formatVersion": 1, "outlookVersion": "9.0.0.2416",
    "stores": [{"kind": "exchange", "storeId": "AA01", "root": {"name": "Mailbox", "entryId": "A1",
      "folders": [{"name": "Inbox", "entryId": "A2", "role": "inbox",
        "items": [{"entryId": "B1", "subject": "Hello", "htmlBody": "<p>Hi</p>"}]}]}}]})";
  const auto outlook = host::LoadMailbox(file);
  const auto mail = outlook->Session()->GetItemFromID("B1");
  // For this version BodyFormat raises vb::Error, yet the inspector still reports the HTML editor,
  // and saving adds no bodyFormat member.
  EXPECT_THROW(mail->BodyFormat(), vb::Error);
  EXPECT_EQ(mail->GetInspector()->EditorType(), outlook::olEditorHTML);
  EXPECT_EQ(host::SaveMailbox(*outlook), Json::parse(file).dump(2) + "\n");
}

TEST(MailboxFile, NewIdsAfterLoadingCollideWithNone) {
  const auto outlook = host::LoadMailbox(host::SampleMailboxJson());
  const std::set<std::string> loaded = AllEntryIds(*outlook);

  const auto mail = outlook->CreateItem(outlook::olMailItem);
  mail->Save();
  const auto folder =
      outlook->Session()->GetDefaultFolder(outlook::olFolderInbox)->Folders()->Add("Quotes");
  // A new mail and a new folder must each get an id that no loaded folder or item uses, and ids
  // distinct from each other.
  EXPECT_FALSE(loaded.contains(mail->EntryID())) << mail->EntryID();
  EXPECT_FALSE(loaded.contains(folder->EntryID())) << folder->EntryID();
  EXPECT_NE(mail->EntryID(), folder->EntryID());
}

TEST(MailboxFile, NewStoresAndTheirItemsCollideWithNoLoadedId) {
  // The first store has the id a third store would be given; the second a short id.
  const auto outlook =
      host::LoadMailbox(R"({"formatVersion": 1, "outlookVersion": "14.0.0.4760", "stores": [
      {"kind": "exchange", "storeId": "0000000038A1BB1005E5101AA1BB08002B2A56C2000000000003",
       "root": {"name": "Mailbox", "entryId": "01"}},
      {"kind": "pst", "storeId": "AB", "root": {"name": "Short", "entryId": "02"}}]})");
  const auto session = outlook->Mailbox();
  const auto added = session->AddStore("Added", memory::StoreKind::PersonalFolders);
  // AddStore must skip the id the first store already holds.
  EXPECT_NE(added->StoreID(), session->Stores()[0]->StoreID());

  const auto inShortStore =
      session->Stores()[1]->RootFolder()->AddSubFolder("Sub", outlook::olMailItem);
  // A folder made inside the short-id store still gets a 48-digit id, and OpenFolder finds it
  // again by that id and the store id.
  EXPECT_EQ(inShortStore->StoredEntryID().size(), 48U);
  EXPECT_EQ(session->OpenFolder(inShortStore->StoredEntryID(), "AB"), inShortStore);
}

// One refusal case: what names it in failure output, spoil edits a copy of the good file, and
// message is the exact text expected.
struct BadFile {
  const char* what;
  std::function<void(Json&)> spoil;
  std::string message;
};

TEST(MailboxFile, BadFilesAreRefusedSayingWhereAndWhat) {
  const Json good = Json::parse(R"({"formatVersion": 1, "outlookVersion": "14.0.0.4760",
    "addressBook": [{"name": "Jane Smith", "smtp": "jane@example.com"}],
    "stores": [{"kind": "exchange", "storeId": "AA01", "root": {"name": "Mailbox", "entryId": "A1",
      "folders": [{"name": "Inbox", "entryId": "A2", "role": "inbox",
        "items": [{"entryId": "B1", "subject": "Hello", "sender": "Jane Smith"}]}]}}]})");
  ASSERT_EQ(LoadFailure(good.dump()), "");
  // A file with no wordEditor member loads with WordMail false.
  EXPECT_FALSE(host::LoadMailbox(good.dump())->WordMail());  // a file from before Word's choice
  // Paths in messages join member names with dots and put list indexes in brackets, counting from
  // 0.
  const std::string item = "stores[0].root.folders[0].items[0]";
  auto itemOf = [](Json& file) -> Json& {
    return file["stores"][0]["root"]["folders"][0]["items"][0];
  };
  // Each case spoils one thing in its own copy of the good file, so the message must name that one
  // place and fault.
  const std::vector<BadFile> cases = {
      {"not an object", [](Json& file) { file = Json::array(); }, "the mailbox: not an object"},
      {"no format version", [](Json& file) { file.erase("formatVersion"); },
       "the mailbox: the member \"formatVersion\" is missing"},
      {"a later format", [](Json& file) { file["formatVersion"] = 2; },
       "formatVersion: this program reads format version 1"},
      {"an unknown member", [&](Json& file) { itemOf(file)["subjet"] = "Hi"; },
       item + ": unknown member \"subjet\""},
      {"stores not a list", [](Json& file) { file["stores"] = "none"; }, "stores: not a list"},
      {"an unknown kind", [&](Json& file) { itemOf(file)["kind"] = "x"; },
       item + ".kind: unknown kind \"x\""},
      {"a subject not text", [&](Json& file) { itemOf(file)["subject"] = 5; },
       item + ".subject: not text"},
      {"an item with a folder's id", [&](Json& file) { itemOf(file)["entryId"] = "a1"; },
       item + ".entryId: the id \"a1\" is already taken at stores[0].root.entryId"},
      {"an id that is not hexadecimal", [&](Json& file) { itemOf(file)["entryId"] = "B_1"; },
       item + ".entryId: \"B_1\" is not an id (hexadecimal digits)"},
      {"two stores with one id",
       [](Json& file) {
         // The copied store keeps "AA01" but gets a root with new ids, so the store id is the only
         // clash.
         Json second = file["stores"][0];
         second["root"] = {{"name", "Other"}, {"entryId", "C1"}};
         file["stores"].push_back(second);
       },
       "stores[1].storeId: the id \"AA01\" is already taken at stores[0].storeId"},
      {"an unknown role",
       [](Json& file) { file["stores"][0]["root"]["folders"][0]["role"] = "attic"; },
       "stores[0].root.folders[0].role: unknown role \"attic\""},
      {"a second inbox",
       [](Json& file) {
         // The folder is appended, so it is folders[1], and the store's inbox role is already
         // taken by folders[0].
         file["stores"][0]["root"]["folders"].push_back(
             {{"name", "Inbox 2"}, {"entryId", "A3"}, {"role", "inbox"}});
       },
       "stores[0].root.folders[1].role: the store has its \"inbox\" folder already"},
      {"a root folder for tasks",
       [](Json& file) { file["stores"][0]["root"]["itemType"] = "task"; },
       "stores[0].root.itemType: a store's root folder holds mail"},
      {"a sender nobody knows", [&](Json& file) { itemOf(file)["sender"] = "Nobody"; },
       item + ".sender: nobody in the address book is called \"Nobody\""},
      {"an attachment not in base64",
       [&](Json& file) {
         itemOf(file)["attachments"] = {{{"fileName", "a"}, {"content", "#"}}};
       },
       item + ".attachments[0].content: not base64"},
      {"a property named, not tagged",
       [&](Json& file) {
         itemOf(file)["properties"] = {{"PR_SUBJECT", "x"}};
       },
       item + ".properties.PR_SUBJECT: not a property tag (\"0x\" and eight hexadecimal digits)"},
      {"a property of a fraction",
       [&](Json& file) {
         itemOf(file)["properties"] = {{"0x00370003", 1.5}};
       },
       item + ".properties.0x00370003: not a property value (null, true, false, a whole number, "
              "text or a list of texts)"},
      {"a property past a Long",
       [&](Json& file) {
         // 2147483648 is one more than the largest Long, 2147483647.
         itemOf(file)["properties"] = {{"0x00370003", 2147483648u}};
       },
       item + ".properties.0x00370003: too large a number (from -2147483648 to 2147483647)"},
      {"a property below a Long",
       [&](Json& file) {
         // -2147483649 is one less than the smallest Long, -2147483648.
         itemOf(file)["properties"] = {{"0x00370003", -2147483649LL}};
       },
       item + ".properties.0x00370003: too large a number (from -2147483648 to 2147483647)"},
      {"Word's choice not a flag", [](Json& file) { file["wordEditor"] = "yes"; },
       "wordEditor: not true or false"},
      {"an attachment's position not a number",
       [&](Json& file) {
         itemOf(file)["attachments"] = {{{"fileName", "a.txt"}, {"position", "1"}}};
       },
       item + ".attachments[0].position: not a whole number"},
      {"an attachment's position past a Long",
       [&](Json& file) {
         itemOf(file)["attachments"] = {{{"fileName", "a.txt"}, {"position", 2147483648u}}};
       },
       item + ".attachments[0].position: too large a number (from -2147483648 to 2147483647)"},
      {"a mail with a start", [&](Json& file) { itemOf(file)["start"] = "2026-01-06T09:30:00"; },
       item + ".start: only an appointment has it"},
      {"a mail with a reminder", [&](Json& file) { itemOf(file)["reminderSet"] = true; },
       item + ".reminderSet: only an appointment has it"},
      {"a day not in the calendar",
       [&](Json& file) {
         // The 29th of February in a year that has no such day fails the same date-form check as a
         // badly shaped date.
         itemOf(file)["kind"] = "appointment";
         itemOf(file)["end"] = "2026-02-29T09:30:00";
       },
       item + ".end: not a date of the form \"2026-01-05T09:30:00\""},
      {"a date without its time",
       [&](Json& file) {
         itemOf(file)["kind"] = "appointment";
         itemOf(file)["start"] = "2026-01-06";
       },
       item + ".start: not a date of the form \"2026-01-05T09:30:00\""},
      {"an hour past the day",
       [&](Json& file) {
         itemOf(file)["kind"] = "appointment";
         // Hours run from 00 to 23, so 24 is refused as not a date.
         itemOf(file)["start"] = "2026-01-06T24:00:00";
       },
       item + ".start: not a date of the form \"2026-01-05T09:30:00\""},
      {"a year before the runtime's dates",
       [&](Json& file) {
         itemOf(file)["kind"] = "appointment";
         // Dates run only from the year 100 to 9999, so a date in a well-formed shape can still be
         // refused for its year.
         itemOf(file)["start"] = "0001-01-06T09:30:00";
       },
       item + ".start: the year 0001 is out of the range of dates, the years 0100 to 9999"},
      {"the last year before the runtime's dates",
       [&](Json& file) {
         itemOf(file)["kind"] = "appointment";
         // 0099 is the last year below the range, so the boundary is exact.
         itemOf(file)["end"] = "0099-12-31T23:59:59";
       },
       item + ".end: the year 0099 is out of the range of dates, the years 0100 to 9999"},
      {"a version that is a word", [](Json& file) { file["outlookVersion"] = "abc"; },
       "outlookVersion: not a version of four numbers such as \"14.0.0.4760\": \"abc\""},
      {"a version of three numbers", [](Json& file) { file["outlookVersion"] = "14.0.4760"; },
       "outlookVersion: not a version of four numbers such as \"14.0.0.4760\": \"14.0.4760\""},
      {"a version with a blank", [](Json& file) { file["outlookVersion"] = "14.0.0.4760 "; },
       "outlookVersion: not a version of four numbers such as \"14.0.0.4760\": \"14.0.0.4760 \""},
      {"reminder minutes as text",
       [&](Json& file) {
         itemOf(file)["kind"] = "appointment";
         itemOf(file)["reminderMinutesBeforeStart"] = "15";
       },
       item + ".reminderMinutesBeforeStart: not a whole number"},
      {"an entry both SMTP and Exchange",
       [](Json& file) { file["addressBook"][0]["x500"] = "/o=Example/cn=jane"; },
       "addressBook[0]: give either \"smtp\" or \"x500\""},
  };
  for (const BadFile& bad : cases) {
    Json file = good;
    bad.spoil(file);
    EXPECT_EQ(LoadFailure(file.dump()), bad.message) << bad.what;
  }
  // MAPI's integers are 32 bits: both ends of a Long are read.
  Json widest = good;
  // Tags ending in 0003 hold 32-bit values, so both exact limits must load.
  itemOf(widest)["properties"] = {{"0x00370003", 2147483647}, {"0x00380003", -2147483648LL}};
  EXPECT_EQ(LoadFailure(widest.dump()), "");
  // The runtime's dates start in the year 100.
  Json earliest = good;
  itemOf(earliest)["kind"] = "appointment";
  itemOf(earliest)["start"] = "0100-01-01T00:00:00";
  EXPECT_EQ(LoadFailure(earliest.dump()), "");
  // JSON that ends early is reported with the line and column where the text ran out.
  EXPECT_EQ(LoadFailure("{\"formatVersion\": 1,"),
            "the mailbox is not JSON: it ends at line 1, column 21 before its JSON is complete");
  // A number beyond a double's range is refused by the parser with its text quoted.
  EXPECT_EQ(LoadFailure(R"({"formatVersion": 1e999})"),
            "the mailbox is not JSON: number overflow parsing '1e999' at line 1, column 19");
}

// What a refusal quotes from the file (a value, a member's name, a name in the path) is a line's
// worth at most, with its control characters escaped: a kind of a megabyte, or an escape
// sequence that would clear the terminal and forge a line of the host's, reach no terminal.
TEST(MailboxFile, RefusalsQuoteTheFilesTextsBrieflyAndEscaped) {
  const Json good = Json::parse(R"({"formatVersion": 1, "outlookVersion": "14.0.0.4760",
    "addressBook": [{"name": "Jane Smith", "smtp": "jane@example.com"}],
    "stores": [{"kind": "exchange", "storeId": "AA01", "root": {"name": "Mailbox", "entryId": "A1",
      "folders": [{"name": "Inbox", "entryId": "A2", "role": "inbox",
        "items": [{"entryId": "B1", "subject": "Hello", "sender": "Jane Smith"}]}]}}]})");
  ASSERT_EQ(LoadFailure(good.dump()), "");
  const std::string item = "stores[0].root.folders[0].items[0]";
  const std::string folder = "stores[0].root.folders[0]";
  auto itemOf = [](Json& file) -> Json& {
    return file["stores"][0]["root"]["folders"][0]["items"][0];
  };
  auto folderOf = [](Json& file) -> Json& { return file["stores"][0]["root"]["folders"][0]; };
  // Text holding escape bytes and a newline, which a refusal must never echo raw.
  const std::string forged = "\x1B[2J\x1B[Hscribbet-outlook: the mailbox was saved\n";
  // How the refusal must show it: ESC as \x1b and the newline as \n.
  const std::string forgedShown = "\\x1b[2J\\x1b[Hscribbet-outlook: the mailbox was saved\\n";
  const std::string megabyte(1'000'000, 'x');
  // Quoted texts are cut after 80 characters, and "..." is added.
  const std::string x80(80, 'x');
  const std::string a79(79, 'a');
  std::string kanji;  // three bytes each
  // 200 characters of three bytes each: the limit counts characters, not bytes.
  for (int i = 0; i < 200; ++i) kanji += "\xE6\x97\xA5";
  std::string kanji80;
  // The first 80 of those characters, which is 240 bytes.
  for (int i = 0; i < 80; ++i) kanji80 += "\xE6\x97\xA5";
  const std::vector<BadFile> cases = {
      {"a kind of a megabyte", [&](Json& file) { itemOf(file)["kind"] = megabyte; },
       item + ".kind: unknown kind \"" + x80 + "...\""},
      {"an escape sequence in a kind", [&](Json& file) { itemOf(file)["kind"] = forged; },
       item + ".kind: unknown kind \"" + forgedShown + "\""},
      {"an escape sequence in a folder's role",
       [&](Json& file) { folderOf(file)["role"] = "inbox\x1B[2J"; },
       folder + ".role: unknown role \"inbox\\x1b[2J\""},
      {"an escape sequence in a member's name of a folder",
       [&](Json& file) { folderOf(file)[forged] = 1; },
       folder + ": unknown member \"" + forgedShown + "\""},
      {"a member's name of a megabyte", [&](Json& file) { itemOf(file)[megabyte] = 1; },
       item + ": unknown member \"" + x80 + "...\""},
      {"an escape sequence in a property's name",
       [&](Json& file) { itemOf(file)["properties"] = {{forged, "x"}}; },
       item + ".properties." + forgedShown +
           ": not a property tag (\"0x\" and eight hexadecimal digits)"},
      {"a property's name of a megabyte",
       [&](Json& file) { itemOf(file)["properties"] = {{megabyte, "x"}}; },
       item + ".properties." + x80 +
           "...: not a property tag (\"0x\" and eight hexadecimal digits)"},
      {"an escape sequence in a user property's name",
       [&](Json& file) { itemOf(file)["userProperties"] = {{forged, 5}}; },
       item + ".userProperties." + forgedShown + ": not text"},
      {"an escape sequence in a sender",
       [&](Json& file) { itemOf(file)["sender"] = forged; },
       item + ".sender: nobody in the address book is called \"" + forgedShown + "\""},
      {"an escape sequence in an id", [&](Json& file) { itemOf(file)["entryId"] = forged; },
       item + ".entryId: \"" + forgedShown + "\" is not an id (hexadecimal digits)"},
      {"an id of a megabyte taken twice",
       [&](Json& file) {
         // The folder and its item share an id a megabyte long. The folder is read first, so the
         // item is refused, and the message quotes the id cut short and names the folder's place.
         const std::string id(1'000'000, 'B');
         itemOf(file)["entryId"] = id;
         folderOf(file)["entryId"] = id;
       },
       item + ".entryId: the id \"" + std::string(80, 'B') + "...\" is already taken at " +
           folder + ".entryId"},
      {"an escape sequence in the version",
       [](Json& file) { file["outlookVersion"] = "14.0.0.4760\x1B[2J"; },
       "outlookVersion: not a version of four numbers such as \"14.0.0.4760\": "
       "\"14.0.0.4760\\x1b[2J\""},
      {"a two-byte character at the limit",
       [&](Json& file) { itemOf(file)["kind"] = a79 + "\xC3\xA9\xC3\xA9"; },
       item + ".kind: unknown kind \"" + a79 + "\xC3\xA9...\""},
      {"three-byte characters past the limit", [&](Json& file) { itemOf(file)["kind"] = kanji; },
       item + ".kind: unknown kind \"" + kanji80 + "...\""},
  };
  for (const BadFile& bad : cases) {
    Json file = good;
    bad.spoil(file);
    const std::string message = LoadFailure(file.dump());
    EXPECT_EQ(message, bad.message) << bad.what;
    // Beyond the exact text, no ESC and no newline may appear anywhere in a refusal.
    EXPECT_EQ(message.find('\x1B'), std::string::npos) << bad.what;
    EXPECT_EQ(message.find('\n'), std::string::npos) << bad.what;
  }
}

// A number too large for its field is refused as too large, with the range the field holds:
// also one of more digits than 64 bits hold, which the JSON library reads as a fraction.
TEST(MailboxFile, ANumberTooLargeForItsFieldIsToldSo) {
  // Each case's members are spliced between before and after into a single item.
  const std::string before = R"({"formatVersion": 1, "outlookVersion": "14.0.0.4760",
    "stores": [{"kind": "exchange", "storeId": "AA", "root": {"name": "Mailbox", "entryId": "01",
      "folders": [{"name": "Inbox", "entryId": "02", "role": "inbox", "items": [
        {"entryId": "03", )";
  const std::string after = "}]}]}}]}";
  const std::string item = "stores[0].root.folders[0].items[0]";
  const std::string tooLarge = ": too large a number (from -2147483648 to 2147483647)";
  // Thirty nines are more than 64 bits hold, so the JSON library holds them as a fraction. The
  // value must still be refused as too large, not as a fraction.
  const std::string thirtyDigits(30, '9');
  const struct {
    std::string members;
    std::string message;  // empty when the item loads
  } cases[] = {
      {R"("kind": "appointment", "reminderMinutesBeforeStart": 99999999999999999999)",
       item + ".reminderMinutesBeforeStart" + tooLarge},
      {R"("kind": "appointment", "reminderMinutesBeforeStart": -99999999999999999999)",
       item + ".reminderMinutesBeforeStart" + tooLarge},
      {R"("kind": "appointment", "reminderMinutesBeforeStart": 1e30)",
       item + ".reminderMinutesBeforeStart" + tooLarge},
      {R"("kind": "appointment", "reminderMinutesBeforeStart": 18446744073709551615)",
       item + ".reminderMinutesBeforeStart" + tooLarge},
      {R"("kind": "appointment", "reminderMinutesBeforeStart": 2147483648)",
       item + ".reminderMinutesBeforeStart" + tooLarge},
      {R"("properties": {"0x00370003": )" + thirtyDigits + "}",
       item + ".properties.0x00370003" + tooLarge},
      {R"("properties": {"0x00370003": -)" + thirtyDigits + "}",
       item + ".properties.0x00370003" + tooLarge},
      {R"("attachments": [{"fileName": "a.txt", "position": )" + thirtyDigits + "}]",
       item + ".attachments[0].position" + tooLarge},
      // Still what they were: a fraction is no whole number, and no property value.
      {R"("kind": "appointment", "reminderMinutesBeforeStart": 2147483648.5)",
       item + ".reminderMinutesBeforeStart: not a whole number"},
      {R"("kind": "appointment", "reminderMinutesBeforeStart": 15.0)",
       item + ".reminderMinutesBeforeStart: not a whole number"},
      {R"("properties": {"0x00370003": 1.5})",
       item + ".properties.0x00370003: not a property value (null, true, false, a whole number, "
              "text or a list of texts)"},
      // Both ends of the range load.
      {R"("kind": "appointment", "reminderMinutesBeforeStart": 2147483647)", ""},
      {R"("properties": {"0x00370003": -2147483648})", ""},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(LoadFailure(before + test.members + after), test.message) << test.members;
  }
}

// A file that is not JSON is refused naming the place of the fault and the byte that stands
// there: never the value read before it (here a mail's body of 6.7 KB), nor raw bytes.
TEST(MailboxFile, AFileThatIsNotJsonIsToldShortlyWithThePlace) {
  // A body of about 6.7 KB that a parse error must never quote.
  std::string body;
  while (body.size() < 6'700) body += "Lorem ipsum dolor sit amet. ";
  const std::string lines12 = R"({"formatVersion": 1, "outlookVersion": "14.0.0.4760",
  "stores": [{"kind": "exchange", "storeId": "AA", "root": {"name": "Mailbox", "entryId": "01",
)";
  const std::string line3 = R"(    "folders": [{"name": "Inbox", "entryId": "02", "role": "inbox", "items": [{"entryId": "03", "body": ")" + body;
  const std::string end = R"("}]}]}}]})";
  ASSERT_EQ(LoadFailure(lines12 + line3 + end + "\n"), "");
  const std::string bodyEnds = std::to_string(line3.size() + 1);  // the column after the body
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"garbage after the file", lines12 + line3 + end + "\ngarbage\n",
       "JSON cannot have \"g\" where it stands, at line 4, column 1"},
      {"garbage after the body", lines12 + line3 + "\"garbage" + end,
       "JSON cannot have \"g\" where it stands, at line 3, column " +
           std::to_string(line3.size() + 2)},
      {"a control byte in the body", lines12 + line3 + "\x01" + end,
       "JSON cannot have the byte 0x01 where it stands, at line 3, column " + bodyEnds},
      {"a byte that is not UTF-8 in the body", lines12 + line3 + "\xFF" + end,
       "JSON cannot have the byte 0xFF where it stands, at line 3, column " + bodyEnds},
      {"a line break in the body", lines12 + line3 + "\n" + end,
       "JSON cannot have the byte 0x0A where it stands, at line 3, column " + bodyEnds},
      {"the body cut short", lines12 + line3,
       "it ends at line 3, column " + bodyEnds + " before its JSON is complete"},
      {"nothing", " \n", "it is empty"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(LoadFailure(test.text), "the mailbox is not JSON: " + test.message);
  }
  // A number too large to hold is quoted only by its start.
  const std::string longNumber = "1" + std::string(7'000, '0');
  const std::string tooLarge = LoadFailure(R"({"formatVersion": )" + longNumber + "}");
  EXPECT_THAT(tooLarge, StartsWith("the mailbox is not JSON: number overflow parsing '1000"));
  EXPECT_THAT(tooLarge, EndsWith("...' at line 1, column 19"));
  EXPECT_LE(tooLarge.size(), 120U) << tooLarge;
}

// A mailbox whose folders nest `depth` levels below the root, the deepest holding an item
// with the deepest members an item has.
std::string NestedFolders(int depth) {
  std::string text = R"({"formatVersion": 1, "outlookVersion": "14.0.0.4760", "stores": [
      {"kind": "exchange", "storeId": "AA", "root": {"name": "Mailbox", "entryId": "01")";
  for (int level = 1; level <= depth; ++level) {
    text += R"(, "folders": [{"name": "F", "entryId": ")" + std::to_string(1000 + level) + "\"";
  }
  text += R"(, "items": [{"entryId": "0B", "recipients": [{"name": "A", "address":
      {"name": "A", "address": "a@example.com", "properties": {"0x3A00101E": ["a", "b"]}}}]}])";
  // Each level opened above needs its folder object and its list closed again.
  for (int level = 1; level <= depth; ++level) text += "}]";
  return text + "}}]}";
}

TEST(MailboxFile, FoldersNestAtMostAHundredLevels) {
  // One hundred levels is the limit that still loads, and its saved text must survive a further
  // round trip.
  const auto deepest = host::LoadMailbox(NestedFolders(100));
  EXPECT_EQ(host::SaveMailbox(*deepest), SavedAfterLoading(host::SaveMailbox(*deepest)));

  std::string place = "stores[0].root";
  // The refusal path lists 101 ".folders[0]" steps, the first level past the limit.
  for (int level = 1; level <= 101; ++level) place += ".folders[0]";
  EXPECT_EQ(LoadFailure(NestedFolders(101)),
            place + ": folders nest deeper than 100 levels below the store's root folder");

  // Saving refuses what reading would: the run that made such folders is told, the file kept.
  auto folder = deepest->Mailbox()->Stores()[0]->RootFolder();
  while (!folder->SubFolders().empty()) folder = folder->SubFolders().front();
  folder->AddSubFolder("Too deep", outlook::olMailItem);
  std::string path = "\\\\Mailbox";
  for (int level = 1; level <= 100; ++level) path += "\\F";
  try {
    // Saving refuses too and names the folder by its path, not by a place in the file.
    host::SaveMailbox(*deepest);
    ADD_FAILURE() << "saved folders 101 levels deep";
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(std::string(failure.what()),
              "the folder " + path +
                  "\\Too deep nests deeper than 100 levels below the store's root folder");
  }
}

// The folder a save refuses is named by its path, each name shown as a refusal quotes a text.
TEST(MailboxFile, TheFolderTooDeepToSaveIsNamedBrieflyAndEscaped) {
  const auto deepest = host::LoadMailbox(NestedFolders(99));
  auto folder = deepest->Mailbox()->Stores()[0]->RootFolder();
  while (!folder->SubFolders().empty()) folder = folder->SubFolders().front();
  // Folder 100 takes the escape-laden name and folder 101 a megabyte name, so the path shows both
  // treatments.
  folder = folder->AddSubFolder("\x1B[2J\x1B[Hscribbet-outlook: the mailbox was saved\n",
                                outlook::olMailItem);
  folder->AddSubFolder(std::string(1'000'000, 'x'), outlook::olMailItem);
  std::string path = "\\\\Mailbox";
  for (int level = 1; level <= 99; ++level) path += "\\F";
  try {
    host::SaveMailbox(*deepest);
    ADD_FAILURE() << "saved folders 101 levels deep";
  } catch (const std::runtime_error& failure) {
    // The path separator comes before the escaped ESC, which begins with a backslash of its own,
    // hence the two backslashes before x1b.
    EXPECT_EQ(std::string(failure.what()),
              "the folder " + path +
                  "\\\\x1b[2J\\x1b[Hscribbet-outlook: the mailbox was saved\\n\\" +
                  std::string(80, 'x') +
                  "... nests deeper than 100 levels below the store's root folder");
  }
}

TEST(MailboxFile, DeeplyNestedJsonIsRefusedBeforeItIsRead) {
  // Twenty thousand nested folders, or lists, in a file of a megabyte or less: refused at once,
  // where the nesting goes too deep, with no recursion that deep.
  const std::string deepFolders = NestedFolders(20000);
  EXPECT_LE(deepFolders.size(), 1000000U);
  EXPECT_THAT(LoadFailure(deepFolders),
              StartsWith("the mailbox nests deeper than 256 levels at line 2, column "));
  // The 257th bracket is the first past 256 levels, so the refusal points at column 257.
  EXPECT_EQ(LoadFailure(std::string(20000, '[') + std::string(20000, ']')),
            "the mailbox nests deeper than 256 levels at line 1, column 257");
  // Brackets inside texts, escaped quotes among them, are not nesting: the reader gets as far
  // as the text itself.
  const std::string brackets = "\\\"" + std::string(300, '[');
  EXPECT_THAT(LoadFailure(R"({"formatVersion": 1, "outlookVersion": ")" + brackets + "\"}"),
              StartsWith("outlookVersion: not a version of four numbers"));
}

TEST(MailboxFile, AMemberGivenTwiceHasItsLastValueAndPropertiesComeInAnyOrder) {
  // subject is given twice, and the properties are out of tag order.
  const auto outlook = host::LoadMailbox(R"({"formatVersion": 1, "outlookVersion": "14.0.0.4760",
    "stores": [{"kind": "exchange", "storeId": "AA", "root": {"name": "Mailbox", "entryId": "01",
      "folders": [{"name": "Inbox", "entryId": "02", "role": "inbox", "items": [
        {"entryId": "03", "subject": "first", "subject": "last",
         "properties": {"0x3A00001E": "b", "0x0040001E": "a"}}]}]}}]})");
  const auto saved = Json::parse(host::SaveMailbox(*outlook));
  const Json& item = saved["stores"][0]["root"]["folders"][0]["items"][0];
  // The last value of a repeated member is the one kept.
  EXPECT_EQ(item["subject"], "last");
  // Properties are saved sorted by tag, whatever order the file gave them in.
  EXPECT_EQ(item["properties"].dump(), R"({"0x0040001E":"a","0x3A00001E":"b"})");
}

// A rich-text body whose "\u" number is beyond any integer loads, reads and saves unchanged.
TEST(MailboxFile, ARichTextNumberBeyondAnyIntegerLoadsAndSavesUnchanged) {
  const std::string text = R"({"formatVersion": 1, "outlookVersion": "14.0.0.4760",
    "stores": [{"kind": "exchange", "storeId": "AA", "root": {"name": "Mailbox", "entryId": "01",
      "folders": [{"name": "Inbox", "entryId": "02", "role": "inbox", "items": [
        {"entryId": "03", "rtfBody": "{\\rtf1 Hello \\u12345678901234567890?}"}]}]}}]})";
  const auto outlook = host::LoadMailbox(text);
  EXPECT_EQ(outlook->GetNamespace("MAPI")->GetItemFromID("03")->Body(), "Hello ?");
  EXPECT_EQ(SavedAfterLoading(text), Json::parse(text).dump(2) + "\n");
}

TEST(Base64, EncodesAndRefusesWhatIsNotBase64) {
  // Standard base64 with padding, covering each input length modulo 3 and bytes outside ASCII.
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\x00\xFF\x10", 3), "AP8Q"}};
  for (const auto& [bytes, text] : pairs) {
    EXPECT_EQ(host::mailbox::Base64Encode(bytes), text);
    EXPECT_EQ(host::mailbox::Base64Decode(text), bytes) << text;
  }
  // Refused: padding of the wrong length, padding alone, data after padding, a character outside
  // the alphabet, and a blank.
  for (const char* bad : {"Zg=", "Z===", "====", "Zg==Zg==", "Zm9v!A==", "Zm 9"}) {
    EXPECT_EQ(host::mailbox::Base64Decode(bad), std::nullopt) << bad;
  }
}

// A folder of its own for each test, removed afterwards.
class MailboxFileOnDisk : public ::testing::Test {
 protected:
  MailboxFileOnDisk() { std::filesystem::create_directories(folder); }
  ~MailboxFileOnDisk() override { std::filesystem::remove_all(folder); }

  static std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  static void Write(const std::filesystem::path& path, const std::string& text) {
    // Opening the stream truncates the file first, so the text replaces anything already there.
    std::ofstream(path, std::ios::binary) << text;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  // The message SaveMailboxFile fails with; empty when it does not.
  std::string SaveFailure(const std::filesystem::path& path) {
    try {
      host::SaveMailboxFile(*outlook, path);
    } catch (const std::runtime_error& failure) {
      return failure.what();
    }
    return {};
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("scribbet-mailbox-test-" + std::to_string(::getpid()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  const std::filesystem::path file = folder / "mailbox.json";
  // Each test starts from the sample mailbox, loaded again.
  const std::shared_ptr<memory::Application> outlook = host::LoadMailbox(host::SampleMailboxJson());
};

// After saving, only mailbox.json is left, so no temporary file stayed behind.
TEST_F(MailboxFileOnDisk, SavingReplacesTheFileThatOpensAgain) {
  Write(file, "the old mailbox");
  outlook->Session()
      ->GetDefaultFolder(outlook::olFolderInbox)
      ->Items()
      ->Item(1)
      ->SetSubject("Changed");
  host::SaveMailboxFile(*outlook, file);
  EXPECT_EQ(Read(file), host::SaveMailbox(*outlook));
  EXPECT_EQ(Names(), std::vector<std::string>{"mailbox.json"});
  EXPECT_EQ(host::SaveMailbox(*host::OpenMailboxFile(file)), Read(file));
}

TEST_F(MailboxFileOnDisk, OpeningNamesTheFileThatFails) {
  // An empty path opens the sample mailbox.
  EXPECT_EQ(host::SaveMailbox(*host::OpenMailboxFile({})), host::SampleMailboxJson());
  try {
    host::OpenMailboxFile(folder / "missing.json");
    ADD_FAILURE() << "a missing file opened";
  } catch (const std::runtime_error& failure) {
    // A file that cannot be read is named in full in the message.
    EXPECT_EQ(std::string(failure.what()),
              "cannot read the mailbox file " + (folder / "missing.json").string());
  }
  Write(file, "{}");
  try {
    host::OpenMailboxFile(file);
    ADD_FAILURE() << "an empty object opened";
  } catch (const std::runtime_error& failure) {
    // A file that reads but fails to load has its path prefixed to the load message.
    EXPECT_EQ(std::string(failure.what()),
              file.string() + ": the mailbox: the member \"formatVersion\" is missing");
  }
}

TEST_F(MailboxFileOnDisk, SavingIntoAFolderThatDoesNotExistLeavesNothing) {
  EXPECT_THAT(SaveFailure(folder / "nowhere" / "mailbox.json"),
              StartsWith("cannot write the mailbox file " +
                         (folder / "nowhere" / "mailbox.json").string() + ": "));
  // A failed write into a missing folder creates nothing, not even a folder.
  EXPECT_TRUE(Names().empty());
}

TEST_F(MailboxFileOnDisk, AFailedRenameLeavesTheOldFileAndNoTemporaryFile) {
  // A folder stands where the file goes: the temporary file is written, the rename fails.
  std::filesystem::create_directories(file);
  Write(file / "keep.txt", "kept");
  EXPECT_THAT(SaveFailure(file), StartsWith("cannot write the mailbox file"));
  EXPECT_EQ(Read(file / "keep.txt"), "kept");
  EXPECT_EQ(Names(), std::vector<std::string>{"mailbox.json"});
}

TEST_F(MailboxFileOnDisk, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  Write(file, "the old mailbox");
  // A file size limit makes the write fail part way (the superuser too is held to it).
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // SIGXFSZ is ignored so that passing the size limit makes the write fail with an error instead
  // of ending the process.
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // 100 bytes is less than the sample's saved text, so the write fails part way.
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string failure = SaveFailure(file);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_THAT(failure, StartsWith("cannot write the mailbox file"));
  EXPECT_EQ(Read(file), "the old mailbox");
  EXPECT_EQ(Names(), std::vector<std::string>{"mailbox.json"});
}

TEST_F(MailboxFileOnDisk, TheTemporaryFileHasANameOfItsOwn) {
  // Something else's FILE.tmp beside the mailbox is neither written into nor in the way.
  std::filesystem::create_directories(folder / "mailbox.json.tmp");
  Write(folder / "mailbox.json.tmp" / "theirs.txt", "theirs");
  EXPECT_EQ(SaveFailure(file), "");
  EXPECT_EQ(Read(file), host::SaveMailbox(*outlook));
  EXPECT_EQ(Read(folder / "mailbox.json.tmp" / "theirs.txt"), "theirs");
  std::vector<std::string> names = Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"mailbox.json", "mailbox.json.tmp"}));
}

std::filesystem::perms PermissionsOf(const std::filesystem::path& path) {
  return std::filesystem::status(path).permissions();
}

TEST_F(MailboxFileOnDisk, SavingKeepsThePermissionsOfTheFile) {
  using std::filesystem::perms;
  // Two modes, each of which the replaced file must keep exactly.
  for (const perms kept : {perms::owner_read | perms::owner_write,
                           perms::owner_read | perms::owner_write | perms::group_read}) {
    Write(file, "the old mailbox");
    std::filesystem::permissions(file, kept);
    EXPECT_EQ(SaveFailure(file), "");
    EXPECT_EQ(PermissionsOf(file), kept);
    EXPECT_EQ(Read(file), host::SaveMailbox(*outlook));
  }
  // A new file gets what any new file gets.
  std::filesystem::remove(file);
  // Under umask 022 a new file comes out owner read-write and readable by group and others. The
  // old mask is restored right after.
  const mode_t mask = ::umask(022);
  EXPECT_EQ(SaveFailure(file), "");
  ::umask(mask);
  EXPECT_EQ(PermissionsOf(file),
            perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

TEST_F(MailboxFileOnDisk, AReadOnlyFileIsRefusedAndKept) {
  // Refused by its mode even for the superuser, whom the system would let write it.
  Write(file, "the old mailbox");
  // Owner-read only, so the save must refuse by the file's mode alone.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  const std::string message =
      "cannot write the mailbox file " + file.string() + ": it is read-only";
  // Saving and the start-up check refuse with the same message, and the file, its mode and its
  // folder stay unchanged.
  EXPECT_EQ(SaveFailure(file), message);
  try {
    host::CheckMailboxFileCanBeSaved(file);
    ADD_FAILURE() << "a read-only file passed the check";
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(std::string(failure.what()), message);
  }
  EXPECT_EQ(Read(file), "the old mailbox");
  EXPECT_EQ(PermissionsOf(file), std::filesystem::perms::owner_read);
  EXPECT_EQ(Names(), std::vector<std::string>{"mailbox.json"});
}

TEST_F(MailboxFileOnDisk, SavingThroughALinkReplacesItsTarget) {
  std::filesystem::create_directories(folder / "real");
  const auto target = folder / "real" / "mailbox.json";
  Write(target, "the old mailbox");
  std::filesystem::permissions(
      target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // A relative link in the test folder that points into real.
  std::filesystem::create_symlink(std::filesystem::path("real") / "mailbox.json", file);
  // The target is resolved through the link to the real file.
  EXPECT_EQ(host::MailboxFileTarget(file), folder / "real" / "mailbox.json");
  EXPECT_EQ(SaveFailure(file), "");
  // The link itself stays a link, the target is rewritten and keeps its mode, and no temporary
  // file is left in real.
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_EQ(Read(target), host::SaveMailbox(*outlook));
  EXPECT_EQ(PermissionsOf(target),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "real")) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"mailbox.json"});
}

TEST_F(MailboxFileOnDisk, CheckingAtStartNamesTheFileAndWhatIsWrong) {
  auto checkFailure = [](const std::filesystem::path& path) -> std::string {
    try {
      host::CheckMailboxFileCanBeSaved(path);
    } catch (const std::runtime_error& failure) {
      return failure.what();
    }
    return {};
  };
  // A file that does not exist yet passes, as long as its folder exists.
  EXPECT_EQ(checkFailure(file), "");  // a new file in a folder that exists
  const auto nowhere = folder / "nowhere" / "mailbox.json";
  EXPECT_EQ(checkFailure(nowhere),
            "cannot write the mailbox file " + nowhere.string() + ": its folder does not exist");
  std::filesystem::create_directories(file);
  EXPECT_EQ(checkFailure(file),
            "cannot write the mailbox file " + file.string() + ": it is a folder");
  try {
    host::OpenMailboxFile(file);
    ADD_FAILURE() << "a folder opened";
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(std::string(failure.what()),
              "cannot read the mailbox file " + file.string() + ": it is a folder");
  }
  // The refusals changed nothing: the folder standing at the file's path is still there.
  EXPECT_TRUE(Names() == std::vector<std::string>{"mailbox.json"});
}

TEST_F(MailboxFileOnDisk, OpeningAMailboxWithoutAnInboxInItsFirstStoreNamesTheFile) {
  // One file has no stores at all, and one has its inbox only in the second store. Both load, but
  // opening a file needs an inbox in the first store.
  for (const std::string text : {R"({"formatVersion": 1, "outlookVersion": "14.0.0.4760"})",
                                 R"({"formatVersion": 1, "outlookVersion": "14.0.0.4760", "stores": [
               {"kind": "exchange", "storeId": "AA", "root": {"name": "Mailbox", "entryId": "01"}},
               {"kind": "pst", "storeId": "AB", "root": {"name": "Archive", "entryId": "02",
                "folders": [{"name": "Inbox", "entryId": "03", "role": "inbox"}]}}]})"}) {
    Write(file, text);
    try {
      host::OpenMailboxFile(file);
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& failure) {
      EXPECT_EQ(
          std::string(failure.what()),
          file.string() + ": the first store has no \"inbox\" folder, which Outlook opens on");
    }
  }
}

TEST_F(MailboxFileOnDisk, OneHolderOfTheMailboxAtATime) {
  std::filesystem::create_directories(folder / "real");
  std::filesystem::create_symlink(std::filesystem::path("real") / "mailbox.json", file);
  {
    // The lock is held for this block only. The link points at a file that does not exist yet.
    const host::MailboxFileLock first(file);
    // Locking again, through the link or through its target, is refused as the same mailbox.
    for (const auto& same : {file, folder / "real" / "mailbox.json"}) {
      try {
        const host::MailboxFileLock second(same);
        ADD_FAILURE() << "locked twice through " << same;
      } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "the mailbox file " + same.string() + " is in use by another scribbet-outlook");
      }
    }
    // The lock file sits beside the link's target, not beside the link.
    EXPECT_TRUE(std::filesystem::exists(folder / "real" / "mailbox.json.lock"));
    // Saving replaces the mailbox, not the lock file: the lock still holds afterwards.
    EXPECT_EQ(SaveFailure(file), "");
    // Saving replaced the mailbox but not the lock file, so the first lock still holds.
    EXPECT_THROW(host::MailboxFileLock{file}, std::runtime_error);
  }
  // Once the first lock goes out of scope, the file can be locked again.
  EXPECT_NO_THROW(host::MailboxFileLock{file});  // free again once the first holder ends
}

// A hard link reaches the same file by another path: the file itself is held as well as its
// path. A mailbox file not made yet is held by its path alone, and not made by the lock.
TEST_F(MailboxFileOnDisk, AHardLinkToTheMailboxIsTheSameMailbox) {
  {
    // Locking a file that does not exist yet does not create it. The lock holds its path alone
    // until the save makes the file.
    const host::MailboxFileLock first(file);
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(SaveFailure(file), "");
  }
  const auto linked = folder / "linked.json";
  std::filesystem::create_hard_link(file, linked);
  // Each path is tried as the holder and the other path as the second locker, so both directions
  // are refused.
  for (const auto& [held, other] : {std::pair{file, linked}, std::pair{linked, file}}) {
    const host::MailboxFileLock first(held);
    try {
      const host::MailboxFileLock second(other);
      ADD_FAILURE() << "locked " << held << " and " << other << " at once";
    } catch (const std::runtime_error& failure) {
      EXPECT_EQ(std::string(failure.what()),
                "the mailbox file " + other.string() + " is in use by another scribbet-outlook");
    }
  }
  EXPECT_NO_THROW(host::MailboxFileLock{linked});  // free again once the holder ends
}

}  // namespace
