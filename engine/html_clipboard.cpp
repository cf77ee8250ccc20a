#include "engine/html_clipboard.h"

#include <cstdio>
#include <new>

#include "addin/instance_state.h"
#include "engine/ascii_search.h"
#include "engine/template_tags.h"
#include "outlook/recipient.h"
#include "vb/error.h"
#include "vb/text.h"
#include "win/machine.h"

namespace html_clip {

namespace {

struct State {
  unsigned htmlFormat = 0;
};

// Windows hands the clipboard a block ten bytes longer than the data, the spare bytes zero.
constexpr std::size_t kSpareBytes = 10;

std::string Offset(std::size_t offset) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%010zu", offset);
  return digits;
}

// Where the text after "<BODY ...>" begins (0 when there is no body tag or it never closes).
std::size_t AfterBodyTag(std::string_view html) {
  const std::size_t body = engine::FindIgnoringCase(html, "<BODY");
  if (body == std::string_view::npos) return 0;
  const std::size_t close = html.find('>', body);
  return close == std::string_view::npos ? 0 : close + 1;
}

void ReplaceFragmentTags(std::string& fragment,
                         const std::shared_ptr<redemption::SafeMailItem>& namesItem,
                         std::string_view mode, bool forward,
                         const std::shared_ptr<redemption::SafeMailItem>& replyItem) {
  using basGlobals::TextKind;
  bool dateOnly = false;
  if (mode == "Recipient") {
    basGlobals::ReplaceTemplateTag(fragment, namesItem, "Recipient", dateOnly, nullptr,
                                   TextKind::kHtml);
  } else if (forward) {
    if (!replyItem) vb::Raise(vb::kObjectNotSet);
    if (replyItem->Recipients()->Count() > 0) {
      basGlobals::ReplaceTemplateTag(fragment, replyItem, "Recipient", dateOnly, nullptr,
                                     TextKind::kHtml);
    } else {
      dateOnly = true;
      basGlobals::ReplaceTemplateTag(fragment, namesItem, "", dateOnly, nullptr, TextKind::kHtml);
    }
  } else {
    basGlobals::ReplaceTemplateTag(fragment, namesItem, "", dateOnly, replyItem, TextKind::kHtml);
  }
}

}  // namespace

HtmlParts SplitFragment(std::string_view html) {
  HtmlParts parts;
  const std::size_t fragmentStart = AfterBodyTag(html);
  parts.contextStart = html.substr(0, fragmentStart);
  std::string_view fragment = html.substr(fragmentStart);
  if (const std::size_t bodyEnd = engine::FindIgnoringCase(fragment, "</BODY");
      bodyEnd != std::string_view::npos) {
    parts.contextEnd = fragment.substr(bodyEnd);
    fragment = fragment.substr(0, bodyEnd);
  }
  parts.fragment = fragment;
  return parts;
}

std::string HTMLClipboardData(std::string_view contextStart, std::string_view fragment,
                              std::string_view contextEnd) {
  const std::size_t startFragment = kHeaderLength + contextStart.size();
  const std::size_t endFragment = startFragment + fragment.size();
  const std::size_t endHtml = endFragment + contextEnd.size();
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
  unsigned& format = addin::ModuleState<State>().htmlFormat;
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
  win::Clipboard& clipboard = win::CurrentMachine().Clipboard();
  try {
    clipboard.Clear();
    clipboard.SetData(format, block);
  } catch (const vb::Error&) {
    // Held by another program: the copy quietly does not happen.
  }
}

const std::string& CopyHTMLToClipBoard(std::string& html,
                                       const std::shared_ptr<redemption::SafeMailItem>& namesItem,
                                       std::string_view mode, bool& forward,
                                       const std::shared_ptr<redemption::SafeMailItem>& replyItem) {
  HtmlParts parts = SplitFragment(html);
  if (namesItem) ReplaceFragmentTags(parts.fragment, namesItem, mode, forward, replyItem);
  PutHTMLClipboard(parts.fragment, parts.contextStart, parts.contextEnd);
  html = std::move(parts.fragment);
  return html;
}

std::string MergeHTMLIntoBody(std::string& templateHtml, const std::string& targetBody,
                              const std::shared_ptr<redemption::SafeMailItem>& namesItem,
                              bool& forward,
                              const std::shared_ptr<redemption::SafeMailItem>& replyItem) {
  std::string fragment = CopyHTMLToClipBoard(templateHtml, namesItem, "", forward, replyItem);
  engine::ReplaceAsciiInPlace(fragment, std::string("<BR>") + vb::vbCrLf + "<BR>",
                              "<p class=Msonormal>", false);
  const std::size_t split = AfterBodyTag(targetBody);
  std::string merged;
  merged.reserve(targetBody.size() + fragment.size());
  merged.append(targetBody, 0, split).append(fragment).append(targetBody, split);
  return merged;
}

}  // namespace html_clip
