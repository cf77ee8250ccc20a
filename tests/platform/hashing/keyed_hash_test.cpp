#include "platform/hashing/keyed_hash.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

TEST(KeyedHash, TellsNearTextsApart) {
  const std::vector<std::string> texts = {
      "",        std::string(1, '\0'), "a",         "A",       "a ", "ab", "ba",
      "1234567", "12345678",           "123456789", "12345670"};
  std::set<std::uint64_t> values;
  for (const std::string& text : texts) values.insert(KeyedHash(text));
  EXPECT_EQ(values.size(), texts.size());
  // A view of no bytes has no data pointer to read; the table's hash is this one.
  EXPECT_EQ(KeyedHash(std::string_view()), KeyedHash(""));
  EXPECT_EQ(hashing::KeyedTextHash{}("name"), KeyedHash("name"));
}

std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// Each process draws its own key, so that no one can learn the values from a run of their own
// and write a file of names that collide in the next: the same text hashes otherwise in a
// process started afresh (gtest runs a death test's statement in the test program started
// again, when asked for its "threadsafe" style).
TEST(KeyedHash, AProcessStartedAfreshHashesWithAKeyOfItsOwn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string here = Hex(KeyedHash("Inbox"));
  EXPECT_EXIT(
      {
        std::fprintf(stderr, "hashed %s\n", Hex(KeyedHash("Inbox")).c_str());
        std::exit(0);
      },
      testing::ExitedWithCode(0),
      testing::AllOf(testing::ContainsRegex("hashed [0-9a-f]+"),
                     testing::Not(testing::HasSubstr(here))));
}

// Folding as it hashes gives the hash of the text with its ASCII capitals made small and
// nothing else changed: not the bytes beside A and Z ("@", "[", "`", "{"), nor bytes past ASCII
// whose low seven bits spell a capital (0xC1, 0xDA), wherever a byte stands in its word of
// eight and whatever the text's length.
TEST(KeyedHash, FoldingHashesAsTheTextWithItsAsciiCapitalsMadeSmall) {
  const std::string source =
      "AZaz@[`{09 \xC3\x89\xC1\xDA\xFF"
      "MiXeD.CaSe-EntryId-00000000ABCDEF0123456789";
  for (std::size_t start = 0; start < 8; ++start) {
    for (std::size_t size = 0; start + size <= source.size(); ++size) {
      const std::string text = source.substr(start, size);
      std::string lowered = text;
      for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      }
      ASSERT_EQ(hashing::KeyedHashFoldingAsciiCase(text), KeyedHash(lowered))
          << "from " << start << ", " << size << " bytes";
    }
  }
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
