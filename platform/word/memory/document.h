// The stand-in's Word document: the body of an item window's editor as Word shows it when Word
// is the e-mail editor. What Word types, pastes or selects goes into that editor, so the
// window shows it and the item's Save commits it like anything a person typed.
//
// Word's selection lives in the body. When another field of the window (To, Subject...) has
// the focus, the selection's and Select's edits first move the focus to the body, with the
// caret at its end: the stand-in keeps one caret per window, not one per field.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/outlook/memory/editor/editor.h"
#include "platform/outlook/memory/fault_table.h"
#include "platform/vb/integer_types.h"
#include "platform/word/document.h"
#include "platform/word/memory/word_program.h"

namespace word::memory {

// What a call on a document whose window has closed raises, as a released Word object does.
inline constexpr vb::Long kObjectDisconnected = -2147417848;

class Document : public word::Document, public std::enable_shared_from_this<Document> {
 public:
  // The Word program is the one editing every window's mail; a document of its own makes one.
  explicit Document(std::weak_ptr<outlook::memory::Editor> editor,
                    std::shared_ptr<WordProgram> word = std::make_shared<WordProgram>())
      : editor_(std::move(editor)), word_(std::move(word)) {}

  std::shared_ptr<word::Application> Application() const override;
  std::shared_ptr<word::Range> Range(vb::Long start, vb::Long end) const override;
  std::shared_ptr<word::Range> Content() const override;
  // Word's bars, shared by every document of the program.
  std::shared_ptr<office::CommandBars> CommandBars() const override;

  // The stand-in's side. Faults are named by member ("Paste", "TypeText", "Range", "Text",
  // "Select", "Copy") and serve the document and everything it hands out.
  outlook::memory::FaultTable& Faults() { return faults_; }
  // The window closed: from now on every call raises kObjectDisconnected.
  void Disconnect() { editor_.reset(); }
  WordProgram& Word() const { return *word_; }

  // For the document's selection and ranges: the editor behind the document, after the
  // member's fault and the disconnection check.
  std::shared_ptr<outlook::memory::Editor> Editor(std::string_view member) const;
  // The same, with the focus moved to the body when another field has it.
  std::shared_ptr<outlook::memory::Editor> Body(std::string_view member) const;

 private:
  std::weak_ptr<outlook::memory::Editor> editor_;
  std::shared_ptr<WordProgram> word_;
  outlook::memory::FaultTable faults_;
};

}  // namespace word::memory
