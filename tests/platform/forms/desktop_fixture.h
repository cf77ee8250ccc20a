// What the forms tests share: a fresh desktop with an empty transcript and the clock put back
// afterwards, and a driver that acts in modal windows from a queue of actions.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/desktop.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/clock.h"

namespace forms_test {

// Runs the queued actions, in order, in whichever modal window is shown, until that window
// closes; a window shown from an action takes the next actions (modal windows nest).
class ScriptedDriver : public forms::ModalDriver {
 public:
  using Action = std::function<void(forms::Form&)>;

  void Then(Action action) { actions_.push_back(std::move(action)); }
  std::size_t PendingActions() const { return actions_.size(); }

  void DriveModal(forms::Form& form) override {
    while (form.IsLoaded() && form.Visible() && !actions_.empty()) {
      Action action = std::move(actions_.front());
      actions_.pop_front();
      action(form);
    }
  }

  // The popup entry to choose; nullptr dismisses the popup.
  std::function<forms::Menu*(forms::Menu& popup)> pick;
  forms::Menu* PickFromPopup(forms::Form&, forms::Menu& popup) override {
    return pick ? pick(popup) : nullptr;
  }

 private:
  std::deque<Action> actions_;
};

class DesktopTest : public ::testing::Test {
 protected:
  DesktopTest() {
    transcript::Current().Clear();
    desktop->SetModalDriver(&driver);
  }
  ~DesktopTest() override { vb::Clock().SetMilliseconds(startTime_); }

  // The transcript lines of one kind, without the kind.
  static std::vector<std::string> Recorded(std::string_view kind) {
    std::vector<std::string> texts;
    for (const transcript::Entry& entry : transcript::Current().Entries()) {
      if (entry.kind == kind) texts.push_back(entry.text);
    }
    return texts;
  }

  forms::ScopedDesktop desktop;
  ScriptedDriver driver;

 private:
  std::int64_t startTime_ = vb::Clock().Milliseconds();
};

}  // namespace forms_test
