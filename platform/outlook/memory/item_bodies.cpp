/*
 * Works out an item's missing bodies only when they are first read, and decides which bodies a
 * file must keep. The constructor records which bodies were given; Plain, Html and Rtf then fill
 * an absent one into the mutable cache, with HTML and RTF always made from the plain text.
 * DropFormatting fixes the plain text and lets the rich bodies follow from it again.
 * EssentialBodies compares each given rich body with what the current plain text would convert to,
 * so only bodies that differ are needed.
 */
#include "platform/outlook/memory/item_bodies.h"

#include <utility>

#include "platform/html/from_text.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/rtf_text.h"

namespace outlook::memory {

Bodies::Bodies(std::optional<std::string> plain, std::optional<std::string> html,
               std::optional<std::string> rtf)
    : plain_(std::move(plain)),
      html_(std::move(html)),
      rtf_(std::move(rtf)),
      plainGiven_(plain_.has_value()),
      htmlGiven_(html_.has_value()),
      rtfGiven_(rtf_.has_value()) {}

const std::string& Bodies::Plain() const {
  if (!plain_) {
    // The richest given body wins. If both HTML and RTF were given, the plain text comes from the
    // HTML.
    plain_ = htmlGiven_ ? html::TextFromHtml(*html_) : rtfGiven_ ? TextFromRtf(*rtf_) : std::string();
  }
  return *plain_;
}

const std::string& Bodies::Html() const {
  if (!html_) html_ = html::HtmlFromText(Plain());
  return *html_;
}

const std::string& Bodies::Rtf() const {
  if (!rtf_) rtf_ = RtfFromText(Plain());
  return *rtf_;
}

void Bodies::DropFormatting() {
  // The plain text must be worked out before the given rich bodies are reset. Otherwise it would
  // come out empty. Rich bodies that were only derived stay cached, since the plain text they came
  // from does not change here.
  Plain();
  plainGiven_ = true;
  if (htmlGiven_) html_.reset();
  if (rtfGiven_) rtf_.reset();
  htmlGiven_ = false;
  rtfGiven_ = false;
}

bool Bodies::HtmlFollowsFromPlain() const {
  // A body never given follows by construction, so no conversion is run for it.
  return !htmlGiven_ || *html_ == html::HtmlFromText(Plain());
}

bool Bodies::RtfFollowsFromPlain() const {
  return !rtfGiven_ || *rtf_ == RtfFromText(Plain());
}

Bodies::Essential Bodies::EssentialBodies() const {
  Essential essential;
  essential.html = !HtmlFollowsFromPlain();
  essential.rtf = !RtfFollowsFromPlain();
  // The plain body follows from the richest body kept, or is empty when none is.
  if (essential.html) {
    essential.impliedFormat = olFormatHTML;
    // The plain body is needed only if it was given and differs from the text of the HTML. For
    // example, HTML "<p>Hi</p>" with a given plain "Hello" keeps both.
    essential.plain = !(!plainGiven_ || Plain() == html::TextFromHtml(*html_));
  } else if (essential.rtf) {
    essential.impliedFormat = olFormatRichText;
    essential.plain = !((!plainGiven_ && !htmlGiven_) || Plain() == TextFromRtf(*rtf_));
  } else {
    // With neither rich body needed, the format stays olFormatPlain, and an empty plain body needs
    // no storing.
    essential.plain = !Plain().empty();
  }
  return essential;
}

OlBodyFormat FillBodies(ItemContent& content, std::optional<std::string> body,
                        std::optional<std::string> html, std::optional<std::string> rtf) {
  // The format depends only on which bodies are present, not on their text.
  const OlBodyFormat implied = html ? olFormatHTML : rtf ? olFormatRichText : olFormatPlain;
  content.bodies = Bodies(std::move(body), std::move(html), std::move(rtf));
  return implied;
}

}  // namespace outlook::memory
