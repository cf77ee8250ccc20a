/*
 * Holds a store's root folder, its entry-id index and its map of default folders. SetRootFolder
 * rebuilds the index from the new tree, and default folders are held weakly.
 */
#include "platform/outlook/memory/store.h"

#include <utility>

#include "platform/outlook/memory/folder.h"

namespace outlook::memory {

Store::Store(std::weak_ptr<Session> session, std::string storeId, StoreKind kind,
             std::string pstPath)
    : session_(std::move(session)),
      storeId_(std::move(storeId)),
      kind_(kind),
      pstPath_(std::move(pstPath)) {}

std::string Store::DisplayName() const {
  return root_ ? root_->Name() : std::string();
}

void Store::SetRootFolder(std::shared_ptr<Folder> root) {
  // Cleared first so that ids from an earlier tree do not stay. A null root leaves the index
  // empty.
  index_ = {};
  root_ = std::move(root);
  if (root_) index_.AddTree(root_);
}

std::shared_ptr<Folder> Store::DefaultFolder(OlDefaultFolders folder) const {
  const auto found = defaultFolders_.find(folder);
  return found == defaultFolders_.end() ? nullptr : found->second.lock();
}

void Store::SetDefaultFolder(OlDefaultFolders folder, const std::shared_ptr<Folder>& target) {
  defaultFolders_[folder] = target;
}

}  // namespace outlook::memory
