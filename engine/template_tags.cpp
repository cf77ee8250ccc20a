#include "engine/template_tags.h"

#include <functional>
#include <vector>

#include "engine/ascii_search.h"
#include "engine/html_escape.h"
#include "engine/recipient_names.h"
#include "platform/outlook/recipient.h"
#include "platform/redemption/safe_recipient.h"
#include "platform/vb/date.h"
#include "platform/vb/error.h"
#include "platform/vb/format.h"
#include "platform/vb/text.h"

namespace basGlobals {

namespace {

constexpr char kSplitTagOpening[] = "[<span";
constexpr char kSplitTagClosing[] = "</span>]";
constexpr std::size_t kLongestTag = sizeof(kFirstNameTag) - 1;

char FoldAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the ASCII word (a tag, mark-up) begins at `at`, ASCII letter case ignored. It runs at
// every bracket of a body of many megabytes, so it is kept here, where the compiler can inline
// it, and it looks at the word's last byte first: tags differ in length, so the closing
// bracket where this tag's would be rules out the other tags, and most mark-up, at one byte.
bool WordAt(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size() ||
      FoldAscii(text[at + word.size() - 1]) != FoldAscii(word.back())) {
    return false;
  }
  for (std::size_t i = 0; i + 1 < word.size(); ++i) {
    if (FoldAscii(text[at + i]) != FoldAscii(word[i])) return false;
  }
  return true;
}

// The tag a split stretch stands for, or "": its text without mark-up must be exactly one of
// the tags, so that a stretch holding the user's own words is never taken for one.
std::string_view TagOfStretch(std::string_view stretch) {
  std::string visible;
  bool inMarkup = false;
  for (char c : stretch) {
    if (inMarkup) {
      inMarkup = c != '>';
    } else if (c == '<') {
      inMarkup = true;
    } else {
      visible += c;
      if (visible.size() > kLongestTag) return {};
    }
  }
  for (std::string_view tag : {kFullNameTag, kFirstNameTag, kDateTag}) {
    if (visible.size() == tag.size() && engine::FindIgnoringCase(visible, tag) == 0) return tag;
  }
  return {};
}

// Where the stretch ending at `closing` begins: the last opening at or after `from` before it,
// so that text in front of a split tag is never part of its stretch.
std::size_t InnermostOpening(std::string_view text, std::string_view opening, std::size_t from,
                             std::size_t closing) {
  const std::string_view before = text.substr(0, closing);
  std::size_t innermost = from;
  for (std::size_t next = engine::FindIgnoringCase(before, opening, innermost + 1);
       next != std::string_view::npos && next + opening.size() <= closing;
       next = engine::FindIgnoringCase(before, opening, innermost + 1)) {
    innermost = next;
  }
  return innermost;
}

// Fills `repaired` with the text whose split tags are put back together; false, and `repaired`
// untouched, when there is none.
bool RepairSplitTags(std::string_view text, std::string_view opening, std::string_view closing,
                     std::string& repaired) {
  if (opening.empty() || closing.empty()) return false;
  std::string result;
  std::size_t copied = 0;
  for (std::size_t scan = 0;;) {
    const std::size_t first = engine::FindIgnoringCase(text, opening, scan);
    if (first == std::string_view::npos) break;
    const std::size_t closingAt = engine::FindIgnoringCase(text, closing, first + opening.size());
    if (closingAt == std::string_view::npos) break;
    const std::size_t start = InnermostOpening(text, opening, first, closingAt);
    const std::size_t end = closingAt + closing.size();
    const std::string_view tag = TagOfStretch(text.substr(start, end - start));
    if (!tag.empty()) {
      if (copied == 0) result.reserve(text.size());
      result.append(text, copied, start - copied);
      result += tag;
      copied = end;
    }
    scan = end;
  }
  if (copied == 0) return false;
  result.append(text, copied);
  repaired = std::move(result);
  return true;
}

std::string TodayText() {
  return vb::Trim(vb::Format(vb::Today(), "dd-mmm-yyyy"));
}

// The names of the first recipient that is a resolved To recipient become the name tags'
// values; without one they get none.
void TakeNameValues(TagValues& values, outlook::Recipients& recipients,
                    const std::function<std::string(outlook::Recipient&)>& displayName,
                    TextKind kind) {
  recipients.ResolveAll();
  const vb::Long count = recipients.Count();
  for (vb::Long index = 1; index <= count; ++index) {
    const auto recipient = recipients.Item(index);
    if (recipient->Type() != outlook::olTo || !recipient->Resolved()) continue;
    std::string fullName;
    std::string firstName;
    GetFullName(redemption::SafeAddressEntry(recipient->AddressEntry()), displayName(*recipient),
                fullName, firstName);
    const bool html = kind == TextKind::kHtml;
    values.fullName = html ? engine::EscapeHtml(fullName, true) : fullName;
    values.firstName = html ? engine::EscapeHtml(firstName, true) : firstName;
    return;
  }
}

}  // namespace

