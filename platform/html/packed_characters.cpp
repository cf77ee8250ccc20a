#include "platform/html/packed_characters.h"

#include "platform/html/visible_text.h"
#include "platform/vb/utf8.h"

namespace html {

void PackedCharacters::Push(std::string_view text, bool madeByMarkup) {
  bytes_ += text;
  bytes_ += static_cast<char>(text.size() | (madeByMarkup ? kMadeByMarkup : 0));
  ++count_;
}

void PackedCharacters::PushRun(std::string_view run) {
  // A byte below 0x80 is a character of its own, the most of a mail's text: written two bytes at
  // a time, each with its count of one.
  std::size_t at = 0;
  while (at < run.size()) {
    std::size_t ascii = at;
    while (ascii < run.size() && static_cast<unsigned char>(run[ascii]) < 0x80) ++ascii;
    if (ascii > at) {
      const std::size_t was = bytes_.size();
      bytes_.resize(was + 2 * (ascii - at));
      for (std::size_t i = at; i < ascii; ++i) {
        bytes_[was + 2 * (i - at)] = run[i];
        bytes_[was + 2 * (i - at) + 1] = 1;
      }
      count_ += ascii - at;
      at = ascii;
      continue;
    }
    const std::size_t length = vb::DecodeUtf8(run, at).size;
    Push(run.substr(at, length), false);
    at += length;
  }
}

bool PackedCharacters::ReplaceIn(const PackedCharacters& before, std::size_t from, std::size_t to,
                                 const std::vector<std::string>& inserted) const {
  if (to < from || to > before.count_ || count_ + (to - from) != before.count_ + inserted.size()) {
    return false;
  }
  // Where the characters from number `index` on begin, counted back from the end.
  const auto startOf = [](std::string_view bytes, std::size_t count, std::size_t index) {
    std::size_t at = bytes.size();
    for (std::size_t back = count - index; back > 0; --back) {
      at -= 1 + (static_cast<unsigned char>(bytes[at - 1]) & ~kMadeByMarkup);
    }
    return at;
  };
  const std::string_view was = before.bytes_;
  const std::string_view now = bytes_;
  const std::size_t wasTo = startOf(was, before.count_, to);
  const std::size_t nowTo = startOf(now, count_, from + inserted.size());
  if (was.substr(wasTo) != now.substr(nowTo)) return false;
  const std::size_t wasFrom = startOf(was.substr(0, wasTo), to, from);
  const std::size_t nowFrom = startOf(now.substr(0, nowTo), from + inserted.size(), from);
  if (was.substr(0, wasFrom) != now.substr(0, nowFrom)) return false;
  PackedCharacters put;
  for (const std::string& each : inserted) put.Push(each, false);
  return now.substr(nowFrom, nowTo - nowFrom) == put.bytes_;
}

void PackedCharacters::Pop() {
  const auto length = static_cast<unsigned char>(bytes_.back()) & ~kMadeByMarkup;
  bytes_.resize(bytes_.size() - 1 - length);
  --count_;
}

bool PackedCharacters::EndsWithLineBreak() const {
  // Asked after every token a reading takes: its last bytes are looked at, not read back.
  const std::string_view bytes = bytes_;
  return count_ > 0 && bytes.size() >= 3 &&
         (static_cast<unsigned char>(bytes.back()) & ~kMadeByMarkup) == 2 &&
         bytes.substr(bytes.size() - 3, 2) == kLineBreak;
}

PackedCharacters::Character PackedCharacters::Before(std::size_t& at) const {
  const auto last = static_cast<unsigned char>(bytes_[at - 1]);
  const std::size_t length = last & ~kMadeByMarkup;
  at -= 1 + length;
  return {std::string_view(bytes_).substr(at, length), (last & kMadeByMarkup) != 0};
}

}  // namespace html
