// Text typed at a link's edge stands outside the link, as browsers and word processors type it:
// at its end after the link's end tag (in the inline elements around the link, not those in it),
// at its start before its start tag; in its middle it goes into it as anywhere. White space in
// the link beside that edge, which showed nothing there, goes with the text, beside which it
// would show (browsers take it away too). Over a selection that starts in a link and ends past
// it, the text takes the elements of the selection's first letter less the link: it goes after
// the link's end, in those the link holds opened again.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/html/tokenizer.h"
#include "platform/outlook/memory/editor/html_change.h"

namespace outlook::memory {

// Where text typed at the caret goes, given `from`, where the character before the caret ends
// (or the content's start), `offset`, where it goes elsewhere, and `next`, where the character
// after the caret starts (or the content's end): just after a link's end tag where only tags of
// inline elements (no link's start tag), comments and white space stand from `from` to it and
// nothing there shows (the caret after the link's last letter, the next character past its end
// tag), just before a link's start tag where only start tags of inline elements, comments and
// white space stand from it to `offset` (the caret before its first letter); else `offset`.
// `tokens`: the reading's tokenizer standing at `from`, which knows raw text (an <xmp>'s "</a>"
// is text).
std::size_t OutsideLinkEdge(std::string_view html, html::Tokenizer tokens, std::size_t from,
                            std::size_t offset, std::size_t next);

// The white space beside a link's edge that shows nothing, and would show once text typed at the
// edge stood between it and the link's letters: browsers take it away with the text. At the
// link's end (`afterLetter`), from `from`, where the letter before the caret ends, to `offset`,
// just past the link's end tag; at its start, from `offset`, a link's start tag, to its first
// letter. None where no white space stands there, or `offset` is at no such edge.
Changes WhiteSpaceAtLinkEdge(std::string_view html, std::size_t from, std::size_t offset,
                             bool afterLetter);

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
