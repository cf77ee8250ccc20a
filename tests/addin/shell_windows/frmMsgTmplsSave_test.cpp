// The template-save hint: when it is wanted (exactly "False" stored, or nothing), its texts, and
// what its OK stores for the check box.
#include "addin/shell_windows/frmMsgTmplsSave.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "addin_fixture.h"
#include "platform/forms/constants.h"
#include "shell/settings_catalogue.h"

namespace {

// The fixture takes the shared hint window once per test and unloads it in the destructor if an
// act left it loaded.
class TemplateSaveHintTest : public addin_test::AddinTest {
 protected:
  ~TemplateSaveHintTest() override {
    if (hint->IsLoaded()) hint->Unload();
  }
  std::shared_ptr<frmMsgTmplsSave> hint = TemplateSaveHintWindow();
};

TEST_F(TemplateSaveHintTest, OnlyExactlyFalseOrNothingStoredAsksForTheHint) {
  struct Case {
    std::optional<std::string> stored;
    bool wanted;
  };
  // Only a missing value or exactly "False" asks for the hint; different case, a trailing space,
  // an empty text or "0" all count as not wanted.
  const Case cases[] = {
      {std::nullopt, true}, {"False", true},   {"True", false}, {"false", false},
      {"FALSE", false},     {"False ", false}, {"", false},     {"0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(missing)"));
    // A present value is saved over whatever an earlier case stored, so the cases run one after
    // another on the same key.
    if (c.stored) {
      settings::Save(settings::DoNotShowTmplSaveMsg, *c.stored);
    } else if (!settings::Get(settings::DoNotShowTmplSaveMsg, "(none)").starts_with("(none)")) {
      // Deletes directly in the store under the same application and section the catalogue test
      // reads, because the catalogue shown offers no delete.
      machine->Settings().DeleteSetting("Ombrine", "0x951592256", "DoNotShowTmplSaveMsg");
    }
    EXPECT_EQ(TemplateSaveHintWanted(), c.wanted);
  }
}

TEST_F(TemplateSaveHintTest, ItsTextsNameTheApplicationAndTheBoxStartsClear) {
  // Queued before the modal Show; the OK click inside it is what lets Show return.
  driver.Then([](forms::Form& form) {
    auto& shown = dynamic_cast<frmMsgTmplsSave&>(form);
    EXPECT_EQ(shown.Caption(), "Create Template - Scribbet");
    EXPECT_EQ(shown.lblCaption.Caption(),
              "Make changes to the template and then click Save Template on the Scribbet "
              "toolbar.");
    EXPECT_EQ(shown.chkDoNotShow.Caption(), "Do not show this message again");
    EXPECT_EQ(shown.chkDoNotShow.Value(), forms::vbUnchecked);
    shown.cmdOK.UserClick();
  });
  hint->Show(forms::vbModal);
  EXPECT_FALSE(hint->IsLoaded());
}

TEST_F(TemplateSaveHintTest, OkStoresTheBoxAndAClosedHintStoresNothing) {
  struct Case {
    const char* name;
    const char* before;
    bool tick;
    bool ok;  // otherwise the close box
    const char* after;
  };
  // Only OK writes, storing "True" for a ticked box and "False" for a clear one; leaving by the
  // close box keeps whatever was stored before, even with the box ticked.
  const Case cases[] = {
      {"ticked", "False", true, true, "True"},
      {"clear, over an earlier True", "True", false, true, "False"},
      {"closed with the box ticked", "False", true, false, "False"},
      {"closed over True", "True", false, false, "True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings::Save(settings::DoNotShowTmplSaveMsg, c.before);
    driver.Then([&c](forms::Form& form) {
      auto& shown = dynamic_cast<frmMsgTmplsSave&>(form);
      // One click ticks the box because every show starts with it clear.
      if (c.tick) shown.chkDoNotShow.UserClick();
      if (c.ok) {
        shown.cmdOK.UserClick();
      } else {
        shown.UserClose();
      }
    });
    hint->Show(forms::vbModal);
    EXPECT_FALSE(hint->IsLoaded());
    EXPECT_EQ(settings::Get(settings::DoNotShowTmplSaveMsg), c.after);
  }
}

// The first show ticks the box and OKs, which stores "True"; the second show must find the box
// clear again, and its OK then stores "False".
TEST_F(TemplateSaveHintTest, EachShowStartsWithTheBoxClear) {
  driver.Then([](forms::Form& form) {
    auto& shown = dynamic_cast<frmMsgTmplsSave&>(form);
    shown.chkDoNotShow.UserClick();
    shown.cmdOK.UserClick();
  });
  hint->Show(forms::vbModal);
  driver.Then([](forms::Form& form) {
    auto& shown = dynamic_cast<frmMsgTmplsSave&>(form);
    EXPECT_EQ(shown.chkDoNotShow.Value(), forms::vbUnchecked);
    shown.cmdOK.UserClick();
  });
  hint->Show(forms::vbModal);
  EXPECT_EQ(settings::Get(settings::DoNotShowTmplSaveMsg), "False");
}

}  // namespace
