// The script commands that act on the stand-in Outlook as a person would: go to a folder,
// select items, open one, start a new mail, answer or forward the open one, move the focus and the
// caret in an open item, and print an item or a folder's list. Keys typed into an open item go
// through `keys`, and `close` closes the window in front (an item window asks to save changes, as
// Outlook does).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/script/command_reach.h"
#include "platform/outlook/memory/application.h"

namespace host {

class ScriptRunner;

class OutlookCommands {
 public:
  OutlookCommands(ScriptRunner& runner, std::shared_ptr<outlook::memory::Application> outlook)
      : runner_(runner), outlook_(std::move(outlook)) {}

  // ScriptRunner::CommandHandler: true when the line was one of these commands.
  bool operator()(const std::vector<std::string>& words);
  // What each of these commands reaches.
  static const CommandReaches& Reaches();

 private:
  void GoToFolder(const std::vector<std::string>& words);
  void SelectItems(const std::vector<std::string>& words);
  void OpenItem(const std::vector<std::string>& words);
  void NewMail(const std::vector<std::string>& words);
  // `reply`, `reply-all` and `forward` on the item window in front, as a person clicks them.
  void Respond(const std::vector<std::string>& words);
  // `another-addin-cancels`: from now on another add-in cancels that response of the item in
  // front (or of the selected items), perhaps opening its own window instead.
  void CancelResponses(const std::vector<std::string>& words);
  void Focus(const std::vector<std::string>& words);
  void Caret(const std::vector<std::string>& words);
  // `select-body "text"`: selects the first place the body shows the text, as a person drags
  // the mouse over it.
  void SelectInBody(const std::vector<std::string>& words);
  // `keys` and `press` into an item window, which handles fewer keys than a form.
  void TypeKeys(const std::vector<std::string>& words);
  void Save(const std::vector<std::string>& words);
  void Close(const std::vector<std::string>& words);
  void Print(const std::vector<std::string>& words);

  ScriptRunner& runner_;
  std::shared_ptr<outlook::memory::Application> outlook_;
};

}  // namespace host
