/*
 * Parses a Windows path text into a root and a list of names, raising the Visual Basic error that
 * Windows gives for a text it refuses. ParseWindowsPath checks the length first and turns "/" into
 * "\". It then takes the drive, or the server and share, and walks the remaining names: it drops
 * empty ones and ".", applies "..", and trims trailing dots and blanks. Text and Parent rebuild or
 * shorten that result without checking it again.
 */
#include "platform/win/windows_path.h"

#include <algorithm>
#include <cstddef>

#include "platform/vb/error.h"
#include "platform/vb/utf8.h"

namespace win {

namespace {

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::vector<std::string> SplitOnBackslash(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\\', start);
    // Each backslash ends a part, so "a\\b" gives "a", "", "b", and a trailing backslash gives a
    // last empty part. When end is npos, substr clamps the length to the rest of the view.
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

void CheckCharacters(std::string_view name, bool wildcardsAllowed) {
  for (char c : name) {
    const bool wildcard = c == '*' || c == '?';
    const bool forbidden = c == '<' || c == '>' || c == ':' || c == '"' || c == '|' ||
                           static_cast<unsigned char>(c) < 0x20;
    if (forbidden || (wildcard && !wildcardsAllowed)) vb::Raise(vb::kBadFileName);
  }
}

bool MadeOfDots(std::string_view name) {
  // An empty name counts as made of dots too, since find_first_not_of then finds nothing; so
  // "\\\x" is refused here even before its empty server is checked.
  return name.find_first_not_of('.') == std::string_view::npos;
}

// Windows drops trailing dots and blanks from a name ("report." is "report").
std::string WithoutTrailingDotsAndBlanks(std::string name) {
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  return name;
}

}  // namespace

std::size_t WindowsLength(std::string_view text) {
  return vb::Utf16Length(text);
}

std::string WindowsPath::Text() const {
  // A share root begins with two backslashes: server "srv" and share "docs" give "\\srv\docs".
  std::string text = drive.empty() ? "\\\\" + server + "\\" + share : drive;
  if (names.empty() && !drive.empty()) return text + "\\";
  for (const std::string& name : names) text += "\\" + name;
  return text;
}

WindowsPath WindowsPath::Parent() const {
  WindowsPath parent = *this;
  if (!parent.names.empty()) parent.names.pop_back();
  return parent;
}

WindowsPath ParseWindowsPath(std::string_view text, bool wildcardsInLastName) {
  // The length is counted in UTF-16 units, so a text of 259 units passes and one of 260 raises 75.
  if (WindowsLength(text) >= kMaxPath) vb::Raise(vb::kPathFileAccessError);
  std::string normalized(text);
  for (char& c : normalized) {
    if (c == '/') c = '\\';
  }

  WindowsPath path;
  std::string_view rest = normalized;
  if (rest.size() >= 2 && IsLetter(rest[0]) && rest[1] == ':') {
    // "C:" alone names the drive; "C:name" (relative to the drive's current folder) is not
    // absolute.
    if (rest.size() > 2 && rest[2] != '\\') vb::Raise(vb::kPathNotFound);
    path.drive = std::string{UpperAscii(rest[0]), ':'};
    rest.remove_prefix(2);
  } else if (rest.starts_with("\\\\")) {
    rest.remove_prefix(2);
    std::vector<std::string> parts = SplitOnBackslash(rest);
    if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) vb::Raise(vb::kBadFileName);
    // Device and long-path prefixes ("\\?\", "\\.\") lead outside the sandbox, and so does a
    // server or share named "..": a share lives in a folder of the sandbox.
    if (parts[0] == "?" || MadeOfDots(parts[0]) || MadeOfDots(parts[1])) {
      vb::Raise(vb::kPathNotFound);
    }
    CheckCharacters(parts[0], false);
    CheckCharacters(parts[1], false);
    path.server = parts[0];
    path.share = parts[1];
    // Removes "server\share" and leaves rest at the backslash before the first name. The loop
    // below drops the empty first part that this backslash makes.
    rest.remove_prefix(std::min(rest.size(), parts[0].size() + 1 + parts[1].size()));
  } else {
    vb::Raise(vb::kPathNotFound);
  }

  // For "C:\a\b" the rest is "\a\b", which splits into "", "a" and "b".
  const std::vector<std::string> parts = SplitOnBackslash(rest);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    const bool keepAsWritten = last && wildcardsInLastName;
    CheckCharacters(parts[i], keepAsWritten);
    // ".." is tested before trimming and is never stored. At the root it raises 76, so "C:\.."
    // fails while "C:\a\.." gives "C:\".
    if (parts[i] == "..") {
      if (path.names.empty()) vb::Raise(vb::kPathNotFound);
      path.names.pop_back();
      continue;
    }
    // Trimming comes before the empty check, so a name made only of blanks or of dots such as
    // "..." vanishes like an empty one. A wildcard last name keeps them and is dropped only when
    // it is "" or ".".
    std::string name = keepAsWritten ? parts[i] : WithoutTrailingDotsAndBlanks(parts[i]);
    if (name.empty() || name == ".") continue;
    path.names.push_back(std::move(name));
  }
  return path;
}

}  // namespace win
