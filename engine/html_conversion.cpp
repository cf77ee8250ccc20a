#include "engine/html_conversion.h"

#include "addin/basError.h"
#include "addin/basWordMail.h"
#include "addin/shell_globals.h"
#include "engine/ascii_search.h"
#include "engine/html_escape.h"
#include "vb/failure.h"
#include "vb/numbers.h"
#include "vb/text.h"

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

}  // namespace

std::string ConvertPlainTextToHtml(const std::string& text) {
  return Converted("basGlobals.ConvertPlainTextToHtml", text, [&] {
    if (!WritesMsoNormalParagraphs()) return text;
    std::string html = engine::EscapeHtml(text);
    engine::ReplaceAsciiInPlace(html, vb::vbCrLf, "</P><P class=MsoNormal>", false);
    engine::ReplaceAsciiInPlace(html, "<P class=MsoNormal></P>",
                                "<P class=MsoNormal><o:p>&nbsp;</o:p></P>", true);
    html.insert(0, "<p>");
    html += "</p>";
    return html;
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
