// The stand-in Outlook a benchmark runs against: one add-in instance on its own machine,
// desktop and registry, a person's Exchange mailbox, the safe-item library registered, and the
// add-in's globals pointed at this Outlook. A benchmark's world derives from it and fills
// folders of N items with FolderOf.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ado/registration.h"
#include "platform/com/registry.h"
#include "platform/forms/desktop.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/folder.h"
#include "platform/redemption/memory/library.h"
#include "platform/win/machine.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace bench {

struct StandInOutlook {
  using Folder = std::shared_ptr<outlook::memory::Folder>;
  // Makes the folder's item number `index` (from 0).
  using ItemMaker = std::function<void(const Folder& folder, int index)>;

  StandInOutlook() {
    ado::RegisterClasses();
    mailbox = outlook.ExchangeMailbox("Mailbox - Jane Smith");
    com::Register("Outlook.Application", [app = outlook.App()] { return app; });
    // Opening a template or a process reads its e-mail through a safe item.
    redemption = std::make_shared<redemption::memory::Library>(outlook.App());
    redemption->Register();
    shell::Data().gOutlookApp = outlook.App();
    shell::SetAppTitle("Scribbet");
  }

  // A new folder of that name under `parent` (the mailbox's root when none) holding `count`
  // items, each made by `make`.
  Folder FolderOf(const std::string& name, int count, const ItemMaker& make,
                  Folder parent = nullptr) {
    const Folder folder = outlook.AddFolder(parent ? parent : mailbox->RootFolder(), name);
    for (int index = 0; index < count; ++index) make(folder, index);
    return folder;
  }

  win::ScopedMachine machine;
  forms::ScopedDesktop desktop;
  com::ScopedRegistry registry;
  shell::ScopedAddinInstance instance;
  outlook::memory::Builder outlook;
  std::shared_ptr<outlook::memory::Store> mailbox;
  std::shared_ptr<redemption::memory::Library> redemption;
};

}  // namespace bench
