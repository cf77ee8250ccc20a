/*
 * Exercises vb::Array, whose indexes run from a chosen lower bound to a chosen upper bound
 * inclusive and whose elements start as the element type's default value. Every check goes through
 * LBound, UBound and the call operator, and failures are caught by ErrorNumberOf and compared with
 * vb::kSubscriptOutOfRange. ReDim replaces the bounds and empties every element, while a ReDim
 * whose bounds are out of order leaves the array as it stood.
 */
#include "platform/vb/vb_array.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "error_number.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;

TEST(VbArray, BoundsAreTheOnesChosen) {
  struct Case {
    vb::Long lower;
    vb::Long upper;
  };
  // A single element 0, a run of event positions, negative bounds and the extremes of a Long.
  const Case cases[] = {
      {0, 0},
      {3, 7},
      {1, 1},
      {-2, 2},
      {std::numeric_limits<vb::Long>::max(), std::numeric_limits<vb::Long>::max()}};
  // The last case makes a one-element array at the very top of the Long range, so its bounds must
  // be stored and checked without stepping past the largest Long.
  for (const Case& bounds : cases) {
    vb::Array<std::string> array(bounds.lower, bounds.upper);
    EXPECT_EQ(vb::LBound(array), bounds.lower);
    EXPECT_EQ(vb::UBound(array), bounds.upper);
    // Both ends read back as empty strings because a fresh element is default-constructed.
    EXPECT_EQ(array(bounds.lower), "");
    EXPECT_EQ(array(bounds.upper), "");
  }
}

TEST(VbArray, EachIndexHoldsItsOwnElement) {
  vb::Array<std::string> array(3, 5);
  array(3) = "three";
  array(5) = "five";
  EXPECT_EQ(array(3), "three");
  EXPECT_EQ(array(4), "");
  EXPECT_EQ(array(5), "five");
}

TEST(VbArray, AnIndexOutsideTheBoundsIsError9) {
  vb::Array<int> array(3, 5);
  array(4) = 1;
  // The cases are just below and just above the bounds, zero, a negative and the smallest Long,
  // and each one fails even as the target of a write.
  for (const vb::Long index : {2, 6, 0, -1, std::numeric_limits<vb::Long>::min()}) {
    EXPECT_EQ(ErrorNumberOf([&] { array(index) = 7; }), vb::kSubscriptOutOfRange) << index;
  }
  // Reading through a const reference uses the const call operator, which must check the bounds as
  // well.
  const vb::Array<int>& readOnly = array;
  EXPECT_EQ(ErrorNumberOf([&] { (void)readOnly(6); }), vb::kSubscriptOutOfRange);
  // None of the refused writes touched the valid element at 4.
  EXPECT_EQ(array(4), 1);
}

TEST(VbArray, AnArrayNotYetDimensionedIsError9Everywhere) {
  vb::Array<int> array;
  EXPECT_FALSE(array.IsDimensioned());
  EXPECT_EQ(ErrorNumberOf([&] { (void)vb::LBound(array); }), vb::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { (void)vb::UBound(array); }), vb::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { (void)array(0); }), vb::kSubscriptOutOfRange);
}

TEST(VbArray, ReDimStartsAfreshWithNewBounds) {
  vb::Array<std::string> array(0, 0);
  array(0) = "old";
  array.ReDim(2, 4);
  EXPECT_EQ(vb::LBound(array), 2);
  EXPECT_EQ(vb::UBound(array), 4);
  EXPECT_EQ(array(2), "");
  // After ReDim, index 0 lies outside the new bounds 2..4 and no longer exists.
  EXPECT_EQ(ErrorNumberOf([&] { (void)array(0); }), vb::kSubscriptOutOfRange);

  // The same bounds again still empty the elements.
  array(3) = "kept?";
  array.ReDim(2, 4);
  EXPECT_EQ(array(3), "");
}

TEST(VbArray, ReDimWithTheUpperBoundBelowTheLowerIsError9AndKeepsTheArray) {
  vb::Array<std::string> array(1, 2);
  array(2) = "kept";
  // ReDim(5, 4) puts the upper bound below the lower. It is refused, and the old bounds 1..2 and
  // the element at 2 remain.
  EXPECT_EQ(ErrorNumberOf([&] { array.ReDim(5, 4); }), vb::kSubscriptOutOfRange);
  EXPECT_EQ(vb::LBound(array), 1);
  EXPECT_EQ(vb::UBound(array), 2);
  EXPECT_EQ(array(2), "kept");

  // An array that was never dimensioned stays undimensioned after a refused ReDim.
  vb::Array<int> never;
  EXPECT_EQ(ErrorNumberOf([&] { never.ReDim(1, 0); }), vb::kSubscriptOutOfRange);
  EXPECT_FALSE(never.IsDimensioned());
}

}  // namespace
