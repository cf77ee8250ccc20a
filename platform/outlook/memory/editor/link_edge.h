// Text typed at a link's edge stands outside the link, as browsers and word processors type it:
// at its end after the link's end tag (in the inline elements around the link, not those in it),
// at its start before its start tag; in its middle it goes into it as anywhere. Over a selection
// that starts in a link and ends past it, the text takes the elements of the selection's first
// letter less the link: it goes after the link's end, in those the link holds opened again.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/html/tokenizer.h"

namespace outlook::memory {

// Where text typed at the caret goes, given `from`, where the character before the caret ends
// (or the content's start), and `offset`, where it goes elsewhere: just after a link's end tag
// where only end tags of inline elements and comments stand from `from` to it (the caret after
// the link's last letter), just before a link's start tag where only start tags of inline
// elements, comments and white space stand from it to `offset` (the caret before its first
// letter); else `offset`. `tokens`: the reading's tokenizer standing at `from`, which knows raw
// text (an <xmp>'s "</a>" is text).
std::size_t OutsideLinkEdge(std::string_view html, html::Tokenizer tokens, std::size_t from,
                            std::size_t offset);

// Where a link's end tag stands after the letter at offset `first`, before any block's tag and
// any other link's tag: the end of the link the letter stands in, where it stands in one.
std::optional<std::size_t> LinkEndTagAfter(std::string_view html, std::size_t first);

// Where text typed over a selection that starts in a link and ends past it goes, and what it is
// written in.
struct PastLinkEnd {
  std::size_t at = 0;  // just after the link's end tag
  std::string open;    // the start tags, as written, of the inline elements the link holds
  std::string close;   // and their end tags
};

// The link the letter at offset `first` stands in, whose end tag starts at `linkEnd`
// (LinkEndTagAfter), read from where `tokens` (a reading between tokens, before `first`) stands:
// none where no link's start tag stands open at the letter, read from there.
std::optional<PastLinkEnd> LinkAround(std::string_view html, html::Tokenizer tokens,
                                      std::size_t first, std::size_t linkEnd);

}  // namespace outlook::memory
