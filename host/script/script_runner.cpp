#include "host/script/script_runner.h"

#include <cerrno>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "host/script/desktop_commands.h"
#include "host/script/script_error.h"
#include "host/script/tokens.h"
#include "platform/forms/form.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/error.h"
#include "platform/win/machine.h"

namespace host {

namespace {

// A line that failed while another was running (a `meanwhile` command, run at a DoEvents, or one
// the script never ran): reported under its own number and text.
class LineError : public ScriptError {
 public:
  LineError(std::size_t number, std::string line, const std::string& message)
      : ScriptError(message), number_(number), line_(std::move(line)) {}
  std::size_t Number() const { return number_; }
  const std::string& Line() const { return line_; }

 private:
  std::size_t number_;
  std::string line_;
};

// A stop asked for from outside (a signal): the run ends before its next line.
class StopRequest : public ScriptError {
 public:
  StopRequest() : ScriptError("the run was asked to stop") {}
};

// The runner's own commands: a `meanwhile` line only queues its command, which is weighed when
// it runs; a popup menu is in front of the window that opened it.
const CommandReaches kRunnerReaches = {{"meanwhile", Reach::kNothing},
                                       {"expect", Reach::kNothing},
                                       {"choose", Reach::kWindowInFront},
                                       {"dismiss", Reach::kWindowInFront}};

}  // namespace

ScriptRunner::ScriptRunner(std::istream& input, std::ostream& output, bool interactive)
    : input_(input), output_(output), interactive_(interactive) {
  DeclareReaches(kRunnerReaches);
  DeclareReaches(DesktopCommandReaches());
  previousDriver_ = forms::TheDesktop().SetModalDriver(this);
  transcript::Current().SetListener(
      [this](const transcript::Entry& entry) { Print(entry.Line()); });
}

ScriptRunner::~ScriptRunner() {
  transcript::Current().SetListener(nullptr);
  forms::TheDesktop().SetModalDriver(previousDriver_);
}

void ScriptRunner::DeclareReaches(const CommandReaches& reaches) {
  for (const CommandReach& command : reaches) {
    const auto [declared, added] = reaches_.emplace(command.verb, command.reach);
    if (!added && declared->second != command.reach) {
      throw std::logic_error("the command \"" + command.verb + "\" is declared twice, reaching " +
                             "differently");
    }
  }
}

void ScriptRunner::Print(const std::string& text) {
  Send(text + "\n");
  printedSinceExpect_ += text + "\n";
}

void ScriptRunner::Send(std::string_view text) {
  // What the system answered (a full disk, a file-size limit, a reader gone) is in errno right
  // after the write, before any other call could change it; the first failure is the one to
  // tell, as a stream that failed writes nothing more. errno is cleared first, so that a
  // failure the system did not explain is not told with the reason of an older call, and given
  // back after: the transcript is printed from within the calls it records, which may yet read
  // errno of their own.
  const int callersError = errno;
  errno = 0;
  output_ << text << std::flush;
  if (!output_ && outputError_ == 0) outputError_ = errno != 0 ? errno : EIO;
  errno = callersError;
}

std::string ScriptRunner::OutputFailure() {
  Send({});
  return outputError_ == 0 ? std::string() : std::generic_category().message(outputError_);
}

int ScriptRunner::Run(const std::function<void()>& start) {
  if (start) {
    starting_ = true;
    const bool started = Reported(start);
    starting_ = false;
    // The start cannot be played again: even a person's session ends here.
    if (!started) return 1;
  }
  for (;;) {
    if (Reported([this] {
          RunLinesUntil([] { return false; });
          ThrowUnusedLine();
        })) {
      return 0;
    }
    if (!interactive_ || stopped_) return 1;
  }
}

bool ScriptRunner::Reported(const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const StopRequest&) {
    boxInFrontAtFailure_.reset();
    stopped_ = true;
    // The prompt's line ends here, before what the end of the session prints.
    if (interactive_) Send("\n");
  } catch (const std::exception& failure) {
    // A LineError names the line itself; anything else is what the line ran into.
    const auto* other = dynamic_cast<const LineError*>(&failure);
    std::string report;
    if (other != nullptr) {
      report = "line " + std::to_string(other->Number()) + ": " + other->Line();
    } else if (lineNumber_ == 0) {
      report = "at start, before the script's first line";
    } else {
      report = "line " + std::to_string(lineNumber_) + ": " + currentLine_;
    }
    Send(report + "\n  " + failure.what() + "\n  in front: " + WhatIsInFront() + "\n");
    boxInFrontAtFailure_.reset();
    if (interactive_) return false;
  }
  // The script is over: what it queued must not run at a later DoEvents (at shutdown).
  waitingLines_.clear();
  return false;
}

