// ORVSPOOL driven through its whole dialogue with scripted keys and a fake plotter.

#include "spool-setup/spool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/scratch_directory.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"

namespace orv::orvspool {
namespace {

using testing::NoPrinter;

using ::testing::ElementsAre;
using testing::ExtendedKey;
using testing::FakeConsole;
using testing::FakePlotter;
using testing::FakePorts;
using ::testing::HasSubstr;
using testing::ScreenText;

// Drives orvspool::Run with keys queued beforehand, a plot file in a scratch directory and a fake
// plotter, then compares the bytes written, the screen and the recorded pauses. SpoolTest owns the
// fakes: a test queues its file and keys first, calls Run, and reads the results afterwards. Where
// the plotter must keep silent or fail midway, TroubledPorts lends out a shared TroubledPlotter
// instead of the plain fake. Expected plotter output starts with this handshake.
constexpr std::string_view kHandshake = "IN;\x1b.L\r\n";

/// A plotter that keeps silent at its first queries, or fails once enough has been written to
/// it: the troubles of a plotter that is switched off or whose cable comes loose.
class TroubledPlotter final : public platform::Device {
 public:
  // The byte limit counts over the plotter's whole life, not per open. Passing npos sets a limit
  // that no write can exceed.
  TroubledPlotter(int silentQueries, std::size_t failAfterBytes)
      : silentQueries_(silentQueries), failAfterBytes_(failAfterBytes) {}

  // Each failing call uses up one silent query and throws away the answers already waiting in the
  // inner plotter. Left there, they would be read as the reply to a later handshake.
  int Peek() override {
    if (silentQueries_ > 0) {
      --silentQueries_;
      while (inner_.state().answers.Peek() >= 0)
        inner_.state().answers.Get();  // the answer never came
      throw platform::DeviceError(platform::ErrorNumber::kDeviceIo, "no answer");
    }
    return inner_.Peek();
  }
  int Get() override {
    // Called for its side effect: a Get during the silence throws and uses up a silent query, just
    // as a Peek does.
    Peek();
    return inner_.Get();
  }
  void Write(std::string_view bytes) override {
    // A write that would pass the limit is refused whole and not counted. With a limit of 100 and
    // 90 bytes written, a write of 10 still passes and one of 11 throws.
    if (written_ + bytes.size() > failAfterBytes_)
      throw platform::DeviceError(platform::ErrorNumber::kDeviceIo, "the line was hung up");
    written_ += bytes.size();
    inner_.Write(bytes);
  }
  void Drain() override {}

  const std::string& written() { return inner_.state().written; }

 private:
  FakePlotter inner_;
  int silentQueries_;
  std::size_t failAfterBytes_;
  std::size_t written_ = 0;
};

class TroubledPorts final : public platform::Ports {
 public:
  explicit TroubledPorts(std::shared_ptr<TroubledPlotter> plotter) : plotter_(std::move(plotter)) {}
  std::unique_ptr<platform::Device> OpenTablet(std::string_view) override {
    throw std::logic_error("ORVSPOOL opens no tablet");
  }
  std::unique_ptr<platform::Device> OpenPlotter(std::string_view) override {
    // A new Handle on the same plotter at each open, so the silent queries and the byte count
    // carry over if the program closes and reopens the port.
    return std::make_unique<Handle>(*plotter_);
  }

 private:
  /// What the program opens and closes; the plotter itself outlives it for the test to read.
  class Handle final : public platform::Device {
   public:
    explicit Handle(TroubledPlotter& plotter) : plotter_(plotter) {}
    int Peek() override { return plotter_.Peek(); }
    int Get() override { return plotter_.Get(); }
    void Write(std::string_view bytes) override { plotter_.Write(bytes); }
    void Drain() override {}

   private:
    // Not an owner: the shared_ptr must keep the plotter alive for as long as a Handle is in use.
    TroubledPlotter& plotter_;
  };
  std::shared_ptr<TroubledPlotter> plotter_;
};

class SpoolTest : public platform::ScratchDirectory {
 protected:
  void SetUp() override {
    ScratchDirectory::SetUp();
    // The quoted first line comes back, without its quotes, as the port that is requested. The
    // file must exist before Run, or the program ends with status 1.
    Put("cfg/CONFIG8.PLT", "\"COM2:9600,N,8,1\"\r\n.07,.1,.03\r\n");
  }

  std::optional<int> Run(platform::Ports& ports) {
    platform::Platform platform =
        testing::FakePlatform(fake_.console(), {ports, printer_, shell_},
                              {"HOME=/home/geo", testing::OrvFiles((root() / "cfg").string())});
    return testing::RunProgram(orvspool::Run, platform);
  }
  std::optional<int> Run() { return Run(ports_); }

