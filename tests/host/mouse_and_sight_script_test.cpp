// What a script sees and reaches is what a person sees and reaches: `print window` leaves out
// the controls out of sight (hidden, in a hidden frame, on a page moved out of the window), tab
// strips show their tabs, rows show the text before their padding; the mouse commands reach a
// row of a list through its place under the pointer, a node of a tree through its plus signs,
// a tab by its caption; and every window is named in the transcript, a caption-less one by its
// form.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/script/form_catalog.h"
#include "host/script/script_runner.h"
#include "platform/forms/default_instances.h"
#include "platform/forms/forms.h"
#include "platform/forms/list_box_rows.h"
#include "platform/transcript/transcript.h"
#include "platform/win/machine.h"

namespace {

// A row that carries a hidden id past its padding, as the template list's rows do.
std::string PaddedRow(const std::string& text, int id) {
  return text + std::string(600 - text.size(), ' ') + std::to_string(id);
}

// Two pages under a tab strip, the one not chosen moved out of the window; a box kept out of
// sight; a status pane hidden with its label; a list whose right button selects the row under
// the pointer and opens a menu; a tree that loads its levels when they are expanded.
class frmPages : public forms::Form {
 public:
  frmPages() : Form("frmPages") {
    forms::Designing design(*this);
    SetCaption("Pages");
    Move(0, 0, 9000, 6000);
    tbsPages.Move(120, 120, 5000, 3500);
    tbsPages.AddTab("&General");
    tbsPages.AddTab("Folders");
    fraGeneral.Move(240, 600, 4800, 2900);
    chkTips.Move(120, 240, 3000, 255);
    chkTips.SetCaption("Show tips");
    fraFolders.Move(kOutOfSight, 600, 4800, 2900);
    chkShare.Move(120, 240, 3000, 255);
    chkShare.SetCaption("Share templates");
    chkKept.Move(kOutOfSight, 3700, 3000, 255);
    chkKept.SetCaption("Kept out of sight");
    fraStatus.Move(5200, 120, 3000, 600);
    fraStatus.SetVisible(false);
    lblLoading.Move(120, 120, 2500, 255);
    lblLoading.SetCaption("Loading E-mails ...");
    lstRows.Move(120, 4000, 4000, 1000);
    for (int row = 0; row < 20; ++row) lstRows.AddItem(PaddedRow("Row " + std::to_string(row), row + 1));
    tvwFolders.Move(5200, 800, 3500, 4000);
    mnuRow.SetVisible(false);
    mnuCategorize.SetCaption("Categorize");
    mnuDelete.SetCaption("Delete");
    cmdOK.Move(5200, 5000, 1200, 375);
    cmdOK.SetCaption("OK");

    tbsPages.OnClick = [this] {
      const bool general = tbsPages.SelectedIndex() == 1;
      fraGeneral.SetLeft(general ? 240 : kOutOfSight);
      fraFolders.SetLeft(general ? kOutOfSight : 240);
    };
    lstRows.OnMouseDown = [this](std::int16_t button, std::int16_t, float x, float y) {
      if (button != forms::vbRightButton) return;
      const int twips = forms::TheDesktop().Screen().TwipsPerPixelX();
      const std::uint32_t found = forms::ListBoxItemFromPoint(
          lstRows, static_cast<std::uint32_t>(y / static_cast<float>(twips)) << 16 |
                       static_cast<std::uint32_t>(x / static_cast<float>(twips)));
      if ((found >> 16) == 0) lstRows.SetListIndex(static_cast<int>(found & 0xFFFF));
      PopupMenu(mnuRow);
    };
    mnuCategorize.OnClick = [this] { categorized = lstRows.ListIndex(); };
    tvwFolders.OnExpand = [this](std::shared_ptr<forms::Node> node) { LoadBeneath(node); };
    tvwFolders.OnNodeClick = [this](std::shared_ptr<forms::Node> node) { clicked = node->Key(); };
    cmdOK.OnClick = [this] {
      Hide();
      Unload();
    };
  }

  static constexpr int kOutOfSight = -20000;

  forms::TabStrip tbsPages{*this, "tbsPages"};
  forms::Frame fraGeneral{*this, "fraGeneral"};
  forms::CheckBox chkTips{fraGeneral, "chkTips"};
  forms::Frame fraFolders{*this, "fraFolders"};
  forms::CheckBox chkShare{fraFolders, "chkShare"};
  forms::CheckBox chkKept{*this, "chkKept"};
  forms::Frame fraStatus{*this, "fraStatus"};
  forms::Label lblLoading{fraStatus, "lblLoading"};
  forms::ListBox lstRows{*this, "lstRows"};
  forms::TreeView tvwFolders{*this, "tvwFolders"};
  forms::Menu mnuRow{*this, "mnuRow"};
  forms::Menu mnuCategorize{mnuRow, "mnuCategorize"};
  forms::Menu mnuDelete{mnuRow, "mnuDelete"};
  forms::CommandButton cmdOK{*this, "cmdOK"};