bool ScriptRunner::ReadLine(std::string& line) {
  if (interactive_) Send("> ");
  if (!std::getline(input_, line)) return false;
  // Editors on Windows may save a script with a UTF-8 byte-order mark, which is no part of
  // its first line.
  if (lineNumber_ == 0 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
  ++lineNumber_;
  currentLine_ = line;
  return true;
}

bool ScriptRunner::RunLinesUntil(const std::function<bool()>& done) {
  std::string line;
  auto stopAsked = [this] { return stopRequested_ && stopRequested_(); };
  while (!done()) {
    if (stopAsked()) throw StopRequest();
    // A stop may have cut the read short.
    if (!ReadLine(line)) {
      if (stopAsked()) throw StopRequest();
      return false;
    }
    std::vector<std::string> words = SplitWords(line);
    if (words.empty() || words.front().starts_with("#")) continue;
    if (interactive_) {
      // A person's mistake should not end the session: report it and read on.
      try {
        ExecuteLine(words);
      } catch (const StopRequest&) {
        throw;
      } catch (const std::exception& failure) {
        const auto* other = dynamic_cast<const LineError*>(&failure);
        Send("line " + std::to_string(other ? other->Number() : lineNumber_) + ": " +
             failure.what() + "\n");
      }
    } else {
      ExecuteLine(words);
    }
  }
  return true;
}

void ScriptRunner::ExecuteLine(const std::vector<std::string>& words) {
  executing_ = Line{lineNumber_, currentLine_};
  // A failure behind a box that the add-in caught and went on from is not this line's.
  boxInFrontAtFailure_.reset();
  struct Running {
    int& lines;
    explicit Running(int& count) : lines(++count) {}
    ~Running() { --lines; }
  } running(linesRunning_);
  try {
    Execute(words);
  } catch (...) {
    // What the line ran into may be the queued command's failure passed up through the add-in:
    // the queued line is the one to blame.
    ThrowQueuedFailure();
    throw;
  }
  // The add-in may have caught the failure and carried on: the script still stops.
  ThrowQueuedFailure();
}

void ScriptRunner::Meanwhile(const std::vector<std::string>& words) {
  if (words.size() < 2) throw ScriptError("usage: meanwhile <any other script line>");
  const int id = ++lastQueuedId_;
  waitingLines_[id] = Line{lineNumber_, currentLine_};
  std::vector<std::string> command(words.begin() + 1, words.end());
  forms::TheDesktop().QueueInput([this, id, command, lifetime = std::weak_ptr<int>(lifetime_)] {
    if (!lifetime.expired()) RunQueuedLine(id, command);
  });
}

void ScriptRunner::RunQueuedLine(int id, const std::vector<std::string>& command) {
  auto waiting = waitingLines_.find(id);
  if (waiting == waitingLines_.end()) return;  // already reported as never run
  const Line queued = waiting->second;
  waitingLines_.erase(waiting);
  const Line outer = executing_;
  executing_ = queued;
  try {
    Execute(command);
    executing_ = outer;
  } catch (const std::exception& failure) {
    executing_ = outer;
    if (!queuedFailure_) {
      std::string message = failure.what();
      // A failure inside a nested line carries its own line already.
      if (dynamic_cast<const LineError*>(&failure) == nullptr) {
        message += "\n  (it ran when the program let input in, during line " +
                   std::to_string(lineNumber_) + ": " + currentLine_ + ")";
      }
      queuedFailure_.emplace(queued, message);
    }
    // Passed on, so that the add-in's busy work stops as it would for any failing line.
    throw;
  }
}

void ScriptRunner::ThrowQueuedFailure() {
  if (!queuedFailure_) return;
  auto [line, message] = std::move(*queuedFailure_);
  queuedFailure_.reset();
  throw LineError(line.number, line.text, message);
}

void ScriptRunner::ThrowUnusedLine() {
  std::optional<std::pair<Line, std::string>> first;
  auto consider = [&first](const Line& line, const char* why) {
    if (!first || line.number < first->first.number) first.emplace(line, why);
  };
  if (!waitingLines_.empty()) {
    consider(waitingLines_.begin()->second,
             "the script ended before the program let input in (DoEvents) to run it");
  }
  // The answers still queued are the last ones the script wrote.
  auto unused = [&](const std::vector<Line>& lines, std::size_t pending, const char* why) {
    if (pending > 0 && pending <= lines.size()) consider(lines[lines.size() - pending], why);
  };
  unused(answerLines_, forms::TheDesktop().PendingAnswers(),
         "no message box took this answer by the end of the script");
  unused(fileDialogLines_, win::CurrentMachine().FileDialogs().PendingAnswers(),
         "no file dialog took this answer by the end of the script");
  // Reported once: the commands stay on the desktop's queue but no longer run.
  waitingLines_.clear();
  answerLines_.clear();
  fileDialogLines_.clear();
  if (first) throw LineError(first->first.number, first->first.text, first->second);
}

void ScriptRunner::NoteAnswerLine(const std::vector<std::string>& words) {
  if (words.front() == "answer") answerLines_.push_back(executing_);
  if (words.front() == "file-dialog") fileDialogLines_.push_back(executing_);
}

void ScriptRunner::Execute(const std::vector<std::string>& words) {
  const std::string& verb = words.front();
  const auto reach = reaches_.find(verb);
  if (reach != reaches_.end()) {
    RequireWithinReach(verb, reach->second, messageBoxInFront_ ? &*messageBoxInFront_ : nullptr);
  }
  if (verb == "meanwhile") {
    Meanwhile(words);
    return;
  }
  if (verb == "expect") {
    if (words.size() != 2) throw ScriptError("expect takes one quoted text");
    if (printedSinceExpect_.find(words[1]) == std::string::npos) {
      std::string printed = printedSinceExpect_;
      printedSinceExpect_.clear();
      throw ScriptError("expected \"" + words[1] + "\" but what was printed since the last " +
                        "expect was:\n" + printed);
    }
    printedSinceExpect_.clear();
    return;
  }
  if (verb == "choose" || verb == "dismiss") {
    if (openPopup_ == nullptr) throw ScriptError("no popup menu is open");
    chosenEntry_ = verb == "choose" ? &FindPopupEntry(*openPopup_, words) : nullptr;
    popupAnswered_ = true;
    return;
  }
  // A command that declares no reach could act behind a modal window unchecked.
  if (reach == reaches_.end()) {
    throw ScriptError("unknown command \"" + verb + "\" (see docs/host-script.md)");
  }
  try {
    for (const CommandHandler& handler : handlers_) {
      if (handler(words)) return;
    }
    if (RunDesktopCommand(*this, words)) {
      NoteAnswerLine(words);
      return;
    }
  } catch (const vb::Error& error) {
    // The platform refused what the line asked: say so in the platform's own words.
    throw ScriptError("error " + std::to_string(error.Number()) + ": " + error.Description());
  }
  throw ScriptError("unknown command \"" + verb + "\" (see docs/host-script.md)");
}

void ScriptRunner::DriveModal(forms::Form& form) {
  auto closed = [&form] { return !form.IsLoaded() || !form.Visible(); };
  if (!RunLinesUntil(closed)) {
    throw ScriptError("the script ended while \"" + form.NameShown() + "\" was still open");
  }
}

forms::Menu* ScriptRunner::PickFromPopup(forms::Form& /*form*/, forms::Menu& popup) {
  forms::Menu* outer = openPopup_;
  openPopup_ = &popup;
  popupAnswered_ = false;
  chosenEntry_ = nullptr;
  bool answered = RunLinesUntil([this] { return popupAnswered_; });
  openPopup_ = outer;
  if (!answered) throw ScriptError("the script ended while a popup menu was open");
  popupAnswered_ = false;
  return chosenEntry_;
}

void ScriptRunner::AnswerUnforeseenBox(const std::string& title) {
  // A box that a line of the script made appear takes only what was written before that line.
  if (!starting_ || linesRunning_ > 0) return;
  // The box stays in front of every window until it is answered.
  messageBoxInFront_ = title;
  try {
    // The box then finds no answer and fails as any unanswered one.
    RunLinesUntil([] { return forms::TheDesktop().PendingAnswers() > 0; });
  } catch (...) {
    // The box is still in front when the line fails, though gone by the time it is reported.
    boxInFrontAtFailure_ = title;
    messageBoxInFront_.reset();
    throw;
  }
  if (forms::TheDesktop().PendingAnswers() == 0) boxInFrontAtFailure_ = title;
  messageBoxInFront_.reset();
}

std::string ScriptRunner::WhatIsInFront() const {
  if (boxInFrontAtFailure_) return "\"" + *boxInFrontAtFailure_ + "\"";
  forms::TopLevelWindow* front = forms::TheDesktop().Foreground();
  if (front == nullptr) return "no window";
  return "\"" + front->NameShown() + "\"";
}

}  // namespace host
