#pragma once

// Ctrl-C and the termination signals. Internal to the platform layer.
//
// The first SIGINT asks the program to end: blocking reads return, and the next input call
// throws InputEnded, so that the program's files are closed by their destructors. A second
// SIGINT, SIGTERM or SIGHUP restores the terminal (when one was set raw) and ends the process
// at once with the signal, as the shell expects. SIGXFSZ is ignored, so that a write beyond the
// file-size limit is a failed write.

#include <string_view>

struct termios;

namespace orv::platform {

/// Installs the handlers; once per process, later calls do nothing.
void ArmInterrupts();
/// Whether SIGINT has arrived since the handlers were installed.
bool InterruptRequested();
/// Whether the terminal has changed its size since the last call (SIGWINCH).
bool TakeResize();
/// Throws InputEnded("interrupted") when an interrupt was requested.
void ThrowIfInterrupted();

/// What the handlers restore before the process ends on a signal: the terminal settings and a
/// control sequence (at most 127 bytes) that leaves the terminal as it was found.
void SetTerminalRestore(const termios& settings, std::string_view sequence);
void ClearTerminalRestore();

}  // namespace orv::platform
