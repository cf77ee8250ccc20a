// Outlook's own bars for its windows, holding the usual entries, none of them temporary.
#pragma once

#include <memory>

#include "platform/office/memory/command_bars.h"

namespace office::memory {

// "Standard" (a toolbar) and "Menu Bar" with "&File", "&Edit", "&View", "&Go", "&Tools",
// "&Actions" and "&Help".
std::shared_ptr<BarList> ExplorerBars(std::shared_ptr<SharedClicks> clicks);
// "Standard" and "Menu Bar" of an item window.
std::shared_ptr<BarList> InspectorBars(std::shared_ptr<SharedClicks> clicks);
// A fresh "Context Menu" for selected items, holding Outlook's own entries, the first a button.
std::shared_ptr<Bar> ItemContextMenu(std::shared_ptr<SharedClicks> clicks);

}  // namespace office::memory
