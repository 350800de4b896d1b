/*
 * Passes Run to the platform's RunProgram and returns its result.
 */
#include "platform/host.h"
#include "sections/orvprofile.h"

int main(int argc, char** argv) {
  return orv::platform::RunProgram(argc, argv, orv::sections::Run);
}
