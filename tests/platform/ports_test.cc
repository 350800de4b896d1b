#include "platform/ports.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include "platform/errors.h"
#include "platform/plotter_answers.h"
#include "platform/scratch_directory.h"

namespace orv::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;

/// Sets an environment variable for the life of one test.
class ScopedVariable {
 public:
  // Only the pointer to the name is kept, so the name must outlive this object; string literals
  // do. setenv copies the value, so a temporary string will do there.
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    ::setenv(name, value.c_str(), 1);
  }
  // Removes the variable rather than restoring an earlier value.
  ~ScopedVariable() { ::unsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
};

// Collects exactly the count asked for, one Get at a time. An exception from Get passes out and
// the bytes gathered so far are lost.
std::string Take(ByteSource& source, std::size_t count) {
  std::string bytes;
  while (bytes.size() < count)
    bytes += static_cast<char>(source.Get());
  return bytes;
}

/// The answer up to and including its CR.
std::string Answer(ByteSource& source) {
  std::string bytes;
  while (bytes.empty() || bytes.back() != '\r')
    bytes += static_cast<char>(source.Get());
  return bytes;
}

// Runs the body and hands back the DeviceError it threw, so that number and text can be checked
// together. Other exception types pass through and fail the test. With no exception, the result
// carries a zero error number, which the callers' comparisons are meant to reject.
template <typename Body>
DeviceError ErrorOf(Body body) {
  try {
    body();
  } catch (const DeviceError& e) {
    return e;
  }
  return DeviceError(ErrorNumber{}, "no error");
}

// --- device strings ------------------------------------------------------------------------

