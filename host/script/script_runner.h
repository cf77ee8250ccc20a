// ScriptRunner: plays the person in front of the stand-in desktop from a script, one action a
// line (the language is described in docs/host-script.md). It prints the transcript as it
// grows. When the add-in shows a window modally, the lines that follow act inside that window
// until it closes, so a script reads top to bottom as the person's session.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/forms/desktop.h"

namespace host {

class ScriptRunner : public forms::ModalDriver {
 public:
  // Extra commands the host adds (the Outlook verbs): given the line's words, returns true when
  // it carried the line out, false when the first word is not one of its commands.
  using CommandHandler = std::function<bool(const std::vector<std::string>& words)>;

  // Lines come from `input`; what is printed goes to `output`. An interactive runner (a person
  // typing) shows a prompt and reports a failing line without stopping.
  ScriptRunner(std::istream& input, std::ostream& output, bool interactive = false);
  ~ScriptRunner() override;
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  void AddCommands(CommandHandler handler) { handlers_.push_back(std::move(handler)); }

  // Runs the script to its end: 0 when every line was carried out, 1 when one could not be or
  // an `expect` failed (the runner then prints which line and what was in front).
  int Run();

  // Prints a text as part of the output (and of what the next `expect` looks at).
  void Print(const std::string& text);

  // forms::ModalDriver
  void DriveModal(forms::Form& form) override;
  forms::Menu* PickFromPopup(forms::Form& form, forms::Menu& popup) override;

 private:
  // Reads and carries out lines until `done` says so; false when the input ended first.
  bool RunLinesUntil(const std::function<bool()>& done);
  bool ReadLine(std::string& line);
  void Execute(const std::vector<std::string>& words);
  std::string WhatIsInFront() const;

  std::istream& input_;
  std::ostream& output_;
  bool interactive_;
  std::size_t lineNumber_ = 0;
  std::string currentLine_;
  std::string printedSinceExpect_;
  std::vector<CommandHandler> handlers_;
  forms::ModalDriver* previousDriver_ = nullptr;
  // The popup a `choose` line answers, and the entry it chose.
  forms::Menu* openPopup_ = nullptr;
  forms::Menu* chosenEntry_ = nullptr;
  bool popupAnswered_ = false;
};

}  // namespace host
