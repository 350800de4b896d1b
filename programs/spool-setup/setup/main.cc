/*
 * Runs SendDigitizerSetup through the screenless runner, whose result becomes the exit status.
 */
#include "platform/host.h"
#include "spool-setup/setup.h"

int main(int argc, char** argv) {
  return orv::platform::RunProgramWithoutScreen(argc, argv, orv::setup::SendDigitizerSetup);
}
