// ExplorerWrap: the add-in's companion of one main window (explorer). It keeps the window and
// its key in the explorer wrapper collection; InitButton adds the add-in's toolbar popup and
// Tools menu entries to the window.
#pragma once

#include <memory>

#include "platform/outlook/explorer.h"
#include "platform/vb/integer_types.h"

class ExplorerWrap {
 public:
  void SetExplorer(std::shared_ptr<outlook::Explorer> explorer);
  std::shared_ptr<outlook::Explorer> Explorer() const;
  // The key under which the wrapper sits in the explorer wrapper collection.
  void SetKey(vb::Integer key);
  vb::Integer Key() const { return key_; }
  // Adds the add-in's toolbar popup and Tools menu entries to the window.
  void InitButton();

 private:
  std::shared_ptr<outlook::Explorer> explorer_;
  vb::Integer key_ = 0;
};
