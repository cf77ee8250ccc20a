// An item's three bodies: its plain text, its HTML and its RTF. The bodies given are kept as
// they came; one not given follows from them, and is worked out only when it is first read:
// the plain body from the HTML body, else from the RTF body, else empty; the HTML and RTF
// bodies from the plain body. A body read only in the format it came in is never converted.
#pragma once

#include <optional>
#include <string>

#include "platform/outlook/constants.h"

namespace outlook::memory {

class Bodies {
 public:
  // No text, in every format.
  Bodies() : Bodies(std::string(), std::nullopt, std::nullopt) {}
  Bodies(std::optional<std::string> plain, std::optional<std::string> html,
         std::optional<std::string> rtf);

  const std::string& Plain() const;
  const std::string& Html() const;
  const std::string& Rtf() const;

  // The formatting is lost: the HTML and RTF bodies follow from the plain text again.
  void DropFormatting();

  // The bodies a file must hold for the others to follow from them as they are now (a body that
  // follows is told apart without converting when it was never given), and the format the
  // richest of them implies.
  struct Essential {
    bool plain = false;
    bool html = false;
    bool rtf = false;
    OlBodyFormat impliedFormat = olFormatPlain;
  };
  Essential EssentialBodies() const;

 private:
  bool HtmlFollowsFromPlain() const;
  bool RtfFollowsFromPlain() const;

  // Each given or worked out already; empty until worked out.
  mutable std::optional<std::string> plain_;
  mutable std::optional<std::string> html_;
  mutable std::optional<std::string> rtf_;
  bool plainGiven_ = false;
  bool htmlGiven_ = false;
  bool rtfGiven_ = false;
};

// The bodies of an item read from a file (the mailbox file, a message file), where a body left
// out is what the others give. Answers the format the richest body given implies (HTML, else
// rich text, else plain); the caller keeps an explicit format over it.
struct ItemContent;
OlBodyFormat FillBodies(ItemContent& content, std::optional<std::string> body,
                        std::optional<std::string> html, std::optional<std::string> rtf);

}  // namespace outlook::memory
