// What a person sees of a form: its caption (its name when it has none), then each control in
// sight with its visible state, one per line: a control shows when it and every frame around it
// are visible and it lies inside the window. Tab strips show their tabs and the chosen one;
// list rows the text before the padding that hides their ids. `print window` prints it. With
// `withHidden` the controls out of sight are listed too, marked "(hidden)", and the rows' hidden
// ids: what a window keeps for whoever opened it, as a form that hands back a choice in a
// hidden box does.
#pragma once

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace host {

std::string DescribeWindow(const forms::Form& form, bool withHidden = false);

// Whether the control is drawn on the window at all (a timer or an image list is not; nor is a
// menu's entry until its menu opens).
bool IsDrawn(const forms::Control& control);

// What a person reads of a row of a list or combo box: the text before a padding that takes the
// rest past the control's right edge.
std::string SeenRowText(const forms::Control& list, const std::string& row);

}  // namespace host
