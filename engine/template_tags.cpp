#include "engine/template_tags.h"

#include <functional>

#include "engine/ascii_search.h"
#include "engine/html_escape.h"
#include "engine/recipient_names.h"
#include "outlook/recipient.h"
#include "redemption/safe_recipient.h"
#include "vb/date.h"
#include "vb/error.h"
#include "vb/format.h"
#include "vb/text.h"

namespace basGlobals {

namespace {

constexpr char kSplitTagOpening[] = "[<span";
constexpr char kSplitTagClosing[] = "</span>]";

// The tag a split stretch stands for, or "": its text without mark-up must be exactly one of
// the tags, so that a stretch holding the user's own words is never taken for one.
std::string_view TagOfStretch(std::string_view stretch) {
  constexpr std::size_t kLongestTag = sizeof(kFirstNameTag) - 1;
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

std::string TodayText() {
  return vb::Trim(vb::Format(vb::Today(), "dd-mmm-yyyy"));
}

// The names of the first recipient that is a resolved To recipient, put in for the name tags.
void ReplaceNameTags(std::string& text, outlook::Recipients& recipients,
                     const std::function<std::string(outlook::Recipient&)>& displayName,
                     TextKind kind) {
  recipients.ResolveAll();
  const long count = recipients.Count();
  for (long index = 1; index <= count; ++index) {
    const auto recipient = recipients.Item(index);
    if (recipient->Type() != outlook::olTo || !recipient->Resolved()) continue;
    std::string fullName;
    std::string firstName;
    GetFullName(redemption::SafeAddressEntry(recipient->AddressEntry()), displayName(*recipient),
                fullName, firstName);
    const bool html = kind == TextKind::kHtml;
    ReplaceTag(text, kFullNameTag, html ? engine::EscapeHtml(fullName, true) : fullName);
    ReplaceTag(text, kFirstNameTag, html ? engine::EscapeHtml(firstName, true) : firstName);
    return;
  }
}

}  // namespace

const std::string& ReplaceTemplateTag(std::string& text,
                                      const std::shared_ptr<redemption::SafeMailItem>& namesItem,
                                      std::string_view mode, const bool& dateOnly,
                                      const std::shared_ptr<redemption::SafeMailItem>& replyItem,
                                      TextKind kind) {
  const std::string today = TodayText();
  RemoveGrammarCheck(text, kSplitTagOpening, kSplitTagClosing);
  if (!namesItem) return ReplaceTag(text, kDateTag, today);

  if (vb::StrComp(mode, "Recipient", vb::vbTextCompare) == 0) {
    ReplaceNameTags(
        text, *namesItem->Recipients(),
        [](outlook::Recipient& recipient) { return recipient.Name(); }, kind);
  } else if (dateOnly) {
    return ReplaceTag(text, kDateTag, today);
  } else {
    if (!replyItem) vb::Raise(vb::kObjectNotSet);
    ReplaceNameTags(
        text, *replyItem->Recipients(),
        [&namesItem](outlook::Recipient&) { return namesItem->SenderName(); }, kind);
  }
  return ReplaceTag(text, kDateTag, today);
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
  if (opening.empty() || closing.empty()) return text;
  std::string repaired;
  std::size_t copied = 0;
  for (std::size_t scan = 0;;) {
    const std::size_t first = engine::FindIgnoringCase(text, opening, scan);
    if (first == std::string::npos) break;
    const std::size_t closingAt = engine::FindIgnoringCase(text, closing, first + opening.size());
    if (closingAt == std::string::npos) break;
    const std::size_t start = InnermostOpening(text, opening, first, closingAt);
    const std::size_t end = closingAt + closing.size();
    const std::string_view tag = TagOfStretch(std::string_view(text).substr(start, end - start));
    if (!tag.empty()) {
      if (copied == 0) repaired.reserve(text.size());
      repaired.append(text, copied, start - copied);
      repaired += tag;
      copied = end;
    }
    scan = end;
  }
  if (copied == 0) return text;
  repaired.append(text, copied);
  text = std::move(repaired);
  return text;
}

}  // namespace basGlobals
