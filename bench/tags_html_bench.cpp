// Putting a template to work on a big body: its tags replaced from a recipient and its plain
// text turned into HTML and copied to the clipboard, for a 10 MB body against a 1 MB one.
// Prints the ratio (goal: at most 12, that is linear).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/html_clipboard.h"
#include "engine/html_conversion.h"
#include "engine/recipient_names.h"
#include "engine/template_tags.h"
#include "platform/outlook/memory/builder.h"
#include "platform/redemption/memory/library.h"
#include "platform/win/machine.h"
#include "ratio_reporter.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace {

constexpr char kSmallName[] = "TagsAndHtml1MB";
constexpr char kLargeName[] = "TagsAndHtml10MB";
constexpr char kLargerName[] = "TagsAndHtml20MB";
constexpr char kSmallCopyName[] = "CopyHtml1MB";
constexpr char kLargeCopyName[] = "CopyHtml10MB";
constexpr std::size_t kMegabyte = 1 << 20;

// Lines of ordinary template text with tags, split tags and characters HTML must escape.
std::string TemplateBody(std::size_t size) {
  static const char* const kLines[] = {
      "Dear [FirstName],\r\n",
      "\r\n",
      "Thank you for your order of [Date]; prices < 100 & delivery > 2 days.\r\n",
      "Kind regards to [<span class=SpellE>FullName</span>] and the team [date].\r\n",
      "An [<span>Update</span>] follows in due course, as agreed with [FULLNAME].\r\n",
  };
  std::string body;
  body.reserve(size + 128);
  for (std::size_t line = 0; body.size() < size; ++line) body += kLines[line % 5];
  return body;
}

// The stand-in Outlook of Outlook 2010 with one addressee who has name properties.
struct Setting {
  win::ScopedMachine machine;
  shell::ScopedAddinInstance instance;
  outlook::memory::Builder outlook{"14.0.0.4760"};
  std::shared_ptr<redemption::memory::Library> library;
  std::shared_ptr<redemption::SafeMailItem> target;

  Setting() {
    shell::Data().gOutlookApp = outlook.App();
    auto mailbox = outlook.ExchangeMailbox();
    auto ann = outlook.SmtpUser("Lee, Ann", "ann.lee@example.com");
    ann->SetProperty(basGlobals::PR_GIVEN_NAME, "Ann");
    ann->SetProperty(basGlobals::PR_SURNAME, "Lee & Co");
    auto mail = outlook.AddMail(mailbox->DefaultFolder(outlook::olFolderDrafts), "Draft");
    mail->Recipients()->Add("Lee, Ann");
    library = std::make_shared<redemption::memory::Library>(outlook.App());
    target = library->CreateSafeMailItem();
    target->SetItem(mail);
  }
};

void TagsAndHtml(benchmark::State& state, std::size_t size) {
  Setting setting;
  const std::string body = TemplateBody(size);
  std::size_t produced = 0;
  for (auto _ : state) {
    std::string html = basGlobals::ConvertPlainTextToHtml(body);
    bool forward = false;
    produced = html_clip::CopyHTMLToClipBoard(html, setting.target, "Recipient", forward).size();
    benchmark::DoNotOptimize(produced);
  }
  state.counters["bytes"] = static_cast<double>(produced);
}

// A reference: one plain copy of the HTML each body gives. What this machine's caches alone make
// of ten times the data, for judging the ratio above.
void CopyHtml(benchmark::State& state, std::size_t size) {
  Setting setting;
  const std::string html = basGlobals::ConvertPlainTextToHtml(TemplateBody(size));
  for (auto _ : state) {
    std::string copy = html;
    benchmark::DoNotOptimize(copy.data());
  }
}

BENCHMARK_CAPTURE(TagsAndHtml, small, kMegabyte)->Name(kSmallName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TagsAndHtml, large, 10 * kMegabyte)
    ->Name(kLargeName)
    ->Unit(benchmark::kMillisecond);
// Both beyond the processor's caches: what the growth is once memory, not the cache, serves.
BENCHMARK_CAPTURE(TagsAndHtml, larger, 20 * kMegabyte)
    ->Name(kLargerName)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CopyHtml, small, kMegabyte)->Name(kSmallCopyName)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CopyHtml, large, 10 * kMegabyte)
    ->Name(kLargeCopyName)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter)) return 1;
  reporter.PrintRatio(kLargeName, kSmallName, "tags and HTML, 10 MB body / 1 MB body", "12x");
  reporter.PrintRatio(kLargerName, kLargeName, "  tags and HTML, 20 MB body / 10 MB body");
  reporter.PrintRatio(kLargeCopyName, kSmallCopyName,
                      "  reference, one plain copy of the HTML, 10 MB body / 1 MB body");
  return 0;
}
