/*
 * Hands the command line and `Run` to the platform's `RunProgram`.
 */
#include "platform/host.h"
#include "posting/orvspot.h"

int main(int argc, char** argv) {
  return orv::platform::RunProgram(argc, argv, orv::orvspot::Run);
}
