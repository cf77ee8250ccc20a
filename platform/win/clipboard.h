// The desktop's clipboard: plain text and data under registered formats, side by side.
// Writing one format leaves the others, so a caller that means to replace the contents
// clears first, as Windows programs do. Every change is recorded in the transcript as a
// "clipboard" entry. A clipboard held open by another program (SetBusy) refuses every
// call with error 521; registering a format does not need the clipboard and still works.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/integer_types.h"

namespace win {

// CF_TEXT: the format of plain text, held here as UTF-8.
inline constexpr unsigned kTextFormat = 1;
// Registered formats are numbered from here on.
inline constexpr unsigned kFirstRegisteredFormat = 0xC000;
inline constexpr vb::Long kCannotOpenClipboard = 521;

class Clipboard {
 public:
  void SetText(std::string_view text);
  std::string GetText() const;  // "" when the clipboard holds no text

  // The same id for the same name, letter case ignored; 0 for the empty name.
  unsigned RegisterFormat(std::string_view name);
  // Format 0 raises error 5. Keeps the bytes handed over: a block may be megabytes.
  void SetData(unsigned format, std::string bytes);
  std::string GetData(unsigned format) const;  // "" when the format is not held
  bool HasFormat(unsigned format) const;
  void Clear();

  void SetBusy(bool busy) { busy_ = busy; }

 private:
  void CheckOpen() const;
  std::string FormatName(unsigned format) const;
  // Text as it is; other formats by their name and size.
  void RecordWrite(unsigned format, std::string_view bytes) const;

  std::map<unsigned, std::string> data_;
  std::vector<std::string> registeredNames_;  // the name of format 0xC000 + index
  bool busy_ = false;
};

}  // namespace win
