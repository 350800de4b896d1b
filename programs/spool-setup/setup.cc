#include "spool-setup/setup.h"

#include <memory>

#include "platform/ports.h"
#include "text/using_template.h"

namespace orv::setup {

int SendDigitizerSetup(platform::Platform& platform) {
  const std::unique_ptr<platform::Device> port = platform.ports.OpenTablet(kSetupPort);
  const text::UsingTemplate firstCharacter("!");
  for (const char c : kSetupCharacters)
    port->Write(firstCharacter(c));
  // A write that fails only shows when the bytes are made to leave; closing would swallow it.
  port->Drain();
  return 0;
}

}  // namespace orv::setup
