#include "platform/host_signals.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>

#include "platform/errors.h"

namespace orv::platform {
namespace {

// A signal handler can reach nothing but objects of static storage; these are written before
// the handlers can run on them (`restoreArmed` last) and only read inside the handlers.
volatile std::sig_atomic_t interruptRequested = 0;
volatile std::sig_atomic_t restoreArmed = 0;
volatile std::sig_atomic_t resized = 0;
termios restoreSettings;
char restoreSequence[128];
std::size_t restoreLength = 0;
std::atomic<bool> armed{false};

void RestoreTerminal() {
  if (restoreArmed == 0)
    return;
  restoreArmed = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &restoreSettings);
  std::size_t written = 0;
  while (written < restoreLength) {
    const ssize_t n = write(STDOUT_FILENO, restoreSequence + written, restoreLength - written);
    if (n <= 0)
      break;
    written += static_cast<std::size_t>(n);
  }
}

void EndWithSignal(int signal) {
  RestoreTerminal();
  struct sigaction deflt {};
  deflt.sa_handler = SIG_DFL;
  sigemptyset(&deflt.sa_mask);
  sigaction(signal, &deflt, nullptr);
  raise(signal);
}

void OnResize(int) {
  resized = 1;
}

void OnSignal(int signal) {
  if (signal == SIGINT && interruptRequested == 0) {
    interruptRequested = 1;
    return;
  }
  EndWithSignal(signal);
}

}  // namespace

void ArmInterrupts() {
  if (armed.exchange(true))
    return;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocking read returns and sees the request
  for (int signal : {SIGINT, SIGTERM, SIGHUP})
    sigaction(signal, &action, nullptr);
  action.sa_handler = OnResize;
  sigaction(SIGWINCH, &action, nullptr);
  // A write beyond the file-size limit then fails with EFBIG, which every writer reports as a
  // full disk, instead of ending the program without a word.
  action.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &action, nullptr);
}

bool InterruptRequested() {
  return interruptRequested != 0;
}

bool TakeResize() {
  if (resized == 0)
    return false;
  resized = 0;
  return true;
}

void ThrowIfInterrupted() {
  if (InterruptRequested())
    throw InputEnded("interrupted");
}

void SetTerminalRestore(const termios& settings, std::string_view sequence) {
  restoreArmed = 0;
  restoreSettings = settings;
  restoreLength = std::min(sequence.size(), sizeof restoreSequence);
  std::memcpy(restoreSequence, sequence.data(), restoreLength);
  restoreArmed = 1;
}

void ClearTerminalRestore() {
  restoreArmed = 0;
}

}  // namespace orv::platform
