/*
 * Turns a caught error into the critical message box that the process engine's error handlers
 * share, naming the failing procedure in its title.
 */
#include "process/process_error_report.h"

#include <string>

#include "platform/vb/msgbox.h"
#include "shell/basWordMail.h"
#include "shell/shell_globals.h"

namespace modProcess {

void ReportProcessError(const vb::Error& error, std::string_view procedure) {
  basWordMail::MessageBox4Word(
      "Error " + std::to_string(error.Number()) + ": " + error.Description(), vb::vbCritical,
      std::string(procedure) + " - " + shell::AppTitle());
}

}  // namespace modProcess
