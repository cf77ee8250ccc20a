#include "windows/frmEmail.h"

#include <string>
#include <vector>

#include "template_window_fixture.h"

namespace {

using template_window_test::TemplateWindowTest;
using Texts = std::vector<std::string>;

TEST_F(TemplateWindowTest, Smoke) {
  AddTemplates(privateFolder, 3, "Private");
  AddTemplates(sharedFolder, 2, "Shared");
  frmEmail& email = Open();
  EXPECT_EQ(Listed(), (Texts{"Private 1", "Private 2", "Private 3"}));
  EXPECT_EQ(Pane(), "list");
  EXPECT_EQ(email.txtSubject.Text(), "Private 1");
  EXPECT_EQ(Boxes(), Texts{});
  for (const auto& e : transcript::Current().Entries()) std::cout << e.kind << ": " << e.text << "\n";
}

}  // namespace
