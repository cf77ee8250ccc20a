// The keys of the window-wrapper collections: counted from 0, and once the count is spent,
// the smallest key no open window holds.
#include "addin/wrapper_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/vb/error.h"

namespace {

// Serves as the predicate Next takes: a key's text counts as held when it is in the set.
struct OpenKeys {
  std::set<std::string> texts;
  bool operator()(const std::string& text) const { return texts.contains(text); }
};

TEST(WrapperKeysTest, CountsFromZeroAsDecimalText) {
  WrapperKeys keys;
  OpenKeys open;
  for (int expected = 0; expected < 3; ++expected) {
    // Next only proposes a key, and Advance moves the counter, so each pass gets the following
    // number.
    const vb::Integer key = keys.Next(open);
    EXPECT_EQ(key, expected);
    EXPECT_EQ(WrapperKeys::Text(key), std::to_string(expected));
    open.texts.insert(WrapperKeys::Text(key));
    keys.Advance();
  }
  EXPECT_EQ(keys.Counter(), 3);
}

TEST(WrapperKeysTest, WhileCountingAFreedKeyIsNotTakenAgain) {
  WrapperKeys keys;
  keys.Advance();
  keys.Advance();
  // While the count is not spent, Next returns the counter even though no key is held, so the
  // freed keys 0 and 1 are not taken again.
  EXPECT_EQ(keys.Next(OpenKeys{}), 2);
}

TEST(WrapperKeysTest, AfterTheLargestKeyTheSmallestFreeKeyIsReused) {
  WrapperKeys keys;
  for (int i = 0; i < 32767; ++i) keys.Advance();
  OpenKeys open;
  EXPECT_EQ(keys.Next(open), 32767);
  keys.Advance();
  EXPECT_TRUE(keys.CountSpent());
  EXPECT_EQ(keys.Counter(), 32767);

  // With 0, 1, 3 and 32767 held, the smallest free key is 2; once 2 is held too, it is 4.
  open.texts = {"0", "1", "3", "32767"};
  EXPECT_EQ(keys.Next(open), 2);
  open.texts.insert("2");
  keys.Advance();
  EXPECT_EQ(keys.Next(open), 4);
}

TEST(WrapperKeysTest, EveryKeyHeldIsAnOverflow) {
  WrapperKeys keys;
  // 32768 Advance calls spend the count, so Next looks for a free key, and a predicate that holds
  // every key leaves none.
  for (int i = 0; i <= 32767; ++i) keys.Advance();
  try {
    keys.Next([](const std::string&) { return true; });
    FAIL() << "no key is free";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), vb::kOverflow);
  }
}

}  // namespace
