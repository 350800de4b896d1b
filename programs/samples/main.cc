/*
 * Hands Run to RunProgram and returns its result as exit status.
 */
#include "platform/host.h"
#include "samples/orvsample.h"

int main(int argc, char** argv) {
  return orv::platform::RunProgram(argc, argv, orv::orvsample::Run);
}
