// What the add-in's tests share: a fresh machine, desktop, transcript, ProgID registry and
// add-in instance; a stand-in Outlook (an Exchange mailbox with its default folders) whose
// application is registered as "Outlook.Application" and held in gOutlookApp; and Redemption
// registered on it. A driver acts in modal windows from a queue of actions.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin/instance_state.h"
#include "addin/shell_globals.h"
#include "com/registry.h"
#include "forms/desktop.h"
#include "forms/form.h"
#include "outlook/memory/builder.h"
#include "redemption/memory/library.h"
#include "transcript/transcript.h"
#include "vb/clock.h"
#include "vb/date.h"
#include "win/machine.h"

namespace addin_test {

// Runs queued actions in whichever modal window is shown, until it closes.
class QueuedDriver : public forms::ModalDriver {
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

 private:
  std::deque<Action> actions_;
};

class AddinTest : public ::testing::Test {
 protected:
  AddinTest() {
    transcript::Current().Clear();
    desktop->SetModalDriver(&driver);
    mailbox = outlook.ExchangeMailbox("Mailbox - Jane Smith");
    com::Register("Outlook.Application", [app = outlook.App()] { return app; });
    redemption = std::make_shared<redemption::memory::Library>(outlook.App());
    redemption->Register();
    shell::State().gOutlookApp = outlook.App();
    shell::SetAppTitle("Scribbet");
  }
  ~AddinTest() override { vb::Clock().SetMilliseconds(startTime_); }

  // The transcript texts of one kind.
  static std::vector<std::string> Recorded(std::string_view kind) {
    std::vector<std::string> texts;
    for (const transcript::Entry& entry : transcript::Current().Entries()) {
      if (entry.kind == kind) texts.push_back(entry.text);
    }
    return texts;
  }

  std::int64_t startTime_ = vb::Clock().Milliseconds();
  win::ScopedMachine machine;
  forms::ScopedDesktop desktop;
  com::ScopedRegistry registry;
  addin::ScopedAddinInstance instance;
  QueuedDriver driver;
  outlook::memory::Builder outlook;
  std::shared_ptr<outlook::memory::Store> mailbox;
  std::shared_ptr<redemption::memory::Library> redemption;
};

}  // namespace addin_test
