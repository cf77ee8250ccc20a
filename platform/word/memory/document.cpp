/*
 * Implements the in-memory Word document on top of an Outlook item editor that it holds only
 * weakly. Every member first passes the fault check for its own name, then needs the editor still
 * alive, and otherwise raises the disconnected automation error. The Selection and Application
 * objects it hands out hold the document shared, so they repeat this check on each call of theirs.
 */
#include "platform/word/memory/document.h"

#include <limits>

#include "platform/outlook/memory/clipboard_paste.h"
#include "platform/vb/error.h"
#include "platform/word/memory/range.h"

namespace word::memory {

namespace {

using outlook::memory::EditorField;

class Selection : public word::Selection {
 public:
  explicit Selection(std::shared_ptr<const Document> document) : document_(std::move(document)) {}

  // Both edits go through Body, which moves the focus to the body field first, so the text lands
  // in the body even when another field held focus.
  void Paste() override { outlook::memory::PasteClipboard(*document_->Body("Paste")); }
  void TypeText(const std::string& text) override { document_->Body("TypeText")->Type(text); }

 private:
  std::shared_ptr<const Document> document_;
};

class Application : public word::Application {
 public:
  explicit Application(std::shared_ptr<const Document> document)
      : document_(std::move(document)) {}

  std::shared_ptr<word::Selection> Selection() const override {
    // The editor check only guards the call; its result is not used, and AddIns and Templates
    // below do the same.
    document_->Editor("Selection");
    return std::make_shared<memory::Selection>(document_);
  }
  std::shared_ptr<word::AddIns> AddIns() const override {
    document_->Editor("AddIns");
    return document_->Word().AddIns();
  }
  std::shared_ptr<word::Templates> Templates() const override {
    document_->Editor("Templates");
    return document_->Word().Templates();
  }

 private:
  std::shared_ptr<const Document> document_;
};

}  // namespace

std::shared_ptr<word::Application> Document::Application() const {
  Editor("Application");
  return std::make_shared<memory::Application>(shared_from_this());
}

std::shared_ptr<word::Range> Document::Range(vb::Long start, vb::Long end) const {
  Editor("Range");
  // For example, Range(3, 2) raises 5, while Range(2, 2) gives an empty range.
  if (start < 0 || end < start) vb::Raise(vb::kInvalidProcedureCall);
  return std::make_shared<memory::Range>(shared_from_this(), start, end);
}

std::shared_ptr<word::Range> Document::Content() const {
  Editor("Content");
  // The end is the largest Long, which the range reads as the document's end, so the content
  // follows the text as it grows.
  return std::make_shared<memory::Range>(shared_from_this(), 0,
                                         std::numeric_limits<vb::Long>::max());
}

std::shared_ptr<office::CommandBars> Document::CommandBars() const {
  Editor("CommandBars");
  return word_->Bars();
}

std::shared_ptr<outlook::memory::Editor> Document::Editor(std::string_view member) const {
  // The fault check runs before the editor is looked up, so a fault set for the member wins over a
  // disconnected editor.
  faults_.Check(member);
  auto editor = editor_.lock();
  if (editor == nullptr) {
    vb::Raise(kObjectDisconnected,
              "Automation error\nThe object invoked has disconnected from its clients.");
  }
  return editor;
}

std::shared_ptr<outlook::memory::Editor> Document::Body(std::string_view member) const {
  auto editor = Editor(member);
  if (editor->FocusedField() != EditorField::Body) editor->Focus(EditorField::Body);
  return editor;
}

}  // namespace word::memory