  /// Keys that name the plot file and answer the readiness question.
  void TypeFileAndContinue(std::string_view name = "PLOT.HPG") {
    // Enter ends the name, and a single space answers the question. Keys queued after this call
    // are met while the plot is being sent.
    fake_.keys.Type(std::string(name) + "\r").Type(" ");
  }

  std::vector<std::string> Screen() {
    std::vector<std::string> rows = ScreenText(fake_.display);
    // Blank rows at the bottom are dropped so that a test can list the whole screen; blank rows
    // between lines of text stay.
    while (!rows.empty() && rows.back().empty())
      rows.pop_back();
    return rows;
  }
  long LinePauses() const {
    // Compares for exact equality, so device pauses of another length in the same list are not
    // counted.
    return std::count(fake_.clock.devicePauses.begin(), fake_.clock.devicePauses.end(),
                      std::chrono::duration<double>(kLinePause).count());
  }
  const std::string& Plotted() { return ports_.plotter().written; }

  FakeConsole fake_;
  FakePorts ports_;
  NoPrinter printer_;
  testing::FakeShell shell_;
};

std::string NumberedLines(int count) {
  std::string lines;
  // The numbers make a lost, repeated or swapped line show up in the comparison. NumberedLines(2)
  // gives PA 1,0; and PA 2,0; each with its line end.
  for (int i = 1; i <= count; ++i)
    lines += "PA " + std::to_string(i) + ",0;\r\n";
  return lines;
}

TEST_F(SpoolTest, OneLineIsSentOnceAfterTheHandshakeWithNoPause) {
  Put("PLOT.HPG", "SP 1;\r\n");
  TypeFileAndContinue();
  EXPECT_EQ(Run(), 0);

  EXPECT_EQ(Plotted(), std::string(kHandshake) + "SP 1;\r\n");
  EXPECT_THAT(ports_.requested(), ElementsAre("COM2:9600,N,8,1"));
  EXPECT_GE(ports_.plotter().drains, 1);
  EXPECT_THAT(fake_.clock.pauses, ElementsAre(1.0));  // the title screen's, for the user
  EXPECT_THAT(fake_.clock.devicePauses, ElementsAre());
  EXPECT_THAT(Screen(), ElementsAre("ENTER NAME OF QUEUED PLOT FILE (QUIT TO EXIT): PLOT.HPG",
                                    "PLOTTER SHOULD BE TURNED ON AND PAPER LOADED!!!!!",
                                    "HIT ANY KEY TO CONTINUE"));
  EXPECT_EQ(fake_.keys.remaining(), 0U);
}

TEST_F(SpoolTest, OnlyTheFirstEighteenLinesSentArePausedAfter) {
  Put("PLOT.HPG", NumberedLines(25));
  TypeFileAndContinue();
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Plotted(), std::string(kHandshake) + NumberedLines(25));
  // The file has 25 lines, more than 18, so the count shows the limit and not the length of the
  // file.
  EXPECT_EQ(LinePauses(), 18);
}

TEST_F(SpoolTest, ALineBeforeALabelTerminatorGetsASecondLineEnd) {
  Put("PLOT.HPG", "PA 10,20;\r\nLBSHALE\r\n\x03;\r\nPU;\r\n");
  TypeFileAndContinue();
  EXPECT_EQ(Run(), 0);
  // LBSHALE goes out with two line ends because the line after it starts with the terminator; the
  // other lines keep one.
  EXPECT_EQ(Plotted(), std::string(kHandshake) + "PA 10,20;\r\nLBSHALE\r\n\r\n\x03;\r\nPU;\r\n");
}

TEST_F(SpoolTest, ALineIsBrokenAfterEachHundredCharacters) {
  // Different letters show where each break falls: 150 characters split into 100 and 50, exactly
  // 100 get no empty line after them, and 250 split into 100, 100 and 50.
  const std::string a(100, 'A');
  const std::string b(50, 'B');
  const std::string c(100, 'C');
  // 150 characters, exactly 100, and 250.
  Put("PLOT.HPG", a + b + "\r\n" + c + "\r\n" + a + c + b + "\r\n");
  TypeFileAndContinue();
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Plotted(), std::string(kHandshake) + a + "\r\n" + b + "\r\n" + c + "\r\n" + a + "\r\n" +
                           c + "\r\n" + b + "\r\n");
}

TEST_F(SpoolTest, F9ThenQStopsAfterTheLineAlreadyRead) {
  Put("PLOT.HPG", NumberedLines(5));
  TypeFileAndContinue();
  fake_.keys.Press(ExtendedKey::kF9).Type("q");
  EXPECT_EQ(Run(), 0);
  // Two of the five lines arrive: the stop does not hold back the line that had been read before
  // it.
  EXPECT_EQ(Plotted(), std::string(kHandshake) + NumberedLines(2));
}

