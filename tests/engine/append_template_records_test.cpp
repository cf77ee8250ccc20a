/*
 * Checks that appending one template list onto another copies each row's entry id, store id,
 * subject and categories in order. " (Shared)" is added to the subject only when the shared flag
 * is set, and the target is left on its first row. The tests also cover an empty source, a subject
 * already at its field's size, and a target without the template fields, where the failure reaches
 * the caller and no partly copied row stays.
 */
#include "engine/append_template_records.h"

#include <string>
#include <vector>

#include "addin_fixture.h"
#include "engine/list_column.h"
#include "engine/template_lists.h"
#include "platform/ado/registration.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"

namespace {

using Texts = std::vector<std::string>;
using addin_test::Column;

class AppendTemplateRecordsTest : public addin_test::AddinTest {
 protected:
  // Registers the recordset classes before any test creates a list.
  AppendTemplateRecordsTest() { ado::RegisterClasses(); }

  // Adds one row with the four template fields; the store id is always "store" and categories
  // default to empty.
  static void AddTemplate(ado::Recordset& list, const std::string& entryId,
                          const std::string& subject, const std::string& categories = {}) {
    list.AddNew({Quillset::kEntryIdField, Quillset::kStoreIdField, Quillset::kSubjectField,
                 Quillset::kCategoriesField},
                {entryId, "store", subject, categories});
  }
};

TEST_F(AppendTemplateRecordsTest, AppendCopiesEveryRowAndMarksSharedSubjects) {
  const auto privateList = Quillset::NewTemplateList();
  AddTemplate(*privateList, "p1", "Quote", "Sales");
  AddTemplate(*privateList, "p2", "Thanks");
  const auto sharedList = Quillset::NewTemplateList();
  AddTemplate(*sharedList, "s1", "Price list", "Sales, Team");
  sharedList->MoveLast();  // wherever the source stands, all of it is copied
  const auto working = Quillset::NewTemplateList();

  basGlobals::AppendTemplateRecords(*privateList, *working, false);
  basGlobals::AppendTemplateRecords(*sharedList, *working, true);

  EXPECT_EQ(Column(*working, Quillset::kSubjectField),
            (Texts{"Quote", "Thanks", "Price list (Shared)"}));
  EXPECT_EQ(Column(*working, Quillset::kEntryIdField), (Texts{"p1", "p2", "s1"}));
  EXPECT_EQ(Column(*working, Quillset::kStoreIdField), (Texts{"store", "store", "store"}));
  EXPECT_EQ(Column(*working, Quillset::kCategoriesField), (Texts{"Sales", "", "Sales, Team"}));
  // After both appends the target is expected to stand on its first row.
  EXPECT_EQ(working->AbsolutePosition(), 1);
  // The source is read through to its end.
  EXPECT_TRUE(sharedList->Eof());
}

TEST_F(AppendTemplateRecordsTest, AppendOfAnEmptySourceLeavesTheTargetAsItWas) {
  const auto empty = Quillset::NewTemplateList();
  const auto target = Quillset::NewTemplateList();

  // An empty target must not fail on going to its first row.
  EXPECT_NO_THROW(basGlobals::AppendTemplateRecords(*empty, *target, false));
  EXPECT_EQ(target->RecordCount(), 0);

  AddTemplate(*target, "t1", "Kept");
  basGlobals::AppendTemplateRecords(*empty, *target, true);
  EXPECT_EQ(Column(*target, Quillset::kSubjectField), Texts{"Kept"});
}

TEST_F(AppendTemplateRecordsTest, ASharedSubjectAtTheFieldsLimitKeepsItsMarker) {
  const auto sharedList = Quillset::NewTemplateList();
  AddTemplate(*sharedList, "s1", vb::StringOf(1000, "a"));
  const auto working = Quillset::NewTemplateList();

  basGlobals::AppendTemplateRecords(*sharedList, *working, true);

  // 1000 is the field's size: the subject is cut to 991 characters so that the 9-character "
  // (Shared)" still fits, since 991 + 9 = 1000.
  EXPECT_EQ(Column(*working, Quillset::kSubjectField), Texts{vb::StringOf(991, "a") + " (Shared)"});
}

TEST_F(AppendTemplateRecordsTest, AppendPassesFailuresOnWithoutAHalfCopiedRow) {
  const auto source = Quillset::NewTemplateList();
  AddTemplate(*source, "s1", "Quote");
  const auto target = Quillset::NewCategoryList();  // lacks the template fields

  EXPECT_THROW(basGlobals::AppendTemplateRecords(*source, *target, false), vb::Error);
  // A category list lacks the template fields, so the append throws, and the target keeps no row
  // begun for the copy.
  EXPECT_EQ(target->RecordCount(), 0);
}

}  // namespace
