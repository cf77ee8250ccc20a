// A one-dimensional Visual Basic array with bounds of the caller's choosing ("ReDim a(3 To 7)").
// Until the first ReDim it is not dimensioned: LBound, UBound and every element raise error 9,
// as does an index outside the bounds or a ReDim whose upper bound lies below its lower one.
// ReDim starts the array afresh: every element is a default one, whatever it held before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/vb/error.h"
#include "platform/vb/integer_types.h"

namespace vb {

template <class T>
class Array {
 public:
  // Not dimensioned.
  Array() = default;
  Array(Long lower, Long upper) { ReDim(lower, upper); }

  // ReDim a(lower To upper). On failure the array stays as it was.
  void ReDim(Long lower, Long upper) {
    if (upper < lower) Raise(kSubscriptOutOfRange);
    // In 64 bits: the count of -2147483648 To 2147483647 does not fit a Long.
    const auto count = static_cast<std::size_t>(std::int64_t{upper} - std::int64_t{lower} + 1);
    std::vector<T> fresh(count);
    elements_.swap(fresh);
    lower_ = lower;
    dimensioned_ = true;
  }

  bool IsDimensioned() const { return dimensioned_; }

  Long LBound() const {
    RequireDimensioned();
    return lower_;
  }
  Long UBound() const {
    RequireDimensioned();
    return static_cast<Long>(std::int64_t{lower_} + static_cast<std::int64_t>(elements_.size()) -
                             1);
  }

  T& operator()(Long index) { return elements_[Offset(index)]; }
  const T& operator()(Long index) const { return elements_[Offset(index)]; }

 private:
  void RequireDimensioned() const {
    if (!dimensioned_) Raise(kSubscriptOutOfRange);
  }

  std::size_t Offset(Long index) const {
    if (!dimensioned_ || index < lower_ || index > UBound()) Raise(kSubscriptOutOfRange);
    return static_cast<std::size_t>(std::int64_t{index} - std::int64_t{lower_});
  }

  std::vector<T> elements_;
  Long lower_ = 0;
  bool dimensioned_ = false;
};

// Visual Basic's LBound and UBound of a one-dimensional array.
template <class T>
Long LBound(const Array<T>& array) {
  return array.LBound();
}
template <class T>
Long UBound(const Array<T>& array) {
  return array.UBound();
}

}  // namespace vb
