#include "host/script/script_runner.h"

#include <iostream>

#include "host/script/desktop_commands.h"
#include "host/script/script_error.h"
#include "host/script/tokens.h"
#include "platform/forms/form.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/error.h"

namespace host {

ScriptRunner::ScriptRunner(std::istream& input, std::ostream& output, bool interactive)
    : input_(input), output_(output), interactive_(interactive) {
  previousDriver_ = forms::TheDesktop().SetModalDriver(this);
  transcript::Current().SetListener(
      [this](const transcript::Entry& entry) { Print(entry.Line()); });
}

ScriptRunner::~ScriptRunner() {
  transcript::Current().SetListener(nullptr);
  forms::TheDesktop().SetModalDriver(previousDriver_);
}

void ScriptRunner::Print(const std::string& text) {
  output_ << text << "\n" << std::flush;
  printedSinceExpect_ += text + "\n";
}

int ScriptRunner::Run() {
  for (;;) {
    try {
      RunLinesUntil([] { return false; });
      return 0;
    } catch (const std::exception& failure) {
      // A ScriptError names the line itself; anything else is what the line ran into.
      output_ << "line " << lineNumber_ << ": " << currentLine_ << "\n  " << failure.what()
              << "\n  in front: " << WhatIsInFront() << "\n"
              << std::flush;
      if (!interactive_) return 1;
    }
  }
}

bool ScriptRunner::ReadLine(std::string& line) {
  if (interactive_) output_ << "> " << std::flush;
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
  while (!done()) {
    if (!ReadLine(line)) return false;
    std::vector<std::string> words = SplitWords(line);
    if (words.empty() || words.front().starts_with("#")) continue;
    if (interactive_) {
      // A person's mistake should not end the session: report it and read on.
      try {
        Execute(words);
      } catch (const std::exception& failure) {
        output_ << "line " << lineNumber_ << ": " << failure.what() << "\n" << std::flush;
      }
    } else {
      Execute(words);
    }
  }
  return true;
}

void ScriptRunner::Execute(const std::vector<std::string>& words) {
  const std::string& verb = words.front();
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
  try {
    for (const CommandHandler& handler : handlers_) {
      if (handler(words)) return;
    }
    if (RunDesktopCommand(*this, words)) return;
  } catch (const vb::Error& error) {
    // The platform refused what the line asked: say so in the platform's own words.
    throw ScriptError("error " + std::to_string(error.Number()) + ": " + error.Description());
  }
  throw ScriptError("unknown command \"" + verb + "\" (see docs/host-script.md)");
}

void ScriptRunner::DriveModal(forms::Form& form) {
  auto closed = [&form] { return !form.IsLoaded() || !form.Visible(); };
  if (!RunLinesUntil(closed)) {
    throw ScriptError("the script ended while \"" + form.Caption() + "\" was still open");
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

std::string ScriptRunner::WhatIsInFront() const {
  forms::TopLevelWindow* front = forms::TheDesktop().Foreground();
  if (front == nullptr) return "no window";
  return "\"" + front->Title() + "\"";
}

}  // namespace host
