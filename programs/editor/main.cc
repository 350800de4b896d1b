/*
 * Passes the command line and the editor's Run to the platform.
 */
#include "editor/orvrevise.h"
#include "platform/host.h"

int main(int argc, char** argv) {
  return orv::platform::RunProgram(argc, argv, orv::orvrevise::Run);
}
