#include "host/stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <initializer_list>

namespace host {

namespace {

volatile sig_atomic_t gStopSignal = 0;

void OnStopSignal(int signal) {
  // The person asked twice: the orderly end is taking too long for them.
  if (gStopSignal != 0) ::_exit(128 + signal);
  gStopSignal = signal;
}

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a read waiting for the next line returns, and the runner sees the stop.
  action.sa_flags = 0;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

int StopSignal() {
  return gStopSignal;
}

const char* StopSignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "a signal";
  }
}

}  // namespace host
