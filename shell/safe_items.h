// Redemption's safe items, made by ProgID and attached to an Outlook item, as every reader that
// must not trigger Outlook's security prompt uses them.
#pragma once

#include <memory>
#include <string_view>

#include "platform/outlook/item.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item.h"
#include "shell/create_object.h"

namespace shell {

// A safe mail item (or, with kSafePostItem, a safe post item) whose Item is `item`. Raises what
// CreateObject raises when Redemption is missing.
inline std::shared_ptr<redemption::SafeItem> SafeItemFor(
    const std::shared_ptr<outlook::Item>& item,
    std::string_view progId = redemption::kSafeMailItem) {
  auto safe = CreateObjectAs<redemption::SafeItem>(progId);
  safe->SetItem(item);
  return safe;
}

}  // namespace shell
