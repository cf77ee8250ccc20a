// The stand-in's Word template file and Word's add-ins loading it.
#include "platform/word/memory/template_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "error_number.h"
#include "platform/com/late_bound.h"
#include "platform/com/registry.h"
#include "platform/office/memory/command_bars.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/error.h"
#include "platform/win/machine.h"
#include "platform/word/memory/word_program.h"

namespace {

using test_support::ErrorNumberOf;
using word::memory::ParseTemplateFile;

// ParseTemplateFile raises this number for every text it refuses.
constexpr vb::Long kUnreadable = 5151;

TEST(TemplateFileTest, ReadsTheBarAndItsButtonsAndPopups) {
  // A control with "calls" becomes a button that names an object and a member. A control with
  // "entries" becomes a popup whose entries are read the same way.
  const auto definition = ParseTemplateFile(R"({"bar": "Tools", "controls": [
      {"caption": "Go", "tooltip": "Go on", "calls": {"object": "A.B", "member": "Run"}},
      {"caption": "More", "entries": [
        {"caption": "One", "calls": {"object": "A.B", "member": "One"}}]}]})");
  EXPECT_EQ(definition.bar, "Tools");
  ASSERT_EQ(definition.controls.size(), 2u);
  EXPECT_EQ(definition.controls[0].tooltip, "Go on");
  EXPECT_EQ(definition.controls[0].member, "Run");
  EXPECT_TRUE(definition.controls[1].popup);
  EXPECT_EQ(definition.controls[1].entries.at(0).object, "A.B");
}

TEST(TemplateFileTest, RefusesWhatIsNoTemplate) {
  // Refused, in order: empty text, text that is not JSON, JSON that is not an object, a missing or
  // empty bar, missing controls, a missing caption, neither calls nor entries, an empty object, a
  // non-string member, and a popup entry that itself has entries.
  const char* const cases[] = {
      "",
      "not json",
      "[]",
      R"({"controls": []})",
      R"({"bar": "", "controls": []})",
      R"({"bar": "X"})",
      R"({"bar": "X", "controls": [{"calls": {"object": "A", "member": "B"}}]})",
      R"({"bar": "X", "controls": [{"caption": "C"}]})",
      R"({"bar": "X", "controls": [{"caption": "C", "calls": {"object": "", "member": "B"}}]})",
      R"({"bar": "X", "controls": [{"caption": "C", "calls": {"object": "A", "member": 1}}]})",
      R"({"bar": "X", "controls": [{"caption": "P", "entries": [{"caption": "Q", "entries": []}]}]})",
  };
  for (const char* text : cases) {
    EXPECT_EQ(ErrorNumberOf([&] { ParseTemplateFile(text); }), kUnreadable) << text;
  }
}

// An automation object that records the methods called on it.
class Recorder : public com::LateBound {
 public:
  // "Fail" raises error 91, so the test can see how Word reports a macro's error. Every other
  // member is recorded under the kind "called".
  void CallByName(std::string_view member) override {
    if (member == "Fail") vb::Raise(91);
    transcript::Record("called", std::string(member));
  }
};

class WordProgramTest : public ::testing::Test {
 protected:
  WordProgramTest() {
    // The transcript is shared across tests, so it is cleared here to keep earlier entries out of
    // this test's counts.
    transcript::Current().Clear();
    // The name matches the template's "object", so pressing a button makes a Recorder and calls
    // the named member on it.
    com::Register("Test.Recorder", [] { return std::make_shared<Recorder>(); });
    // The directory is created on the host before WriteAll puts the template file in it.
    std::filesystem::create_directories(machine.Files().HostPath("C:\\Templates"));
    // The .dot file's content is the JSON that ParseTemplateFile reads when the add-in loads.
    machine.Files().WriteAll("C:\\Templates\\T.dot", R"({"bar": "Tools", "controls": [
        {"caption": "Go", "calls": {"object": "Test.Recorder", "member": "Run"}},
        {"caption": "Bad", "calls": {"object": "Test.Recorder", "member": "Fail"}}]})");
  }

  std::shared_ptr<office::memory::Button> ButtonOnBar(const std::string& caption) {
    return std::dynamic_pointer_cast<office::memory::Button>(
        word->Bars()->Item("Tools")->Controls()->Item(caption));
  }

  // Members initialise in declaration order, so the scoped machine exists before CurrentMachine()
  // is bound to `machine`.
  win::ScopedMachine scopedMachine;
  win::Machine& machine = win::CurrentMachine();
  com::ScopedRegistry registry;
  std::shared_ptr<word::memory::WordProgram> word = std::make_shared<word::memory::WordProgram>();
};

// "Bad" raises inside its macro, so only "Run" is recorded and Word reports the failure as one
// message box.
TEST_F(WordProgramTest, AClickRunsTheTemplatesMacroAndWordShowsAFailure) {
  word->AddIns()->Add("C:\\Templates\\T.dot");
  ButtonOnBar("Go")->Press();
  ButtonOnBar("Bad")->Press();
  std::vector<std::string> called, boxes;
  for (const auto& entry : transcript::Current().Entries()) {
    if (entry.kind == "called") called.push_back(entry.text);
    if (entry.kind == "msgbox") boxes.push_back(entry.text);
  }
  EXPECT_EQ(called, std::vector<std::string>{"Run"});
  ASSERT_EQ(boxes.size(), 1u);
  // rfind with position 0 checks that the box text begins with this prefix.
  EXPECT_EQ(boxes[0].rfind("[16] Microsoft Visual Basic: Run-time error '91':", 0), 0u) << boxes[0];
}

TEST_F(WordProgramTest, AddingTheSameFileTwiceLoadsItOnceAndAMissingFileFails) {
  const auto addIns = word->AddIns();
  addIns->Add("C:\\Templates\\T.dot");
  // The same path in other letters names the same file, so the add-in is not loaded a second time.
  // Item by file name finds it regardless of case and reports the path as first given.
  addIns->Add("c:\\templates\\t.DOT");
  EXPECT_EQ(addIns->Count(), 1);
  EXPECT_EQ(addIns->Item("t.dot")->FullName(), "C:\\Templates\\T.dot");
  // A missing file raises 53 from Add, and asking for an add-in that was never loaded raises
  // invalid procedure call.
  EXPECT_EQ(ErrorNumberOf([&] { addIns->Add("C:\\Templates\\None.dot"); }), 53);
  EXPECT_EQ(ErrorNumberOf([&] { addIns->Item("None.dot"); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(word->Templates()->Item("T.dot")->Saved(), true);
}

TEST_F(WordProgramTest, AnAddInLoadedWithoutInstallingBringsNoBar) {
  // Passing false loads the template without installing it, so no bar is made until
  // SetInstalled(true) adds "Tools" with both controls.
  word->AddIns()->Add("C:\\Templates\\T.dot", false);
  EXPECT_EQ(word->Bars()->Count(), 0);
  word->AddIns()->Item("T.dot")->SetInstalled(true);
  EXPECT_EQ(word->Bars()->Item("Tools")->Controls()->Count(), 2);
}

}  // namespace
