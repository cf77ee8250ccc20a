// Word's object model as far as the add-in reaches it: the document that an item window's
// WordEditor gives when Word is the e-mail editor, its application's selection (the caret)
// and ranges of its text. Positions count characters as Word does: a line break is one.
#pragma once

#include <memory>
#include <string>

#include "platform/com/object.h"
#include "platform/office/command_bars.h"
#include "platform/word/add_ins.h"
#include "platform/vb/integer_types.h"

namespace word {

class Range : public com::Object {
 public:
  // The characters of the range; a line break reads as a paragraph mark, "\r".
  virtual std::string Text() const = 0;
  // Replaces the range's characters; a paragraph mark, "\r", is a line break.
  virtual void SetText(const std::string& text) = 0;
  // Makes the range the selection.
  virtual void Select() = 0;
  // Replaces the clipboard's contents with the range's text (line breaks as CR LF).
  virtual void Copy() const = 0;
};

class Selection : public com::Object {
 public:
  // Puts the clipboard in place of the selection: its "HTML Format" fragment when it holds
  // one, else its text.
  virtual void Paste() = 0;
  // Types the text in place of the selection; the caret ends after it.
  virtual void TypeText(const std::string& text) = 0;
};

class Application : public com::Object {
 public:
  virtual std::shared_ptr<word::Selection> Selection() const = 0;
  virtual std::shared_ptr<word::AddIns> AddIns() const = 0;
  virtual std::shared_ptr<word::Templates> Templates() const = 0;
};

class Document : public com::Object {
 public:
  virtual std::shared_ptr<word::Application> Application() const = 0;
  // The characters from start up to end; error 5 for a negative start or an end before it.
  // Positions past the end of the document stand for its end.
  virtual std::shared_ptr<word::Range> Range(vb::Long start, vb::Long end) const = 0;
  // The whole text.
  virtual std::shared_ptr<word::Range> Content() const = 0;
  // The document window's bars, with those of Word's installed add-ins.
  virtual std::shared_ptr<office::CommandBars> CommandBars() const = 0;
};

}  // namespace word
