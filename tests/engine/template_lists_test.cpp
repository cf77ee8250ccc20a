/*
 * Checks that creating a template list needs ADO: with the recordset class made unavailable after
 * registration, NewTemplateList is expected to throw vb::Error 429.
 */
#include "engine/template_lists.h"

#include "addin_fixture.h"
#include "platform/ado/registration.h"
#include "platform/com/registry.h"
#include "platform/vb/error.h"

namespace {

class TemplateListsTest : public addin_test::AddinTest {
 protected:
  TemplateListsTest() { ado::RegisterClasses(); }
};

TEST_F(TemplateListsTest, NewListsNeedAdo) {
  com::MakeUnavailable("ADODB.Recordset");
  try {
    Quillset::NewTemplateList();
    ADD_FAILURE() << "no ADO, no list";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), 429);
  }
}

}  // namespace
