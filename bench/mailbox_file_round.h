// A mail played as a person plays it through the host: the mailbox file loaded, the mail opened
// in its window, keys played there, the mail saved and the file saved; with the most bytes held
// on the way, for the benchmarks whose goals weigh a key against opening and saving the mail.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/bench_conventions.h"
#include "bench/held_bytes.h"
#include "bench/temporary_folder.h"
#include "host/mailbox/mailbox_file.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/outlook/namespace.h"

namespace bench {

// A folder of its own with a mailbox file in it holding one Inbox mail of the body, removed at
// the end; `caret`, where the keys are played.
struct MailboxFile {
  MailboxFile(const std::string& subject, const std::string& body, long caretAt) : caret(caretAt) {
    path = folder.path / "mailbox.json";
    saved = folder.path / "saved.json";
    outlook::memory::Builder outlook;
    outlook.ExchangeMailbox();
    const auto inbox = outlook.Mailbox()->DefaultStore()->DefaultFolder(outlook::olFolderInbox);
    const auto mail = outlook.AddMail(inbox, subject, "");
    mail->SetBodyFormat(outlook::olFormatHTML);
    mail->SetHTMLBody(body);
    mail->Save();
    host::SaveMailboxFile(*outlook.App(), path);
  }
  TemporaryFolder folder;
  std::filesystem::path path;
  // Where each round saves the mailbox, so that the next one opens the mail as it was.
  std::filesystem::path saved;
  long caret = 0;
};

// Loads the file, opens the mail, plays `play` in its window, saves the mail and the file; the
// most bytes held during a round beyond those held before it goes to `mostHeld` (the largest of
// any round) and to the benchmark's counter.
template <typename Play>
void OpenPlayAndSave(benchmark::State& state, const MailboxFile& file, double& mostHeld,
                     Play play) {
  std::size_t most = 0;
  const PageFaultCounter faults(state);
  for (auto _ : state) {
    ResetMostHeldBytes();
    const std::size_t before = HeldBytes();
    {
      const auto outlook = host::OpenMailboxFile(file.path);
      const auto mail =
          outlook->Session()->GetDefaultFolder(outlook::olFolderInbox)->Items()->Item(1);
      mail->Display();
      auto& window = dynamic_cast<outlook::memory::Inspector&>(*mail->GetInspector());
      play(window.Editor());
      mail->Save();
      host::SaveMailboxFile(*outlook, file.saved);
      window.Close(outlook::olDiscard);
    }
    most = std::max(most, MostHeldBytes() - before);
  }
  state.counters["most_held_MB"] = static_cast<double>(most) / (1 << 20);
  mostHeld = std::max(mostHeld, static_cast<double>(most));
}

}  // namespace bench
