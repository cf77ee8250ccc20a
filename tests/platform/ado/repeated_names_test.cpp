// The check for a name given twice among an element's attributes: right answers whatever came in
// the elements checked before, and a cost that grows with the names checked alone.
#include "platform/ado/repeated_names.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> Names(std::size_t count, const std::string& prefix = "n") {
  std::vector<std::string> names;
  names.reserve(count);
  for (std::size_t i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

bool AnyRepeated(ado::RepeatedNames& check, const std::vector<std::string>& names) {
  const std::vector<std::string_view> views(names.begin(), names.end());
  return check.AnyRepeated(views);
}

// One check serves every element of a document, small and large in any order: what an element
// held must never make a name of a later one look repeated, nor hide a repeat there.
TEST(AdoRepeatedNames, FindsARepeatWithinAnElementOnlyWhateverCameBefore) {
  ado::RepeatedNames check;
  EXPECT_FALSE(AnyRepeated(check, {}));
  EXPECT_FALSE(AnyRepeated(check, {"a"}));
  EXPECT_TRUE(AnyRepeated(check, {"a", "a"}));
  EXPECT_FALSE(AnyRepeated(check, {"a", "A", "a ", "\xC3\xA4"}));
  EXPECT_TRUE(AnyRepeated(check, {"a", "b", "c", "d", "e", "f", "g", "a"}));

  for (const std::size_t size : {9, 100, 5000}) {
    SCOPED_TRACE(size);
    std::vector<std::string> names = Names(size);
    EXPECT_FALSE(AnyRepeated(check, names));
    EXPECT_FALSE(AnyRepeated(check, names)) << "the same names again, in another element";
    for (const std::size_t first : {std::size_t{0}, size / 2, size - 2}) {
      std::vector<std::string> repeated = names;
      repeated.push_back(names[first]);
      EXPECT_TRUE(AnyRepeated(check, repeated)) << first;
    }
    // A repeat found stops the check half way: the next element is checked afresh.
    EXPECT_FALSE(AnyRepeated(check, Names(size, "m")));
    EXPECT_FALSE(AnyRepeated(check, {names[0], names[1], "x", "y", "z", "v", "w", "u", "t"}));
  }
  // After a large element, smaller ones of the same names and of others.
  EXPECT_FALSE(AnyRepeated(check, Names(20)));
  EXPECT_TRUE(AnyRepeated(check, {"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n1"}));
  EXPECT_FALSE(AnyRepeated(check, {"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n0"}));
}

// One element of many attributes, then thousands of 9: each element's check costs what its own
// names cost, not what the largest one before it held (a table cleared slot by slot for each
// element made such a document take tens of seconds).
TEST(AdoRepeatedNames, ThePriceOfAnElementIsItsOwnNamesAfterALargeOne) {
  constexpr std::size_t kLarge = 20'000;
  constexpr std::size_t kSmallElements = 5'000;
  ado::RepeatedNames check;
  ASSERT_FALSE(AnyRepeated(check, Names(kLarge)));
  const std::vector<std::string> small = Names(9, "s");
  for (std::size_t i = 0; i < kSmallElements; ++i) ASSERT_FALSE(AnyRepeated(check, small));
  const std::size_t names = kLarge + kSmallElements * small.size();
  EXPECT_LE(check.Steps(), 8 * names);
}

}  // namespace
