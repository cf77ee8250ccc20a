// ScriptRunner: plays the person in front of the stand-in desktop from a script, one action a
// line (the language is described in docs/host-script.md). It prints the transcript as it
// grows. When the add-in shows a window modally, the lines that follow act inside that window
// until it closes, so a script reads top to bottom as the person's session. A `meanwhile` line
// holds its command back until the program next lets input in (DoEvents), as a person acting
// while the add-in is busy. While a modal window or a message box is open, a line that acts on
// a window behind it is refused (command_reach.h).
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/script/command_reach.h"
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

  // Adds a group of commands: a CommandHandler whose static Reaches() declares what each of its
  // verbs reaches (a verb no group declares is an unknown command). A verb that several groups
  // share must reach alike in each.
  template <class Commands>
  void AddCommands(Commands commands) {
    DeclareReaches(Commands::Reaches());
    handlers_.push_back(CommandHandler(std::move(commands)));
  }

  // Runs the script to its end: 0 when every line was carried out, 1 when one could not be or
  // an `expect` failed (the runner then prints which line and what was in front). A `meanwhile`
  // line fails the script as any other line: when its command fails, or when the script ends
  // before a DoEvents ran it; so does an `answer` or `file-dialog` line whose answer no box or
  // dialog took by the end. `start`, when given, runs first (Outlook starting and connecting its
  // add-ins): the script's first lines act in the windows and answer the boxes it shows, and its
  // failures are reported as a line's. A stop asked for (StopWhen) ends the run before the next
  // line, with 1 and Stopped() true.
  int Run(const std::function<void()>& start = nullptr);

  // Asked before each line is read: true stops the run there.
  void StopWhen(std::function<bool()> requested) { stopRequested_ = std::move(requested); }
  bool Stopped() const { return stopped_; }

  // Prints a text as part of the output (and of what the next `expect` looks at).
  void Print(const std::string& text);
  // Why what was printed did not all reach the output (a full disk, a file-size limit, a reader
  // that went away), in the system's words; empty while every write went. The run goes on
  // regardless: the transcript is its record, not its input. Flushes what is pending first.
  std::string OutputFailure();

  // forms::ModalDriver
  void DriveModal(forms::Form& form) override;
  forms::Menu* PickFromPopup(forms::Form& form, forms::Menu& popup) override;
  // While Outlook starts, a box comes before any line can answer it: the script's next lines
  // are read until one queues an answer.
  void AnswerUnforeseenBox(const std::string& title) override;

 private:
  // Notes what each verb reaches; a verb declared again must reach alike (std::logic_error).
  void DeclareReaches(const CommandReaches& reaches);
  // Reads and carries out lines until `done` says so; false when the input ended first.
  bool RunLinesUntil(const std::function<bool()>& done);
  bool ReadLine(std::string& line);
  // Runs `body`; false when it failed (reported) or was stopped.
  bool Reported(const std::function<void()>& body);
  // Carries out one line; a `meanwhile` command that failed while it ran stops the script here.
  void ExecuteLine(const std::vector<std::string>& words);
  void Execute(const std::vector<std::string>& words);
  // Notes the line of an answer for a box or a dialog, once the line queued it.
  void NoteAnswerLine(const std::vector<std::string>& words);
  // `meanwhile COMMAND...`: queues the command as input for the program's next DoEvents.
  void Meanwhile(const std::vector<std::string>& words);
  void RunQueuedLine(int id, const std::vector<std::string>& command);
  void ThrowQueuedFailure();
  // Fails the script at the first line whose promise the script's end left unkept: a
  // `meanwhile` line still waiting, an answer no message box or file dialog took.
  void ThrowUnusedLine();
  std::string WhatIsInFront() const;
  // Writes the text to the output and flushes it, noting the first write that failed.
  void Send(std::string_view text);

  std::istream& input_;
  std::ostream& output_;
  bool interactive_;
  // errno of the first write to the output that failed; 0 while all went.
  int outputError_ = 0;
  std::size_t lineNumber_ = 0;
  std::string currentLine_;
  std::string printedSinceExpect_;
  std::vector<CommandHandler> handlers_;
  // What each verb reaches, as the groups of commands declare it.
  std::map<std::string, Reach, std::less<>> reaches_;
  // The title of the message box whose answer the lines being read are to give.
  std::optional<std::string> messageBoxInFront_;
  // The title of that box when a line failed before answering it (or none answered it), for
  // the report of the failure to name as the window in front.
  std::optional<std::string> boxInFrontAtFailure_;
  std::function<bool()> stopRequested_;
  bool stopped_ = false;
  bool starting_ = false;
  // How many script lines are being carried out, nested in modal windows.
  int linesRunning_ = 0;
  forms::ModalDriver* previousDriver_ = nullptr;
  // The popup a `choose` line answers, and the entry it chose.
  forms::Menu* openPopup_ = nullptr;
  forms::Menu* chosenEntry_ = nullptr;
  bool popupAnswered_ = false;

  // A script line, by its number and text.
  struct Line {
    std::size_t number = 0;
    std::string text;
  };
  // The lines that queued answers for message boxes and for file dialogs, in their order: the
  // queues are taken from the front, so the last ones are those still waiting.
  std::vector<Line> answerLines_;
  std::vector<Line> fileDialogLines_;
  // The line being carried out: a script line, or a `meanwhile` line run at a DoEvents.
  Line executing_;
  // The `meanwhile` lines queued and not yet run, by the order they were queued in.
  std::map<int, Line> waitingLines_;
  int lastQueuedId_ = 0;
  // The first queued line that failed, and the message saying how, until it is reported.
  std::optional<std::pair<Line, std::string>> queuedFailure_;
  // Queued commands outlive the runner on the desktop's queue; they act only while it lives.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace host
