#include "engine/html_clipboard.h"

#include <cstdio>
#include <new>
#include <optional>

#include "engine/ascii_search.h"
#include "engine/template_tags.h"
#include "platform/html/body.h"
#include "platform/outlook/recipient.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"
#include "platform/win/machine.h"
#include "shell/instance_state.h"

namespace html_clip {

namespace {

// The module's data, one per add-in instance; nothing outside this file needs it.
struct State {
  unsigned htmlFormat = 0;
};
State& Data() {
  return shell::ModuleState<State>();
}

// Windows hands the clipboard a block ten bytes longer than the data, the spare bytes zero.
constexpr std::size_t kSpareBytes = 10;

std::string Offset(std::size_t offset) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%010zu", offset);
  return digits;
}

// Where the fragment lies in the template's HTML: the content of its body, found by the same
// rules as the body's text is read by.
html::HtmlSpan BoundsOfFragment(std::string_view html) {
  return html::BodyContent(html);
}

// What the fragment's tags become, by mode and forward switch.
basGlobals::TagValues FragmentTagValues(
    const std::shared_ptr<redemption::SafeMailItem>& namesItem, std::string_view mode, bool forward,
    const std::shared_ptr<redemption::SafeMailItem>& replyItem) {
  using basGlobals::TextKind;
  if (mode == "Recipient") {
    return basGlobals::TemplateTagValues(namesItem, "Recipient", false, nullptr, TextKind::kHtml);
  }
  if (forward) {
    if (!replyItem) vb::Raise(vb::kObjectNotSet);
    if (replyItem->Recipients()->Count() > 0) {
      return basGlobals::TemplateTagValues(replyItem, "Recipient", false, nullptr, TextKind::kHtml);
    }
    return basGlobals::TemplateTagValues(namesItem, "", true, nullptr, TextKind::kHtml);
  }
  return basGlobals::TemplateTagValues(namesItem, "", false, replyItem, TextKind::kHtml);
}

// In place of the clipboard's contents; a clipboard held by another program keeps them and the
// copy quietly does not happen.
void PlaceOnClipboard(unsigned format, std::string&& block) {
  win::Clipboard& clipboard = win::CurrentMachine().Clipboard();
  try {
    clipboard.Clear();
    clipboard.SetData(format, std::move(block));
  } catch (const vb::Error&) {
  }
}

}  // namespace

HtmlParts SplitFragment(std::string_view html) {
  const html::HtmlSpan bounds = BoundsOfFragment(html);
  HtmlParts parts;
  parts.contextStart = html.substr(0, bounds.begin);
  parts.fragment = html.substr(bounds.begin, bounds.end - bounds.begin);
  parts.contextEnd = html.substr(bounds.end);
  return parts;
}

std::string HTMLClipboardData(std::string_view contextStart, std::string_view fragment,
                              std::string_view contextEnd) {
  const std::size_t startFragment = kHeaderLength + contextStart.size();
  const std::size_t endFragment = startFragment + fragment.size();
  const std::size_t endHtml = endFragment + contextEnd.size();
  // One buffer, reserved once with room for the spare bytes: the fragment may be megabytes.
  std::string data;
  data.reserve(endHtml + kSpareBytes);
  data += "Version:1.0\r\n";
  data += "StartHTML:" + Offset(kHeaderLength) + "\r\n";
  data += "EndHTML:" + Offset(endHtml) + "\r\n";
  data += "StartFragment:" + Offset(startFragment) + "\r\n";
  data += "EndFragment:" + Offset(endFragment) + "\r\n";
  data += contextStart;
  data += fragment;
  data += contextEnd;
  return data;
}

unsigned GetHTMLFormat() {
  unsigned& format = Data().htmlFormat;
  if (format == 0) format = win::CurrentMachine().Clipboard().RegisterFormat("HTML Format");
  return format;
}

void PutHTMLClipboard(std::string& fragment, std::string& contextStart, std::string& contextEnd) {
  const unsigned format = GetHTMLFormat();
  if (format == 0) return;
  contextStart += kStartFragmentMarker;
  contextEnd.insert(0, kEndFragmentMarker);
  std::string block;
  try {
    block = HTMLClipboardData(contextStart, fragment, contextEnd);
    block.append(kSpareBytes, '\0');
  } catch (const std::bad_alloc&) {
    return;  // the clipboard keeps what it held
  }
  PlaceOnClipboard(format, std::move(block));
}

const std::string& CopyHTMLToClipBoard(std::string& html,
                                       const std::shared_ptr<redemption::SafeMailItem>& namesItem,
                                       std::string_view mode, bool& forward,
                                       const std::shared_ptr<redemption::SafeMailItem>& replyItem) {
  const html::HtmlSpan bounds = BoundsOfFragment(html);
  const std::string_view fragment =
      std::string_view(html).substr(bounds.begin, bounds.end - bounds.begin);
  // The items are read before anything is built: a failure leaves the HTML as it was.
  std::optional<basGlobals::TagReplacement> tags;
  if (namesItem)
    tags.emplace(fragment, FragmentTagValues(namesItem, mode, forward, replyItem), true);

  // The fragment may be many megabytes: it is written once, copied once into the clipboard
  // data, and that data goes to the clipboard as it is.
  std::string result;
  if (tags) {
    result.reserve(tags->Size());
    tags->AppendTo(result);
  } else {
    result = fragment;
  }
  if (const unsigned format = GetHTMLFormat(); format != 0) {
    const std::string contextStart = html.substr(0, bounds.begin) + kStartFragmentMarker;
    const std::string contextEnd = kEndFragmentMarker + html.substr(bounds.end);
    std::string block;
    bool built = false;
    try {
      block = HTMLClipboardData(contextStart, result, contextEnd);
      block.append(kSpareBytes, '\0');
      built = true;
    } catch (const std::bad_alloc&) {
      // The clipboard keeps what it held.
    }
    if (built) PlaceOnClipboard(format, std::move(block));
  }
  html = std::move(result);
  return html;
}

std::string MergeHTMLIntoBody(std::string& templateHtml, const std::string& targetBody,
                              const std::shared_ptr<redemption::SafeMailItem>& namesItem,
                              bool& forward,
                              const std::shared_ptr<redemption::SafeMailItem>& replyItem) {
  std::string fragment = CopyHTMLToClipBoard(templateHtml, namesItem, "", forward, replyItem);
  engine::ReplaceAsciiInPlace(fragment, std::string("<BR>") + vb::vbCrLf + "<BR>",
                              "<p class=Msonormal>", false);
  const std::size_t split = html::BodyContentStart(targetBody);
  std::string merged;
  merged.reserve(targetBody.size() + fragment.size());
  merged.append(targetBody, 0, split).append(fragment).append(targetBody, split);
  return merged;
}

}  // namespace html_clip
