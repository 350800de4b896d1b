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
// fixed sheet.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace orv::platform {

struct SerialSettings {
  int port = 1;  ///< n of COMn
  int baud = 9600;
  char parity = 'N';  ///< N, E, O, M or S
  int dataBits = 8;
  int stopBits = 1;
};

/// The settings of a "COMn:..." device string, or std::nullopt when it names no COM port.
std::optional<SerialSettings> ParseSerialDevice(std::string_view deviceString);

/// An open device that reads and writes bytes. Peek and Get wait for the next byte.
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

/// The host's ports, as described at the top of this file. `environment` supplies ORV_COMn.
std::unique_ptr<Ports> OpenHostPorts();

/// The printer on the first parallel port: lines are appended to the path in ORV_LPT1, by
/// default PRINTER.TXT in the current directory.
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
