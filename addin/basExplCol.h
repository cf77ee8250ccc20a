// The explorer wrapper collection: one ExplorerWrap per open main window, keyed by the decimal
// text of the wrapper's key.
#pragma once

#include <memory>

#include "addin/ExplorerWrap.h"
#include "addin/wrapper_keys.h"
#include "platform/outlook/explorer.h"
#include "platform/vb/collection.h"
#include "platform/vb/integer_types.h"

namespace basExplCol {

struct State {
  vb::Collection<std::shared_ptr<ExplorerWrap>> gExplorerWrappers;
  // Outlives the collection: an unhook empties the collection, the count goes on.
  WrapperKeys gExplorerKey;
};

State& Data();

// Wraps the window, adds the wrapper and lets it add its toolbar popup and menu entries.
// A failure reaches the caller; one while the wrapper adds its entries leaves it in the
// collection.
void AddExpl(const std::shared_ptr<outlook::Explorer>& explorer);
// Takes the wrapper out and empties the caller's reference when it is the one under the key;
// otherwise raises error 1 ("Unexpected Error in KillExpl") and leaves the collection as it is.
void KillExpl(vb::Integer key, std::shared_ptr<ExplorerWrap>& wrapper);

}  // namespace basExplCol
