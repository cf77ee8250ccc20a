// The HTML clipboard format ("HTML Format"): a 105-byte header of byte offsets, the template's
// HTML up to its body tag, the fragment between its markers, and the rest of the HTML, all
// UTF-8. Copying leaves this format alone on the clipboard; a clipboard that cannot be opened
// keeps its contents, silently.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/redemption/safe_item.h"

namespace html_clip {

inline constexpr char kStartFragmentMarker[] = "<!--StartFragment -->";
inline constexpr char kEndFragmentMarker[] = "<!--EndFragment -->";
inline constexpr std::size_t kHeaderLength = 105;

// The template's HTML cut where its body's content begins and ends, by the rules the body's
// text is read by (platform/html/body.h): up to and including "<BODY ...>" (or up to the body's
// first text or element where that stands before it or there is no body tag), what lies
// between, and from the "</BODY>" or "</HTML>" that only white space, comments and such end
// tags follow. Text after a "</BODY>" in the middle is the fragment's.
struct HtmlParts {
  std::string contextStart;
  std::string fragment;
  std::string contextEnd;
};
HtmlParts SplitFragment(std::string_view html);

// The clipboard data for contexts that already end and begin with the markers.
std::string HTMLClipboardData(std::string_view contextStart, std::string_view fragment,
                              std::string_view contextEnd);

// The id of "HTML Format", registered on first use and kept; 0 when registration failed.
unsigned GetHTMLFormat();

// Adds the markers to the contexts and puts the data on the clipboard in place of its contents.
void PutHTMLClipboard(std::string& fragment, std::string& contextStart, std::string& contextEnd);

// Puts the template's fragment, tags replaced (only with a names item), with its context on
// the clipboard; `html` is left holding it, and that is what is returned.
const std::string& CopyHTMLToClipBoard(
    std::string& html, const std::shared_ptr<redemption::SafeMailItem>& namesItem,
    std::string_view mode, bool& forward,
    const std::shared_ptr<redemption::SafeMailItem>& replyItem = nullptr);

// The target body with the template's fragment (tags replaced as CopyHTMLToClipBoard does
// with an empty mode) where its body's content begins; each
// "<BR>" CR LF "<BR>" of the fragment becomes a paragraph. `templateHtml` is left holding the
// fragment, and the fragment is left on the clipboard.
std::string MergeHTMLIntoBody(std::string& templateHtml, const std::string& targetBody,
                              const std::shared_ptr<redemption::SafeMailItem>& namesItem,
                              bool& forward,
                              const std::shared_ptr<redemption::SafeMailItem>& replyItem = nullptr);

}  // namespace html_clip
