// The failing-write hook. ORV_FAIL_WRITE is read once per process, at its first write, so every
// run happens in a child process forked from this one, which itself never writes through the
// platform; the file the child leaves is then checked here.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/host_signals.h"
#include "platform/ports.h"
#include "platform/scratch_directory.h"

namespace orv::platform {
namespace {

std::vector<std::byte> Bytes(std::string_view text) {
  std::vector<std::byte> bytes;
  for (char c : text)
    bytes.push_back(static_cast<std::byte>(c));
  return bytes;
}

/// Whether `write` fails as a full disk.
template <typename Write>
bool FailsAsFullDisk(Write write) {
  try {
    write();
  } catch (const DeviceError& e) {
    return e.number() == ErrorNumber::kDiskFull;
  }
  return false;
}

/// In a child with ORV_FAIL_WRITE set to `n`: three record writes (the second a run of three
/// records) and a text file flushed, written to and closed. Returns the write operations that
/// failed as bits.
int RunWithFailingWrite(int n) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("ORV_FAIL_WRITE", std::to_string(n).c_str(), 1);
    int failed = 0;
    try {
      RecordFile file("P.LSF", 2, RecordFile::Mode::kOpenOrCreate);
      if (FailsAsFullDisk([&] { file.Write(1, Bytes("AA")); }))
        failed |= 1;
      if (FailsAsFullDisk([&] { file.Write(2, Bytes("BBCCDD")); }))
        failed |= 2;
      TextWriter text("T.TXT", TextWriter::Mode::kCreate);
      text.WriteLine("one");
      if (FailsAsFullDisk([&] { text.Flush(); }))
        failed |= 4;
      if (FailsAsFullDisk([&] { text.WriteLine("two"); }))
        failed |= 8;
      if (FailsAsFullDisk([&] { text.Close(); }))
        failed |= 16;
      if (FailsAsFullDisk([&] { file.Write(5, Bytes("EE")); }))
        failed |= 32;
    } catch (...) {
      ::_exit(100);
    }
    ::_exit(failed);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

/// Runs `work` in a child with ORV_FAIL_WRITE set to `hook` and returns its exit status.
template <typename Work>
int InChild(const std::string& hook, Work work) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("ORV_FAIL_WRITE", hook.c_str(), 1);
    try {
      ::_exit(work());
    } catch (...) {
      ::_exit(100);
    }
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

/// Four lines written and closed; 1 when the close reports a full disk.
int WriteFourLines() {
  TextWriter text("T.TXT", TextWriter::Mode::kCreate);
  for (const char* line : {"PA 1;", "PA 22;", "PA 333;", "PA 4444;"})
    text.WriteLine(line);
  return FailsAsFullDisk([&] { text.Close(); }) ? 1 : 0;
}

using FailingWriteTest = ScratchDirectory;

TEST_F(FailingWriteTest, ADiskThatFillsInAWriteLeavesTheTextInWholeLines) {
  // "PA 1;\r\n" is 7 bytes, "PA 22;\r\n" 8, "PA 333;\r\n" 9.
  const struct {
    std::string hook;
    int failed;
    std::string text;
  } cases[] = {
      {"1:0", 1, ""},
      {"1:4", 1, ""},
      {"1:7", 1, "PA 1;\r\n"},
      {"1:20", 1, "PA 1;\r\nPA 22;\r\n"},
      {"1:24", 1, "PA 1;\r\nPA 22;\r\nPA 333;\r\n"},
      {"1:1000", 0, "PA 1;\r\nPA 22;\r\nPA 333;\r\nPA 4444;\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InChild(c.hook, WriteFourLines), c.failed) << c.hook;
    EXPECT_EQ(Contents("T.TXT"), c.text) << c.hook;
  }
  // Appended to a file, the cut stops at what the file held.
  Put("T.TXT", "OLD\r\n");
  EXPECT_EQ(InChild("1:6",
                    [] {
                      TextWriter text("T.TXT", TextWriter::Mode::kAppend);
                      text.WriteLine("NEW LINE");
                      return FailsAsFullDisk([&] { text.Close(); }) ? 1 : 0;
                    }),
            1);
  EXPECT_EQ(Contents("T.TXT"), "OLD\r\n");
}

TEST_F(FailingWriteTest, AFilePlotterAndARecordFileMeetTheShortWriteToo) {
  // The plot file keeps its whole instructions.
  EXPECT_EQ(
      InChild("1:14",
              [] {
                const std::unique_ptr<Device> plotter = OpenHostPorts()->OpenPlotter("PLOT.HPG");
                return FailsAsFullDisk([&] { plotter->Write("IN;\r\nSP 1;\r\nPA 101,2;\r\n"); })
                           ? 1
                           : 0;
              }),
      1);
  EXPECT_EQ(Contents("PLOT.HPG"), "IN;\r\nSP 1;\r\n");
  // Records written over are written whole; of those beyond the end, only whole ones stay.
  Put("P.LSF", "XXYY");
  EXPECT_EQ(InChild("1:3",
                    [] {
                      RecordFile file("P.LSF", 2, RecordFile::Mode::kOpenOrCreate);
                      return FailsAsFullDisk([&] { file.Write(2, Bytes("AABBCC")); }) ? 1 : 0;
                    }),
            1);
  EXPECT_EQ(Contents("P.LSF"), "XXAABB");
}

TEST_F(FailingWriteTest, AWriteBeyondTheFileSizeLimitFailsAsAFullDisk) {
  // Under a limit of 16 bytes the process is not killed: the write fails and whole lines stay.
  EXPECT_EQ(InChild("0",
                    [] {
                      ArmInterrupts();
                      rlimit limit{};
                      ::getrlimit(RLIMIT_FSIZE, &limit);
                      limit.rlim_cur = 16;
                      ::setrlimit(RLIMIT_FSIZE, &limit);
                      return WriteFourLines();
                    }),
            1);
  EXPECT_EQ(Contents("T.TXT"), "PA 1;\r\nPA 22;\r\n");
}

TEST_F(FailingWriteTest, TheNthWriteFailsAsAFullDiskAndNothingOfItReachesTheFile) {
  const struct {
    int n;
    int failed;
    std::string records;
    std::string text;
  } cases[] = {
      {0, 0, "AABBCCDDEE", "one\r\ntwo\r\n"},
      {1, 1, std::string("\0\0BBCCDDEE", 10), "one\r\ntwo\r\n"},
      {2, 2, std::string("AA\0\0\0\0\0\0EE", 10), "one\r\ntwo\r\n"},
      {3, 4 | 8 | 16, "AABBCCDDEE", ""},  // a failed writer refuses all that follows
      {4, 16, "AABBCCDDEE", "one\r\n"},
      {5, 32, "AABBCCDD", "one\r\ntwo\r\n"},
      {6, 0, "AABBCCDDEE", "one\r\ntwo\r\n"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("P.LSF");
    EXPECT_EQ(RunWithFailingWrite(c.n), c.failed) << c.n;
    EXPECT_EQ(Contents("P.LSF"), c.records) << c.n;
    EXPECT_EQ(Contents("T.TXT"), c.text) << c.n;
  }
}

}  // namespace
}  // namespace orv::platform
