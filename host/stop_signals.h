// Ending a session from outside: Ctrl-C (SIGINT), SIGTERM and SIGHUP ask the host to stop. The
// line being played finishes, then the host ends as at the end of its script (the add-in
// disconnected, the mailbox saved, its lock released) and exits with 128 + the signal's number.
// A second signal ends the program at once, with 128 + that signal's number.
#pragma once

namespace host {

// Installs the handlers. A blocking read of the script (a terminal or a pipe) is interrupted by
// the first signal, so that a session waiting for its next line ends too.
void CatchStopSignals();

// The number of the first stop signal received; 0 while none was.
int StopSignal();

// "SIGINT", "SIGTERM", "SIGHUP", or "a signal" for any other.
const char* StopSignalName(int signal);

}  // namespace host
