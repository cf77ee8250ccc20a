// What a person sees of a form: its caption, then each control that shows on screen with its
// visible state, one per line. `print window` prints it.
#pragma once

#include <string>

#include "platform/forms/form.h"

namespace host {

std::string DescribeWindow(const forms::Form& form);

}  // namespace host
