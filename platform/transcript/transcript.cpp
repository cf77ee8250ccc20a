/*
 * Keeps the process's transcript as a vector of entries in the order recorded. Record appends
 * first and then passes the stored entry to the listener, if one is set. Text and Contains read
 * back over the stored entries. The free Record forwards to the single function-local instance.
 */
#include "platform/transcript/transcript.h"

#include <utility>

namespace transcript {

std::string Entry::Line() const { return kind + ": " + text; }

void Transcript::Record(std::string_view kind, std::string text) {
  entries_.push_back(Entry{std::string(kind), std::move(text)});
  if (listener_) listener_(entries_.back());
}

std::string Transcript::Text(std::size_t from) const {
  std::string out;
  for (std::size_t i = from; i < entries_.size(); ++i) out += entries_[i].Line() + "\n";
  return out;
}

bool Transcript::Contains(std::string_view kind, std::string_view text) const {
  for (const Entry& entry : entries_) {
    if (entry.kind == kind && entry.text.find(text) != std::string::npos) return true;
  }
  return false;
}

Transcript::Listener Transcript::SetListener(Listener listener) {
  // The swap leaves the old listener in the argument, which is returned; passing an empty listener
  // stops notification.
  std::swap(listener, listener_);
  return listener;
}

Transcript& Current() {
  static Transcript transcript;
  return transcript;
}

void Record(std::string_view kind, std::string text) { Current().Record(kind, std::move(text)); }

}  // namespace transcript
