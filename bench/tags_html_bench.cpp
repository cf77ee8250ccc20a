// Putting a template to work on a big body: its tags replaced from a recipient and its plain
// text turned into HTML and copied to the clipboard, for bodies of 1, 10 and 20 MB. Goals: the
// work grows at most 12 times from 1 MB to 10 MB and 2.4 times from 10 MB to 20 MB, and at each
// size it takes at most 70 times one plain copy of its output.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "engine/html_clipboard.h"
#include "engine/html_conversion.h"
#include "engine/recipient_names.h"
#include "engine/template_tags.h"
#include "platform/outlook/memory/builder.h"
#include "platform/redemption/memory/library.h"
#include "platform/win/machine.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// The body sizes, each with its benchmark and the reference copying its output.
struct Size {
  const char* label;
  std::size_t bytes;
  const char* work;
  const char* copy;
};
constexpr std::array<Size, 3> kSizes{{
    {"1 MB", kMegabyte, "TagsAndHtml1MB", "CopyOutput1MB"},
    {"10 MB", 10 * kMegabyte, "TagsAndHtml10MB", "CopyOutput10MB"},
    // Both 10 and 20 MB are beyond the processor's caches: memory, not the cache, serves them.
    {"20 MB", 20 * kMegabyte, "TagsAndHtml20MB", "CopyOutput20MB"},
}};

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

// The work: the body turned into HTML, its tags replaced and the result put on the clipboard.
// The output, the HTML fragment with its tags replaced, is left in html.
void TagsAndHtmlOnce(Setting& setting, const std::string& body, std::string& html) {
  html = basGlobals::ConvertPlainTextToHtml(body);
  bool forward = false;
  html_clip::CopyHTMLToClipBoard(html, setting.target, "Recipient", forward);
}

void TagsAndHtml(benchmark::State& state, std::size_t size) {
  Setting setting;
  const std::string body = TemplateBody(size);
  std::size_t produced = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    std::string html;
    TagsAndHtmlOnce(setting, body, html);
    produced = html.size();
    benchmark::DoNotOptimize(produced);
  }
  state.counters["bytes"] = static_cast<double>(produced);
}

// The reference: one plain copy of the output the work gives for the same body.
void CopyOutput(benchmark::State& state, std::size_t size) {
  Setting setting;
  std::string output;
  TagsAndHtmlOnce(setting, TemplateBody(size), output);
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    std::string copy = output;
    benchmark::DoNotOptimize(copy.data());
  }
  state.counters["bytes"] = static_cast<double>(output.size());
}

void RegisterBenchmarks() {
  for (const Size& size : kSizes) {
    benchmark::RegisterBenchmark(size.work, TagsAndHtml, size.bytes)
        ->Unit(benchmark::kMillisecond);
  }
  for (const Size& size : kSizes) {
    benchmark::RegisterBenchmark(size.copy, CopyOutput, size.bytes)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  RegisterBenchmarks();
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  const auto work = [&](const Size& size) { return reporter.Median(size.work); };
  const auto copy = [&](const Size& size) { return reporter.Median(size.copy); };
  reporter.PrintGoal("tags and HTML, 10 MB body / 1 MB body",
                     bench::Ratio(work(kSizes[1]), work(kSizes[0])), 12);
  reporter.PrintGoal("tags and HTML, 20 MB body / 10 MB body",
                     bench::Ratio(work(kSizes[2]), work(kSizes[1])), 2.4);
  for (const Size& size : kSizes) {
    reporter.PrintGoal(std::string("tags and HTML / a plain copy of the output, ") + size.label +
                           " body",
                       bench::Ratio(work(size), copy(size)), 70);
  }
  reporter.PrintFigure("a plain copy of the output, 10 MB body / 1 MB body",
                       bench::Ratio(copy(kSizes[1]), copy(kSizes[0])));
  reporter.PrintFigure("a plain copy of the output, 20 MB body / 10 MB body",
                       bench::Ratio(copy(kSizes[2]), copy(kSizes[1])));
  return bench::Summary(reporter);
}