  int categorized = -1;
  std::string clicked;
  std::vector<std::string> loaded;

 private:
  void Form_Load() override {
    const auto root = tvwFolders.Nodes().Add(nullptr, forms::tvwLast, "root", "Mailbox");
    tvwFolders.Nodes().Add(root, forms::tvwChild, "root.placeholder", "...");
  }
  // A level is read when it is first opened, in place of its placeholder.
  void LoadBeneath(const std::shared_ptr<forms::Node>& node) {
    if (node->Child() == nullptr || node->Child()->Text() != "...") return;
    tvwFolders.Nodes().Remove(node->Child()->Key());
    loaded.push_back(node->Key());
    for (const char* name : {"Inbox", "Projects"}) {
      const auto child =
          tvwFolders.Nodes().Add(node, forms::tvwChild, node->Key() + "." + name, name);
      if (std::string(name) == "Projects") {
        tvwFolders.Nodes().Add(child, forms::tvwChild, child->Key() + ".placeholder", "...");
      }
    }
  }
};

// A tip: a window without a caption.
class frmTip : public forms::Form {
 public:
  frmTip() : Form("frmTip") {
    forms::Designing design(*this);
    lblTip.SetCaption("Type here to search");
  }
  forms::Label lblTip{*this, "lblTip"};
};

class MouseAndSightScriptTest : public ::testing::Test {
 protected:
  MouseAndSightScriptTest() {
    transcript::Current().Clear();
    host::RegisterScriptForm("frmPages", [] { return std::make_shared<frmPages>(); });
    host::RegisterScriptForm("frmTip", [] { return std::make_shared<frmTip>(); });
  }
  ~MouseAndSightScriptTest() override { host::ReleaseScriptForms(); }

  int Run(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    host::ScriptRunner runner(input, output);
    const int status = runner.Run();
    printed = output.str();
    return status;
  }
  frmPages& Pages() { return static_cast<frmPages&>(*host::ScriptForm("frmPages")); }
  bool Printed(const std::string& text) const { return printed.find(text) != std::string::npos; }

