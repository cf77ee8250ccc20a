/*
 * Keeps each attachment as an entry in the item's own attachment list, so AttachmentList holds
 * nothing but the item and every count, lookup, add and removal works on that item's entries.
 * Indexes are 1-based, checked by CheckIndex against Count before use. Add reads a file's bytes
 * and hands them to AddBytes, which builds the Attachment. An Attachment carries its bytes and a
 * map of MAPI properties, and SaveAsFile writes those bytes back out.
 */
#include "platform/outlook/memory/attachments.h"

#include <utility>

#include "platform/outlook/errors.h"
#include "platform/outlook/memory/item.h"
#include "platform/vb/error.h"
#include "platform/vb/numbers.h"
#include "platform/win/machine.h"

namespace outlook::memory {

namespace {

// The last name of a Windows path text.
std::string FileNameOf(const std::string& path) {
  // Any of backslash, slash or colon ends the folders: "C:\Docs\Quote.pdf" gives "Quote.pdf" and
  // "C:file.txt" gives "file.txt"; with no separator the whole text is returned, and a trailing
  // one gives "".
  const std::size_t slash = path.find_last_of("\\/:");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Attachment::Attachment(std::string fileName, std::string displayName, std::string bytes,
                       vb::Long position)
    : fileName_(std::move(fileName)),
      displayName_(std::move(displayName)),
      bytes_(std::move(bytes)),
      position_(position) {}

void Attachment::SaveAsFile(const std::string& path) const {
  win::CurrentMachine().Files().WriteAll(path, bytes_);
}

PropertyValue Attachment::Property(PropertyTag tag) const {
  const auto found = properties_.find(tag);
  // A tag never set gives a default-constructed PropertyValue.
  return found == properties_.end() ? PropertyValue{} : found->second;
}

void Attachment::SetProperty(PropertyTag tag, PropertyValue value) {
  // Setting a tag again replaces its earlier value.
  properties_[tag] = std::move(value);
}

vb::Long AttachmentList::Count() const {
  return vb::LongFromSize(item_->AttachmentEntries().size());
}

std::shared_ptr<outlook::Attachment> AttachmentList::Item(vb::Long index) const {
  CheckIndex(index, Count());
  // Index 1 is the first entry, so entries[index - 1].
  return item_->AttachmentEntries()[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<outlook::Attachment> AttachmentList::Add(const std::string& source,
                                                         OlAttachmentType type, vb::Long position,
                                                         const std::string& displayName) {
  // Only by-value attachments are kept, and the type is checked before any file is read.
  if (type != olByValue) vb::Raise(vb::kInvalidProcedureCall);
  std::string bytes = win::CurrentMachine().Files().ReadAllBytes(source);
  return AddBytes(FileNameOf(source), std::move(bytes), displayName, position);
}

std::shared_ptr<Attachment> AttachmentList::AddBytes(const std::string& fileName, std::string bytes,
                                                     const std::string& displayName,
                                                     vb::Long position) {
  // An empty display name falls back to the file name; position is only stored, and the attachment
  // is always appended last.
  auto attachment = std::make_shared<Attachment>(
      fileName, displayName.empty() ? fileName : displayName, std::move(bytes), position);
  item_->AttachmentEntries().push_back(attachment);
  return attachment;
}

void AttachmentList::Remove(vb::Long index) {
  CheckIndex(index, Count());
  auto& entries = item_->AttachmentEntries();
  // The entries after it move down one, so their indexes drop by one.
  entries.erase(entries.begin() + (index - 1));
}

}  // namespace outlook::memory
