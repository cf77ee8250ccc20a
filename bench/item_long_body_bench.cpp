// The HTML editor of a mail's window on long bodies of 1 MB and 10 MB, each in three shapes:
// paragraphs of ordinary words, one <pre> of many lines, and a list of many entries. Goals, for
// each shape:
//   - placing the caret in the middle of the body (SetCaret, then the first key, which reads
//     the body up to the caret) at most 3 times the plain-text reading of the same body;
//   - a key at a placed caret costs what lies around the caret, not the body's length: a letter,
//     Enter, Backspace in a line, Backspace at a paragraph's start (a line's in the <pre>, an
//     entry's in the list) and a paste of text with a tab and a line break each take at most 2
//     times as long at 10 MB as at 1 MB;
//   - the bytes the program holds after the caret is placed and 1,000 keys are typed in the
//     10 MB body, beyond those it held with the body set, at most 4 times the body's size.
// Each key is timed alone, at a caret placed beforehand; between two keys an untimed key takes
// the first one's effect back, or the body is set afresh, so that the body stays as it was (the
// pasted text alone stays, a few kilobytes in all).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_conventions.h"
#include "bench/letter_keys.h"
#include "bench/mail_window.h"
#include "bench/ratio_reporter.h"
#include "platform/html/visible_text.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::array<int, 2> kMegabytes{1, 10};
constexpr int kTypedKeys = 1'000;

// How the body is made: a run of lines, each wrapped in its element where it has one.
struct Shape {
  const char* name;
  const char* open;
  const char* lineOpen;
  const char* lineClose;
  const char* close;
};
constexpr std::array<Shape, 3> kShapes{{
    {"paragraphs", "", "<p>", "</p>\r\n", ""},
    {"pre", "<pre>\r\n", "", "\r\n", "</pre>"},
    {"list", "<ul>\r\n", "<li>", "</li>\r\n", "</ul>"},
}};

constexpr char kLine[] =
    "Thanks for the quote of the forty chairs and the tables we spoke of on Monday.";

std::string LongBody(const Shape& shape, std::size_t bytes) {
  std::string body = "<html><body>";
  body += shape.open;
  while (body.size() < bytes) {
    body += shape.lineOpen;
    body += kLine;
    body += shape.lineClose;
  }
  body += shape.close;
  body += "</body></html>";
  return body;
}

// Where the keys go, in the middle of the body, counted as the editor counts (a line break is
// one character): the start of the first line that begins past the middle, and a spot ten
// characters into it, after "Thanks for".
struct Middle {
  long lineStart = 0;
  long inLine = 0;
  char beforeInLine = 0;  // the letter a Backspace there erases
};

Middle MiddleOf(const std::string& body) {
  const std::string text = html::TextFromHtml(body);
  std::string counted;
  counted.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, html::kLineBreak) == 0) ++i;
    counted += text[i];
  }
  const std::size_t lineStart = counted.find('\n', counted.size() / 2) + 1;
  return {static_cast<long>(lineStart), static_cast<long>(lineStart) + 10,
          counted.at(lineStart + 9)};
}

// A window over the body whose caret is placed at position, ready for a key: the first key at
// a caret reads the body up to it, so one is typed there and erased.
void SetBodyAndPlaceCaret(bench::MailWindow& window, const std::string& body, long position) {
  window.mail->SetHTMLBody(body);
  window.Editor().SetCaret(position);
  window.Press(bench::CharacterKey('x'));
  window.Press(bench::kBackspaceKey);
}

std::string Name(const char* what, const Shape& shape, int megabytes) {
  return std::string(what) + "/" + shape.name + "/" + std::to_string(megabytes) + "MB";
}

// The reference: the plain text of the same body, as the preview reads it.
void ReadPlainText(benchmark::State& state, const Shape& shape, int megabytes) {
  const std::string body = LongBody(shape, megabytes * kMegabyte);
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const std::string text = html::TextFromHtml(body);
    benchmark::DoNotOptimize(text.data());
  }
}

// SetCaret, then the first key there, which reads the body up to the caret.
void PlaceCaret(benchmark::State& state, const Shape& shape, int megabytes) {
  const std::string body = LongBody(shape, megabytes * kMegabyte);
  const long middle = MiddleOf(body).inLine;
  bench::MailWindow window;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    state.PauseTiming();
    window.mail->SetHTMLBody(body);  // drops the last round's key and the caret's reading
    state.ResumeTiming();
    window.Editor().SetCaret(middle);
    window.Press(bench::CharacterKey('x'));
  }
}

// A key timed at a placed caret; its effect is taken back out of timing, where a key can do it
// cheaply, and `iterations` times in each repetition, which sets the body and places the caret
// afresh. Google Benchmark would otherwise call each repetition anew with more and more
// iterations, placing the caret each time, until the keys alone took half a second.
struct KeyCase {
  const char* name;
  const char* label;
  bool atLineStart;
  int iterations;
  std::function<void(bench::MailWindow&)> press;
  std::function<void(bench::MailWindow&, const std::string& body, const Middle&)> takeBack;
};

void PressBackspace(bench::MailWindow& window, const std::string&, const Middle&) {
  window.Press(bench::kBackspaceKey);
}

