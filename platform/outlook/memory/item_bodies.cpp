#include "platform/outlook/memory/item_bodies.h"

#include <utility>

#include "platform/outlook/memory/html_text.h"
#include "platform/outlook/memory/rtf_text.h"

namespace outlook::memory {

OlBodyFormat FillBodies(ItemContent& content, std::optional<std::string> body,
                        std::optional<std::string> html, std::optional<std::string> rtf) {
  if (body) {
    content.body = std::move(*body);
  } else if (html) {
    content.body = TextFromHtml(*html);
  } else if (rtf) {
    content.body = TextFromRtf(*rtf);
  } else {
    content.body.clear();
  }
  const OlBodyFormat implied = html ? olFormatHTML : rtf ? olFormatRichText : olFormatPlain;
  content.html = html ? std::move(*html) : HtmlFromText(content.body);
  content.rtf = rtf ? std::move(*rtf) : RtfFromText(content.body);
  return implied;
}

}  // namespace outlook::memory
