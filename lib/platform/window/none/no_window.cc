// A build without the window front end: no window can be opened.

#include "platform/front_end.h"

namespace orv::platform {

std::unique_ptr<FrontEnd> OpenWindowFrontEnd(Display& /*display*/) {
  return nullptr;
}

}  // namespace orv::platform
