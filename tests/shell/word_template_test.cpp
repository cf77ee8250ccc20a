// basWordMail.LoadWordTemplate and MarkWordTemplateSaved: the add-in's Word template in an item
// window's Word editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "error_number.h"
#include "platform/office/command_bars.h"
#include "platform/vb/error.h"
#include "shell/basWordMail.h"
#include "word_template_fixture.h"

namespace {

using addin_test::kWordTemplate;
using test_support::ErrorNumberOf;

// Adds nothing of its own: InstallTemplate, OpenNewMail, TemplateBarOf, WordDocumentOf,
// TemplatePath and Recorded all come from the Word-mail fixture.
class WordTemplateTest : public addin_test::WordMailTest {};

// Walks indexes 1 through Count inclusive, so the collection's Item is taken as one-based; an
// empty collection gives an empty vector.
std::vector<std::string> CaptionsOf(const std::shared_ptr<office::CommandBarControls>& controls) {
  std::vector<std::string> captions;
  for (vb::Long i = 1; i <= controls->Count(); ++i) captions.push_back(controls->Item(i)->Caption());
  return captions;
}

TEST_F(WordTemplateTest, LoadsTheTemplatesBarWithItsControlsIntoTheWordEditor) {
  InstallTemplate();
  const auto window = OpenNewMail();
  // Displaying a second mail puts its inspector in front, so the later check that the first window
  // is active shows that LoadWordTemplate brings forward the window it is given.
  outlook.App()->CreateItem(outlook::olMailItem)->Display();  // another window in front

  basWordMail::LoadWordTemplate(window, kWordTemplate);

  const auto bar = TemplateBarOf(window);
  EXPECT_TRUE(bar->Visible());
  EXPECT_EQ(CaptionsOf(bar->Controls()),
            (std::vector<std::string>{"Save Template", "Insert m-Field", "&Respond"}));
  // AsPopup turns the &Respond control into a popup, so its own three reply entries can be read in
  // their order.
  EXPECT_EQ(CaptionsOf(office::AsPopup(bar->Controls()->Item("&Respond"))->Controls()),
            (std::vector<std::string>{"&Reply using Template", "Reply To A&ll using Template",
                                      "For&ward using Template"}));
  const auto word = WordDocumentOf(window)->Application();
  // The template is looked up among Word's add-ins by the fixture's full path, and it must be
  // installed, not just listed.
  EXPECT_TRUE(word->AddIns()->Item(TemplatePath())->Installed());
  EXPECT_EQ(outlook.App()->ActiveInspector(), window) << "the inspector is activated";
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(WordTemplateTest, EveryItemWindowOfTheSameWordShowsTheBar) {
  InstallTemplate();
  const auto first = OpenNewMail();
  basWordMail::LoadWordTemplate(first, kWordTemplate);
  const auto second = OpenNewMail();
  // The second window is opened after the load and never passed to LoadWordTemplate; it still has
  // the full bar because, as the test name has it, both windows use the same Word.
  EXPECT_EQ(TemplateBarOf(second)->Controls()->Count(), 3);
}

TEST_F(WordTemplateTest, AMissingTemplateAddsNothingAndSaysNothing) {
  const auto window = OpenNewMail();
  basWordMail::LoadWordTemplate(window, kWordTemplate);
  EXPECT_EQ(WordDocumentOf(window)->Application()->AddIns()->Count(), 0);
  // TemplateBarOf raising invalid procedure call is how these tests tell that no bar exists.
  EXPECT_EQ(ErrorNumberOf([&] { TemplateBarOf(window); }), vb::kInvalidProcedureCall);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(WordTemplateTest, ATemplateAlreadyLoadedIsOnlyInstalledAgain) {
  InstallTemplate();
  const auto window = OpenNewMail();
  basWordMail::LoadWordTemplate(window, kWordTemplate);
  const auto addIns = WordDocumentOf(window)->Application()->AddIns();
  // The add-in is uninstalled by file name, which takes the bar away but leaves it in the
  // collection; the second load must reinstall it, not add another, so the count stays 1.
  addIns->Item("scribbetquenlo.dot")->SetInstalled(false);
  EXPECT_EQ(ErrorNumberOf([&] { TemplateBarOf(window); }), vb::kInvalidProcedureCall)
      << "an add-in taken out takes its bar away";

  basWordMail::LoadWordTemplate(window, kWordTemplate);
  EXPECT_EQ(addIns->Count(), 1);
  EXPECT_TRUE(addIns->Item(TemplatePath())->Installed());
  EXPECT_EQ(TemplateBarOf(window)->Controls()->Count(), 3);
}

TEST_F(WordTemplateTest, AFileWordCannotReadIsReportedInAMessageBox) {
  // Writes text that is not a template at the template path; Word's read failure reaches a box
  // with style 0, and no add-in is added.
  InstallTemplate("not a template");
  const auto window = OpenNewMail();
  basWordMail::LoadWordTemplate(window, kWordTemplate);
  EXPECT_EQ(Recorded("msgbox"),
            std::vector<std::string>{
                "[0] Scribbet: Word was unable to read this document. It may be corrupt."});
  EXPECT_EQ(WordDocumentOf(window)->Application()->AddIns()->Count(), 0);
}

TEST_F(WordTemplateTest, AWindowWithoutAWordEditorFailsToTheCaller) {
  InstallTemplate();
  outlook.App()->SetWordMail(false);
  const auto window = OpenNewMail();
  // With Word mail off the window has no Word editor, and LoadWordTemplate lets the object-not-set
  // error reach the caller instead of showing a box.
  EXPECT_EQ(ErrorNumberOf([&] { basWordMail::LoadWordTemplate(window, kWordTemplate); }),
            vb::kObjectNotSet);
}

TEST_F(WordTemplateTest, MarkingSavedSparesWordTheQuestionOnClosing) {
  InstallTemplate();
  const auto window = OpenNewMail();
  basWordMail::LoadWordTemplate(window, kWordTemplate);
  const auto templates = WordDocumentOf(window)->Application()->Templates();
  // Marking the template unsaved first means the Saved check can pass only if
  // MarkWordTemplateSaved set it.
  templates->Item(TemplatePath())->SetSaved(false);

  basWordMail::MarkWordTemplateSaved(window, kWordTemplate);
  EXPECT_TRUE(templates->Item(TemplatePath())->Saved());

  // Nothing loaded, no Word editor: nothing happens and nothing is raised.
  basWordMail::MarkWordTemplateSaved(OpenNewMail(), "\\Other.dot");
  // Turning Word mail off makes the next new mail open without a Word editor, the second silent
  // case.
  outlook.App()->SetWordMail(false);
  basWordMail::MarkWordTemplateSaved(OpenNewMail(), kWordTemplate);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

}  // namespace