const std::string& ReplaceTemplateTag(std::string& text,
                                      const std::shared_ptr<redemption::SafeMailItem>& namesItem,
                                      std::string_view mode, const bool& dateOnly,
                                      const std::shared_ptr<redemption::SafeMailItem>& replyItem,
                                      TextKind kind) {
  // Repaired first: when reading the items fails, the caller is left with the repaired text.
  RemoveGrammarCheck(text, kSplitTagOpening, kSplitTagClosing);
  const TagReplacement tags(text, TemplateTagValues(namesItem, mode, dateOnly, replyItem, kind),
                            false);
  if (tags.Changes()) {
    std::string replaced;
    replaced.reserve(tags.Size());
    tags.AppendTo(replaced);
    text = std::move(replaced);
  }
  return text;
}

TagValues TemplateTagValues(const std::shared_ptr<redemption::SafeMailItem>& namesItem,
                            std::string_view mode, bool dateOnly,
                            const std::shared_ptr<redemption::SafeMailItem>& replyItem,
                            TextKind kind) {
  TagValues values;
  values.date = TodayText();
  if (!namesItem) return values;
  if (vb::StrComp(mode, "Recipient", vb::vbTextCompare) == 0) {
    TakeNameValues(
        values, *namesItem->Recipients(),
        [](outlook::Recipient& recipient) { return recipient.Name(); }, kind);
  } else if (!dateOnly) {
    if (!replyItem) vb::Raise(vb::kObjectNotSet);
    TakeNameValues(
        values, *replyItem->Recipients(),
        [&namesItem](outlook::Recipient&) { return namesItem->SenderName(); }, kind);
  }
  return values;
}

TagReplacement::TagReplacement(std::string_view text, TagValues values, bool repairSplitTags)
    : values_(std::move(values)), text_(text) {
  if (values_.fullName) replacements_.push_back({kFullNameTag, *values_.fullName});
  if (values_.firstName) replacements_.push_back({kFirstNameTag, *values_.firstName});
  replacements_.push_back({kDateTag, values_.date});
  if (Scan(repairSplitTags)) {
    // Split tags are rare: only a text that has some is copied to repair them.
    if (RepairSplitTags(text_, kSplitTagOpening, kSplitTagClosing, repaired_)) {
      text_ = repaired_;
      changes_ = true;
    }
    Scan(false);
  }
}

// Every tag begins with "[" and holds no other bracket, so no two can overlap and one scan from
// bracket to bracket finds them all.
const TagReplacement::Replacement* TagReplacement::TagAt(std::size_t at) const {
  for (const Replacement& replacement : replacements_) {
    if (WordAt(text_, at, replacement.tag)) return &replacement;
  }
  return nullptr;
}

// Finds the size of the result. Stops early, returning true, at the opening of a split tag when
// asked to watch for one.
bool TagReplacement::Scan(bool watchForSplitTags) {
  size_ = text_.size();
  for (std::size_t at = text_.find('['); at != std::string_view::npos;) {
    if (watchForSplitTags && WordAt(text_, at, kSplitTagOpening)) return true;
    const Replacement* replacement = TagAt(at);
    if (!replacement) {
      at = text_.find('[', at + 1);
      continue;
    }
    changes_ = true;
    size_ = size_ - replacement->tag.size() + replacement->value.size();
    at = text_.find('[', at + replacement->tag.size());
  }
  return false;
}

// The values go into the output only: what they hold is never searched for tags.
void TagReplacement::AppendTo(std::string& out) const {
  std::size_t copied = 0;
  for (std::size_t at = text_.find('['); at != std::string_view::npos;) {
    const Replacement* replacement = TagAt(at);
    if (!replacement) {
      at = text_.find('[', at + 1);
      continue;
    }
    out.append(text_, copied, at - copied);
    out += replacement->value;
    copied = at + replacement->tag.size();
    at = text_.find('[', copied);
  }
  out.append(text_, copied);
}

const std::string& ReplaceTag(std::string& text, std::string_view tag, std::string_view value) {
  if (engine::IsAscii(tag)) {
    engine::ReplaceAsciiInPlace(text, tag, value, true);
  } else {
    text = vb::Replace(text, tag, value, 1, -1, vb::vbTextCompare);
  }
  return text;
}

const std::string& RemoveGrammarCheck(std::string& text, std::string_view opening,
                                      std::string_view closing) {
  std::string repaired;
  if (RepairSplitTags(text, opening, closing, repaired)) text = std::move(repaired);
  return text;
}

}  // namespace basGlobals
