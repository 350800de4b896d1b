#include <cstdlib>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/ports.h"

namespace orv::platform {
namespace {

/// The printer as a file that lines are appended to, opened when the first line is printed so
/// that a program that prints nothing leaves no file behind.
class FilePrinter final : public Printer {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}

  void PrintLine(std::string_view line) override {
    Print(line);
    Writer().WriteLine();
    Writer().Flush();
  }

  void Print(std::string_view text) override { Writer().Write(text); }

 private:
  TextWriter& Writer() {
    if (!writer_)
      writer_.emplace(path_, TextWriter::Mode::kAppend);
    return *writer_;
  }

  std::string path_;
  std::optional<TextWriter> writer_;
};

}  // namespace

std::unique_ptr<Printer> OpenHostPrinter() {
  const char* path = std::getenv("ORV_LPT1");
  return std::make_unique<FilePrinter>((path != nullptr && *path != '\0') ? path : "PRINTER.TXT");
}

}  // namespace orv::platform