TEST(ParseSerialDevice, ReadsTheFieldsAndTakesDosDefaultsForMissingOnes) {
  // Missing fields default to 300, E, 7 and 1, except that 110 baud brings two stop bits. An empty
  // field between commas also takes its default: in 9600,,8 the parity is E. Spaces and letter
  // case do not matter. The last field turns false for RS, and for CS0,DS0,CD0 together.
  const struct {
    const char* text;
    SerialSettings settings;
  } cases[] = {
      {"COM1:9600,N,8,1", {1, 9600, 'N', 8, 1, true}},
      {" com2 : 1200 , e , 7 , 2 ", {2, 1200, 'E', 7, 2, true}},
      {"COM1:", {1, 300, 'E', 7, 1, true}},
      {"COM3", {3, 300, 'E', 7, 1, true}},
      {"COM1:110", {1, 110, 'E', 7, 2, true}},
      {"COM1:9600,,8", {1, 9600, 'E', 8, 1, true}},
      {"COM1:4800,O,7,1,CS0,DS0,CD0", {1, 4800, 'O', 7, 1, false}},
      {"COM1:4800,M,7,1,RS", {1, 4800, 'M', 7, 1, false}},
      {"COM1:9600,S,8,1,CS1000,DS,LF,PE,BIN", {1, 9600, 'S', 8, 1, true}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseSerialDevice(c.text), c.settings) << c.text;
}

// No port at all is an empty result, not an error, so the caller can treat the text as a file
// name. COM must be followed by a number and then a colon or the end: COM3 is a port, COM1.TXT is
// not.
TEST(ParseSerialDevice, OtherNamesAreNoComPort) {
  for (const char* text : {"PLOT.HPG", "LPT1:", "/dev/ttyUSB0", "COMPUTER.TXT", "COM1.TXT", ""}) {
    EXPECT_EQ(ParseSerialDevice(text), std::nullopt) << text;
  }
}

TEST(ParseSerialDevice, AMalformedComStringIsBadFileNameNamingIt) {
  // Once the text has a COM port's form, a bad field throws instead of falling back to a file
  // name. The first case has letters O in place of zeros; the others have an unsupported rate,
  // parity, data size, stop count, port number or option.
  for (const char* text : {"COM1:96OO,N,8,1", "COM1:12345", "COM1:9600,X,8,1", "COM1:9600,N,9,1",
                           "COM1:9600,N,8,3", "COM0:", "COM1:9600,N,8,1,XX"}) {
    const DeviceError e = ErrorOf([&] { ParseSerialDevice(text); });
    EXPECT_EQ(e.number(), ErrorNumber::kBadFileName) << text;
    EXPECT_THAT(e.what(), HasSubstr(text));
  }
}

// --- a plotter on a pseudo-terminal --------------------------------------------------------

class PseudoTerminalTest : public ::testing::Test {
 protected:
  // The test holds both ends. The slave's path is what the device opens, and the test's own slave
  // descriptor keeps the terminal alive and lets its settings be read.
  void SetUp() override {
    std::array<char, 128> name{};
    ASSERT_EQ(::openpty(&master_, &slave_, name.data(), nullptr, nullptr), 0);
    path_ = name.data();
  }
  void TearDown() override {
    ::close(master_);
    ::close(slave_);
  }

  /// Everything the device has sent so far, waiting up to a second for the first byte.
  std::string Sent() {
    std::string bytes;
    pollfd request{.fd = master_, .events = POLLIN, .revents = 0};
    // The first poll allows a second for output to begin; later ones wait 50 ms, so a pause of
    // that length ends the collection. When nothing is sent, the call takes the full second and
    // returns an empty string.
    for (int wait = 1000; ::poll(&request, 1, wait) > 0; wait = 50) {
      std::array<char, 256> chunk{};
      const ssize_t n = ::read(master_, chunk.data(), chunk.size());
      if (n <= 0)
        break;
      bytes.append(chunk.data(), static_cast<std::size_t>(n));
    }
    return bytes;
  }
  void Send(std::string_view bytes) const {
    // ASSERT_EQ returns from the function on failure, which is why Send has to return void.
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // TearDown runs even if SetUp fails, and closing -1 then merely returns an error.
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
};

TEST_F(PseudoTerminalTest, APlotterIsSetRawWithTheStringsSettingsAndFlowControl) {
  const ScopedVariable port("ORV_COM2", path_);
  // The temporary Ports is destroyed at the end of this statement, so the device must go on
  // working without it.
  const std::unique_ptr<Device> plotter = OpenHostPorts()->OpenPlotter("COM2:2400,N,8,2");
  EXPECT_TRUE(plotter->isDevice());

  termios t{};
  // Both descriptors refer to one terminal, so the settings made by the device are visible through
  // the test's own slave.
  ASSERT_EQ(::tcgetattr(slave_, &t), 0);
  EXPECT_EQ(::cfgetospeed(&t), B2400);
  // A pseudo-terminal keeps 8 data bits and no parity whatever it is told; the rest it keeps.
  EXPECT_EQ(t.c_cflag & (CSIZE | PARENB), static_cast<tcflag_t>(CS8));
  EXPECT_NE(t.c_cflag & CSTOPB, 0U);
  EXPECT_NE(t.c_iflag & IXON, 0U);
  EXPECT_NE(t.c_iflag & IXOFF, 0U);
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0U);
  // With output processing on, the terminal could turn LF into CR LF and alter the plotter's
  // commands.
  EXPECT_EQ(t.c_oflag & OPOST, 0U);

  plotter->Write("IN;\x1b.L\r\n");
  EXPECT_EQ(Sent(), "IN;\x1b.L\r\n");  // sent as written, CR LF untouched
  Send("1024\r");
  // Answer waits for a CR, so this also shows that input CR is not turned into LF.
  EXPECT_EQ(Answer(*plotter), "1024\r");
}

TEST_F(PseudoTerminalTest, ATabletIsSetRawWithoutFlowControl) {
  const ScopedVariable port("ORV_COM1", path_);
  const std::unique_ptr<Device> tablet = OpenHostPorts()->OpenTablet("COM1:9600,N,8,1");
  termios t{};
  ASSERT_EQ(::tcgetattr(slave_, &t), 0);
  EXPECT_EQ(::cfgetispeed(&t), B9600);
  EXPECT_EQ(t.c_cflag & (CSIZE | PARENB | CSTOPB), static_cast<tcflag_t>(CS8));
  // XON and XOFF handling would swallow those byte values from the tablet's data, and ICRNL would
  // turn each CR into LF.
  EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL), 0U);
  Send("0012.50,0008.25,3\r\n");
  // The record is 17 characters plus CR and LF, 19 bytes in all.
  EXPECT_EQ(Take(*tablet, 19), "0012.50,0008.25,3\r\n");
}

