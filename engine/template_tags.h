// The tags of a template body, "[FullName]", "[FirstName]" and "[Date]", and their replacement
// by a recipient's names and today's date. Tags match ignoring letter case and every
// occurrence is replaced. Item failures go to the caller.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "redemption/safe_item.h"

namespace basGlobals {

inline constexpr char kFullNameTag[] = "[FullName]";
inline constexpr char kFirstNameTag[] = "[FirstName]";
inline constexpr char kDateTag[] = "[Date]";

// What the text is: values going into HTML are escaped, plain (and rich) text takes them as
// they are.
enum class TextKind { kPlain, kHtml };

// Repairs split tags, then replaces the tags in `text`; returns `text`.
// Without a names item only "[Date]" is replaced. Mode "Recipient" (any letter case) takes the
// names from the names item's first resolved To recipient (fall-back: that recipient's Name);
// another mode replaces only "[Date]" when dateOnly is set, else takes the names from the
// reply item's first resolved To recipient (fall-back: the names item's SenderName). Without
// a qualifying recipient the name tags stay.
const std::string& ReplaceTemplateTag(
    std::string& text, const std::shared_ptr<redemption::SafeMailItem>& namesItem,
    std::string_view mode, const bool& dateOnly,
    const std::shared_ptr<redemption::SafeMailItem>& replyItem = nullptr,
    TextKind kind = TextKind::kPlain);

// Every occurrence of the tag (letter case ignored) in `text` becomes the value; returns
// `text`.
const std::string& ReplaceTag(std::string& text, std::string_view tag, std::string_view value);

// Puts back together tags that the editor's proofing mark-up split: a stretch from `opening`
// to the next `closing` whose text without its mark-up is exactly one of the tags (letter case
// ignored) becomes that tag; any other stretch stays as it is. Works
// on `text` and returns it.
const std::string& RemoveGrammarCheck(std::string& text, std::string_view opening,
                                      std::string_view closing);

}  // namespace basGlobals
