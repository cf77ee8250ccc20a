// Word's global templates and add-ins: template files that Word loads beside the documents it
// edits. An installed one brings its command bars into every document's CommandBars.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/com/object.h"
#include "platform/vb/integer_types.h"

namespace word {

class AddIn : public com::Object {
 public:
  // The file name ("ScribbetQuenlo.dot") and the full path.
  virtual std::string Name() const = 0;
  virtual std::string FullName() const = 0;
  virtual bool Installed() const = 0;
  virtual void SetInstalled(bool installed) = 0;
};

class AddIns : public com::Object {
 public:
  virtual vb::Long Count() const = 0;
  // By full name or by name, letter case ignored; error 5 when none matches.
  virtual std::shared_ptr<AddIn> Item(const std::string& name) const = 0;
  // Loads the template file at the full name (installed unless `install` is false). Error 53
  // when the file is missing, 5151 when it is no template Word can read; the one already
  // loaded from that file when there is one.
  virtual std::shared_ptr<AddIn> Add(const std::string& fileName,
                                     std::optional<bool> install = std::nullopt) = 0;
};

// A template Word has open: a loaded add-in's file.
class Template : public com::Object {
 public:
  virtual std::string Name() const = 0;
  virtual std::string FullName() const = 0;
  // False once Word's bars of the template changed; Word offers to save an unsaved template
  // when it closes.
  virtual bool Saved() const = 0;
  virtual void SetSaved(bool saved) = 0;
};

class Templates : public com::Object {
 public:
  virtual vb::Long Count() const = 0;
  // By full name or by name, letter case ignored; error 5 when none matches.
  virtual std::shared_ptr<Template> Item(const std::string& name) const = 0;
};

}  // namespace word
