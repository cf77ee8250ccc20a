/*
 * Checks the shared-templates switch in three parts. SharingEnabled reads the stored setting,
 * SetCheckBox turns stored text into a check box state, and SaveCheckBox writes a state back. A
 * small form with one check box, built in design mode, gives both check box routines a control to
 * work on. The last test runs save and read as a round trip through the settings store.
 */
#include "engine/sharing_switch.h"

#include <string>

#include "addin_fixture.h"
#include "platform/forms/forms.h"
#include "platform/vb/error.h"
#include "shell/settings_catalogue.h"

namespace {

class frmSwitches : public forms::Form {
 public:
  frmSwitches() {
    forms::Designing design(*this);
    SetCaption("Switches");
  }
  forms::CheckBox chkShared{*this, "chkShared"};
};

class SharingSwitchTest : public addin_test::AddinTest {
 protected:
  frmSwitches form;
};

TEST_F(SharingSwitchTest, SharingIsOnOnlyForTheWordTrueInAnyLetterCase) {
  EXPECT_FALSE(basGlobals::SharingEnabled()) << "never stored";
  const struct {
    std::string stored;
    bool enabled;
  } cases[] = {
      {"True", true}, {"true", true},   {"TRUE", true},   {"False", false}, {"1", false},
      {"Yes", false}, {" True", false}, {"True ", false}, {"", false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE("\"" + each.stored + "\"");
    settings::Save(settings::SharedTemplates, each.stored);
    EXPECT_EQ(basGlobals::SharingEnabled(), each.enabled);
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(SharingSwitchTest, SetCheckBoxReadsTrueAndFalseAnyCaseAndElseTakesTheDefault) {
  const struct {
    std::string text;
    int before;
    int defaultState;
    int after;
  } cases[] = {
      {"False", forms::vbChecked, forms::vbChecked, forms::vbUnchecked},
      {"FALSE", forms::vbChecked, forms::vbChecked, forms::vbUnchecked},
      {"true", forms::vbUnchecked, forms::vbUnchecked, forms::vbChecked},
      {"True", forms::vbGrayed, forms::vbUnchecked, forms::vbChecked},
      {"", forms::vbUnchecked, forms::vbChecked, forms::vbChecked},
      {"", forms::vbChecked, forms::vbUnchecked, forms::vbUnchecked},
      {"Yes", forms::vbUnchecked, forms::vbGrayed, forms::vbGrayed},
      {"0", forms::vbChecked, forms::vbChecked, forms::vbChecked},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE("\"" + each.text + "\" default " + std::to_string(each.defaultState));
    form.chkShared.SetValue(each.before);
    basGlobals::SetCheckBox(each.text, form.chkShared, each.defaultState);
    EXPECT_EQ(form.chkShared.Value(), each.after);
  }
}

TEST_F(SharingSwitchTest, SetCheckBoxPassesAnImpossibleDefaultOnToTheCaller) {
  // "maybe" matches neither word, so the default applies. 3 is none of the three states, and
  // SetCheckBox raises a vb::Error that reaches the caller.
  EXPECT_THROW(basGlobals::SetCheckBox("maybe", form.chkShared, 3), vb::Error);
}

TEST_F(SharingSwitchTest, SaveCheckBoxStoresTrueOrFalseAndLeavesTheValueForAGreyedBox) {
  const struct {
    int value;
    std::string stored;
  } cases[] = {
      {forms::vbUnchecked, "False"},
      {forms::vbChecked, "True"},
      {forms::vbGrayed, "earlier"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.value);
    // The setting is reset to "earlier" before each row, so the greyed row can show that nothing
    // is written.
    settings::Save(settings::ShowTips, "earlier");
    form.chkShared.SetValue(each.value);
    basGlobals::SaveCheckBox(settings::ShowTips, form.chkShared);
    EXPECT_EQ(settings::Get(settings::ShowTips), each.stored);
  }
}

TEST_F(SharingSwitchTest, ASavedSwitchReadsBackAsTheSameState) {
  // Checked and unchecked each survive a save and a read. The box is greyed in between so the read
  // sets the value, and SharingEnabled agrees with the saved state.
  for (const int value : {forms::vbUnchecked, forms::vbChecked}) {
    form.chkShared.SetValue(value);
    basGlobals::SaveCheckBox(settings::SharedTemplates, form.chkShared);
    form.chkShared.SetValue(forms::vbGrayed);
    basGlobals::SetCheckBox(settings::Get(settings::SharedTemplates), form.chkShared,
                            forms::vbGrayed);
    EXPECT_EQ(form.chkShared.Value(), value);
    EXPECT_EQ(basGlobals::SharingEnabled(), value == forms::vbChecked);
  }
}

}  // namespace
