// The stand-in Office's ribbon calls every callback of the add-in as a command bar's click runs
// its handler: through the forms' event dispatch. Keys a callback sends arrive once it has
// returned, events its own code fires hand their failures back to it, and what leaves it is
// Office's to take.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/desktop_fixture.h"
#include "platform/forms/forms.h"
#include "platform/forms/send_keys.h"
#include "platform/office/memory/ribbon_host.h"
#include "platform/vb/error.h"

namespace {

using forms_test::DesktopTest;

class frmNote : public forms::Form {
 public:
  frmNote() {
    forms::Designing design(*this);
    SetCaption("Note");
    lstRows.AddItem("row");
    lstRows.OnClick = [] { vb::Raise(5); };
  }
  forms::TextBox txtNote{*this, "txtNote"};
  forms::ListBox lstRows{*this, "lstRows"};
};

constexpr const char* kDocument =
    R"(<customUI xmlns="http://schemas.microsoft.com/office/2006/01/customui" onLoad="Loaded">)"
    R"(<ribbon><tabs><tab idMso="TabNewMailMessage"><group id="g" label="G">)"
    R"(<button id="cmdType" label="Type" onAction="Typed" getSupertip="Tip" getEnabled="On"/>)"
    R"(<button id="cmdCareful" label="Careful" onAction="Careful"/>)"
    R"(<button id="cmdFails" label="Fails" onAction="Fails"/>)"
    R"(</group></tab></tabs></ribbon></customUI>)";

// An add-in whose every callback types its own name into the note in front and notes how many
// keys were still waiting when it returned.
class TypingAddin : public com::Object, public office::IRibbonExtensibility {
 public:
  explicit TypingAddin(frmNote& note) : note_(note) {}

  std::string GetCustomUI(const std::string&) override { return kDocument; }
  bool HasRibbonCallback(const std::string&, office::RibbonCallbackKind) const override {
    return true;
  }
  void InvokeRibbonLoad(const std::string& name, std::shared_ptr<office::IRibbonUI>) override {
    Type(name);
  }
  office::RibbonCallbackResult InvokeRibbonCallback(
      const std::string& name, std::shared_ptr<office::IRibbonControl>) override {
    if (name == "Careful") {
      // The list's Click fails; with its own error handling the callback sees that.
      try {
        note_.lstRows.SetListIndex(0);
      } catch (const vb::Error& error) {
        caught = error.Number();
      }
      return {};
    }
    if (name == "Fails") vb::Raise(91);
    Type(name);
    if (name == "Tip") return std::string("tip");
    if (name == "On") return true;
    return {};
  }

  std::map<std::string, std::size_t> keysWaitingAtReturn;
  long caught = 0;

 private:
  // Synthetic key strokes, as keybd_event makes them: they wait for the event to end.
  void Type(const std::string& name) {
    for (const forms::Key& key : forms::ParseSendKeys(name + " ")) {
      forms::TheDesktop().PostKey(key);
    }
    keysWaitingAtReturn[name] = forms::TheDesktop().PendingKeys();
  }
  frmNote& note_;
};

using RibbonHostTest = DesktopTest;

TEST_F(RibbonHostTest, EveryRibbonCallbackRunsAsAnEventOfItsOwn) {
  frmNote note;
  note.Show();
  note.txtNote.SetFocus();
  const auto addin = std::make_shared<TypingAddin>(note);
  office::memory::RibbonHost host(addin);
  const auto window = std::make_shared<com::Object>();

  ASSERT_TRUE(host.Show(window, "Microsoft.Outlook.Mail.Compose"));
  // onLoad, then getEnabled and getSupertip: each one's keys arrive before the next is asked.
  EXPECT_EQ(note.txtNote.Text(), "Loaded On Tip ");
  host.Click(window, "cmdType");
  EXPECT_EQ(note.txtNote.Text(), "Loaded On Tip Typed ");
  for (const auto& [name, waiting] : addin->keysWaitingAtReturn) {
    EXPECT_GT(waiting, 0u) << name << ": the keys wait for the callback to return";
  }
  EXPECT_EQ(forms::TheDesktop().PendingKeys(), 0u);

  host.Click(window, "cmdCareful");
  EXPECT_EQ(addin->caught, 5) << "the failure of an event its own code fired reached it";
  EXPECT_TRUE(Recorded("error").empty());

  // A failure that leaves the callback: Office shows nothing, the transcript tells.
  host.Click(window, "cmdFails");
  EXPECT_EQ(Recorded("ribbon").back().rfind("Fails failed: error 91: ", 0), 0u)
      << Recorded("ribbon").back();
  EXPECT_TRUE(Recorded("error").empty());
}

}  // namespace
