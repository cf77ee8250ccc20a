#include "addin/ExplorerWrap.h"

#include <utility>

void ExplorerWrap::SetExplorer(std::shared_ptr<outlook::Explorer> explorer) {
  explorer_ = std::move(explorer);
}

std::shared_ptr<outlook::Explorer> ExplorerWrap::Explorer() const { return explorer_; }

void ExplorerWrap::SetKey(vb::Integer key) { key_ = key; }

// The window's command bars come with the full wrapper.
void ExplorerWrap::InitButton() {}
