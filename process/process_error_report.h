// How the process engine's procedures with an error handler tell the person what failed:
// "Error <number>: <description>" with the critical icon, titled "<procedure> - <app title>",
// through the message box that gives the foreground back to whichever window had it.
#pragma once

#include <string_view>

#include "platform/vb/error.h"

namespace modProcess {

// procedure is the qualified name, "modProcess.DeleteProcess" for one.
void ReportProcessError(const vb::Error& error, std::string_view procedure);

}  // namespace modProcess
