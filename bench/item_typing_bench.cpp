// Keys typed one by one, as a person or the add-in's SendKeys types them: letters, blanks and
// now and then Enter, 2,000 keys against 20,000. Goal: a key costs the same whatever the length
// of the text it goes into, so 20,000 keys take at most 12 times as long as 2,000, wherever they
// go: the HTML body of a mail's window, a form's text box and a form's combo box. And in the
// middle of a long HTML body, letters, Enter and Backspace cost what the edit of the text at the
// caret costs, whatever its length: the body is one string, so each key moves what follows the
// caret, and that is the reference; amid 10,000 paragraphs the keys take at most 3 times as long
// as the same edits of a plain string of that size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_conventions.h"
#include "bench/letter_keys.h"
#include "bench/mail_window.h"
#include "bench/ratio_reporter.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/desktop.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/text_box.h"

namespace {

constexpr int kFewKeys = 2'000;
constexpr int kManyKeys = 20'000;
constexpr char kEmptyBody[] = "<html><body></body></html>";

void TypeKeys(benchmark::State& state) {
  const std::vector<forms::Key> keys = bench::LetterKeys(static_cast<int>(state.range(0)));
  bench::MailWindow window;
  std::size_t typed = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    window.mail->SetHTMLBody(kEmptyBody);  // drops what the last round typed
    window.Editor().Focus(outlook::memory::EditorField::Body);
    for (const forms::Key& key : keys) window.Press(key);
    typed = window.Editor().Text(outlook::memory::EditorField::Body).size();
    benchmark::DoNotOptimize(typed);
  }
  state.counters["bytes"] = static_cast<double>(typed);
}
BENCHMARK(TypeKeys)->Arg(kFewKeys)->Arg(kManyKeys)->Unit(benchmark::kMillisecond);

// Letters, Enter and Backspace in the middle of a long letter, as a person mends a sentence:
// a word, a new line, a word taken back with its line break, another word.
void EditLongBody(benchmark::State& state) {
  std::string body = "<html><body>";
  for (long paragraph = 0; paragraph < state.range(0); ++paragraph) {
    body += "<p class=MsoNormal>Thanks for the quote of the 40 chairs &amp; the tables.</p>\r\n";
  }
  body += "</body></html>";
  std::vector<forms::Key> keys;
  for (int round = 0; round < 20; ++round) {
    for (const char c : std::string("Dear")) keys.push_back(bench::CharacterKey(c));
    keys.push_back(bench::kEnterKey);
    for (const char c : std::string("Anna")) keys.push_back(bench::CharacterKey(c));
    for (int erase = 0; erase < 5; ++erase) keys.push_back(bench::kBackspaceKey);
    keys.push_back(bench::kSpaceKey);
  }
  bench::MailWindow window;
  const long middle = state.range(0) / 2 * 55 + 10;  // in a paragraph, after "Thanks for"
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    state.PauseTiming();
    window.mail->SetHTMLBody(body);  // drops what the last round typed
    window.Editor().Focus(outlook::memory::EditorField::Body);
    window.Editor().SetCaret(middle);
    window.Press(bench::CharacterKey('x'));  // the caret's first key reads the body up to it
    state.ResumeTiming();
    for (const forms::Key& key : keys) window.Press(key);
    benchmark::DoNotOptimize(window.Editor().Caret());
  }
}
BENCHMARK(EditLongBody)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The reference: the same keys as plain edits of a string as long as that body, at its middle.
void EditLongString(benchmark::State& state) {
  std::string body;
  for (long paragraph = 0; paragraph < state.range(0); ++paragraph) {
    body += "<p class=MsoNormal>Thanks for the quote of the 40 chairs &amp; the tables.</p>\r\n";
  }
  const std::size_t middle = body.size() / 2;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    state.PauseTiming();
    std::string text = body;  // drops what the last round typed
    std::size_t at = middle;
    state.ResumeTiming();
    for (int round = 0; round < 20; ++round) {
      for (const char c : std::string("Dear")) text.insert(at++, 1, c);
      text.insert(at, "<br>");
      at += 4;
      for (const char c : std::string("Anna")) text.insert(at++, 1, c);
      text.erase(at -= 4, 4);
      text.erase(at -= 4, 4);
      text.insert(at++, 1, ' ');
    }
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(EditLongString)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// A window with a text box of many lines and a combo box that can be typed into, each of which
// counts its Change events as a form's handler would.
class frmNotes : public forms::Form {
 public:
  frmNotes() {
    forms::Designing design(*this);
    SetCaption("Notes");
    txtNotes.SetMultiLine(true);
    txtNotes.OnChange = [this] { ++changes; };
    cmbName.OnChange = [this] { ++changes; };
  }
  forms::TextBox txtNotes{*this, "txtNotes"};
  forms::ComboBox cmbName{*this, "cmbName"};
  long changes = 0;
};

// The keys as the desktop hands them to the form in front, whose focus is on the control.
template <class Box>
void TypeIntoForm(benchmark::State& state, Box frmNotes::*box, bool lineBreaks) {
  const std::vector<forms::Key> keys =
      bench::LetterKeys(static_cast<int>(state.range(0)), lineBreaks);
  forms::ScopedDesktop desktop;
  frmNotes form;
  form.Show();
  Box& control = form.*box;
  std::size_t typed = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    control.SetText("");  // drops what the last round typed
    control.SetFocus();
    form.changes = 0;
    for (const forms::Key& key : keys) form.DeliverKey(key);
    typed = control.Text().size();
    benchmark::DoNotOptimize(typed);
  }
  state.counters["bytes"] = static_cast<double>(typed);
  state.counters["changes"] = static_cast<double>(form.changes);
}

void TypeIntoTextBox(benchmark::State& state) {
  TypeIntoForm(state, &frmNotes::txtNotes, true);
}
BENCHMARK(TypeIntoTextBox)->Arg(kFewKeys)->Arg(kManyKeys)->Unit(benchmark::kMillisecond);

// A combo box's edit field has one line: blanks where the text box has line breaks.
void TypeIntoComboBox(benchmark::State& state) {
  TypeIntoForm(state, &frmNotes::cmbName, false);
}
BENCHMARK(TypeIntoComboBox)->Arg(kFewKeys)->Arg(kManyKeys)->Unit(benchmark::kMillisecond);

double Growth(const bench::RatioReporter& reporter, const std::string& benchmark) {
  return bench::Ratio(reporter.Median(benchmark + "/" + std::to_string(kManyKeys)),
                      reporter.Median(benchmark + "/" + std::to_string(kFewKeys)));
}

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  reporter.PrintGoal("20,000 keys / 2,000 keys typed into an HTML body",
                     Growth(reporter, "TypeKeys"), 12);
  reporter.PrintGoal("letters, Enter and Backspace amid 10,000 paragraphs / the same edits of a string",
                     bench::Ratio(reporter.Median("EditLongBody/10000"),
                                  reporter.Median("EditLongString/10000")),
                     3);
  reporter.PrintGoal("20,000 keys / 2,000 keys typed into a form's text box",
                     Growth(reporter, "TypeIntoTextBox"), 12);
  reporter.PrintGoal("20,000 keys / 2,000 keys typed into a form's combo box",
                     Growth(reporter, "TypeIntoComboBox"), 12);
  return bench::Summary(reporter);
}