  forms::ScopedDesktop desktop_;
  forms::ScopedDefaultInstances defaultInstances_;
  win::ScopedMachine machine_;
  std::string printed;
};

TEST_F(MouseAndSightScriptTest, PrintWindowListsOnlyWhatAPersonSees) {
  ASSERT_EQ(Run("show frmPages\nprint window\n"), 0) << printed;
  EXPECT_TRUE(Printed("tbsPages: tab strip \"&General\" (chosen), \"Folders\"")) << printed;
  EXPECT_TRUE(Printed("chkTips: check box \"Show tips\" unticked")) << printed;
  EXPECT_TRUE(Printed("[0] Row 0\n")) << "the row shows its text, not its padding";
  for (const char* unseen : {"chkShare", "chkKept", "fraStatus", "lblLoading", "Loading E-mails",
                             "fraFolders", "Categorize"}) {
    EXPECT_FALSE(Printed(unseen)) << unseen << "\n" << printed;
  }

  // The other tab: its Click handler moves the pages.
  ASSERT_EQ(Run("select tbsPages \"Folders\"\nprint window\n"), 0) << printed;
  EXPECT_TRUE(Printed("tbsPages: tab strip \"&General\", \"Folders\" (chosen)")) << printed;
  EXPECT_TRUE(Printed("chkShare: check box \"Share templates\" unticked")) << printed;
  EXPECT_FALSE(Printed("chkTips")) << printed;

  // By its name the window shows what is out of sight too, marked, and the rows' hidden ids.
  ASSERT_EQ(Run("print window frmPages\n"), 0) << printed;
  for (const char* marked : {"chkTips: check box \"Show tips\" unticked (hidden)",
                             "chkKept: check box \"Kept out of sight\" unticked (hidden)",
                             "lblLoading: label \"Loading E-mails ...\" (hidden)",
                             "[0] Row 0 (hidden: \"1\")"}) {
    EXPECT_TRUE(Printed(marked)) << marked << "\n" << printed;
  }
}

// A control a person cannot reach is refused whatever the command, saying what the window
// shows; so are controls, rows, nodes and tabs that do not exist, and controls of another kind.
TEST_F(MouseAndSightScriptTest, LinesOnWhatAPersonCannotReachAreRefused) {
  struct Case {
    const char* line;
    const char* says;
  } cases[] = {
      {"tick chkShare", "\"chkShare\" is out of sight"},
      {"tick chkKept", "\"chkKept\" is out of sight"},
      {"click lblLoading", "\"lblLoading\" is out of sight"},
      {"mouse-move lblLoading", "\"lblLoading\" is out of sight"},
      {"tick chkShare", "\"Pages\" shows tbsPages, fraGeneral, chkTips, lstRows, tvwFolders, cmdOK"},
      {"right-click lstNowhere 0", "\"Pages\" has no control \"lstNowhere\"; it shows tbsPages"},
      {"right-click cmdOK 0", "\"cmdOK\" is not a list or a list view"},
      {"right-click lstRows \"Row 99\"", "no row reads \"Row 99\"; lstRows has the rows \"Row 0\", "},
      {"right-click lstRows 20", "a row number of lstRows is from 0 to 19"},
      {"right-click lstRows", "usage: right-click <list> <row number or \"row text\">"},
      {"select tvwFolders \"Archive\"",
       "tvwFolders has no node \"Archive\" at its top; there are \"Mailbox\""},
      {"select tvwFolders \"Mailbox\\\\Outbox\"",
       "tvwFolders has no node \"Outbox\" in \"Mailbox\"; there are \"Inbox\", \"Projects\""},
      {"select tvwFolders \"Mailbox\\\\Inbox\\\\Old\"", "\"Mailbox\\Inbox\" in tvwFolders has "
                                                       "nothing beneath it"},
      {"expand tvwFolders \"Mailbox\\\\Inbox\"", "\"Mailbox\\Inbox\" in tvwFolders has nothing to "
                                                "expand"},
      {"expand cmdOK \"Mailbox\"", "\"cmdOK\" is not a tree view"},
      {"select tbsPages \"Process\"", "tbsPages has no tab \"Process\"; its tabs are \"General\", "
                                      "\"Folders\""},
      {"select cmdOK \"x\"", "\"cmdOK\" is not a list, combo box, tree view or tab strip"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Run(std::string("show frmPages\n") + each.line + "\n"), 1) << each.line;
    EXPECT_TRUE(Printed(std::string("line 2: ") + each.line)) << printed;
    EXPECT_TRUE(Printed(each.says)) << each.line << "\n" << printed;
    host::ReleaseScriptForms();
  }
}

// The row under the pointer is the one the window's own MouseDown finds: a row out of view is
// scrolled to first, as a person would.
TEST_F(MouseAndSightScriptTest, RightClickOpensTheRowsMenuOnTheRowUnderThePointer) {
  ASSERT_EQ(Run("show frmPages\n"
                "right-click lstRows \"Row 12\"\n"
                "  expect \"menu: popup\"\n"
                "  choose \"Categorize\"\n"
                "right-click lstRows 3\n"
                "  dismiss\n"),
            0)
      << printed;
  EXPECT_EQ(Pages().categorized, 12);
  EXPECT_EQ(Pages().lstRows.ListIndex(), 3);
  EXPECT_TRUE(Pages().mnuRow.Visible() == false);
}

// Each level on the path is opened as its plus sign would be, so levels loaded on demand appear;
// `expand` opens the last one too, `select` clicks it.
TEST_F(MouseAndSightScriptTest, ATreePathOpensEachLevelOnTheWay) {
  ASSERT_EQ(Run("show frmPages\nexpand tvwFolders \"Mailbox\"\nprint window\n"), 0) << printed;
  EXPECT_TRUE(Printed("Inbox")) << printed;
  EXPECT_EQ(Pages().clicked, "");
  ASSERT_EQ(Run("select tvwFolders \"Mailbox\\\\Projects\"\n"), 0) << printed;
  EXPECT_EQ(Pages().clicked, "root.Projects");
  EXPECT_FALSE(Pages().tvwFolders.Nodes().Item("root.Projects")->Expanded());
  ASSERT_EQ(Run("expand tvwFolders \"Mailbox\\\\Projects\"\n"), 0) << printed;
  EXPECT_EQ(Pages().loaded, (std::vector<std::string>{"root", "root.Projects"}));
}

TEST_F(MouseAndSightScriptTest, EveryWindowIsNamedInTheTranscript) {
  // A window without a caption goes by its form's name, in the transcript and when a line fails.
  EXPECT_EQ(Run("show frmTip\nprint window\nclick cmdNowhere\n"), 1);
  EXPECT_TRUE(Printed("window: shown frmTip")) << printed;
  EXPECT_TRUE(Printed("window \"frmTip\"\n  lblTip: label")) << printed;
  EXPECT_TRUE(Printed("\"frmTip\" has no control \"cmdNowhere\"")) << printed;
  EXPECT_TRUE(Printed("in front: \"frmTip\"")) << printed;

  // An OK that hides its window before unloading it: the window is gone all the same.
  EXPECT_EQ(Run("show frmPages\nclick cmdOK\n"), 0) << printed;
  EXPECT_TRUE(Printed("window: hidden Pages\nwindow: unloaded Pages")) << printed;
}

}  // namespace