const std::array<KeyCase, 5>& KeyCases() {
  static const std::array<KeyCase, 5> cases{{
      {"Letter", "a letter", false, 1'000,
       [](bench::MailWindow& window) { window.Press(bench::CharacterKey('x')); }, PressBackspace},
      {"Enter", "Enter", false, 1'000,
       [](bench::MailWindow& window) { window.Press(bench::kEnterKey); }, PressBackspace},
      {"BackspaceInLine", "Backspace in a line", false, 1'000,
       [](bench::MailWindow& window) { window.Press(bench::kBackspaceKey); },
       [](bench::MailWindow& window, const std::string&, const Middle& middle) {
         window.Press(bench::CharacterKey(middle.beforeInLine));
       }},
      // No key joins two paragraphs back into what they were: the body is set afresh, which
      // reads all of it, so each repetition times one key.
      {"BackspaceAtLineStart", "Backspace at a line's start", true, 1,
       [](bench::MailWindow& window) { window.Press(bench::kBackspaceKey); },
       [](bench::MailWindow& window, const std::string& body, const Middle& middle) {
         SetBodyAndPlaceCaret(window, body, middle.lineStart);
       }},
      // The pasted text stays: Backspace would leave its tab's empty element behind, and erasing
      // it as a selection reads the whole body. 200 pastes add 9 KB, under 1% of the body.
      {"PasteTabAndLineBreak", "a paste of \"a\\tb\\r\\nc\"", false, 200,
       [](bench::MailWindow& window) { window.Editor().PasteText("a\tb\r\nc"); },
       [](bench::MailWindow&, const std::string&, const Middle&) {}},
  }};
  return cases;
}

void PressKey(benchmark::State& state, const KeyCase& key, const Shape& shape, int megabytes) {
  const std::string body = LongBody(shape, megabytes * kMegabyte);
  const Middle middle = MiddleOf(body);
  bench::MailWindow window;
  SetBodyAndPlaceCaret(window, body, key.atLineStart ? middle.lineStart : middle.inLine);
  bool first = true;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    if (!first) {  // the last round's key taken back; none is needed after the last key
      state.PauseTiming();
      key.takeBack(window, body, middle);
      state.ResumeTiming();
    }
    first = false;
    key.press(window);
  }
  const std::size_t left = window.Editor().Text(outlook::memory::EditorField::Body).size();
  if (left > body.size() + 64 * static_cast<std::size_t>(key.iterations)) {
    state.SkipWithError("the body grew by more than the keys can add");
  }
  state.counters["grown_bytes"] = static_cast<double>(left) - static_cast<double>(body.size());
}

// The bytes held after the caret is placed and 1,000 keys typed, over the body's size, by shape.
std::map<std::string, double> heldOverBody;

void HoldAfterKeys(benchmark::State& state, const Shape& shape) {
  const std::string body = LongBody(shape, 10 * kMegabyte);
  const long middle = MiddleOf(body).inLine;
  const std::vector<forms::Key> keys = bench::LetterKeys(kTypedKeys);
  double held = 0;
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    state.PauseTiming();
    {
      bench::MailWindow window;  // a new one, so nothing a former round read is still held
      window.mail->SetHTMLBody(body);
      const std::size_t before = mallinfo2().uordblks;
      state.ResumeTiming();
      window.Editor().SetCaret(middle);
      for (const forms::Key& key : keys) window.Press(key);
      state.PauseTiming();
      held = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
    }
    state.ResumeTiming();
  }
  state.counters["held_MB"] = held / kMegabyte;
  state.counters["held_per_body_byte"] = held / static_cast<double>(body.size());
  double& most = heldOverBody[shape.name];
  most = std::max(most, held / static_cast<double>(body.size()));
}

// Placing the caret reads the whole body: about a quarter of a second's worth at 1 MB, one at
// 10 MB.
int PlacingIterations(int megabytes) { return megabytes == 1 ? 5 : 1; }

// The name Google Benchmark reports a run by, which tells a fixed number of iterations.
std::string RunName(const std::string& name, int iterations) {
  return name + "/iterations:" + std::to_string(iterations);
}

void RegisterBenchmarks() {
  for (const Shape& shape : kShapes) {
    for (const int megabytes : kMegabytes) {
      benchmark::RegisterBenchmark(Name("ReadPlainText", shape, megabytes).c_str(),
                                   ReadPlainText, shape, megabytes)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(Name("PlaceCaret", shape, megabytes).c_str(), PlaceCaret,
                                   shape, megabytes)
          ->Iterations(PlacingIterations(megabytes))
          ->Unit(benchmark::kMillisecond);
      for (const KeyCase& key : KeyCases()) {
        benchmark::RegisterBenchmark(Name(key.name, shape, megabytes).c_str(), PressKey, key,
                                     shape, megabytes)
            ->Iterations(key.iterations)
            ->Unit(benchmark::kMicrosecond);
      }
    }
    benchmark::RegisterBenchmark((std::string("HoldAfterKeys/") + shape.name).c_str(),
                                 HoldAfterKeys, shape)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  RegisterBenchmarks();
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  for (const Shape& shape : kShapes) {
    for (const int megabytes : kMegabytes) {
      reporter.PrintGoal(std::string("placing the caret in the middle / the plain text, ") +
                             std::to_string(megabytes) + " MB of " + shape.name,
                         bench::Ratio(reporter.Median(RunName(Name("PlaceCaret", shape, megabytes),
                                                              PlacingIterations(megabytes))),
                                      reporter.Median(Name("ReadPlainText", shape, megabytes))),
                         3);
    }
  }
  for (const Shape& shape : kShapes) {
    for (const KeyCase& key : KeyCases()) {
      reporter.PrintGoal(std::string(key.label) + ", 10 MB / 1 MB of " + shape.name,
                         bench::Ratio(
                             reporter.Median(RunName(Name(key.name, shape, 10), key.iterations)),
                             reporter.Median(RunName(Name(key.name, shape, 1), key.iterations))),
                         2);
    }
  }
  for (const Shape& shape : kShapes) {
    if (!heldOverBody.contains(shape.name)) continue;
    reporter.PrintGoal(std::string("bytes held after the caret and 1,000 keys / 10 MB of ") +
                           shape.name,
                       heldOverBody[shape.name], 4);
  }
  return bench::Summary(reporter);
}
