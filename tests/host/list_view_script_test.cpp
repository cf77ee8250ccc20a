// Scripts drive a list view and a spin button as a person would: a row selected by its text or
// place, a double click, a key pressed on the selected row, the spin arrows, and the window
// printed with both.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/script/form_catalog.h"
#include "host/script/script_runner.h"
#include "platform/forms/default_instances.h"
#include "platform/forms/forms.h"
#include "platform/transcript/transcript.h"
#include "platform/win/machine.h"

namespace {

// A form with a report-view list and a spin button whose handlers each append one line to events,
// so a test can compare the exact order in which a script fires them.
class frmRows : public forms::Form {
 public:
  frmRows() : Form("frmRows") {
    forms::Designing design(*this);
    SetCaption("Rows");
    lvwEvents.SetView(forms::lvwReport);
    // These two headers are what "print window" shows as the "columns: # | Title" line.
    lvwEvents.ColumnHeaders().Add(0, "", "#");
    lvwEvents.ColumnHeaders().Add(0, "", "Title");
    // The row's key goes into the log, not its text. Rows are keyed "K" plus their title, so
    // selecting the second row logs "ItemClick KWrite".
    lvwEvents.OnItemClick = [this](std::shared_ptr<forms::ListItem> item) {
      events.push_back("ItemClick " + item->Key());
    };
    lvwEvents.OnDblClick = [this] { events.push_back("DblClick"); };
    lvwEvents.OnKeyDown = [this](int& keyCode, int) {
      events.push_back("KeyDown " + std::to_string(keyCode));
    };
    spbCount.OnSpinUp = [this] { events.push_back("SpinUp"); };
    spbCount.OnSpinDown = [this] { events.push_back("SpinDown"); };
  }
  void Form_Load() override {
    for (const char* title : {"Call", "Write", "Visit"}) {
      // Count() is read before the new row is added, so the three rows get the texts "1", "2" and
      // "3" in title order. select-text and double-click find a row by this text, not by its
      // title.
      auto row = lvwEvents.ListItems().Add(0, std::string("K") + title,
                                           std::to_string(lvwEvents.ListItems().Count() + 1));
      row->SetSubItems(1, title);
    }
    // Row 3 gets fore colour 255, which the printout shows as "{255}" after that row's text.
    lvwEvents.ListItems().Item(3)->SetForeColor(255);
  }
  forms::ListView lvwEvents{*this, "lvwEvents"};
  forms::SpinButton spbCount{*this, "spbCount"};
  std::vector<std::string> events;
};

class ListViewScriptTest : public ::testing::Test {
 protected:
  ListViewScriptTest() {
    transcript::Current().Clear();
    // The factory is registered before each test, so the script's "show frmRows" builds a new
    // form. The destructor releases it again.
    host::RegisterScriptForm("frmRows", [] { return std::make_shared<frmRows>(); });
  }
  ~ListViewScriptTest() override { host::ReleaseScriptForms(); }

  // Runs one script, keeps all it printed in printed for failure messages, and returns the
  // runner's status. The tests expect 0 when every step passes and 1 when a step stops the script.
  int Run(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    host::ScriptRunner runner(input, output);
    int status = runner.Run();
    printed = output.str();
    return status;
  }
  frmRows& Rows() { return static_cast<frmRows&>(*host::ScriptForm("frmRows")); }

  forms::ScopedDesktop desktop_;
  forms::ScopedDefaultInstances defaultInstances_;
  win::ScopedMachine machine_;
  std::string printed;
};

TEST_F(ListViewScriptTest, SelectsDoubleClicksPressesAndSpins) {
  int status = Run(R"(show frmRows
select lvwEvents 2
select-text lvwEvents "3"
press Up
double-click lvwEvents "1"
spin-up spbCount
spin-up spbCount
spin-down spbCount
print window
)");
  EXPECT_EQ(status, 0) << printed;
  EXPECT_NE(printed.find("  lvwEvents: list view, 3 rows\n"
                         "      columns: # | Title\n"
                         "      * 1 | Call\n"
                         "        2 | Write\n"
                         "        3 {255} | Visit\n"
                         "  spbCount: spin button 1"),
            std::string::npos)
      << printed;
  // Selecting a row fires ItemClick. "press Up" on row 3 logs KeyDown 38 and then moves the
  // selection to row 2. The double click first selects row 1, then logs DblClick. The spin arrows
  // log in the order they are pressed, and the printout marks row 1 with "*".
  EXPECT_EQ(Rows().events,
            (std::vector<std::string>{"ItemClick KWrite", "ItemClick KVisit", "KeyDown 38",
                                      "ItemClick KWrite", "ItemClick KCall", "DblClick", "SpinUp",
                                      "SpinUp", "SpinDown"}));
}

TEST_F(ListViewScriptTest, RowsThatAreNotThereStopTheScript) {
  struct Case {
    const char* script;
    const char* says;
  };
  // Rows are numbered 1 to 3, so 0 and 4 are refused. "Call" is a row's title, not its text, so no
  // row matches it. A list view cannot take a spin command.
  const Case cases[] = {
      {"show frmRows\nselect lvwEvents 0\n", "a row number is from 1 to 3"},
      {"show frmRows\nselect lvwEvents 4\n", "a row number is from 1 to 3"},
      {"show frmRows\ndouble-click lvwEvents \"Call\"\n", "no row reads \"Call\""},
      {"show frmRows\nspin-up lvwEvents\n", "\"lvwEvents\" is not a spin button"},
  };
  // After each failed script the forms are released and registered again, so the next case starts
  // on a new form.
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.script), 1) << c.script;
    EXPECT_NE(printed.find(c.says), std::string::npos) << c.script << printed;
    host::ReleaseScriptForms();
    host::RegisterScriptForm("frmRows", [] { return std::make_shared<frmRows>(); });
  }
}

}  // namespace
