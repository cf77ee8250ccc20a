#include "windows/link_colours.h"

#include "platform/forms/styled_label.h"
#include "platform/vb/error.h"

namespace basGlobals {

namespace {

// Late-bound ForeColor: a control without one fails as the object would.
void SetForeColor(forms::Control& control, long colour) {
  auto* coloured = dynamic_cast<forms::HasForeColor*>(&control);
  if (coloured == nullptr) vb::Raise(vb::kMemberNotSupported, {}, control.Name());
  coloured->SetForeColor(colour);
}

}  // namespace

void SetLinkHoverColour(forms::Control& control) {
  SetForeColor(control, kLinkHoverColour);
}

void SetLinkNormalColour(forms::Control& control) {
  SetForeColor(control, kLinkNormalColour);
}

}  // namespace basGlobals
