/*
 * Checks the fixed-column list entries. Folder entries carry the name padded to 250 characters
 * with the EntryID from character 251. Template entries carry the subject in 600 characters with
 * the row position from character 601. Columns count characters, not bytes.
 */
#include "engine/list_entries.h"

#include <string>

#include "addin_fixture.h"
#include "error_number.h"
#include "platform/forms/forms.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"

namespace {

using test_support::ErrorNumberOf;

// --- Folder list entries: the EntryID from character 251.

TEST(FolderListEntry, PadsTheNameTo250CharactersAndReadsTheIdBack) {
  // A 48-character id after 250 name columns gives 250 + 48 = 298 characters, with the id's first
  // character at 251.
  const std::string id(48, 'A');
  const std::string entry = Quillset::PadListEntry("Quotations", id);
  EXPECT_EQ(vb::Len(entry), 298);
  EXPECT_EQ(vb::Mid(entry, 251, 1), "A");
  EXPECT_EQ(vb::Trim(vb::Left(entry, 250)), "Quotations");
  EXPECT_EQ(Quillset::GetListEntryId(entry), id);

  // A name filling its columns gets no blanks; columns count characters, not bytes.
  const std::string fullName = vb::StringOf(250, "é");
  // 250 copies of "é" fill the columns exactly, so the id still starts at 251.
  EXPECT_EQ(Quillset::GetListEntryId(Quillset::PadListEntry(fullName, "ID7")), "ID7");
}

TEST(FolderListEntry, AnEntryWithoutIdGivesTheEmptyId) {
  EXPECT_EQ(Quillset::GetListEntryId(""), "");
  EXPECT_EQ(Quillset::GetListEntryId(std::string(250, ' ')), "");
  EXPECT_EQ(Quillset::GetListEntryId(Quillset::PadListEntry("Name", "")), "");
}

TEST(FolderListEntry, ANameLongerThanItsColumnsIsRefused) {
  // A name of 251 characters cannot fit, so padding raises Invalid procedure call instead of
  // shifting the id.
  EXPECT_EQ(ErrorNumberOf([] { Quillset::PadListEntry(std::string(251, 'n'), "ID"); }),
            vb::kInvalidProcedureCall);
}

// --- Template list entries: the row's position from character 601.

TEST(TemplateListEntry, PutsThePositionAtCharacter601) {
  const std::string entry = basSearch::MakeListEntry("Quote for Service", 7);
  // A 17-character subject is padded to 600, and the one digit "7" makes 601.
  EXPECT_EQ(vb::Len(entry), 601);
  EXPECT_EQ(vb::Right(entry, 1), "7");
  EXPECT_EQ(basSearch::GetListId(entry), 7);

  // A subject of exactly 600 gets no padding; 600 + five digits of 32767 = 605.
  const std::string exact = basSearch::MakeListEntry(std::string(600, 's'), 32767);
  EXPECT_EQ(vb::Len(exact), 605);
  EXPECT_EQ(basSearch::GetListId(exact), 32767);
}

TEST(TemplateListEntry, CutsASubjectLongerThan600CharactersSoItsPositionStillReads) {
  for (const std::string& subject :
       {std::string(601, 'x'), std::string(1000, 'x'), vb::StringOf(700, "ü") + "12"}) {
    const std::string entry = basSearch::MakeListEntry(subject, 42);
    // Longer subjects are cut to 600 characters, so "42" makes 602; for the "ü" subject the
    // trailing "12" is lost in the cut.
    EXPECT_EQ(vb::Len(entry), 602);
    EXPECT_EQ(vb::Left(entry, 600), vb::Left(subject, 600));
    EXPECT_EQ(basSearch::GetListId(entry), 42);
  }
}

TEST(TemplateListEntry, ReadsNoPositionFromAShortOrIdlessEntry) {
  EXPECT_EQ(basSearch::GetListId(""), 0);
  // An entry of exactly 600 characters has nothing at 601, giving 0, as do "" and non-numeric
  // text.
  EXPECT_EQ(basSearch::GetListId(std::string(600, 's')), 0);
  EXPECT_EQ(basSearch::GetListId(std::string(600, 's') + "abc"), 0);
  // Reading stops at the first character that is no part of the number.
  EXPECT_EQ(basSearch::GetListId(std::string(600, 's') + "15 (Shared)"), 15);
}

}  // namespace
