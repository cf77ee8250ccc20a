// basCalenderFrm: opening the date picker and reading what the person did in it.
#pragma once

#include <string>

namespace basCalenderFrm {

// What ShowCalendar answers.
struct PickedDate {
  enum Kind {
    Empty,   // closed with the close box: callers keep their date
    Null,    // closed without a day (Esc): callers take today's date
    Picked,  // a day was clicked; `text` is it as "dd-mmm-yyyy"
  };
  Kind kind = Empty;
  std::string text;

  bool operator==(const PickedDate&) const = default;
};

// Shows the picker modally at the month of `strDate` (today's month when the text is blank or
// not a date), then unloads it.
PickedDate ShowCalendar(const std::string& strDate);

// The default date of the picker as last set: the window marks it and starts at its month.
const std::string& strPassedDate();
void SetPassedDate(std::string text);

}  // namespace basCalenderFrm
