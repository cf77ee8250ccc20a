// ImageList: the pictures a tree view draws beside its nodes, numbered from 1 and each
// optionally found by a key. It never shows on the form itself. Pictures are resource names.
// Like the other common controls it raises its own error numbers, declared here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

enum CommonControlsError : long {
  kIndexOutOfBounds = 35600,
  kElementNotFound = 35601,
  kKeyNotUnique = 35602,
  kControlDeleted = 35605,
  kImageListNotInitialized = 35613,
};

struct ListImage {
  int index = 0;
  std::string key;
  std::string picture;
};

class ListImages {
 public:
  // Appends a picture; an empty key adds it without one. Raises 35602 for a key already
  // there (letter case ignored).
  ListImage Add(std::string key, std::string picture);
  int Count() const { return static_cast<int>(images_.size()); }
  // 35600 for an index outside 1 to Count.
  ListImage Item(int index) const;
  // 35601 when no picture has the key.
  ListImage Item(std::string_view key) const;
  void Remove(int index);
  void Clear() { images_.clear(); }

 private:
  struct Entry {
    std::string key;
    std::string picture;
  };
  int Find(std::string_view key) const;  // 0 for none
  void RequireIndex(int index) const;

  std::vector<Entry> images_;
};

class ImageList : public Control {
 public:
  using Control::Control;

  // Qualified type names: the member is named after its type.
  forms::ListImages& ListImages();
  const forms::ListImages& ListImages() const;

 protected:
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  forms::ListImages images_;
  forms::ListImages designedImages_;
};

}  // namespace forms
