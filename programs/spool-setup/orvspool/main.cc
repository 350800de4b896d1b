/*
 * Runs orvspool::Run through RunProgram, whose result becomes the exit status.
 */
#include "platform/host.h"
#include "spool-setup/spool.h"

int main(int argc, char** argv) {
  return orv::platform::RunProgram(argc, argv, orv::orvspool::Run);
}
