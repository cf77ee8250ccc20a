#include "platform/ado/name_index.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "std_hash_collisions.h"

namespace {

// Enough names to make the table grow many times over, alike but for their endings.
std::vector<std::string> ManyNames() {
  std::vector<std::string> names;
  for (int i = 0; i < 20000; ++i) names.push_back("column" + std::to_string(i));
  names.push_back("");
  names.push_back(std::string(300, 'x'));
  return names;
}

std::vector<std::string_view> Views(const std::vector<std::string>& names) {
  return {names.begin(), names.end()};
}

TEST(AdoNameIndex, NamesAddedOneByOneAreEachFoundWithTheirOwnIndex) {
  const std::vector<std::string> names = ManyNames();
  ado::NameIndex index;
  EXPECT_EQ(index.Find("column0"), std::nullopt);
  for (std::size_t i = 0; i < names.size(); ++i) ASSERT_TRUE(index.Add(names[i], i * 3)) << i;

  for (std::size_t i = 0; i < names.size(); ++i) ASSERT_EQ(index.Find(names[i]), i * 3) << i;
  for (const char* absent : {"column20000", "Column0", "column", "column0 ", "x"}) {
    EXPECT_EQ(index.Find(absent), std::nullopt) << absent;
  }

  // A name already there keeps its first index.
  EXPECT_FALSE(index.Add("column7", 1));
  EXPECT_EQ(index.Find("column7"), 21u);
}

TEST(AdoNameIndex, AnIndexBuiltAtOnceFindsEachNameAtItsPositionOrRefusesARepeat) {
  const std::vector<std::string> names = ManyNames();
  const std::optional<ado::NameIndex> index = ado::NameIndex::Of(Views(names));
  ASSERT_TRUE(index.has_value());
  for (std::size_t i = 0; i < names.size(); ++i) ASSERT_EQ(index->Find(names[i]), i) << i;
  EXPECT_EQ(index->Find("column20000"), std::nullopt);
  EXPECT_EQ(ado::NameIndex::Of({})->Find(""), std::nullopt);

  // A repeat far from its first, right after it, or at the very end.
  for (const std::size_t at : {std::size_t{1}, std::size_t{9999}, names.size()}) {
    std::vector<std::string> repeated = names;
    repeated.insert(repeated.begin() + static_cast<std::ptrdiff_t>(at), names[at - 1]);
    EXPECT_FALSE(ado::NameIndex::Of(Views(repeated)).has_value()) << at;
  }
}

// A rowset document's columns are named by whoever wrote it, and may all share one value of the
// standard library's hash: a look-up must still pass only a few slots, or opening the document
// takes time in the square of its columns.
TEST(AdoNameIndex, NamesSharingOneStandardHashAreFoundAfterAFewSlots) {
  const std::vector<std::string> names = test_support::NamesSharingOneStdHash(4096);
  for (const std::string& name : names) {
    ASSERT_EQ(std::hash<std::string_view>{}(name), std::hash<std::string_view>{}(names[0]));
  }

  const std::optional<ado::NameIndex> atOnce = ado::NameIndex::Of(Views(names));
  ASSERT_TRUE(atOnce.has_value());
  ado::NameIndex oneByOne;
  for (std::size_t i = 0; i < names.size(); ++i) ASSERT_TRUE(oneByOne.Add(names[i], i));
  for (const ado::NameIndex* index : {&atOnce.value(), &std::as_const(oneByOne)}) {
    for (std::size_t i = 0; i < names.size(); ++i) ASSERT_EQ(index->Find(names[i]), i);
    EXPECT_LT(index->LongestProbe(), names.size() / 16);
  }
  EXPECT_FALSE(oneByOne.Add(names[5], 0));
}

}  // namespace
