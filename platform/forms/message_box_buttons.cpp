/*
 * Maps message-box flags to the results of the buttons they offer, and maps button results to
 * names and back.
 */
#include "platform/forms/message_box_buttons.h"

#include <algorithm>
#include <cctype>

#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"

namespace forms {

std::vector<int> MessageBoxButtons(int flags) {
  using namespace vb;
  // Only the low three bits choose the buttons, so the icon and default-button bits are ignored;
  // the values 6 and 7 raise error 5.
  switch (flags & 7) {
    case vbOKOnly:
      return {vbOK};
    case vbOKCancel:
      return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
      return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
      return {vbYes, vbNo, vbCancel};
    case vbYesNo:
      return {vbYes, vbNo};
    case vbRetryCancel:
      return {vbRetry, vbCancel};
    default:
      vb::Raise(kInvalidProcedureCall, {}, "MsgBox");
  }
}

std::string ButtonName(int result) {
  switch (result) {
    case vb::vbOK:
      return "OK";
    case vb::vbCancel:
      return "Cancel";
    case vb::vbAbort:
      return "Abort";
    case vb::vbRetry:
      return "Retry";
    case vb::vbIgnore:
      return "Ignore";
    case vb::vbYes:
      return "Yes";
    case vb::vbNo:
      return "No";
    default:
      return {};
  }
}

int ButtonResult(std::string_view name) {
  // Tries each result from vbOK to vbNo. std::equal with both ranges also requires equal lengths,
  // so "retry" gives vbRetry but "OKAY" gives 0.
  for (int result = vb::vbOK; result <= vb::vbNo; ++result) {
    std::string known = ButtonName(result);
    if (std::equal(
            known.begin(), known.end(), name.begin(), name.end(),
            [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); })) {
      return result;
    }
  }
  return 0;
}

}  // namespace forms
