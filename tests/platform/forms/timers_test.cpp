/*
 * Tests of form timers on the desktop's virtual clock: frmTimers designs four timers whose OnTimer
 * records the timer's Name and the milliseconds since the form was built. Time moves only when a
 * test calls AdvanceTime, which fires each due timer at its own deadline, in deadline order, and
 * only on loaded forms. Other tests cover a handler that starts or stops timers and unloads its
 * form, and times past the clock's last millisecond, which are refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "platform/forms/forms.h"
#include "platform/vb/clock.h"
#include "platform/vb/date.h"
#include "platform/vb/error.h"
#include "platform/vb/format.h"

namespace {

using forms_test::DesktopTest;

class frmTimers : public forms::Form {
 public:
  frmTimers() {
    forms::Designing design(*this);
    tmrFast.SetInterval(100);
    tmrSlow.SetInterval(250);
    // tmrOff is disabled and tmrNever has interval 0; neither appears in any log below.
    tmrOff.SetInterval(10);
    tmrOff.SetEnabled(false);
    tmrNever.SetInterval(0);
    for (forms::Timer* timer : {&tmrFast, &tmrSlow, &tmrOff, &tmrNever}) {
      timer->OnTimer = [this, timer] {
        fired.push_back(timer->Name() + "@" + std::to_string(vb::Clock().Milliseconds() - start));
      };
    }
  }
  forms::Timer tmrFast{*this, "tmrFast"};
  forms::Timer tmrSlow{*this, "tmrSlow"};
  forms::Timer tmrOff{*this, "tmrOff"};
  forms::Timer tmrNever{*this, "tmrNever"};
  // Read when the form is built, so recorded times count from construction, not from Load.
  std::int64_t start = vb::Clock().Milliseconds();
  std::vector<std::string> fired;
};

using TimersTest = DesktopTest;

TEST_F(TimersTest, TimersFireInDeadlineOrderAsTimePasses) {
  frmTimers form;
  form.Load();
  desktop->AdvanceTime(499);
  // Splitting 500 ms into 499 and 1 still meets every deadline: tmrFast at each 100 and tmrSlow at
  // 250 and 500. At 500 tmrFast logs before tmrSlow.
  desktop->AdvanceTime(1);
  EXPECT_EQ(form.fired,
            (std::vector<std::string>{"tmrFast@100", "tmrFast@200", "tmrSlow@250", "tmrFast@300",
                                      "tmrFast@400", "tmrFast@500", "tmrSlow@500"}));
  EXPECT_EQ(vb::Clock().Milliseconds() - form.start, 500);
}

TEST_F(TimersTest, OnlyTheTimersOfLoadedFormsRunAndLoadingRestartsThem) {
  frmTimers form;
  desktop->AdvanceTime(1000);
  EXPECT_TRUE(form.fired.empty()) << "the form is not loaded";

  form.Load();  // at 1000
  form.tmrSlow.SetEnabled(false);
  desktop->AdvanceTime(150);
  form.Unload();
  desktop->AdvanceTime(1000);
  // The first load fired only tmrFast at 1100 before Unload at 1150. Loading again restarts from
  // 2150, giving tmrFast at 2250 and 2350 and tmrSlow at 2400.
  form.Load();  // at 2150, as designed: tmrSlow enabled again
  desktop->AdvanceTime(250);
  EXPECT_EQ(form.fired, (std::vector<std::string>{"tmrFast@1100", "tmrFast@2250", "tmrFast@2350",
                                                  "tmrSlow@2400"}));
}

TEST_F(TimersTest, AHandlerCanStopItsTimerOrStartAnother) {
  // The balloon tip's shape: after 30 s a 1 ms fade starts and lowers the opacity by 7 a tick;
  // at 0 or below the window closes.
  struct frmTip : forms::Form {
    frmTip() {
      forms::Designing design(*this);
      tmrUnloadAtTime.SetInterval(30000);
      tmrFadeForm.SetInterval(1);
      tmrFadeForm.SetEnabled(false);
      tmrUnloadAtTime.OnTimer = [this] {
        tmrFadeForm.SetEnabled(true);
        tmrUnloadAtTime.SetEnabled(false);
      };
      tmrFadeForm.OnTimer = [this] {
        opacity -= 7;
        if (opacity <= 0) Unload();
      };
    }
    forms::Timer tmrUnloadAtTime{*this, "tmrUnloadAtTime"};
    forms::Timer tmrFadeForm{*this, "tmrFadeForm"};
    int opacity = 255;
  } tip;
  tip.Show();

  // The fade starts at 30000 and ticks at 30001 to 30036, so 36 ticks of 7 take 255 to 3. The tick
  // at 30037 reaches -4 and unloads.
  desktop->AdvanceTime(30036);
  EXPECT_TRUE(tip.IsLoaded());
  EXPECT_EQ(tip.opacity, 3);
  desktop->AdvanceTime(1);
  EXPECT_FALSE(tip.IsLoaded());
  desktop->AdvanceTime(60000);
  EXPECT_EQ(tip.opacity, -4) << "an unloaded form's timers stay still";
}

TEST_F(TimersTest, ATimePastTheClocksEndIsRefusedAndTheClockStays) {
  const std::int64_t largest = vb::VirtualClock::kLastMillisecond;
  const std::int64_t before = vb::Clock().Milliseconds();
  vb::Clock().SetMilliseconds(1000);
  frmTimers form;
  form.Load();
  // From 1000, advancing by largest - 999 would end one past kLastMillisecond, so that time and
  // the larger ones throw kOverflow and leave the clock at 1000.
  for (std::int64_t time : {std::numeric_limits<std::int64_t>::max(), largest, largest - 999}) {
    try {
      desktop->AdvanceTime(time);
      ADD_FAILURE() << time << " milliseconds were let pass";
    } catch (const vb::Error& error) {
      EXPECT_EQ(error.Number(), vb::kOverflow);
    }
    EXPECT_EQ(vb::Clock().Milliseconds(), 1000);
    EXPECT_TRUE(form.fired.empty()) << "no timer fires on a refused time";
  }
  form.Unload();
  // From 1000 this lands exactly on kLastMillisecond, which is accepted; the unloaded form's
  // timers do not fire on the way.
  desktop->AdvanceTime(largest - 1000);  // up to the last millisecond the clock can show
  EXPECT_EQ(vb::Clock().Milliseconds(), largest);
  EXPECT_EQ(vb::Format(vb::Now(), "yyyy-mm-dd hh:nn:ss"), "9999-12-31 23:59:59");
  // Restores the clock value read at the start of this test.
  vb::Clock().SetMilliseconds(before);
}

}  // namespace
