// The inspector wrapper collection: one clsInspWrap per open item window of a mail, post,
// appointment or task, keyed by the decimal text of the wrapper's key.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "addin/clsInspWrap.h"
#include "addin/wrapper_keys.h"
#include "platform/outlook/item_window.h"
#include "platform/vb/collection.h"
#include "platform/vb/integer_types.h"

namespace basOutlInsp {

struct State {
  vb::Collection<std::shared_ptr<clsInspWrap>> gInspectorWrappers;
  // Outlives the collection: an unhook empties the collection, the count goes on.
  WrapperKeys gInspectorKey;
};

State& Data();

// Wraps the window, gives the item to the wrapper's reference of its kind, adds the wrapper
// and builds its command bar; returns the key text. Passes over every failure: a wrapper that
// could not enter the collection still builds its bar.
std::string AddInsp(const std::shared_ptr<outlook::Inspector>& inspector);
// Takes the wrapper out when it is the one under the key; otherwise leaves the collection as
// it is. Never fails.
void KillInsp(vb::Integer key, const std::shared_ptr<clsInspWrap>& wrapper);

// The windows of the wrappers in collection order, each wrapper looked up again by the text of
// its key (a wrapper that is not under its own key raises error 5). For the process engine,
// which closes the window of an item it is about to delete.
std::vector<std::shared_ptr<outlook::Inspector>> OpenItemWindows();

}  // namespace basOutlInsp
