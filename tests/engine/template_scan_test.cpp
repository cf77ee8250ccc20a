/*
 * Tests Quillset::LoadTemplates, which walks a private and a shared templates folder into template
 * and category recordsets kept in Data(). The scan can also fill a list box and show a progress
 * window. The progress tests wrap the session with WatchProgress and compare the status texts and
 * bar widths sampled at each item, and the row tests read columns back through the fixture's
 * Column helpers. Later groups cover rescans that rebuild only part of the lists, denied folders
 * that keep their earlier lists, and failures that must reach the caller with the progress window
 * gone.
 */
#include <ostream>
#include <string>
#include <vector>

#include "engine/quillset_state.h"
#include "engine/template_scan.h"
#include "engine/template_scan_fixture.h"
#include "platform/forms/list_box.h"
#include "platform/outlook/errors.h"
#include "platform/redemption/memory/rdo_session.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"

namespace {

using Quillset::Data;
using Quillset::LoadTemplates;
using template_scan_test::TemplateScanTest;
using Texts = std::vector<std::string>;

// This builds the status text for one item of the total; for example, Status(3, 15) is "Loading
// E-mails ...3 of 15 ...".
std::string Status(int number, int total) {
  return "Loading E-mails ..." + std::to_string(number) + " of " + std::to_string(total) + " ...";
}

// These are the exact messages shown when reading a folder's Items.Count is denied; the shared one
// also points to the settings screen.
constexpr char kPrivateDenied[] =
    "[16] No Permission - Scribbet: You do not have permission to access the private folder. "
    "Please select another folder.\r\n\r\nDescription: (Permission denied)";
constexpr char kSharedDenied[] =
    "[16] No Permission - Scribbet: You do not have permission to access the shared folder. "
    "Please select another folder from the Scribbet Settings screen.\r\n\r\nDescription: "
    "(Permission denied)";

// --- Progress

TEST_F(TemplateScanTest, ProgressCountsThroughThePrivateAndOnIntoTheSharedTemplates) {
  AddTemplates(privateFolder, 10, "Private");
  AddTemplates(sharedFolder, 5, "Shared");
  WatchProgress();

  // The last argument turns the progress window on, and the null list box means that only the
  // recordsets are filled.
  LoadTemplates(privateFolder, sharedFolder, nullptr, true);

  Texts expected;
  // The total is 15 for both folders together, and the count carries on from 10 into the shared
  // items instead of starting again at 1.
  for (int number = 1; number <= 15; ++number) expected.push_back(Status(number, 15));
  EXPECT_EQ(progressTexts, expected);
  // The bar is 5055 twips less 80, in proportion.
  ASSERT_EQ(barWidths.size(), 15u);
  // The widths are integer results: 4975 / 15 gives 331 for the first item, 4975 * 10 / 15 gives
  // 3316 at the tenth, and the last item reaches the full 4975.
  EXPECT_EQ(barWidths.front(), 4975 / 15);
  EXPECT_EQ(barWidths[9], 4975 * 10 / 15);
  EXPECT_EQ(barWidths.back(), 4975);

  EXPECT_EQ(Subjects(Data().rsPrivateTemplates).size(), 10u);
  EXPECT_EQ(Subjects(Data().rsSharedTemplates),
            (Texts{"Shared 1", "Shared 2", "Shared 3", "Shared 4", "Shared 5"}));
}

TEST_F(TemplateScanTest, SkippedItemsLeaveTheNumberWhereItWas) {
  outlook.AddMail(privateFolder, "First");
  // An S/MIME class is not a template item, but the walk still takes it, so a sample is recorded
  // without the number moving on.
  outlook.AddMail(privateFolder, "Signed")->SetMessageClass("IPM.Note.SMIME");
  outlook.AddMail(privateFolder, "Second");
  WatchProgress();

  LoadTemplates(privateFolder, nullptr, nullptr, true);

  // There are three samples for three items with a total of 3, and the skipped item holds the
  // count at 2.
  EXPECT_EQ(progressTexts, (Texts{Status(1, 3), Status(2, 3), Status(2, 3)}));
}

TEST_F(TemplateScanTest, SharedAloneCountsItsOwnItemsFromOne) {
  AddTemplates(sharedFolder, 2, "Shared");
  WatchProgress();

  // With no private folder, the total and the count come from the shared folder alone, and the
  // private list stays null.
  LoadTemplates(nullptr, sharedFolder, nullptr, true);

  EXPECT_EQ(progressTexts, (Texts{Status(1, 2), Status(2, 2)}));
  EXPECT_EQ(Data().rsPrivateTemplates, nullptr);
}

TEST_F(TemplateScanTest, CountsPastTheSixteenBitLimit) {
  // 32770 is past 32767, the largest 16-bit signed value, so the count, the total and the record
  // count all have to be wider than that.
  constexpr int kTemplates = 32770;
  AddTemplates(privateFolder, kTemplates, "T");
  WatchProgress();

  LoadTemplates(privateFolder, nullptr, nullptr, true);

  ASSERT_EQ(progressTexts.size(), static_cast<std::size_t>(kTemplates));
  // Index 32768 is the 32769th item, the first one past the 16-bit range.
  EXPECT_EQ(progressTexts[32768], Status(32769, kTemplates));
  EXPECT_EQ(progressTexts.back(), Status(kTemplates, kTemplates));
  EXPECT_EQ(barWidths.back(), 4975);
  EXPECT_EQ(Data().rsPrivateTemplates->RecordCount(), kTemplates);
}

// --- The rows

TEST_F(TemplateScanTest, ListsTemplateItemsOnlyAndStandsInForSubjectsItCannotShow) {
  const auto first = outlook.AddMail(privateFolder, "Quote");
  first->SetCategories("Sales");
  outlook.AddMail(privateFolder, "Signed")->SetMessageClass("IPM.Note.SMIME");
  outlook.AddMail(privateFolder, "Lower case")->SetMessageClass("ipm.note");
  outlook.AddItem(privateFolder, outlook::olPost, "Notice");
  outlook.AddItem(privateFolder, outlook::olAppointment, "Meeting");
  outlook.AddMail(privateFolder, "Encrypted")->Faults().Inject("EntryID", 5);
  outlook.AddMail(privateFolder, "Broken")->Faults().Inject("Subject", 5);
  outlook.AddMail(privateFolder, "No store")->Faults().Inject("Parent", 5);
  outlook.AddMail(privateFolder, "");
  outlook.AddMail(privateFolder, vb::StringOf(1000, "a"));
  outlook.AddMail(privateFolder, vb::StringOf(1001, "a"));
  const auto uncategorised = outlook.AddMail(privateFolder, "Categories fail");
  uncategorised->Faults().Inject("Categories", 5);
  outlook.AddMail(privateFolder, "Categories too long")->SetCategories(vb::StringOf(1001, "c"));

  LoadTemplates(privateFolder, nullptr, nullptr, false);

  // Rows come from mail and post items only. An S/MIME class, a lower-case message class and an
  // appointment are all left out, and so is any item whose EntryID, Subject or Parent read fails.
  // An empty subject becomes NO SUBJECT, a 1000-character subject is kept, and 1001 characters
  // give Quillset::kUnreadableSubject.
  const auto& list = Data().rsPrivateTemplates;
  EXPECT_EQ(Subjects(list),
            (Texts{"Quote", "Notice", "NO SUBJECT", vb::StringOf(1000, "a"),
                   Quillset::kUnreadableSubject, "Categories fail", "Categories too long"}));
  EXPECT_EQ(Column(list, Quillset::kEntryIdField).front(), first->EntryID());
  EXPECT_EQ(Column(list, Quillset::kStoreIdField).front(), privateFolder->StoreID());
  // A failure with the categories keeps the row, with none.
  EXPECT_EQ(Column(list, Quillset::kCategoriesField), (Texts{"Sales", "", "", "", "", "", ""}));
  // Rows with no categories add nothing to the category list, so Sales is its only entry.
  EXPECT_EQ(Categories(Data().rsPrivateCategories), Texts{"Sales"});
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// The scan reads a parent's store id once for all the items that share it: each list must still
// carry the store of its own folder, and an item without a parent must not disturb the next.
TEST_F(TemplateScanTest, EachRowCarriesTheStoreOfItsOwnFolder) {
  // A second store gives the shared folder a store id that differs from the private one.
  const auto archive = outlook.PersonalFolders("Archive", "C:\\Archive.pst");
  const auto archived = outlook.AddFolder(archive->RootFolder(), "Shared Templates");
  outlook.AddMail(privateFolder, "One");
  outlook.AddMail(privateFolder, "No store")->Faults().Inject("Parent", 5);
  outlook.AddMail(privateFolder, "Two");
  AddTemplates(archived, 2, "Archived");

  LoadTemplates(privateFolder, archived, nullptr, false);

  ASSERT_NE(archived->StoreID(), privateFolder->StoreID());
  // The item whose Parent read fails is dropped, and the item after it still carries the private
  // store.
  EXPECT_EQ(Column(Data().rsPrivateTemplates, Quillset::kStoreIdField),
            (Texts{privateFolder->StoreID(), privateFolder->StoreID()}));
  EXPECT_EQ(Column(Data().rsSharedTemplates, Quillset::kStoreIdField),
            (Texts{archived->StoreID(), archived->StoreID()}));
}

TEST_F(TemplateScanTest, CategoriesAreListedOnceWhateverTheirLetterCase) {
  outlook.AddMail(privateFolder, "One")->SetCategories("Sales, Quotes");
  outlook.AddMail(privateFolder, "Two")->SetCategories("sales,Support");
  outlook.AddMail(privateFolder, "Three")->SetCategories("O'Brien, o'brien");
  outlook.AddMail(privateFolder, "Four")->SetCategories("A,,B,");
  outlook.AddMail(sharedFolder, "Shared")->SetCategories("SALES");

  LoadTemplates(privateFolder, sharedFolder, nullptr, false);

  // Categories are split at commas and their leading blanks are dropped. A later spelling that
  // differs only in letter case is not added, and the first spelling is the one kept. "A,,B,"
  // gives A, an empty entry and B, and its trailing empty entry repeats the earlier one.
  EXPECT_EQ(Categories(Data().rsPrivateCategories),
            (Texts{"Sales", "Quotes", "Support", "O'Brien", "A", "", "B"}));
  // Each folder has its own category list, so SALES is listed for the shared folder even though
  // the private one already holds Sales.
  EXPECT_EQ(Categories(Data().rsSharedCategories), Texts{"SALES"});
  // The rows keep the text as Outlook gives it.
  EXPECT_EQ(Column(Data().rsPrivateTemplates, Quillset::kCategoriesField)[1], "sales,Support");
}

TEST_F(TemplateScanTest, SharingOffLeavesTheSharedFolderAlone) {
  // This overrides the constructor's True.
  settings::Save(settings::SharedTemplates, "False");
  AddTemplates(privateFolder, 2, "Private");
  AddTemplates(sharedFolder, 3, "Shared");
  WatchProgress();

  LoadTemplates(privateFolder, sharedFolder, nullptr, true);

  // The total is 2, because the shared folder is neither counted nor read.
  EXPECT_EQ(progressTexts, (Texts{Status(1, 2), Status(2, 2)}));
  EXPECT_EQ(Data().rsSharedTemplates, nullptr);
  EXPECT_EQ(Data().rsSharedCategories, nullptr);
}

// --- Scans that rebuild only part of the lists

TEST_F(TemplateScanTest, AnEmptyPrivateFolderEmptiesItsListButKeepsItsCategories) {
  const auto only = outlook.AddMail(privateFolder, "Quote");
  only->SetCategories("Sales");
  // The first scan lists Quote and the Sales category; deleting Quote then leaves the folder empty
  // for the second scan.
  LoadTemplates(privateFolder, nullptr, nullptr, false);
  only->Delete();

  forms::Form window;
  forms::ListBox lstEmails(window, "lstEmails");
  lstEmails.AddItem("Quote");
  // The second scan is given the list box and clears it even though the folder has no items, while
  // the category list keeps what the first scan found.
  LoadTemplates(privateFolder, nullptr, &lstEmails, false);

  EXPECT_EQ(Data().rsPrivateTemplates->RecordCount(), 0);
  EXPECT_EQ(lstEmails.ListCount(), 0);
  EXPECT_EQ(Categories(Data().rsPrivateCategories), Texts{"Sales"});
}

// Each case is one folder-permission scenario, checked after a first, good scan of an Old item in
// each folder.
struct PermissionCase {
  const char* name;
  // A value of -1 adds no templates, because the loop does not run, and it also passes a null
  // private folder to the scan.
  int privateTemplates;  // -1: no private folder
  bool privateDenied;
  bool sharedDenied;
  Texts messages;
  Texts privateSubjects;  // after a first, good scan of "Old" templates
  Texts sharedSubjects;
};
// gtest prints the case's name through this function in place of the struct's raw bytes.
void PrintTo(const PermissionCase& test, std::ostream* out) {
  *out << test.name;
}

class PermissionTest : public TemplateScanTest,
                       public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(PermissionTest, ReportsAFolderOnlyWhileCountingItForTheTotal) {
  const PermissionCase& test = GetParam();
  outlook.AddMail(privateFolder, "Old private");
  outlook.AddMail(sharedFolder, "Old shared");
  LoadTemplates(privateFolder, sharedFolder, nullptr, false);
  // The Old items are deleted after the first scan, so a list that still shows them was kept
  // rather than rebuilt.
  privateFolder->Items()->Item(1)->Delete();
  sharedFolder->Items()->Item(1)->Delete();
  AddTemplates(privateFolder, test.privateTemplates, "Private");
  outlook.AddMail(sharedFolder, "Shared");
  // The Items.Count fault denies the folder at the point where the scan counts it.
  if (test.privateDenied) privateFolder->Faults().Inject("Items.Count", vb::kPermissionDenied);
  if (test.sharedDenied) sharedFolder->Faults().Inject("Items.Count", vb::kPermissionDenied);

  LoadTemplates(test.privateTemplates < 0 ? nullptr : privateFolder, sharedFolder, nullptr, true);

  EXPECT_EQ(Recorded("msgbox"), test.messages);
  EXPECT_EQ(Subjects(Data().rsPrivateTemplates), test.privateSubjects);
  EXPECT_EQ(Subjects(Data().rsSharedTemplates), test.sharedSubjects);
}

// A denied private folder is reported and keeps its old list, while the shared list is rebuilt. A
// denied shared folder keeps its old list in every case but is reported only when the private
// folder has templates. With both denied, only the private message appears.
INSTANTIATE_TEST_SUITE_P(
    Folders, PermissionTest,
    ::testing::Values(
        PermissionCase{
            "PrivateDenied", 1, true, false, {kPrivateDenied}, {"Old private"}, {"Shared"}},
        PermissionCase{"SharedDeniedWithPrivateTemplates",
                       1,
                       false,
                       true,
                       {kSharedDenied},
                       {"Private 1"},
                       {"Old shared"}},
        PermissionCase{
            "SharedDeniedWithAnEmptyPrivateFolder", 0, false, true, {}, {}, {"Old shared"}},
        PermissionCase{"SharedDeniedWithoutAPrivateFolder",
                       -1,
                       false,
                       true,
                       {},
                       {"Old private"},
                       {"Old shared"}},
        PermissionCase{
            "BothDenied", 1, true, true, {kPrivateDenied}, {"Old private"}, {"Old shared"}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// --- Failures that end the scan

TEST_F(TemplateScanTest, AFolderRedemptionCannotOpenEndsTheScanAndClosesTheProgressWindow) {
  AddTemplates(privateFolder, 2, "Private");
  // The fault makes the session's GetFolderFromID fail with permission denied, after the window
  // below has been shown.
  std::dynamic_pointer_cast<redemption::memory::RDOSession>(shell::Data().objRDOSession)
      ->Faults()
      .Inject("GetFolderFromID", vb::kPermissionDenied);
  // A weak_ptr keeps the test from holding the window alive, so expired() later shows that the
  // scan released it.
  const std::weak_ptr<frmProgress> window = ProgressWindow();
  window.lock()->Show(forms::vbModeless);

  try {
    LoadTemplates(privateFolder, nullptr, nullptr, true);
    ADD_FAILURE() << "the failure should reach the caller";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), vb::kPermissionDenied);
  }

  EXPECT_TRUE(window.expired()) << "released";
  EXPECT_TRUE(desktop->Windows().empty());
  EXPECT_TRUE(desktop->LoadedForms().empty());
  // The lists are as far as the scan got.
  EXPECT_EQ(Data().rsPrivateTemplates->RecordCount(), 0);
}

TEST_F(TemplateScanTest, WithoutARedemptionSessionTheScanFailsToItsCaller) {
  AddTemplates(privateFolder, 1, "Private");
  // With no session, a folder that has items makes the scan throw vb::Error.
  shell::Data().objRDOSession = nullptr;
  EXPECT_THROW(LoadTemplates(privateFolder, nullptr, nullptr, false), vb::Error);
  // An empty folder needs no session.
  EXPECT_NO_THROW(LoadTemplates(sharedFolder, nullptr, nullptr, false));
}

}  // namespace
