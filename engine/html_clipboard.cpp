#include "engine/html_clipboard.h"

#include <cstdio>
#include <new>
#include <optional>

#include "engine/ascii_search.h"
#include "engine/template_tags.h"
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

// Where the text after "<BODY ...>" begins (0 when there is no body tag or it never closes).
std::size_t AfterBodyTag(std::string_view html) {
  const std::size_t body = engine::FindIgnoringCase(html, "<BODY");
  if (body == std::string_view::npos) return 0;
  const std::size_t close = html.find('>', body);
  return close == std::string_view::npos ? 0 : close + 1;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Whether the tag at `at` is the end tag `lowerStart` ("</body") whole, letter case ignored.
bool IsEndTag(std::string_view html, std::size_t at, std::string_view lowerStart) {
  if (!engine::StartsWithIgnoringCase(html.substr(at), lowerStart)) return false;
  const std::size_t after = at + lowerStart.size();
  return after == html.size() || html[after] == '>' || html[after] == '/' || IsBlank(html[after]);
}

// Where the document's closing tags begin: the first end tag of body or html that only white
// space, comments and such end tags follow; the end of the HTML when there is none. A writer
// may put the letter after a </body> in the middle: that belongs to the fragment, as browsers
// read it. Read backwards from the end, over those closing tags alone: the HTML may be many
// megabytes.
std::size_t ClosingTagsStart(std::string_view html, std::size_t from) {
  std::size_t closingTags = html.size();
  std::size_t at = html.size();  // what lies from here on is closing tags, blanks and comments
  while (at > from) {
    if (IsBlank(html[at - 1])) {
      --at;
      continue;
    }
    if (html[at - 1] != '>') break;
    if (html.substr(0, at).ends_with("-->")) {
      const std::size_t comment = html.rfind("<!--", at - 3);
      if (comment == std::string_view::npos || comment < from ||
          html.find("-->", comment + 4) != at - 3) {
        break;
      }
      at = comment;
      continue;
    }
    const std::size_t tag = html.rfind('<', at - 1);
    if (tag == std::string_view::npos || tag < from ||
        (!IsEndTag(html, tag, "</body") && !IsEndTag(html, tag, "</html"))) {
      break;
    }
    at = closingTags = tag;
  }
  return closingTags;
}

// Where the fragment lies in the template's HTML: between its body tag and its closing tags,
// or all of it.
struct FragmentBounds {
  std::size_t start;
  std::size_t end;
};
FragmentBounds BoundsOfFragment(std::string_view html) {
  const std::size_t start = AfterBodyTag(html);
  return {start, ClosingTagsStart(html, start)};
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
  const FragmentBounds bounds = BoundsOfFragment(html);
  HtmlParts parts;
  parts.contextStart = html.substr(0, bounds.start);
  parts.fragment = html.substr(bounds.start, bounds.end - bounds.start);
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
  const FragmentBounds bounds = BoundsOfFragment(html);
  const std::string_view fragment =
      std::string_view(html).substr(bounds.start, bounds.end - bounds.start);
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
    const std::string contextStart = html.substr(0, bounds.start) + kStartFragmentMarker;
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
  const std::size_t split = AfterBodyTag(targetBody);
  std::string merged;
  merged.reserve(targetBody.size() + fragment.size());
  merged.append(targetBody, 0, split).append(fragment).append(targetBody, split);
  return merged;
}

}  // namespace html_clip
