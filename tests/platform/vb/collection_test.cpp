/*
 * Exercises vb::Collection, a list that numbers items from one and can also find them by a key
 * that ignores letter case. The fixture adds three items: "zero" under key "0", "one" under "Key",
 * and "two" with no key. The tests cover out-of-range positions, key lookup, refusal of duplicate
 * keys, and renumbering after a removal. They also cover insertion before or after a position,
 * editing items through returned references, and releasing shared pointers on removal.
 */
#include "platform/vb/collection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "error_number.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;

// Copies the items in iteration order, so a whole sequence can be compared in one expectation.
std::vector<std::string> Contents(const vb::Collection<std::string>& collection) {
  return {collection.begin(), collection.end()};
}

// Three items keyed the way the window wrappers are: the decimal text of a counter.
class VbCollection : public ::testing::Test {
 protected:
  VbCollection() {
    items.Add("zero", "0");
    items.Add("one", "Key");
    items.Add("two");
  }
  vb::Collection<std::string> items;
};

TEST_F(VbCollection, NumbersItemsFromOneInTheOrderAdded) {
  EXPECT_EQ(items.Count(), 3);
  EXPECT_EQ(items.Item(1), "zero");
  EXPECT_EQ(items.Item(3), "two");
  EXPECT_EQ(Contents(items), (std::vector<std::string>{"zero", "one", "two"}));
  for (const vb::Long index : {0, -1, 4}) {
    EXPECT_EQ(ErrorNumberOf([&] { items.Item(index); }), vb::kSubscriptOutOfRange) << index;
    EXPECT_EQ(ErrorNumberOf([&] { items.Remove(index); }), vb::kSubscriptOutOfRange) << index;
  }
  EXPECT_EQ(items.Count(), 3);
}

TEST_F(VbCollection, FindsKeysWithoutLetterCase) {
  EXPECT_EQ(items.Item("0"), "zero");
  EXPECT_EQ(items.Item("KEY"), "one");
  EXPECT_EQ(items.Item("key"), "one");
  EXPECT_TRUE(items.Exists("kEy"));
  EXPECT_FALSE(items.Exists("Ke"));
  EXPECT_FALSE(items.Exists(""));  // the item added without a key is not found by ""
  EXPECT_EQ(ErrorNumberOf([&] { items.Item("missing"); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([&] { items.Remove("missing"); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([&] { items.Item(""); }), vb::kInvalidProcedureCall);

  // Case folding reaches accented letters, so "éLAN" finds the item added as "Élan".
  vb::Collection<int> accented;
  accented.Add(1, "Élan");
  EXPECT_EQ(accented.Item("éLAN"), 1);
}

TEST_F(VbCollection, RefusesADuplicateKeyInAnyCase) {
  // "KEY" clashes with "Key" and "0" with "0"; neither failed Add changes the count.
  EXPECT_EQ(ErrorNumberOf([&] { items.Add("again", "KEY"); }), vb::kKeyAlreadyInCollection);
  EXPECT_EQ(ErrorNumberOf([&] { items.Add("again", "0"); }), vb::kKeyAlreadyInCollection);
  EXPECT_EQ(items.Count(), 3);
  items.Add("three");  // items without a key never clash
  EXPECT_EQ(items.Count(), 4);
}

TEST_F(VbCollection, RemovingRenumbersAndFreesTheKey) {
  items.Remove("key");
  EXPECT_EQ(Contents(items), (std::vector<std::string>{"zero", "two"}));
  EXPECT_EQ(items.Item(2), "two");
  EXPECT_FALSE(items.Exists("Key"));
  items.Add("one again", "KEY");
  EXPECT_EQ(items.Item("key"), "one again");
  EXPECT_EQ(items.Item(3), "one again");

  // Removing position 1 drops "zero" together with its key "0".
  items.Remove(1);
  EXPECT_EQ(Contents(items), (std::vector<std::string>{"two", "one again"}));
  EXPECT_FALSE(items.Exists("0"));
}

TEST_F(VbCollection, AddsBeforeOrAfterAPosition) {
  items.Add("first", "F", 1);
  items.Add("after first", "", std::nullopt, 1);
  items.Add("last", "", std::nullopt, 5);
  EXPECT_EQ(Contents(items),
            (std::vector<std::string>{"first", "after first", "zero", "one", "two", "last"}));
  EXPECT_EQ(items.Item("f"), "first");
  EXPECT_EQ(items.Item("Key"), "one");

  // With six items, "before 7" and "after 0" are out of range, and giving both before and after is
  // refused; none of the three adds an item.
  EXPECT_EQ(ErrorNumberOf([&] { items.Add("x", "", 7); }), vb::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { items.Add("x", "", std::nullopt, 0); }), vb::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { items.Add("x", "", 1, 1); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(items.Count(), 6);
}

TEST_F(VbCollection, ItemsCanBeChangedThroughTheReference) {
  // Item returns a reference and iteration yields mutable references, so both edits change the
  // stored strings.
  items.Item("key") += "!";
  for (std::string& item : items) item += ".";
  EXPECT_EQ(Contents(items), (std::vector<std::string>{"zero.", "one!.", "two."}));
}

TEST(VbCollectionOfObjects, DropsItsReferenceOnRemove) {
  vb::Collection<std::shared_ptr<int>> wrappers;
  auto wrapper = std::make_shared<int>(7);
  wrappers.Add(wrapper, "0");
  // The count is 2 while the collection holds a copy and drops to 1 after Remove, so removal
  // destroys the stored pointer.
  EXPECT_EQ(wrapper.use_count(), 2);
  wrappers.Remove("0");
  EXPECT_EQ(wrapper.use_count(), 1);
  EXPECT_EQ(wrappers.Count(), 0);
}

}  // namespace
