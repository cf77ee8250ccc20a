// The stand-in's Word program: the one Word that edits the mail of every item window of an
// Outlook whose e-mail editor is Word. It keeps Word's add-ins (loaded template files), their
// templates and Word's command bars, which every document shows. An installed add-in's bar is
// on those bars, shown; its buttons run the template's macros: CreateObject of the object the
// template names, then its method by name. A macro's failure is Word's to show: a message box
// titled "Microsoft Visual Basic".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/com/event.h"
#include "platform/office/memory/command_bars.h"
#include "platform/word/add_ins.h"
#include "platform/word/memory/template_file.h"

namespace word::memory {

class LoadedAddIn;

class WordProgram : public std::enable_shared_from_this<WordProgram> {
 public:
  std::shared_ptr<word::AddIns> AddIns();
  std::shared_ptr<word::Templates> Templates();
  std::shared_ptr<office::memory::BarList> Bars() const { return bars_; }

  // For the add-ins: a template file read, its bar put on or taken off Word's bars.
  std::shared_ptr<LoadedAddIn> Load(const std::string& fullName);
  void ShowBar(const TemplateDefinition& definition);
  void HideBar(const TemplateDefinition& definition);
  const std::vector<std::shared_ptr<LoadedAddIn>>& Loaded() const { return loaded_; }

 private:
  void AddButton(office::CommandBarControls& controls, const TemplateControl& control);

  std::vector<std::shared_ptr<LoadedAddIn>> loaded_;
  std::shared_ptr<office::memory::BarList> bars_ =
      std::make_shared<office::memory::BarList>(std::make_shared<office::memory::SharedClicks>());
  std::vector<com::Connection> macros_;
};

// One loaded template file as Word's add-in; Templates hands out its template.
class LoadedAddIn : public word::AddIn {
 public:
  LoadedAddIn(std::weak_ptr<WordProgram> word, std::string fullName,
              TemplateDefinition definition);

  std::string Name() const override;
  std::string FullName() const override { return fullName_; }
  bool Installed() const override { return installed_; }
  void SetInstalled(bool installed) override;
  // The template's: whether Word would offer to save it.
  bool Saved() const { return saved_; }
  void SetSaved(bool saved) { saved_ = saved; }

 private:
  std::weak_ptr<WordProgram> word_;
  std::string fullName_;
  TemplateDefinition definition_;
  bool installed_ = false;
  bool saved_ = true;
};

}  // namespace word::memory
