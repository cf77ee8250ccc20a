// The add-in's two ways of living with a failure. "Reported": a procedure with an error handler
// catches the error and shows it to the person with ReportError. "Passed over": a step whose
// failure must not stop the procedure runs through PassOver, which swallows it silently.
#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "platform/vb/error.h"

namespace vb {

// Shows "Error <number>: <description>" with the critical icon, titled
// "<procedure> - <applicationTitle>".
void ReportError(const Error& error, std::string_view procedure, std::string_view applicationTitle);

// The failure as the Err object would hold it: a vb::Error as it is, running out of memory as
// error 7, any other exception as error 5 with its own text.
Error ToVbError(std::exception_ptr failure);

// For a `catch (...)` block: the exception being handled, as ToVbError gives it.
inline Error CurrentError() {
  return ToVbError(std::current_exception());
}

// Runs the step; true when it finished, false when it threw a vb::Error or another
// std::exception. Anything else is not a failure of the step and goes on to the caller.
template <class Step>
bool PassOver(Step&& step) {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vb
