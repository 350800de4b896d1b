#pragma once

// Serial and parallel devices.
//
// `COMn:speed,parity,data,stop` opens the path in ORV_COMn (default: the host's n-th serial
// port). A device string that names no DOS device is itself a path. A serial port or
// pseudo-terminal is set raw with the string's settings (the plotter also with flow control,
// drained before closing, and a query unanswered for some seconds is device error 57). A
// regular file or FIFO stands in for a missing device: a tablet's records are read from it,
// reopening goes on where reading stopped, and its end is the end of input; a plotter's
// instructions are appended to it and the layer answers the plotter's queries itself, for one
// fixed sheet (see plotter_answers.h).

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace orv::platform {

/// The settings of a "COMn:speed,parity,data,stop[,options]" device string. A field left out
/// takes the value DOS gives it: 300 baud, even parity, 7 data bits, 1 stop bit (2 at 110 baud
/// and below). Of the options, CS0 and RS free a plotter from the clear-to-send handshake;
/// the others (CD, DS, LF, PE, BIN, ASC, OP, TB, RB) are accepted and have no effect here.
struct SerialSettings {
  int port = 1;  ///< n of COMn
  int baud = 300;
  char parity = 'E';  ///< N, E, O, M or S
  int dataBits = 7;
  int stopBits = 1;
  bool clearToSend = true;  ///< the plotter's output waits for CTS (RTS/CTS flow control)
  friend bool operator==(const SerialSettings&, const SerialSettings&) = default;
};

/// The settings of a "COMn:..." device string (case and blanks around the fields do not
/// matter), or std::nullopt when it names no COM port. A COM string that cannot be read is
/// DeviceError 52 naming it.
std::optional<SerialSettings> ParseSerialDevice(std::string_view deviceString);

/// How long a plotter may take to answer a query before it counts as not answering.
inline constexpr std::chrono::seconds kPlotterAnswerTimeout{5};

/// An open device that reads and writes bytes. Peek and Get wait for the next byte; they throw
/// InputEnded at the end of a tablet's recorded input, and DeviceError 57 when a plotter does
/// not answer in time.
class Device : public ByteSource {
 public:
  bool isDevice() const override { return true; }
  virtual void Write(std::string_view bytes) = 0;
  /// Waits until everything written has left (a plotter is drained before it is closed).
  virtual void Drain() = 0;
};

/// Opens devices by their DOS device strings. The real one maps them to host paths; a test
/// hands a program one that gives it a scripted tablet and an answering plotter.
class Ports {
 public:
  virtual ~Ports() = default;
  /// The digitizing tablet. DeviceError 57 (naming the path, the reason and the variable to
  /// set) when it cannot be opened.
  virtual std::unique_ptr<Device> OpenTablet(std::string_view deviceString) = 0;
  /// The pen plotter, likewise.
  virtual std::unique_ptr<Device> OpenPlotter(std::string_view deviceString) = 0;
};

/// The host's ports, as described at the top of this file; ORV_COMn is read at each open. A
/// file tablet goes on where the last one on the same path stopped, for as long as this object
/// lives. `whileWaiting` is called about every 50 ms while a device read or write waits, so
/// that a window stays alive; it may throw InputEnded to end the wait.
std::unique_ptr<Ports> OpenHostPorts(std::function<void()> whileWaiting = {});

/// The printer on the first parallel port: lines are appended to the path in ORV_LPT1, by
/// default PRINTER.TXT in the current directory. The file is opened at the first line and each
/// line is written as it is printed; a failure is a DeviceError naming the path.
class Printer {
 public:
  virtual ~Printer() = default;
  /// Writes one line, ended by CR LF.
  virtual void PrintLine(std::string_view line) = 0;
  /// Writes text without a line end.
  virtual void Print(std::string_view text) = 0;
};

std::unique_ptr<Printer> OpenHostPrinter();

}  // namespace orv::platform
