// The collection of explorer wrappers: one ExplorerWrap per open main window, keyed by the
// decimal text of the wrapper's 16-bit key.
#pragma once

#include <memory>

#include "platform/vb/collection.h"
#include "platform/vb/integer_types.h"

class ExplorerWrap;

namespace basExplCol {

struct State {
  vb::Collection<std::shared_ptr<ExplorerWrap>> gExplorerWrappers;
};

State& Data();

// Removes the wrapper kept under the key's text and empties the caller's reference. Raises
// error 1 "Unexpected Error in KillExpl" when the key finds another wrapper; a key that is not
// there raises what the collection raises.
void KillExpl(vb::Integer key, std::shared_ptr<ExplorerWrap>& wrapper);

}  // namespace basExplCol
