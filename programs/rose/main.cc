/*
 * Hands `Run` to the platform's `RunProgram`, whose result is the exit status.
 */
#include "platform/host.h"
#include "rose/orvazim.h"

int main(int argc, char** argv) {
  return orv::platform::RunProgram(argc, argv, orv::orvazim::Run);
}
