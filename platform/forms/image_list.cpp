/*
 * Keeps a list of pictures with keys, numbered from 1. Key lookup ignores letter case, and an
 * ImageList control saves and restores a whole copy of the list as its design.
 */
#include "platform/forms/image_list.h"

#include "platform/vb/error.h"
#include "platform/vb/text.h"

namespace forms {

ListImage ListImages::Add(std::string key, std::string picture) {
  // An empty key is never looked up, so any number of pictures can be added without a key.
  if (!key.empty() && Find(key) != 0) {
    vb::Raise(kKeyNotUnique, "Key is not unique in collection", "ImageList");
  }
  images_.push_back({std::move(key), std::move(picture)});
  // The new entry is last, so its index is Count.
  return Item(Count());
}

ListImage ListImages::Item(int index) const {
  RequireIndex(index);
  const Entry& entry = images_[static_cast<std::size_t>(index - 1)];
  return {index, entry.key, entry.picture};
}

ListImage ListImages::Item(std::string_view key) const {
  const int index = Find(key);
  if (index == 0) vb::Raise(kElementNotFound, "Element not found", "ImageList");
  return Item(index);
}

void ListImages::Remove(int index) {
  RequireIndex(index);
  // The pictures after the removed one move down one index.
  images_.erase(images_.begin() + (index - 1));
}

int ListImages::Find(std::string_view key) const {
  if (key.empty()) return 0;
  for (std::size_t i = 0; i < images_.size(); ++i) {
    // Returns the 1-based index of the first match; 0 means none.
    if (vb::StrComp(images_[i].key, key, vb::vbTextCompare) == 0) return static_cast<int>(i) + 1;
  }
  return 0;
}

void ListImages::RequireIndex(int index) const {
  if (index < 1 || index > Count())
    vb::Raise(kIndexOutOfBounds, "Index out of bounds", "ImageList");
}

forms::ListImages& ImageList::ListImages() {
  Touch();
  return images_;
}

const forms::ListImages& ImageList::ListImages() const {
  Touch();
  return images_;
}

void ImageList::SaveDesign() {
  Control::SaveDesign();
  // The saved copy is separate from the list, so later edits leave the design unchanged.
  designedImages_ = images_;
}

void ImageList::RestoreDesign() {
  Control::RestoreDesign();
  images_ = designedImages_;
}

}  // namespace forms
