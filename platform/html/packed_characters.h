// A reading's characters kept as their texts alone, for comparing long readings (the editor's
// check of a key) with a few bytes a character in place of a record each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace html {

// Characters as their texts alone, and whether the markup made each (a cell's tab, a block's
// line break), packed one after another: each one's bytes, then a byte of their count.
class PackedCharacters {
 public:
  void Push(std::string_view text, bool madeByMarkup);
  // Each character of a run of text, as the reading takes them (UTF-8 a character at a time).
  void PushRun(std::string_view run);
  void Pop();
  std::size_t Size() const { return count_; }
  bool EndsWithLineBreak() const;

  // The characters are read from the last back: `at` stands past the bytes of the next one to
  // read (at first Bytes()); each read moves it to where that character's bytes begin.
  struct Character {
    std::string_view text;
    bool madeByMarkup = false;
  };
  Character Before(std::size_t& at) const;
  std::size_t Bytes() const { return bytes_.size(); }

  // Whether these are the characters of `before` with its [from, to) in place of `inserted`
  // (none of them made by markup), character by character: found by comparing their bytes, where
  // a reading that changed only there differs from the one before.
  bool ReplaceIn(const PackedCharacters& before, std::size_t from, std::size_t to,
                 const std::vector<std::string>& inserted) const;

 private:
  static constexpr unsigned char kMadeByMarkup = 0x80;
  std::string bytes_;
  std::size_t count_ = 0;
};

}  // namespace html
