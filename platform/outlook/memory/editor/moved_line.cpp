#include "platform/outlook/memory/editor/moved_line.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/html/element_kinds.h"
#include "platform/html/from_text.h"
#include "platform/html/references.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"

namespace outlook::memory {

void AppendStrayMarkupEscaped(std::string_view text, std::string& out) {
  for (const char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '&') {
      out += "&amp;";
    } else {
      out += c;
    }
  }
}

std::string WrittenAs(std::string_view shown, TextKind kind) {
  if (kind == TextKind::kAsWritten) return std::string(shown);
  std::string out;
  AppendStrayMarkupEscaped(shown, out);
  return out;
}

std::optional<MovedLine> LineToMove(std::string_view html, std::size_t from, std::size_t to,
                                    std::size_t shownFrom, bool outsideTables) {
  struct Open {
    std::string name;
    std::string tag;
  };
  std::vector<Open> open;
  MovedLine line;
  // The tokens are read one by one, only tags copied: a long line's words cost no copies.
  html::Tokenizer tokens(from);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (!html::IsWhiteSpace(token) || token.end > shownFrom) {
      const std::string_view written = html.substr(token.begin, token.end - token.begin);
      line.text += written;
      if (token.kind != html::TokenKind::kText) {
        line.strayEscaped += written;
      } else {
        AppendStrayMarkupEscaped(written, line.strayEscaped);
      }
    }
    if (token.kind != html::TokenKind::kTag) continue;
    const CopiedToken piece{token.kind, token.begin, token.end, std::string(token.name), {}};
    if (html::IsVoid(piece.Element())) continue;
    // The document's own tags where the reading shows the line go on (in the body HTML takes
    // them for nothing): they move with it as written.
    if (IsDocumentsOwn(piece.Element())) continue;
    // So do a table's where no table is open (a cell's start tag there starts no line).
    if (outsideTables && html::IsTablePart(piece.Element())) continue;
    if (BreaksLine(piece)) return std::nullopt;
    if (!piece.IsEndTag()) {
      open.push_back({piece.name, std::string(html.substr(piece.begin, piece.end - piece.begin))});
    } else {
      // An end tag closes the last element of its name the line opened and those opened inside
      // it (elements crossed by one another end so); one that closes nothing the line opened
      // moves with it as written.
      const auto last = std::find_if(open.rbegin(), open.rend(), [&](const Open& each) {
        return each.name == piece.Element();
      });
      if (last != open.rend()) open.erase(std::next(last).base(), open.end());
    }
  }
  for (auto each = open.rbegin(); each != open.rend(); ++each) {
    line.text += "</" + each->name + ">";
    line.strayEscaped += "</" + each->name + ">";
  }
  for (const Open& each : open) {
    line.reopened += each.tag;
    line.left.emplace_back(each.name, each.tag);
    line.reopenedNames.push_back(each.name);
    line.reopensFormatting = line.reopensFormatting || html::IsFormatting(each.name);
  }
  line.reopenedCount = open.size();
  return line;
}

std::string AttributeValue(std::string_view written) {
  std::string value;
  std::string decoded;
  for (std::size_t at = 0; at < written.size();) {
    const std::size_t length = written[at] == '&' ? html::EntityLength(written, at, decoded) : 0;
    const unsigned char after =
        at + length < written.size() ? static_cast<unsigned char>(written[at + length]) : '\0';
    const bool asWritten =
        length == 0 || (written[at + length - 1] != ';' && written[at + 1] != '#' &&
                        (std::isalnum(after) != 0 || after == '='));
    if (asWritten) {
      value += written[at++];
    } else {
      value += decoded;
      at += length;
    }
  }
  return value;
}

WhiteSpaceWritten WhiteSpaceAs(std::string_view text) {
  WhiteSpaceWritten out;
  std::string& kept = out.kept;
  std::string& oneBlank = out.oneBlankARun;
  kept.reserve(text.size());
  oneBlank.reserve(text.size());
  // Where the blanks written since the last word stand: taken out again where no word follows.
  std::vector<std::size_t> blanksAfterText;
  bool inRun = false;  // white space written as references is of the run beside it
  const std::string typedTab = html::HtmlFromTyped("\t", false);
  html::Tokenizer tokens;
  for (html::Token token = tokens.Next(text, text.size()); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(text, text.size())) {
    const std::string_view written = text.substr(token.begin, token.end - token.begin);
    const bool space = html::IsWhiteSpace(token);
    if (!space) {
      if (token.kind == html::TokenKind::kText || token.kind == html::TokenKind::kReference) {
        blanksAfterText.clear();
      }
      kept += written;
      oneBlank += written;
    } else {
      if (!inRun) {
        blanksAfterText.push_back(oneBlank.size());
        oneBlank += ' ';
      }
      for (const char c : token.kind == html::TokenKind::kSpace ? written : token.text) {
        if (c == ' ') {
          kept += "&nbsp;";
        } else if (c == '\t') {
          kept += typedTab;
        } else {
          kept += c;
        }
      }
    }
    // A tag or comment that shows nothing ("T <b> a") leaves the run going, as HTML collapses
    // white space across it; text or an image ends it.
    const bool showsNothing =
        token.kind == html::TokenKind::kComment ||
        (token.kind == html::TokenKind::kTag &&
         (token.name.starts_with('/') || !html::IsVoid(token.name) || token.name == "wbr"));
    inRun = space || (inRun && showsNothing);
  }
  for (auto blank = blanksAfterText.rbegin(); blank != blanksAfterText.rend(); ++blank) {
    oneBlank.erase(*blank, 1);
  }
  return out;
}

std::vector<Changes> JoinWriting::Rest() const {
  std::vector<Changes> ways;
  WithWhiteSpaceOtherwise(text, ways);
  if (strayEscaped == text) return ways;
  AddWays(strayEscaped, ways);
  WithWhiteSpaceOtherwise(strayEscaped, ways);
  return ways;
}

void JoinWriting::WithWhiteSpaceOtherwise(const std::string& line,
                                          std::vector<Changes>& ways) const {
  if (!intoMarkup) return;
  const WhiteSpaceWritten written = WhiteSpaceAs(line);
  for (const std::string* each : {&written.kept, &written.oneBlankARun}) {
    if (*each != line) AddWays(*each, ways);
  }
}

void JoinWriting::AddWays(const std::string& line, std::vector<Changes>& ways) const {
  for (const bool keepPreLine : {false, true}) {
    if (keepPreLine && !preformattedStart) continue;
    for (const std::string& left : leftBehind) {
      Changes changes = lineEndSpace;
      changes.insert(changes.end(), spaceBeforeInsert.begin(), spaceBeforeInsert.end());
      changes.push_back({movedTextAt, movedTextAt, endedBeforeLine + line});
      if (ownBreak) changes.push_back(*ownBreak);
      changes.push_back({takenFrom, takenTo, keepPreLine ? "\n" + left : left});
      ways.push_back(changes);
      if (firstParagraphEnd) {
        changes.push_back(*firstParagraphEnd);
        ways.push_back(std::move(changes));
      }
    }
  }
}

}  // namespace outlook::memory