TEST_F(SpoolTest, F9ThenAnotherKeyLetsTheSendingGoOn) {
  Put("PLOT.HPG", NumberedLines(5));
  TypeFileAndContinue();
  fake_.keys.Press(ExtendedKey::kF9).Type("c");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Plotted(), std::string(kHandshake) + NumberedLines(5));
  // Nothing left in the queue shows that F9 and the c were both taken during the sending, not
  // merely ignored.
  EXPECT_EQ(fake_.keys.remaining(), 0U);
}

TEST_F(SpoolTest, AnEmptyFileSendsNothing) {
  Put("PLOT.HPG", "");
  TypeFileAndContinue();
  EXPECT_EQ(Run(), 0);
  // The handshake still goes out, since it does not depend on the file having any lines.
  EXPECT_EQ(Plotted(), kHandshake);
}

TEST_F(SpoolTest, QuitInAnyCaseEndsTheProgramBeforeThePlotterIsOpened) {
  fake_.keys.Type("quit\r");
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(ports_.requested().empty());
  EXPECT_THAT(Screen(), ElementsAre("ENTER NAME OF QUEUED PLOT FILE (QUIT TO EXIT): quit"));
}

TEST_F(SpoolTest, AQueuedFileThatDoesNotOpenIsAskedForAgain) {
  Put("PLOT.HPG", "SP 1;\r\n");
  fake_.keys.Type("Nowhere.hpg\r");
  TypeFileAndContinue();
  EXPECT_EQ(Run(), 0);
  EXPECT_THAT(Screen(), ElementsAre("ENTER NAME OF QUEUED PLOT FILE (QUIT TO EXIT): Nowhere.hpg",
                                    "AN ERROR HAS OCCURRED OPENING QUEUED PLOT FILE", "Nowhere.hpg",
                                    "ENTER NAME OF QUEUED PLOT FILE (QUIT TO EXIT): PLOT.HPG",
                                    "PLOTTER SHOULD BE TURNED ON AND PAPER LOADED!!!!!",
                                    "HIT ANY KEY TO CONTINUE"));
  EXPECT_EQ(Plotted(), std::string(kHandshake) + "SP 1;\r\n");
}

TEST_F(SpoolTest, TheHandshakeIsRetriedQuietlyUntilThePlotterAnswers) {
  Put("PLOT.HPG", "SP 1;\r\n");
  TypeFileAndContinue();
  // Two silent queries and no byte limit: the first two handshakes fail and the third is answered,
  // which makes three in the output.
  const auto plotter = std::make_shared<TroubledPlotter>(2, std::string::npos);
  TroubledPorts ports(plotter);
  EXPECT_EQ(Run(ports), 0);

  EXPECT_EQ(plotter->written(), std::string(kHandshake) + std::string(kHandshake) +
                                    std::string(kHandshake) + "SP 1;\r\n");
  const std::vector<std::string> screen = Screen();
  EXPECT_EQ(std::count(screen.begin(), screen.end(), "DEVICE I/O ERROR ON PLOTTER - RETRYING"), 2);
  EXPECT_TRUE(fake_.speaker.tones.empty());
}

TEST_F(SpoolTest, APlotThatCannotBeSentWholeSaysSoNamingTheFile) {
  Put("PLOT.HPG", NumberedLines(30));
  TypeFileAndContinue();
  TroubledPorts ports(std::make_shared<TroubledPlotter>(0, 100));
  try {
    Run(ports);
    // Reached if Run returns normally. The try block is used instead of EXPECT_THROW because the
    // message itself is checked below.
    FAIL() << "the failed sending went unreported";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("PLOT.HPG WAS NOT SENT WHOLE: the line was hung up"));
  }
}

TEST_F(SpoolTest, APlotterThatCannotBeOpenedIsThePlatformsError) {
  Put("PLOT.HPG", "SP 1;\r\n");
  TypeFileAndContinue();
  ports_.FailPlotterOpens(1);
  // A failed open reaches the caller as an exception, whereas a missing configuration file gives
  // status 1.
  EXPECT_THROW(Run(), platform::DeviceError);
}

TEST_F(SpoolTest, AMissingPlotterConfigurationEndsTheProgramWithItsMessage) {
  std::filesystem::remove(root() / "cfg/CONFIG8.PLT");
  EXPECT_EQ(Run(), 1);
  const std::vector<std::string> screen = Screen();
  // Stops the test here when rows are missing, because the lines below index up to screen[2].
  ASSERT_GE(screen.size(), 3U);
  EXPECT_EQ(screen[0], "AN ERROR HAS OCCURRED OPENING PLOTTER CONFIGURATION FILE");
  EXPECT_EQ(screen[1], (root() / "cfg").string() + "\\(CONFIG8.PLT)");
  // 34 is the length of the phrase with its final blank; the rest of the row is left unchecked.
  EXPECT_EQ(screen[2].substr(0, 34), "CONFIGURATION FILES LOOKED FOR IN ");
}

}  // namespace
}  // namespace orv::orvspool
