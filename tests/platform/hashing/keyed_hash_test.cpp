#include "platform/hashing/keyed_hash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "std_hash_collisions.h"

namespace {

using hashing::KeyedHash;

TEST(KeyedHash, NamesSharingOneStandardHashSpreadOverATablesSlots) {
  const std::vector<std::string> names = test_support::NamesSharingOneStdHash(4096);
  std::set<std::size_t> standard;
  std::set<std::uint64_t> keyed;
  std::set<std::uint64_t> slots;  // of a table of 4096
  for (const std::string& name : names) {
    standard.insert(std::hash<std::string_view>{}(name));
    keyed.insert(KeyedHash(name));
    slots.insert(KeyedHash(name) & 4095);
  }
  ASSERT_EQ(standard.size(), 1u);
  EXPECT_EQ(keyed.size(), names.size());
  // Thrown at random, 4096 names fill about 63% of 4096 slots.
  EXPECT_GT(slots.size(), 2400u);
}

TEST(KeyedHash, GivesOneTextOneValueAndTellsNearTextsApart) {
  const std::vector<std::string> texts = {
      "",        std::string(1, '\0'), "a",         "A",       "a ", "ab", "ba",
      "1234567", "12345678",           "123456789", "12345670"};
  std::set<std::uint64_t> values;
  for (const std::string& text : texts) {
    EXPECT_EQ(KeyedHash(text), KeyedHash(std::string(text))) << text;
    values.insert(KeyedHash(text));
  }
  EXPECT_EQ(values.size(), texts.size());
  EXPECT_EQ(KeyedHash(std::string_view()), KeyedHash(""));
  EXPECT_EQ(hashing::KeyedTextHash{}("name"), KeyedHash("name"));
}

// Fed eight bytes at a time, the stream gives what the whole text gives, at every length
// around the word's size.
TEST(KeyedHash, TheStreamGivesTheSameValueAsTheWholeText) {
  const std::string source = "0123456789abcdefghijklmnopqrstuvwxyz\xC3\xA9\xFF";
  for (std::size_t size = 0; size <= source.size(); ++size) {
    const std::string_view text(source.data(), size);
    hashing::KeyedHashStream stream;
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
      std::uint64_t word = 0;
      for (std::size_t i = 0; i < 8; ++i) {
        word |= std::uint64_t{static_cast<unsigned char>(text[at + i])} << (8 * i);
      }
      stream.AddWord(word);
    }
    std::uint64_t last = 0;
    for (std::size_t i = 0; at + i < size; ++i) {
      last |= std::uint64_t{static_cast<unsigned char>(text[at + i])} << (8 * i);
    }
    EXPECT_EQ(stream.Finish(last, size), KeyedHash(text)) << size;
  }
}

}  // namespace