TEST_F(PseudoTerminalTest, DrainWaitsUntilThePlotterHasTakenEverything) {
  const ScopedVariable port("ORV_COM1", path_);
  const std::unique_ptr<Device> plotter = OpenHostPorts()->OpenPlotter("COM1:9600,N,8,1");
  Send("\x13");  // XOFF: the plotter's buffer is full
  // Gives the terminal time to act on XOFF before anything is written.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  plotter->Write("PU;\r\nPA 100,200;\r\n");

  // Written by the draining thread and read by the test thread, hence atomic.
  std::atomic<bool> drained = false;
  // Drain is expected to block until XON arrives, so it needs its own thread for the test to go on
  // and send it.
  std::thread drain([&] {
    plotter->Drain();
    drained = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(drained);
  // Waits a full second with no output, which shows that the text is held back and not merely
  // slow.
  EXPECT_EQ(Sent(), "");
  Send("\x11");  // XON
  // Joining first guarantees that Drain has returned before the flag is checked.
  drain.join();
  EXPECT_TRUE(drained);
  EXPECT_EQ(Sent(), "PU;\r\nPA 100,200;\r\n");
}

TEST_F(PseudoTerminalTest, APlotterThatDoesNotAnswerIsDeviceIoError) {
  const ScopedVariable port("ORV_COM1", path_);
  const std::unique_ptr<Device> plotter = OpenHostPorts()->OpenPlotter("COM1:9600,N,8,1");
  plotter->Write("OP;\r\n");
  const auto start = std::chrono::steady_clock::now();
  const DeviceError e = ErrorOf([&] { plotter->Get(); });
  EXPECT_EQ(e.number(), ErrorNumber::kDeviceIo);
  EXPECT_THAT(e.what(), AllOf(HasSubstr("device I/O error"), HasSubstr(path_)));
  // Only the lower bound is checked, since a busy machine may take longer. The steady clock is not
  // moved by changes to the system time.
  EXPECT_GE(std::chrono::steady_clock::now() - start, kPlotterAnswerTimeout);
}

// --- files standing in for devices ---------------------------------------------------------

using FileDeviceTest = ScratchDirectory;

TEST_F(FileDeviceTest, AFileTabletGoesOnWhereReadingStoppedWhenReopened) {
  Put("Records.txt", "A1\rB2\rC3\r");
  const ScopedVariable port("ORV_COM1", (root() / "Records.txt").string());
  // Kept for the whole test because the reading place belongs to it, not to the device: each
  // reopening goes on after the last byte taken.
  const std::unique_ptr<Ports> ports = OpenHostPorts();
  {
    const std::unique_ptr<Device> tablet = ports->OpenTablet("COM1:9600,N,8,1");
    EXPECT_EQ(Take(*tablet, 3), "A1\r");
    // A byte that was only peeked at must not move the saved place; otherwise the next open would
    // begin at 2 instead of B.
    EXPECT_EQ(tablet->Peek(), 'B');  // looked at, not taken
  }
  {
    // The same file by its DOS name, in other case: one file, one place.
    const std::unique_ptr<Device> tablet = ports->OpenTablet("RECORDS.TXT");
    EXPECT_EQ(Take(*tablet, 3), "B2\r");
  }
  const std::unique_ptr<Device> tablet = ports->OpenTablet("COM1:9600,N,8,1");
  EXPECT_EQ(Take(*tablet, 3), "C3\r");
  // A tablet file that runs out ends the input, whereas a plotter with no answer is a device
  // error.
  EXPECT_THROW(tablet->Get(), InputEnded);
  tablet->Write("set-up");  // nothing listens; the records stay as they are
  EXPECT_EQ(Contents("Records.txt"), "A1\rB2\rC3\r");

  EXPECT_EQ(Take(*OpenHostPorts()->OpenTablet("COM1:"), 3), "A1\r");  // other ports start afresh
}

TEST_F(FileDeviceTest, ARecordingEndedByBareLineFeedsReadsAsATabletSendsIt) {
  // Written on this host, the records end in LF; recorded from a tablet, in CR or CR LF. A CR LF
  // split by closing the port between its two bytes keeps its LF.
  Put("LF.REC", "A1\nB2\n");
  Put("CRLF.REC", "A1\r\nB2\r\n");
  const std::unique_ptr<Ports> ports = OpenHostPorts();
  // Each temporary device lives until the end of its statement and then closes, so the next open
  // relies on the saved place alone.
  EXPECT_EQ(Take(*ports->OpenTablet("LF.REC"), 6), "A1\rB2\r");
  EXPECT_EQ(Take(*ports->OpenTablet("CRLF.REC"), 3), "A1\r");
  // The first byte here is the LF whose CR was taken by the previous open. The saved place must
  // account for that CR, or this LF would be read as a bare one and become a second CR.
  EXPECT_EQ(Take(*ports->OpenTablet("CRLF.REC"), 5), "\nB2\r\n");
}

TEST_F(FileDeviceTest, ATabletFileRecordedAfreshIsReadFromItsStart) {
  Put("REC.TXT", "A1\rB2\r");
  const std::unique_ptr<Ports> ports = OpenHostPorts();
  EXPECT_EQ(Take(*ports->OpenTablet("REC.TXT"), 6), "A1\rB2\r");
  fs::remove("REC.TXT");
  Put("REC.TXT", "X9\r");
  // The old place was 6 bytes in, past the end of the new 3-byte file, so going on from there
  // would find no input.
  EXPECT_EQ(Take(*ports->OpenTablet("REC.TXT"), 3), "X9\r");
}

// Bytes taken from a FIFO cannot be read again. If the first open reads all six and hands out
// three, the rest must be held by the Ports object for the next open.
TEST_F(FileDeviceTest, AFifoTabletKeepsWhatItReadAheadForTheNextOpen) {
  ASSERT_EQ(::mkfifo("TABLET", 0600), 0);
  std::promise<void> done;
  // Opening a FIFO for writing blocks until a reader opens it, so the writer needs its own thread.
  // The future is taken while the lambda is being built, before the thread starts.
  std::thread writer([&, finished = done.get_future()] {
    const int fd = ::open("TABLET", O_WRONLY);
    const std::string_view records = "AB\rCD\r";
    EXPECT_EQ(::write(fd, records.data(), records.size()), 6);
    // Holds the write end open across both opens, so the reader does not meet the end of input
    // early.
    finished.wait();
    ::close(fd);
  });
  const std::unique_ptr<Ports> ports = OpenHostPorts();
  {
    const std::unique_ptr<Device> tablet = ports->OpenTablet("tablet");
    EXPECT_EQ(Take(*tablet, 3), "AB\r");
  }
  const std::unique_ptr<Device> tablet = ports->OpenTablet("TABLET");
  EXPECT_EQ(Take(*tablet, 3), "CD\r");
  // Lets the writer close its end; only then can Peek see the end of input rather than wait for
  // more.
  done.set_value();
  EXPECT_THROW(tablet->Peek(), InputEnded);
  writer.join();
}

TEST_F(FileDeviceTest, AFilePlotterTakesThePlotAndAnswersForOneFixedSheet) {
  // The earlier contents must survive: a plot is appended to the file, not written over it.
  Put("OLD.HPG", "SP 1;\r\n");
  const ScopedVariable port("ORV_COM2", (root() / "OLD.HPG").string());
  const std::unique_ptr<Device> plotter = OpenHostPorts()->OpenPlotter("COM2:9600,N,8,1");
  plotter->Write("IN;\x1b.L\r\n");
  EXPECT_EQ(Answer(*plotter), "1024\r");
  plotter->Write("OP;\r\n");
  EXPECT_EQ(Answer(*plotter), "250,596,10250,7796\r");
  plotter->Write("PU;\r\nPA 100,200;\r\nPD;\r\nPA-5,7;\r\nOA;\r\n");
  // The pen position is followed from the commands: PA-5,7 sets -5,7 even without a space, and the
  // earlier PD gives the final 1.
  EXPECT_EQ(Answer(*plotter), "-5,7,1\r");
  // Every query has been answered by now, so another Get has nothing to return and fails.
  const DeviceError e = ErrorOf([&] { plotter->Get(); });
  EXPECT_EQ(e.number(), ErrorNumber::kDeviceIo);
  // The plotter is still open, so its output is drained before the file is compared. The queries
  // appear there along with the drawing commands.
  plotter->Drain();
  EXPECT_EQ(Contents("OLD.HPG"),
            "SP 1;\r\nIN;\x1b.L\r\nOP;\r\nPU;\r\nPA 100,200;\r\nPD;\r\nPA-5,7;\r\nOA;\r\n");
}

TEST_F(FileDeviceTest, AFilePlotterNamedByTheUserIsCreated) {
  // The temporary plotter closes at the end of the statement, before the file is read back.
  OpenHostPorts()->OpenPlotter("plot.hpg")->Write("IN;\r\n");
  const ScopedVariable port("ORV_COM1", (root() / "COM1.HPG").string());
  OpenHostPorts()->OpenPlotter("COM1:9600,N,8,1")->Write("IN;\r\n");
  EXPECT_EQ(Contents("plot.hpg"), "IN;\r\n");
  EXPECT_EQ(Contents("COM1.HPG"), "IN;\r\n");
}

TEST_F(FileDeviceTest, APortThatCannotBeOpenedSaysWhereWhyAndWhatToSet) {
  const ScopedVariable port("ORV_COM3", (root() / "NODIR/rec.txt").string());
  const std::unique_ptr<Ports> ports = OpenHostPorts();
  DeviceError e = ErrorOf([&] { ports->OpenTablet("COM3:9600,N,8,1"); });
  EXPECT_EQ(e.number(), ErrorNumber::kDeviceIo);
  // The message names the host path, the DOS port, the system's reason and the variable to change,
  // so a user can mend the setup from it alone.
  EXPECT_THAT(e.what(), AllOf(HasSubstr("tablet"), HasSubstr("NODIR/rec.txt (COM3)"),
                              HasSubstr("No such file or directory"), HasSubstr("set ORV_COM3")));
  e = ErrorOf([&] { ports->OpenPlotter("COM3:9600,N,8,1"); });
  EXPECT_EQ(e.number(), ErrorNumber::kDeviceIo);
  EXPECT_THAT(e.what(), AllOf(HasSubstr("plotter"), HasSubstr("set ORV_COM3")));

  // A tablet file must already exist, unlike a plotter file, which is created. No variable is
  // involved, so the message points to the device string instead.
  e = ErrorOf([&] { ports->OpenTablet("MISSING.TXT"); });
  EXPECT_EQ(e.number(), ErrorNumber::kDeviceIo);
  EXPECT_THAT(e.what(), AllOf(HasSubstr("MISSING.TXT"), HasSubstr("device string")));
  fs::create_directory("ADIR");
  EXPECT_EQ(ErrorOf([&] { ports->OpenPlotter("ADIR"); }).number(), ErrorNumber::kDeviceIo);
  EXPECT_EQ(ErrorOf([&] { ports->OpenTablet("CON"); }).number(), ErrorNumber::kDeviceUnavailable);
  EXPECT_EQ(ErrorOf([&] { ports->OpenTablet("COM1:9600,Q"); }).number(), ErrorNumber::kBadFileName);
}

// --- the plotter's answers -----------------------------------------------------------------

std::string AnswersTo(std::string_view stream,
                      PlotterQueryAnswers answers = PlotterQueryAnswers()) {
  // Feeding single characters makes the scanner carry unfinished commands from call to call. The
  // answers object is taken by value, so the caller's copy keeps its state.
  for (char c : stream)
    answers.Scan(std::string_view(&c, 1));  // in the smallest pieces
  std::string given;
  // A negative value means that no answer is waiting.
  for (int c = answers.Get(); c >= 0; c = answers.Get())
    given += static_cast<char>(c);
  return given;
}

TEST(PlotterQueryAnswers, AnswersTheQueriesFromThePenItFollows) {
  // PR 10,-20 after PA 100,200 gives 110,180, and after a bare PR two moves of 1,1 add up to 2,2.
  // PD and PU may carry coordinates, and the last pair counts. DP fixes the point that OD reports,
  // so the later move to 0,0 leaves 7,8. Label text is skipped up to its terminator, ETX or the
  // one set by DT, so an OP or OA inside it is not answered.
  const struct {
    const char* stream;
    const char* answers;
  } cases[] = {
      {"IN;\x1b.L", "1024\r"},
      {"IN;\r\nIP;\x1b.L\r\nIW;\x1b.L\r\nOP;\r\n", "1024\r1024\r250,596,10250,7796\r"},
      {"PA 100,200;PR 10,-20;OA;", "110,180,0\r"},
      {"PD 5,5,30,40;OA;PU;OA;", "30,40,1\r30,40,0\r"},
      {"PR;PU 1,1;PU 1,1;OA;", "2,2,0\r"},
      {"PA 10,20PD30,40;OA;", "30,40,1\r"},
      {"PA 7,8;DP;PU;PA 0,0;OD;", "7,8,0\r"},
      {"LB OP; OA;\x03OA;", "0,0,0\r"},
      {"DT*;LBOP;*OA;", "0,0,0\r"},
      {"\x1b.@1024;1:OA;", "0,0,0\r"},
      {"SP 1;LT;VS  10;FS  4;CI 100 ,5;", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AnswersTo(c.stream), c.answers) << c.stream;
}

TEST(PlotterQueryAnswers, ReportsItsSheetAndDigitizesQueuedSightings) {
  PlotterQueryAnswers answers(PlotterSheet{{-500, -400}, {500, 400}});
  answers.QueueSighting({120, -35});
  // Sightings are used in order, one for each DP, and are not clipped to the sheet: 4000 is
  // reported although the sheet ends at 500. The third DP finds none left and takes the pen's
  // position, 0,0.
  answers.QueueSighting({4000, 10});
  EXPECT_EQ(AnswersTo("OP;DP;OD;DP;OD;DP;OD;", answers),
            "-500,-400,500,400\r120,-35,0\r4000,10,0\r0,0,0\r");
}

// --- the printer ---------------------------------------------------------------------------

using PrinterTest = ScratchDirectory;

TEST_F(PrinterTest, AppendsLinesToTheFileOpenedAtTheFirstLine) {
  const ScopedVariable lpt("ORV_LPT1", (root() / "LIST.TXT").string());
  const std::unique_ptr<Printer> printer = OpenHostPrinter();
  // Opening the printer must not create the file; only the first printing does.
  EXPECT_FALSE(fs::exists("LIST.TXT"));
  printer->Print("MAP ");
  printer->PrintLine("ONE");
  // The printer is still open here, so the text must have been written out already and not be
  // waiting in a buffer.
  EXPECT_EQ(Contents("LIST.TXT"), "MAP ONE\r\n");  // on the file as soon as it is printed
  printer->PrintLine("");
  // A second printer adds to the same file instead of emptying it.
  OpenHostPrinter()->PrintLine("TWO");
  EXPECT_EQ(Contents("LIST.TXT"), "MAP ONE\r\n\r\nTWO\r\n");
}

TEST_F(PrinterTest, PrintsToPrinterTxtByDefaultAndReportsAFailureByPath) {
  ::unsetenv("ORV_LPT1");
  OpenHostPrinter()->PrintLine("X");
  EXPECT_EQ(Contents("PRINTER.TXT"), "X\r\n");

  // Linux lets /dev/full be opened but fails each write to it for lack of space. The error
  // therefore has to come from PrintLine itself, not from opening.
  const ScopedVariable lpt("ORV_LPT1", "/dev/full");
  const DeviceError e = ErrorOf([] { OpenHostPrinter()->PrintLine("X"); });
  EXPECT_EQ(e.number(), ErrorNumber::kDiskFull);
  EXPECT_THAT(e.what(), HasSubstr("/dev/full"));
}

}  // namespace
}  // namespace orv::platform
