#include "platform/front_end.h"
#include "platform/host.h"

namespace orv::platform {

int RunProgram(int argc, char** argv, const Program& program) {
  const std::unique_ptr<Ports> ports = OpenHostPorts();
  const std::unique_ptr<Printer> printer = OpenHostPrinter();
  return RunProgramWith(argc, argv, program, *ports, *printer);
}

}  // namespace orv::platform
