// The colours of link labels: orange under the mouse, blue otherwise.
#pragma once

#include "platform/forms/control.h"

namespace basGlobals {

// Link-label colours in blue-green-red order: orange under the mouse, blue otherwise.
inline constexpr long kLinkHoverColour = 33023;
inline constexpr long kLinkNormalColour = 16711680;

// Set the control's ForeColor; a control without one raises error 438.
void SetLinkHoverColour(forms::Control& control);
void SetLinkNormalColour(forms::Control& control);

}  // namespace basGlobals
