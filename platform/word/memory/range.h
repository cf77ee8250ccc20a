// A range of the stand-in Word document: characters of the item window's body, by position.
// Unlike Word's, the range does not follow later edits: positions are read when used, and
// those past the end of the body stand for its end.
#pragma once

#include <memory>
#include <string>

#include "platform/vb/integer_types.h"
#include "platform/word/document.h"

namespace word::memory {

class Document;

class Range : public word::Range {
 public:
  Range(std::shared_ptr<const Document> document, vb::Long start, vb::Long end)
      : document_(std::move(document)), start_(start), end_(end) {}

  std::string Text() const override;
  // Typed over the range's characters, as the editor takes keys.
  void SetText(const std::string& text) override;
  void Select() override;
  void Copy() const override;

 private:
  // The characters as the window shows them, each line break as lineBreak.
  std::string Characters(const char* member, const std::string& lineBreak) const;

  std::shared_ptr<const Document> document_;
  vb::Long start_;
  vb::Long end_;
};

}  // namespace word::memory
