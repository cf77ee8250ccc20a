#include "platform/outlook/memory/editor/table_stray.h"

#include <string>

#include "platform/html/element_kinds.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"

namespace outlook::memory {

namespace {

// The name of a table's tag that starts at `at` ("td", "/tr"), or empty.
std::string TablePartAt(std::string_view html, std::size_t at, std::size_t& end) {
  html::Tokenizer tokens(at, html::Tokenizer::Detail::kMarkup);
  const html::Token token = tokens.Next(html, html.size());
  end = token.end;
  if (token.kind != html::TokenKind::kTag || token.begin != at) return {};
  const std::string_view name = html::ElementNameOf(token.name);
  return html::IsTablePart(name) ? std::string(token.name) : std::string();
}

// Whether text after this tag of a table stands among its rows, outside any cell.
bool LeavesTheCells(std::string_view part) {
  return part == "table" || part == "tbody" || part == "thead" || part == "tfoot" ||
         part == "tr" || part == "/tr" || part == "/td" || part == "/th" || part == "/tbody" ||
         part == "/thead" || part == "/tfoot" || part == "/caption";
}

// Whether text stands in [from, to): what is typed right after it goes with it, where both
// readings show it.
bool TextBetween(std::string_view html, std::size_t from, std::size_t to) {
  html::Tokenizer tokens(from);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (token.kind == html::TokenKind::kText || token.kind == html::TokenKind::kReference) {
      return true;
    }
  }
  return false;
}

// The stray given, where the last tag of a table before `offset` leaves its cells behind and no
// text stands between; else none.
std::optional<StrayAmongRows> AfterCellsBefore(std::string_view html, std::size_t offset,
                                               const StrayAmongRows& stray) {
  for (std::size_t at = offset; at > 0;) {
    at = html.rfind('<', at - 1);
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t end = 0;
    const std::string part = TablePartAt(html, at, end);
    if (part.empty() || end > offset) continue;
    if (!LeavesTheCells(part) || TextBetween(html, end, offset)) return std::nullopt;
    return stray;
  }
  return std::nullopt;
}

}  // namespace

std::optional<StrayAmongRows> StrayAmongRowsAt(std::string_view html, std::size_t offset,
                                               std::size_t limit) {
  // After the offset: what stands there, then only end tags of the table up to its own, or to
  // `limit` where the table is never closed.
  std::optional<std::size_t> strayEnd;
  html::Tokenizer tokens(offset);
  for (html::Token token = tokens.Next(html, limit); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, limit)) {
    if (token.kind != html::TokenKind::kTag) {
      // A letter first ends the search: a line among the rows holds markup only (a <br>), and
      // a key reads no further than the next letter.
      if (token.kind == html::TokenKind::kSpace || token.kind == html::TokenKind::kComment) {
        continue;
      }
      return std::nullopt;
    }
    const std::string_view name = html::ElementNameOf(token.name);
    if (!html::IsTablePart(name)) {
      if (strayEnd) return std::nullopt;
      continue;
    }
    if (!token.name.starts_with('/') || name == "td" || name == "th" || name == "caption") {
      return std::nullopt;
    }
    if (!strayEnd) strayEnd = token.begin;
    if (name == "table") return AfterCellsBefore(html, offset, {*strayEnd, token.end, false});
  }
  return AfterCellsBefore(html, offset, {strayEnd.value_or(limit), limit, true});
}

bool LeavesTheCellsBetween(std::string_view html, std::size_t from, std::size_t to) {
  std::string last;
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (token.kind != html::TokenKind::kTag || token.end > to) continue;
    const std::string_view name = html::ElementNameOf(token.name);
    if (html::IsTablePart(name)) {
      last = token.name;
    } else if (!token.name.starts_with('/') && html::IsBlockElement(name)) {
      last.clear();  // text in a block that stands among the rows moves with the block
    }
  }
  return !last.empty() && LeavesTheCells(last);
}

}  // namespace outlook::memory
