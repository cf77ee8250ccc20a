// The transcript: one ordered record of everything a person would see, and of everything that
// leaves the process (windows shown and hidden, message boxes and their answers, keys sent,
// clipboard writes, files written, pages and help topics opened, items displayed, errors a
// handler let escape). Tests assert on it; the host prints it as it grows.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace transcript {

struct Entry {
  std::string kind;  // a short word: "window", "msgbox", "answer", "keys", "clipboard", "file", ...
  std::string text;  // what was seen, in one or more lines

  // "kind: text", the form the host prints.
  std::string Line() const;
};

class Transcript {
 public:
  using Listener = std::function<void(const Entry&)>;

  void Record(std::string_view kind, std::string text);
  const std::vector<Entry>& Entries() const { return entries_; }
  // Every entry's line from the index on, each followed by a line break.
  std::string Text(std::size_t from = 0) const;
  // True when some entry of the kind holds the text.
  bool Contains(std::string_view kind, std::string_view text) const;
  void Clear() { entries_.clear(); }

  // The listener hears each entry as it is recorded (the host prints them); returns the
  // previous listener.
  Listener SetListener(Listener listener);

 private:
  std::vector<Entry> entries_;
  Listener listener_;
};

// The one transcript of this process.
Transcript& Current();

// Shorthand for Current().Record(kind, text).
void Record(std::string_view kind, std::string text);

}  // namespace transcript
