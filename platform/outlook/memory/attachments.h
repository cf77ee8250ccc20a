// Attachments of a stand-in item: the file's bytes kept in the item, with MAPI properties of
// their own (an inline picture's content id).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/outlook/attachment.h"
#include "platform/outlook/mapi_property.h"

namespace outlook::memory {

class Item;

class Attachment : public outlook::Attachment {
 public:
  Attachment(std::string fileName, std::string displayName, std::string bytes,
             vb::Long position = 0);

  std::string FileName() const override { return fileName_; }
  std::string DisplayName() const override { return displayName_; }
  vb::Long Position() const override { return position_; }
  // Writes the bytes to the machine's file system.
  void SaveAsFile(const std::string& path) const override;

  // The stand-in's side.
  const std::string& Bytes() const { return bytes_; }
  PropertyValue Property(PropertyTag tag) const;
  void SetProperty(PropertyTag tag, PropertyValue value);
  const std::map<PropertyTag, PropertyValue>& Properties() const { return properties_; }

 private:
  std::string fileName_;
  std::string displayName_;
  std::string bytes_;
  vb::Long position_;
  std::map<PropertyTag, PropertyValue> properties_;
};

class AttachmentList : public outlook::Attachments {
 public:
  explicit AttachmentList(std::shared_ptr<memory::Item> item) : item_(std::move(item)) {}

  vb::Long Count() const override;
  std::shared_ptr<outlook::Attachment> Item(vb::Long index) const override;
  using outlook::Attachments::Add;
  // Reads the file from the machine's file system.
  std::shared_ptr<outlook::Attachment> Add(const std::string& source, OlAttachmentType type,
                                           vb::Long position,
                                           const std::string& displayName) override;
  void Remove(vb::Long index) override;

  // The stand-in's side: an attachment made of bytes, with no file behind it.
  std::shared_ptr<Attachment> AddBytes(const std::string& fileName, std::string bytes,
                                       const std::string& displayName = {},
                                       vb::Long position = 0);

 private:
  std::shared_ptr<memory::Item> item_;
};

}  // namespace outlook::memory
