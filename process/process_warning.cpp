/*
 * Reads the "do not show again" setting for the alter-events warning and maps it to a yes-or-no
 * answer, repairing unknown values to "0" on the way. The result is true only for "0" or a
 * repaired value. DesktopError passes through unreported, while any other failure is traced,
 * reported, and answered with false.
 */
#include "process/process_warning.h"

#include <string>

#include "platform/forms/desktop_error.h"
#include "platform/vb/failure.h"
#include "process/process_error_report.h"
#include "shell/basError.h"
#include "shell/settings_catalogue.h"

namespace modProcess {

bool ShowWarning() {
  try {
    basError::TraceCall("ShowWarning", 0);
    const std::string value =
        settings::GetInTitleSection(settings::blnNotNotifyWarningAlterEvents, "");
    if (value == "1") return false;
    // Anything but the two known values is taken as "0" and stored so.
    if (value != "0") settings::SaveInTitleSection(settings::blnNotNotifyWarningAlterEvents, "0");
    return true;
  } catch (const forms::DesktopError&) {
    // This error type is rethrown unchanged so the desktop layer can handle it, without a report
    // from here.
    throw;
  } catch (...) {
    basError::TraceCall("ShowWarning_Error", 10000);
    ReportProcessError(vb::CurrentError(), "modProcess.ShowWarning");
    return false;
  }
}

}  // namespace modProcess
