// Attachments of an item. Their contents live in the item; Add and SaveAsFile read and write
// files of the machine's file system.
#pragma once

#include <memory>
#include <string>

#include "platform/com/object.h"
#include "platform/outlook/constants.h"
#include "platform/vb/integer_types.h"

namespace outlook {

class Attachment : public com::Object {
 public:
  virtual std::string FileName() const = 0;
  virtual std::string DisplayName() const = 0;
  // Where the attachment stands in a rich-text body: the position Add was given, 0 when none.
  virtual vb::Long Position() const = 0;
  virtual void SaveAsFile(const std::string& path) const = 0;
};

class Attachments : public com::Object {
 public:
  virtual vb::Long Count() const = 0;
  virtual std::shared_ptr<Attachment> Item(vb::Long index) const = 0;
  // Attaches a copy of the file at the position (kept on the attachment; only a rich-text
  // body shows it); an empty display name takes the file's name.
  virtual std::shared_ptr<Attachment> Add(const std::string& source, OlAttachmentType type,
                                          vb::Long position, const std::string& displayName) = 0;
  // Add without a position.
  std::shared_ptr<Attachment> Add(const std::string& source, OlAttachmentType type = olByValue,
                                  const std::string& displayName = {}) {
    return Add(source, type, 0, displayName);
  }
  virtual void Remove(vb::Long index) = 0;
};

}  // namespace outlook
