/*
 * Keeps clipboard contents in a map from format number to bytes and records every write and clear
 * in the transcript. Each data call first passes CheckOpen, so a busy clipboard raises 521 before
 * anything is read or changed. Registered names sit in a vector whose index plus 0xC000 is the
 * format number.
 */
#include "platform/win/clipboard.h"

#include <utility>

#include "platform/transcript/transcript.h"
#include "platform/vb/error.h"
#include "platform/win/name_match.h"

namespace win {

void Clipboard::CheckOpen() const {
  if (busy_) vb::Raise(kCannotOpenClipboard, "Can't open Clipboard");
}

std::string Clipboard::FormatName(unsigned format) const {
  // The bound check comes before the subtraction, so the unsigned difference cannot wrap; an
  // unregistered 0xC001 shows as "format 49153".
  if (format >= kFirstRegisteredFormat &&
      format - kFirstRegisteredFormat < registeredNames_.size()) {
    return registeredNames_[format - kFirstRegisteredFormat];
  }
  return "format " + std::to_string(format);
}

void Clipboard::RecordWrite(unsigned format, std::string_view bytes) const {
  if (format == kTextFormat) {
    transcript::Record("clipboard", "text: " + std::string(bytes));
    return;
  }
  transcript::Record("clipboard", FormatName(format) + ": " + std::to_string(bytes.size()) +
                                      (bytes.size() == 1 ? " byte" : " bytes"));
}

void Clipboard::SetText(std::string_view text) {
  CheckOpen();
  data_[kTextFormat] = std::string(text);
  RecordWrite(kTextFormat, text);
}

std::string Clipboard::GetText() const {
  return GetData(kTextFormat);
}

unsigned Clipboard::RegisterFormat(std::string_view name) {
  if (name.empty()) return 0;
  // Registering "Rich" and then "RICH" returns 0xC000 both times.
  for (std::size_t i = 0; i < registeredNames_.size(); ++i) {
    if (EqualsIgnoringCase(registeredNames_[i], name)) {
      return kFirstRegisteredFormat + static_cast<unsigned>(i);
    }
  }
  registeredNames_.emplace_back(name);
  return kFirstRegisteredFormat + static_cast<unsigned>(registeredNames_.size() - 1);
}

void Clipboard::SetData(unsigned format, std::string bytes) {
  CheckOpen();
  if (format == 0) vb::Raise(vb::kInvalidProcedureCall);
  // SetData with format 1 replaces the text that SetText stored.
  const std::string& stored = data_[format] = std::move(bytes);
  RecordWrite(format, stored);
}

std::string Clipboard::GetData(unsigned format) const {
  CheckOpen();
  const auto found = data_.find(format);
  return found == data_.end() ? std::string() : found->second;
}

bool Clipboard::HasFormat(unsigned format) const {
  CheckOpen();
  return data_.contains(format);
}

void Clipboard::Clear() {
  CheckOpen();
  data_.clear();
  transcript::Record("clipboard", "cleared");
}

}  // namespace win
