// What the add-in's tests share: a fresh machine, desktop, transcript, ProgID registry, registry
// of forms known by name and add-in instance; a stand-in Outlook (an Exchange mailbox with its
// default folders) whose application is registered as "Outlook.Application" and held in
// gOutlookApp; and Redemption registered on it. A driver acts in modal windows from a queue of
// actions.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/com/registry.h"
#include "platform/forms/default_instances.h"
#include "platform/forms/desktop.h"
#include "platform/forms/desktop_fixture.h"
#include "platform/forms/form.h"
#include "platform/outlook/memory/builder.h"
#include "platform/redemption/memory/library.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/clock.h"
#include "platform/vb/date.h"
#include "platform/win/machine.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace addin_test {

// Acts in modal windows from a queue of actions (the forms tests' driver).
using QueuedDriver = forms_test::ScriptedDriver;

class AddinTest : public ::testing::Test {
 protected:
  AddinTest() {
    transcript::Current().Clear();
    desktop->SetModalDriver(&driver);
    mailbox = outlook.ExchangeMailbox("Mailbox - Jane Smith");
    com::Register("Outlook.Application", [app = outlook.App()] { return app; });
    redemption = std::make_shared<redemption::memory::Library>(outlook.App());
    redemption->Register();
    shell::Data().gOutlookApp = outlook.App();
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
  forms::ScopedDefaultInstances defaultForms;
  shell::ScopedAddinInstance instance;
  QueuedDriver driver;
  outlook::memory::Builder outlook;
  std::shared_ptr<outlook::memory::Store> mailbox;
  std::shared_ptr<redemption::memory::Library> redemption;
};

}  // namespace addin_test
