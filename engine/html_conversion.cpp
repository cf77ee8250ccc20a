#include "engine/html_conversion.h"

#include <cstdint>
#include <string_view>

#include "engine/ascii_search.h"
#include "engine/html_escape.h"
#include "platform/vb/failure.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "shell/basError.h"
#include "shell/basWordMail.h"
#include "shell/shell_globals.h"

namespace basGlobals {

namespace {

// Outlook 2007 and later write MsoNormal paragraphs.
bool WritesMsoNormalParagraphs() {
  return vb::CDbl(basWordMail::OutlookVersion()) > 11;
}

// Runs a conversion under its error handler: a failure is reported and gives the text back.
template <class Conversion>
std::string Converted(std::string_view procedure, const std::string& text, Conversion convert) {
  try {
    return convert();
  } catch (const vb::Error& error) {
    basError::TraceCall(std::string(procedure.substr(procedure.find('.') + 1)) + "_Error", 10000);
    vb::ReportError(error, procedure, shell::AppTitle());
    return text;
  }
}

constexpr std::string_view kFirstParagraph = "<p>";
constexpr std::string_view kLastParagraphEnd = "</p>";
constexpr std::string_view kLineBreak = "</P><P class=MsoNormal>";
constexpr std::string_view kEmptyLine = "<o:p>&nbsp;</o:p>";
constexpr std::string_view kCrLf = "\r\n";

bool EmptyLineFollows(std::string_view text, std::size_t lineBreak) {
  return text.compare(lineBreak + kCrLf.size(), kCrLf.size(), kCrLf) == 0;
}

// The length MsoNormalParagraphs gives: the text with its escapes, a longer line break for
// each CR LF and a hard blank for each that another follows. Summed in one pass, in blocks of
// 64 bytes that the compiler takes many at a time: the text may be many megabytes.
std::size_t MsoNormalParagraphsSize(std::string_view text) {
  constexpr std::size_t kBlock = 64;
  constexpr std::size_t kReach = 3;  // the bytes after a block that a line break in it may need
  constexpr std::size_t kBreakGrowth = kLineBreak.size() - kCrLf.size();
  std::size_t size = kFirstParagraph.size() + text.size() + kLastParagraphEnd.size();
  std::size_t lineBreaks = 0;
  std::size_t emptyLines = 0;
  std::size_t at = 0;
  for (; text.size() - at >= kBlock + kReach; at += kBlock) {
    const char* block = text.data() + at;
    std::uint16_t escapeGrowth = 0;
    unsigned char blockBreaks = 0;
    unsigned char blockEmptyLines = 0;
    for (std::size_t i = 0; i < kBlock; ++i) {
      escapeGrowth += engine::EscapeGrowth(block[i]);
      const bool lineBreak = (block[i] == '\r') & (block[i + 1] == '\n');
      blockBreaks += lineBreak;
      blockEmptyLines += lineBreak & (block[i + 2] == '\r') & (block[i + 3] == '\n');
    }
    size += escapeGrowth;
    lineBreaks += blockBreaks;
    emptyLines += blockEmptyLines;
  }
  for (; at < text.size(); ++at) {
    size += engine::EscapeGrowth(text[at]);
    if (text.compare(at, kCrLf.size(), kCrLf) != 0) continue;
    ++lineBreaks;
    if (EmptyLineFollows(text, at)) ++emptyLines;
  }
  return size + lineBreaks * kBreakGrowth + emptyLines * kEmptyLine.size();
}

// Each line of the text escaped and closed as its own paragraph; a line followed by an empty
// one gets the hard blank that keeps that empty paragraph open. Counted first and then
// written into a result reserved once: the text may be many megabytes.
std::string MsoNormalParagraphs(std::string_view text) {
  std::string html;
  html.reserve(MsoNormalParagraphsSize(text));
  html += kFirstParagraph;
  std::size_t start = 0;
  for (std::size_t end = text.find(kCrLf); end != std::string_view::npos;
       end = text.find(kCrLf, start)) {
    engine::AppendEscapedHtml(text.substr(start, end - start), html);
    html += kLineBreak;
    if (EmptyLineFollows(text, end)) html += kEmptyLine;
    start = end + kCrLf.size();
  }
  engine::AppendEscapedHtml(text.substr(start), html);
  html += kLastParagraphEnd;
  return html;
}

}  // namespace

std::string ConvertPlainTextToHtml(const std::string& text) {
  return Converted("basGlobals.ConvertPlainTextToHtml", text, [&] {
    if (!WritesMsoNormalParagraphs()) return text;
    return MsoNormalParagraphs(text);
  });
}

std::string SetParagraphSpacing(const std::string& text) {
  return Converted("basGlobals.SetParagraphSpacing", text, [&] {
    if (!WritesMsoNormalParagraphs()) return text;
    std::string html = text;
    engine::ReplaceAsciiInPlace(html, "<p>", "<p class=MsoNormal>", true);
    engine::ReplaceAsciiInPlace(html, vb::vbCrLf, "</p><p class=MsoNormal>", false);
    return html;
  });
}

std::string GetHtmlFromBody(const std::string& text) {
  return Converted("basGlobals.GetHtmlFromBody", text, [&] {
    std::string html = engine::EscapeHtml(text);
    engine::ReplaceAsciiInPlace(html, vb::vbCr, "<BR>", false);
    html.insert(0, "<HTML><BODY>");
    html += "</BODY></HTML>";
    return html;
  });
}

}  // namespace basGlobals
