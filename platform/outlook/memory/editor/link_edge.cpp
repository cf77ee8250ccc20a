#include "platform/outlook/memory/editor/link_edge.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/html/ascii.h"
#include "platform/html/element_kinds.h"
#include "platform/html/element_stack.h"
#include "platform/html/visible_text.h"

namespace outlook::memory {

namespace {

struct TagRead {
  bool tag = false;
  bool endTag = false;
  bool inlineElement = false;  // an element of text, not a block, a table's part or a void one
  std::string_view name;       // without "/"
};

TagRead Read(const html::Token& token) {
  TagRead read;
  if (token.kind != html::TokenKind::kTag) return read;
  read.tag = true;
  read.endTag = token.name.starts_with('/');
  read.name = html::ElementNameOf(token.name);
  read.inlineElement = !html::IsBlockElement(read.name) && !html::IsTablePart(read.name) &&
                       !html::IsVoid(read.name) && read.name != "br";
  return read;
}

bool InRawText(const html::Tokenizer& tokens) {
  return tokens.InsideRawText() || tokens.InsideTextAsWritten() ||
         tokens.InsideTextWithReferences();
}

// Whether the tag written last before `offset` that starts or ends a link starts one: a quick
// look back that passes over links closed before (most bodies), so that only a link left open
// costs a reading from the body's start.
bool LinkStartTagBefore(std::string_view html, std::size_t offset) {
  for (std::size_t at = html.rfind('<', offset == 0 ? 0 : offset - 1);
       at != std::string_view::npos && at < offset; at = at == 0 ? std::string_view::npos
                                                                   : html.rfind('<', at - 1)) {
    const bool end = at + 1 < html.size() && html[at + 1] == '/';
    const std::size_t name = at + (end ? 2 : 1);
    if (name >= html.size() || html::LowerAscii(html[name]) != 'a') continue;
    const char after = name + 1 < html.size() ? html[name + 1] : '>';
    if (std::string_view("> /\t\n\f\r").find(after) != std::string_view::npos) return !end;
  }
  return false;
}

// Whether a link stands open at `offset`: one left open before, which HTML opens again past
// blocks' ends until its own end or another link's start.
bool LinkOpenAt(std::string_view html, std::size_t offset) {
  return LinkStartTagBefore(html, offset) && html::ElementStack::At(html, offset).IsOpen("a");
}

}  // namespace

std::size_t OutsideLinkEdge(std::string_view html, html::Tokenizer tokens, std::size_t from,
                            std::size_t offset, std::size_t next) {
  if (InRawText(tokens)) return offset;
  if (offset == from) {
    // After the link's last letter: past its end tag, and what it holds that shows nothing.
    for (html::Token token = tokens.Next(html, html.size()); token.kind != html::TokenKind::kEnd;
         token = tokens.Next(html, html.size())) {
      if (token.kind == html::TokenKind::kComment || html::IsWhiteSpace(token)) continue;
      const TagRead tag = Read(token);
      if (!tag.tag || !tag.inlineElement || (!tag.endTag && tag.name == "a")) break;
      if (tag.endTag && tag.name == "a") return token.end <= next ? token.end : offset;
    }
    return offset;
  }
  // Before the link's first letter: before its start tag, and those of what it holds.
  std::size_t linkStart = offset;
  for (html::Token token = tokens.Next(html, offset); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, offset)) {
    if (token.kind == html::TokenKind::kComment || token.kind == html::TokenKind::kSpace) continue;
    const TagRead tag = Read(token);
    if (tag.tag && !tag.endTag && tag.inlineElement) {
      if (tag.name == "a" && linkStart == offset) linkStart = token.begin;
      continue;
    }
    linkStart = offset;  // what shows, or ends or begins a block, stands between
  }
  // Where another link stands open before the start tag, text typed there would go into that
  // one: browsers type it into the link it stands before.
  if (linkStart != offset && LinkOpenAt(html, linkStart)) return offset;
  return linkStart;
}

Changes WhiteSpaceAtLinkEdge(std::string_view html, std::size_t from, std::size_t offset,
                             bool afterLetter) {
  Changes gone;
  html::Tokenizer tokens(afterLetter ? from : offset);
  if (afterLetter) {
    // Past a letter typed text goes elsewhere only past a link's end.
    for (html::Token token = tokens.Next(html, offset); token.kind != html::TokenKind::kEnd;
         token = tokens.Next(html, offset)) {
      if (html::IsWhiteSpace(token)) gone.push_back({token.begin, token.end, {}});
    }
    return gone;
  }
  // At a link's start tag: the white space after it, among those of what the link holds.
  bool inLink = false;
  for (html::Token token = tokens.Next(html, html.size()); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, html.size())) {
    if (token.kind == html::TokenKind::kComment) continue;
    if (html::IsWhiteSpace(token) && inLink) {
      gone.push_back({token.begin, token.end, {}});
      continue;
    }
    const TagRead tag = Read(token);
    if (!tag.tag || tag.endTag || !tag.inlineElement) break;
    inLink = inLink || tag.name == "a";
  }
  return gone;
}

std::optional<std::size_t> LinkEndTagAfter(std::string_view html, std::size_t first) {
  html::Tokenizer tokens(first, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, html.size()); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, html.size())) {
    const TagRead tag = Read(token);
    if (!tag.tag || html::IsVoid(tag.name) || tag.name == "br") continue;
    if (!tag.inlineElement) return std::nullopt;
    if (tag.name != "a") continue;
    // (A link begun after the letter ends the one it stands in, as HTML ends it there.)
    if (!tag.endTag) return std::nullopt;
    return token.begin;
  }
  return std::nullopt;
}

std::optional<PastLinkEnd> LinkAround(std::string_view html, html::Tokenizer tokens,
                                      std::size_t first, std::size_t linkEnd) {
  if (InRawText(tokens)) return std::nullopt;
  // The inline elements open at the letter, by their start tags as written, from where the
  // reading stands; a block's tag ends them all, as far as what is looked for here goes.
  std::vector<std::pair<std::string, std::string_view>> open;  // name, start tag
  for (html::Token token = tokens.Next(html, first); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, first)) {
    const TagRead tag = Read(token);
    if (!tag.tag) continue;
    if (!tag.inlineElement) {
      if (!html::IsVoid(tag.name) && tag.name != "br") open.clear();
      continue;
    }
    if (!tag.endTag) {
      open.emplace_back(std::string(tag.name), html.substr(token.begin, token.end - token.begin));
      continue;
    }
    for (std::size_t i = open.size(); i-- > 0;) {
      if (open[i].first == tag.name) {
        open.resize(i);
        break;
      }
    }
  }
  std::size_t link = open.size();
  for (std::size_t i = open.size(); i-- > 0 && link == open.size();) {
    if (open[i].first == "a") link = i;
  }
  if (link == open.size()) return std::nullopt;
  PastLinkEnd past;
  html::Tokenizer end(linkEnd);
  past.at = end.Next(html, html.size()).end;
  for (std::size_t i = link + 1; i < open.size(); ++i) {
    past.open += open[i].second;
    past.close.insert(0, "</" + open[i].first + ">");
  }
  return past;
}

}  // namespace outlook::memory
