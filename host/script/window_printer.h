// What a person sees of a form: its caption, then each control that shows on screen with its
// visible state, one per line. `print window` prints it. With `withHidden` the hidden controls
// are listed too, marked "(hidden)": what a window keeps for whoever opened it, as a form that
// hands back a choice in a hidden box does.
#pragma once

#include <string>

#include "platform/forms/form.h"

namespace host {

std::string DescribeWindow(const forms::Form& form, bool withHidden = false);

}  // namespace host
