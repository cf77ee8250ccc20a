/*
 * Finds and rewrites attachment references in HTML text, both "cid:" references and src attribute
 * values. Matching ignores ASCII letter case by searching a folded copy whose byte positions equal
 * the original's. Replacements are cut from and written into the original text. Names and content
 * ids are HTML-escaped before comparison, to match how they stand in the HTML.
 */
#include "engine/attachment_references.h"

#include "engine/html_escape.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

char Folded(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Byte positions stay those of the original text: only ASCII letters are folded.
std::string FoldedText(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = Folded(c);
  return folded;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Where a reference (an attribute value or a content id) ends.
bool EndsReference(char c) {
  return IsSpace(c) || c == '"' || c == '\'' || c == '<' || c == '>' || c == '(' || c == ')';
}

bool EndsAt(std::string_view text, std::size_t position) {
  return position >= text.size() || EndsReference(text[position]);
}

constexpr std::string_view kCid = "cid:";

// Each "cid:" reference in the text: calls visit(start of "cid:", end of the reference).
template <class Visit>
void ForEachContentIdReference(std::string_view html, const std::string& folded, Visit visit) {
  // "cid:" is sought anywhere in the text, not only in attributes, and the search resumes at the
  // reference's end, so references never overlap. In src="cid:a.png@x" the reference runs up to
  // the closing quote.
  std::size_t at = folded.find(kCid);
  while (at != std::string::npos) {
    std::size_t end = at + kCid.size();
    while (!EndsAt(html, end)) ++end;
    visit(at, end);
    at = folded.find(kCid, end);
  }
}

// True when the content id (the reference without "cid:") is the key or the key and "@...".
bool NamesKey(std::string_view foldedId, std::string_view foldedKey) {
  // With key "a.png", "a.png" and "a.png@01" match and "a.png2" does not; an empty key matches
  // nothing.
  if (foldedKey.empty() || !foldedId.starts_with(foldedKey)) return false;
  return foldedId.size() == foldedKey.size() || foldedId[foldedKey.size()] == '@';
}

// The src attribute values of the text: calls visit(value start, value end).
template <class Visit>
void ForEachSrcValue(std::string_view html, const std::string& folded, Visit visit) {
  constexpr std::string_view kSrc = "src";
  std::size_t at = folded.find(kSrc);
  while (at != std::string::npos) {
    std::size_t next = at + kSrc.size();
    // "src" counts only at the text's start or after white space, so "data-src" is not taken.
    const bool startsName = at == 0 || IsSpace(html[at - 1]);
    std::size_t position = next;
    while (position < html.size() && IsSpace(html[position])) ++position;
    if (startsName && position < html.size() && html[position] == '=') {
      ++position;
      while (position < html.size() && IsSpace(html[position])) ++position;
      std::size_t end = position;
      // A quoted value runs to the same quote, or to the text's end when unclosed; an unquoted one
      // runs to white space or ">". Quotes are outside the visited range.
      if (position < html.size() && (html[position] == '"' || html[position] == '\'')) {
        const char quote = html[position++];
        end = html.find(quote, position);
        if (end == std::string_view::npos) end = html.size();
      } else {
        while (end < html.size() && !IsSpace(html[end]) && html[end] != '>') ++end;
      }
      visit(position, end);
      next = end;
    }
    at = folded.find(kSrc, next);
  }
}

}  // namespace

namespace attachment_references {

std::string RenameFile(std::string_view html, std::string_view oldName, std::string_view contentId,
                       std::string_view newName) {
  const std::string folded = FoldedText(html);
  const std::string oldText = FoldedText(engine::EscapeHtml(oldName, true));
  const std::string ownId = FoldedText(engine::EscapeHtml(contentId, true));
  const std::string newText = engine::EscapeHtml(newName, true);
  // An empty old name would match everywhere, so the HTML is returned unchanged.
  if (oldText.empty()) return std::string(html);

  // Collect the name stretches first, then rebuild once: linear in the body's length.
  struct Stretch {
    std::size_t start, end;
  };
  std::vector<Stretch> stretches;
  ForEachContentIdReference(html, folded, [&](std::size_t start, std::size_t end) {
    const std::size_t idStart = start + kCid.size();
    const std::string_view id = std::string_view(folded).substr(idStart, end - idStart);
    // Two pictures of one name differ by their content ids: each keeps its own reference.
    const bool isOwn = ownId.empty() || id == ownId;
    // Only the name part is replaced and any "@..." suffix stays: "cid:a.png@01" becomes
    // "cid:b.png@01".
    if (isOwn && NamesKey(id, oldText)) stretches.push_back({idStart, idStart + oldText.size()});
  });
  ForEachSrcValue(html, folded, [&](std::size_t start, std::size_t end) {
    // A src value is renamed only when the whole value is the old name, letter case ignored.
    if (std::string_view(folded).substr(start, end - start) == oldText)
      stretches.push_back({start, end});
  });
  // Sorting puts the stretches from both passes into text order for the single copy below.
  std::sort(stretches.begin(), stretches.end(),
            [](const Stretch& a, const Stretch& b) { return a.start < b.start; });

  std::string result;
  result.reserve(html.size());
  std::size_t copied = 0;
  for (const Stretch& stretch : stretches) {
    if (stretch.start < copied) continue;  // a "src=cid:name" value is found both ways
    result.append(html.substr(copied, stretch.start - copied));
    result += newText;
    copied = stretch.end;
  }
  result.append(html.substr(copied));
  return result;
}

std::string FindContentIdReference(std::string_view html, std::string_view key) {
  const std::string folded = FoldedText(html);
  // The reference is cut from the original text, so it keeps its letter case, its "cid:" and any
  // "@..." part; the first match wins.
  const std::string foldedKey = FoldedText(engine::EscapeHtml(key, true));
  std::string found;
  ForEachContentIdReference(html, folded, [&](std::size_t start, std::size_t end) {
    const std::size_t idStart = start + kCid.size();
    if (found.empty() &&
        NamesKey(std::string_view(folded).substr(idStart, end - idStart), foldedKey))
      found = html.substr(start, end - start);
  });
  return found;
}

std::string ReplaceReference(std::string_view html, std::string_view oldReference,
                             std::string_view newReference) {
  const std::string folded = FoldedText(html);
  // The old reference is not escaped, since RewriteReference takes it from FindContentIdReference
  // on this HTML; every whole reference equal to it, letter case ignored, is replaced.
  const std::string foldedOld = FoldedText(oldReference);
  std::string result;
  result.reserve(html.size());
  std::size_t copied = 0;
  ForEachContentIdReference(html, folded, [&](std::size_t start, std::size_t end) {
    if (std::string_view(folded).substr(start, end - start) != foldedOld) return;
    result.append(html.substr(copied, start - copied));
    result += newReference;
    copied = end;
  });
  result.append(html.substr(copied));
  return result;
}

}  // namespace attachment_references
