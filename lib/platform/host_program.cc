/*
 * Passes RunProgramWith the host's port and printer openers uncalled, since it may call them only
 * once a front end exists.
 */
#include "platform/front_end.h"
#include "platform/host.h"

namespace orv::platform {

int RunProgram(int argc, char** argv, const Program& program) {
  return RunProgramWith(argc, argv, program,
                        HostDevices{.openPorts = OpenHostPorts, .openPrinter = OpenHostPrinter});
}

int RunProgramWithoutScreen(int argc, char** argv, const Program& program) {
  // With kNone, OpenFrontEnd is not called, so its status 1 for an unknown ORV_DISPLAY cannot
  // occur.
  return RunProgramWith(argc, argv, program,
                        HostDevices{.openPorts = OpenHostPorts, .openPrinter = OpenHostPrinter},
                        ScreenOutput::kNone);
}

}  // namespace orv::platform
