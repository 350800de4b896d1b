/*
 * Hands the command line and Run to the platform's program runner and returns its result.
 */
#include "platform/host.h"
#include "utilities/utilities.h"

int main(int argc, char** argv) {
  return orv::platform::RunProgram(argc, argv, orv::orvtools::Run);
}
