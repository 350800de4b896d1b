/*
 * Hands the command line and the entry function Run to the platform's RunProgram, whose result
 * becomes the exit code.
 */
#include "platform/host.h"
#include "polygons-screen/orvpolys.h"

int main(int argc, char** argv) {
  return orv::platform::RunProgram(argc, argv, orv::orvpolys::Run);
}
