// A build without the window front end: no window can ever be opened, and RunProgram falls back
// to the terminal.

#include "platform/front_end.h"

namespace orv::platform {

std::unique_ptr<FrontEnd> OpenWindowFrontEnd(Display&) {
  return nullptr;
}

}  // namespace orv::platform
