/*
 * Tests of the spin button: frmSpin designs spbMonth with the range -1 to 12 and logs each Change,
 * SpinUp and SpinDown with the value at that moment. The tests expect Change whenever code or a
 * step alters the value. They expect the spin events only from a person's UserSpinUp and
 * UserSpinDown, and steps that stop at the ends of the range.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "desktop_fixture.h"
#include "error_number.h"
#include "platform/forms/forms.h"

namespace {

using forms_test::DesktopTest;
using test_support::ErrorNumberOf;
using Log = std::vector<std::string>;

class frmSpin : public forms::Form {
 public:
  frmSpin() {
    forms::Designing design(*this);
    spbMonth.SetMin(-1);
    spbMonth.SetMax(12);
    spbMonth.OnChange = [this] { log.push_back("Change " + std::to_string(spbMonth.Value())); };
    spbMonth.OnSpinUp = [this] { log.push_back("SpinUp " + std::to_string(spbMonth.Value())); };
    spbMonth.OnSpinDown = [this] {
      log.push_back("SpinDown " + std::to_string(spbMonth.Value()));
    };
  }
  forms::SpinButton spbMonth{*this, "spbMonth"};
  Log log;
  Log TakeLog() { return std::exchange(log, {}); }
};

class SpinButtonTest : public DesktopTest {
 protected:
  SpinButtonTest() { form.Show(); }
  frmSpin form;
};

TEST_F(SpinButtonTest, ChangeFiresForCodeAndSpinEventsOnlyForAPerson) {
  form.spbMonth.SetValue(11);
  form.spbMonth.SetValue(11);
  // Setting the value it already has raises no second Change.
  EXPECT_EQ(form.TakeLog(), (Log{"Change 11"})) << "no Change without a change";

  form.spbMonth.UserSpinUp();
  EXPECT_EQ(form.TakeLog(), (Log{"Change 12", "SpinUp 12"})) << "the step comes first";
  form.spbMonth.UserSpinUp();
  EXPECT_EQ(form.TakeLog(), (Log{"SpinUp 12"})) << "stops at Max";

  form.spbMonth.SetValue(-1);
  form.TakeLog();
  form.spbMonth.UserSpinDown();
  EXPECT_EQ(form.TakeLog(), (Log{"SpinDown -1"})) << "stops at Min";
}

TEST_F(SpinButtonTest, TheValueStaysWithinTheRange) {
  // Values outside -1 to 12 are refused and leave Value unchanged.
  EXPECT_EQ(ErrorNumberOf([&] { form.spbMonth.SetValue(13); }), 380);
  EXPECT_EQ(ErrorNumberOf([&] { form.spbMonth.SetValue(-2); }), 380);
  form.spbMonth.SetValue(10);
  form.TakeLog();
  // Lowering Max below the value pulls it from 10 to 5 and logs Change 5.
  form.spbMonth.SetMax(5);
  EXPECT_EQ(form.spbMonth.Value(), 5);
  // With Min 2016 above Max 5 the range runs from 5 to 2016, so 5 still fits, and a down step
  // moves toward Min, from 5 to 6.
  form.spbMonth.SetMin(2016);
  EXPECT_EQ(form.spbMonth.Value(), 5) << "Min above Max: the range is between the two";
  EXPECT_EQ(form.TakeLog(), (Log{"Change 5"}));
  form.spbMonth.UserSpinDown();
  EXPECT_EQ(form.spbMonth.Value(), 6) << "down steps toward Min, here the larger";

  form.spbMonth.SetSmallChange(3);
  form.spbMonth.SetMin(0);
  form.spbMonth.SetMax(10);
  form.spbMonth.SetValue(9);
  // 9 plus SmallChange 3 would be 12, so the step stops at Max 10.
  form.spbMonth.UserSpinUp();
  EXPECT_EQ(form.spbMonth.Value(), 10) << "a step stops at the end";

  // Unload brings back the design: Value 0 and Min -1.
  form.Unload();
  EXPECT_EQ(form.spbMonth.Value(), 0);
  EXPECT_EQ(form.spbMonth.Min(), -1) << "the design comes back";
}

TEST_F(SpinButtonTest, ADisabledSpinButtonRefusesAPerson) {
  form.spbMonth.SetEnabled(false);
  EXPECT_THROW(form.spbMonth.UserSpinUp(), forms::DesktopError);
  EXPECT_EQ(form.spbMonth.Value(), 0);
}

}  // namespace
