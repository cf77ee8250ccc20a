// Plain template text turned into HTML. Plain text is escaped ("&", "<", ">") as it enters
// HTML. Each reports a failure (an Outlook version that cannot be read, say) and then returns
// the text it was given.
#pragma once

#include <string>

namespace basGlobals {

// Outlook 12 and later: MsoNormal paragraphs, one per line, empty lines kept open with a hard
// blank, all in "<p>" ... "</p>". Older versions: the text unchanged.
std::string ConvertPlainTextToHtml(const std::string& text);

// Outlook 12 and later: "<p>" becomes an MsoNormal paragraph and each CR LF starts a new one.
// Older versions: the text unchanged. The text is HTML already and is not escaped.
std::string SetParagraphSpacing(const std::string& text);

// A minimal document, "<HTML><BODY>" ... "</BODY></HTML>", with "<BR>" for each CR.
std::string GetHtmlFromBody(const std::string& text);

}  // namespace basGlobals
