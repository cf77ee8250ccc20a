// Rich-text documents with a font table of many fonts, each font used once in the text, as
// whoever writes a file can make them: with font numbers that all fall in one bucket of the
// standard library's hashed table of numbers (whose hash of a number is the number itself), or
// with as many consecutive numbers of the same length.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace test_support {

// The number of buckets the standard library's table of numbers has once it holds `count` of
// them: every multiple of it falls in the one bucket.
inline std::int64_t StdHashBucketsFor(int count) {
  std::unordered_map<std::int64_t, char> table;
  for (int i = 0; i < count; ++i) table.emplace(i, 0);
  return static_cast<std::int64_t>(table.bucket_count());
}

// Font numbers all in one bucket. They stay below 2^32, as the reader's numbers must, only for
// counts up to about 50,000: the largest is the count times the buckets, 50,000 x 85,229 in
// GCC's library, just below 2^32.
inline std::vector<std::int64_t> CollidingFontNumbers(int count) {
  const std::int64_t buckets = StdHashBucketsFor(count);
  std::vector<std::int64_t> numbers;
  for (int i = 1; i <= count; ++i) numbers.push_back(buckets * i);
  return numbers;
}

// As many consecutive numbers, as long as the largest colliding one.
inline std::vector<std::int64_t> ConsecutiveFontNumbers(int count) {
  const std::int64_t first = StdHashBucketsFor(count) * count - count;
  std::vector<std::int64_t> numbers;
  for (int i = 1; i <= count; ++i) numbers.push_back(first + i);
  return numbers;
}

// A font table of Cyrillic fonts by those numbers, then each font's "\'cf" (a capital Pe).
inline std::string RtfWithFonts(const std::vector<std::int64_t>& numbers) {
  std::string fonts;
  std::string text;
  for (const std::int64_t number : numbers) {
    fonts += "{\\f" + std::to_string(number) + "\\fcharset204 Arial Cyr;}";
    text += "\\f" + std::to_string(number) + " \\'cf";
  }
  return "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl" + fonts + "}" + text + "}";
}

}  // namespace test_support
