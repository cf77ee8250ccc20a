#include "scheduling/basCalenderFrm.h"

#include "platform/forms/constants.h"
#include "platform/vb/date.h"
#include "platform/vb/date_parse.h"
#include "platform/vb/format.h"
#include "platform/vb/text.h"
#include "scheduling/frmCalendar.h"
#include "shell/instance_state.h"

namespace basCalenderFrm {

namespace {
struct State {
  std::string strPassedDate;
};
State& Data() {
  return shell::ModuleState<State>();
}
}  // namespace

const std::string& strPassedDate() {
  return Data().strPassedDate;
}

void SetPassedDate(std::string text) {
  Data().strPassedDate = std::move(text);
}

PickedDate ShowCalendar(const std::string& strDate) {
  if (vb::Trim(strDate).empty() || !vb::IsDate(strDate)) {
    SetPassedDate(vb::CStr(vb::Today()));
  } else {
    SetPassedDate(strDate);
  }
  const std::shared_ptr<frmCalendar> window = CalendarWindow();
  window->Show(forms::vbModal);
  // After Esc the window is already unloaded: asking it loads a fresh one, with no mark and
  // no day, and so the answer is Null.
  if (!window->Tag().empty()) {
    window->Unload();
    return {PickedDate::Empty, {}};
  }
  const std::string selected = window->txt_SelectedDate.Text();
  PickedDate result{PickedDate::Null, {}};
  if (!selected.empty()) {
    result = {PickedDate::Picked, vb::Format(vb::CDate(selected), "dd-mmm-yyyy")};
  }
  window->Unload();
  return result;
}

}  // namespace basCalenderFrm
