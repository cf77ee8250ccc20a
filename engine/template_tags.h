// The tags of a template body, "[FullName]", "[FirstName]" and "[Date]", and their replacement
// by a recipient's names and today's date. Tags match ignoring letter case and every
// occurrence is replaced. Only the text's own tags are replaced: a value put in is taken as it
// is, so a name that holds a tag stays that name. Item failures go to the caller.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/redemption/safe_item.h"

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

// What the tags become: a name tag without a value stays, "[Date]" always goes.
struct TagValues {
  std::optional<std::string> fullName;
  std::optional<std::string> firstName;
  std::string date;
};

// The values ReplaceTemplateTag puts in for the same arguments, read from the items (item
// failures go to the caller).
TagValues TemplateTagValues(const std::shared_ptr<redemption::SafeMailItem>& namesItem,
                            std::string_view mode, bool dateOnly,
                            const std::shared_ptr<redemption::SafeMailItem>& replyItem = nullptr,
                            TextKind kind = TextKind::kPlain);

// The tags of a text replaced by the values in one pass over the text (after the split-tag
// repair, when asked for): what a value puts in is never searched for tags, nor joined with the
// text around it into one. One scan finds the tags and the size of the result, so that a caller
// can write a body of many megabytes into one buffer reserved once. Keeps a view of the text:
// the text must outlive it.
class TagReplacement {
 public:
  TagReplacement(std::string_view text, TagValues values, bool repairSplitTags);
  TagReplacement(const TagReplacement&) = delete;
  TagReplacement& operator=(const TagReplacement&) = delete;

  bool Changes() const { return changes_; }
  std::size_t Size() const { return size_; }
  // Writes the text with its tags replaced onto the end of `out`.
  void AppendTo(std::string& out) const;

 private:
  struct Replacement {
    std::string_view tag;
    std::string_view value;
  };
  const Replacement* TagAt(std::size_t at) const;
  bool Scan(bool watchForSplitTags);

  TagValues values_;
  std::vector<Replacement> replacements_;  // the tags that have a value
  std::string repaired_;                   // the text with its split tags repaired, if it had any
  std::string_view text_;                  // the text, or the repaired one
  bool changes_ = false;
  std::size_t size_ = 0;
};

// Every occurrence of the tag (letter case ignored) in `text` becomes the value; returns
// `text`. One tag alone: replacing the tags one after another this way would search the values
// put in for the later tags.
const std::string& ReplaceTag(std::string& text, std::string_view tag, std::string_view value);

// Puts back together tags that the editor's proofing mark-up split: a stretch from `opening`
// to the next `closing` whose text without its mark-up is exactly one of the tags (letter case
// ignored) becomes that tag; any other stretch stays as it is. Works
// on `text` and returns it.
const std::string& RemoveGrammarCheck(std::string& text, std::string_view opening,
                                      std::string_view closing);

}  // namespace basGlobals
