// Every reader of a file that users write, exchange or keep, fed damaged copies of a valid file:
// cut at every length (or at seeded lengths for a long file), and changed by seeded edits (a
// byte replaced, inserted or deleted, a number made huge, a quote or a comma inserted, line
// ends taken out). Each copy must give a normal result or the reader's documented refusal:
// never another exception, a sanitizer report, or a read that does not end.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

#include "digitizer/config.h"
#include "digitizer/digitizer.h"
#include "digitizer/reading.h"
#include "map/database/map_data_base.h"
#include "map/drawing/device.h"
#include "map/drawing/registered.h"
#include "map/formats/coded_text.h"
#include "map/formats/config_files.h"
#include "map/formats/data_matrix.h"
#include "map/formats/plot_colours.h"
#include "map/formats/plot_control.h"
#include "map/formats/plotter_config.h"
#include "map/formats/posting_data.h"
#include "map/formats/scratch_files.h"
#include "map/formats/screen_type.h"
#include "map/formats/stroke_font.h"
#include "map/formats/symbol_set.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "posting/orvspot.h"
#include "projection/core.h"
#include "projection/parameters_file.h"
#include "sections/section_file.h"
#include "support/console_fakes.h"
#include "support/fake_ports.h"
#include "text/item_reader.h"
#include "text/plain_write.h"
#include "utilities/data_bases.h"
#include "utilities/exchange_file.h"
#include "utilities/posting_import.h"
#include "utilities/trim.h"

namespace orv {
namespace {

using testing::NoPrinter;
using testing::NoShell;

using Bytes = std::string;
namespace fs = std::filesystem;

/// A file of a reader's input: its name in the directory the reader is given, and its bytes.
struct InputFile {
  std::string name;
  Bytes bytes;
  /// False for a file that only sets the scene for the reader, such as its configuration.
  bool damaged = true;
};
using InputFiles = std::vector<InputFile>;

/// Whether an exception is one of the reader's documented refusals.
using Refusal = bool (*)(const std::exception&);

template <typename... Errors>
bool OneOf(const std::exception& error) {
  return (... || (dynamic_cast<const Errors*>(&error) != nullptr));
}

bool NoRefusal(const std::exception&) {
  return false;
}

/// More than this on a file of a few kilobytes is a read that does not end.
constexpr std::chrono::seconds kTimeLimit{1};
/// A reader that syncs what it writes waits for the disk, which a busy machine can keep for
/// longer than a read takes.
constexpr std::chrono::seconds kSyncingTimeLimit{10};

struct ReaderCase {
  std::string name;  ///< the test's name
  /// The valid input; called once, it may build its files with the system's own writers.
  std::function<InputFiles()> valid;
  /// Reads the input in `directory` to its end, as a program does.
  std::function<void(const fs::path& directory)> read;
  Refusal refused;
  /// Lengths to cut the files at: every length of a file up to this size, else this many.
  std::size_t truncations = 2048;
  int mutations = 400;
  /// More than this is a read that does not end (see kTimeLimit).
  std::chrono::seconds limit = kTimeLimit;
};

// ---------------------------------------------------------------------------------------------
// Damage

/// A damaged copy of the input and what was done to it, for the failure message.
struct Variant {
  std::string damage;
  InputFiles files;
};

/// A source of seeded choices that repeats on every platform: std::mt19937 is specified to the
/// bit, while the standard distributions are not.
class Choices {
 public:
  explicit Choices(std::uint32_t seed) : engine_(seed) {}
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : engine_() % n; }
  char Byte() { return static_cast<char>(engine_() & 0xFF); }

 private:
  std::mt19937 engine_;
};

/// Numbers that no valid file holds where a number stands, and the limits of the tables.
constexpr std::string_view kHugeNumbers[] = {
    "99999999999999999999",
    "1E39",
    "-1D309",
    "32768",
    "-32769",
    "2147483648",
    "4294967296",
    "1E-50",
    "9.9E307",
    "&HFFFFFFFF",
    "-0",
    "-1",
    "0",
    "150",
    "151",
    "255",
    "256",
    "5000",
    "5001",
    "16777216",
    "16777217",
};

/// Replaces the run of digits at or after `from` (wrapping round) by a huge number.
bool ReplaceNumber(Bytes& bytes, std::size_t from, std::string_view number) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t step = 0; step < bytes.size(); ++step) {
    std::size_t start = (from + step) % bytes.size();
    if (!isDigit(bytes[start]))
      continue;
    while (start > 0 && isDigit(bytes[start - 1]))
      --start;
    std::size_t end = start;
    while (end < bytes.size() && isDigit(bytes[end]))
      ++end;
    bytes.replace(start, end - start, number);
    return true;
  }
  return false;
}

/// One seeded edit of `bytes`; returns what it did.
std::string Edit(Bytes& bytes, Choices& choices) {
  const std::size_t at = choices.Below(bytes.size() + 1);
  const std::string where = " at " + std::to_string(at);
  switch (choices.Below(8)) {
    case 0:
      if (at < bytes.size()) {
        const char byte = choices.Byte();
        bytes[at] = byte;
        return "byte " + std::to_string(static_cast<unsigned char>(byte)) + where;
      }
      [[fallthrough]];
    case 1: {
      const char byte = choices.Byte();
      bytes.insert(at, 1, byte);
      return "inserted byte " + std::to_string(static_cast<unsigned char>(byte)) + where;
    }
    case 2:
      if (at < bytes.size()) {
        bytes.erase(at, 1);
        return "deleted a byte" + where;
      }
      return "nothing";
    case 3:
    case 4: {
      const std::string_view number = kHugeNumbers[choices.Below(std::size(kHugeNumbers))];
      if (ReplaceNumber(bytes, at, number))
        return "a number after" + where + " made " + std::string(number);
      return "nothing";
    }
    case 5:
      bytes.insert(at, 1, '"');
      return "inserted a quote" + where;
    case 6:
      bytes.insert(at, 1, ',');
      return "inserted a comma" + where;
    default: {
      const std::size_t end = bytes.find("\r\n", at);
      if (end != Bytes::npos) {
        bytes.erase(end, 2);
        return "took out the line end at " + std::to_string(end);
      }
      const std::size_t cr = bytes.rfind('\r');
      if (cr != Bytes::npos) {
        bytes.erase(cr, 1);
        return "took out the CR at " + std::to_string(cr);
      }
      return "nothing";
    }
  }
}

/// The damaged copies of `valid`: every file cut short, then `count` copies with one to three
/// edits in one of the files.
std::vector<Variant> Damage(const InputFiles& valid, const ReaderCase& reader, std::uint32_t seed) {
  Choices choices(seed);
  std::vector<Variant> variants;
  std::vector<std::size_t> damaged;
  for (std::size_t f = 0; f < valid.size(); ++f) {
    if (valid[f].damaged)
      damaged.push_back(f);
  }
  for (const std::size_t f : damaged) {
    const Bytes& bytes = valid[f].bytes;
    const bool everyLength = bytes.size() <= reader.truncations;
    const std::size_t cuts = everyLength ? bytes.size() : reader.truncations;
    for (std::size_t i = 0; i < cuts; ++i) {
      const std::size_t length = everyLength ? i : choices.Below(bytes.size());
      Variant variant{valid[f].name + " cut to " + std::to_string(length) + " bytes", valid};
      variant.files[f].bytes.resize(length);
      variants.push_back(std::move(variant));
    }
  }
  for (int i = 0; i < reader.mutations; ++i) {
    const std::size_t f = damaged[choices.Below(damaged.size())];
    Variant variant{valid[f].name + ":", valid};
    const std::size_t edits = 1 + choices.Below(3);
    for (std::size_t e = 0; e < edits; ++e)
      variant.damage += " " + Edit(variant.files[f].bytes, choices) + ";";
    variants.push_back(std::move(variant));
  }
  // A copy moved here from another host: every CR LF a bare LF.
  Variant hostLineEnds{"every CR LF a bare LF", valid};
  for (InputFile& file : hostLineEnds.files) {
    if (!file.damaged)
      continue;
    Bytes lf;
    for (std::size_t i = 0; i < file.bytes.size(); ++i) {
      if (!(file.bytes[i] == '\r' && i + 1 < file.bytes.size() && file.bytes[i + 1] == '\n'))
        lf += file.bytes[i];
    }
    file.bytes = std::move(lf);
  }
  variants.push_back(std::move(hostLineEnds));
  return variants;
}

// ---------------------------------------------------------------------------------------------
// Reading under a time limit

enum class Ending : std::uint8_t { kNormal, kRefused, kOtherException, kHang };

void PrintTo(Ending ending, std::ostream* out) {
  constexpr const char* kNames[] = {"a normal result", "the reader's refusal", "another exception",
                                    "no end"};
  *out << kNames[static_cast<int>(ending)];
}

struct Outcome {
  Ending ending = Ending::kNormal;
  std::string what;
};

/// Runs reads one at a time in a thread of its own, so that a read that does not end is
/// reported rather than waited for. Starting a thread costs more than most reads, so one thread
/// serves every read of a reader; after a read that does not end it is left running, holding
/// its own copies of what it reads.
class TimedReads {
 public:
  TimedReads()
      : channel_(std::make_shared<Channel>()), thread_([channel = channel_] { Serve(*channel); }) {}
  ~TimedReads() {
    if (!thread_.joinable())
      return;
    {
      const std::lock_guard lock(channel_->mutex);
      channel_->stop = true;
    }
    channel_->changed.notify_all();
    thread_.join();
  }
  TimedReads(const TimedReads&) = delete;
  TimedReads& operator=(const TimedReads&) = delete;

  /// Reads `directory` with `reader`; an outcome of Ending::kHang after the reader's limit.
  Outcome Read(const ReaderCase& reader, const fs::path& directory) {
    std::unique_lock lock(channel_->mutex);
    channel_->job = [read = reader.read, refused = reader.refused, directory]() -> Outcome {
      try {
        read(directory);
        return {Ending::kNormal, {}};
      } catch (const std::exception& error) {
        return {refused(error) ? Ending::kRefused : Ending::kOtherException,
                std::string(typeid(error).name()) + ": " + error.what()};
      } catch (...) {
        return {Ending::kOtherException, "an exception of no standard type"};
      }
    };
    channel_->changed.notify_all();
    if (!channel_->changed.wait_for(lock, reader.limit,
                                    [this] { return channel_->outcome.has_value(); })) {
      thread_.detach();
      return {Ending::kHang, {}};
    }
    Outcome outcome = std::move(*channel_->outcome);
    channel_->outcome.reset();
    return outcome;
  }

 private:
  struct Channel {
    std::mutex mutex;
    std::condition_variable changed;
    std::function<Outcome()> job;
    std::optional<Outcome> outcome;
    bool stop = false;
  };

  static void Serve(Channel& channel) {
    std::unique_lock lock(channel.mutex);
    for (;;) {
      channel.changed.wait(lock, [&] { return channel.stop || channel.job != nullptr; });
      if (channel.stop)
        return;
      const std::function<Outcome()> job = std::exchange(channel.job, nullptr);
      lock.unlock();
      Outcome outcome = job();
      lock.lock();
      channel.outcome = std::move(outcome);
      channel.changed.notify_all();
    }
  }

  std::shared_ptr<Channel> channel_;
  std::thread thread_;
};

void WriteFiles(const fs::path& directory, const InputFiles& files) {
  for (const InputFile& file : files) {
    fs::create_directories((directory / file.name).parent_path());
    std::ofstream out(directory / file.name, std::ios::binary | std::ios::trunc);
    out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
  }
}

// ---------------------------------------------------------------------------------------------
// The inputs

Bytes SourceFile(std::string_view relative) {
  const char* source = std::getenv("ORV_SOURCE_DIR");
  if (source == nullptr)
    throw std::runtime_error("ORV_SOURCE_DIR is not set");
  std::ifstream in(fs::path(source) / relative, std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot read " + std::string(relative));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::function<InputFiles()> FromSource(std::string name, std::string relative) {
  return [name, relative] { return InputFiles{{name, SourceFile(relative)}}; };
}

std::function<InputFiles()> Literal(std::string name, Bytes bytes) {
  return [name, bytes] { return InputFiles{{name, bytes}}; };
}

/// The first `lines` lines of a source file.
std::function<InputFiles()> SourceLines(std::string name, std::string relative, std::size_t lines) {
  return [name, relative, lines] {
    Bytes bytes = SourceFile(relative);
    std::size_t end = 0;
    for (std::size_t i = 0; i < lines && end != Bytes::npos; ++i)
      end = bytes.find('\n', end + (i == 0 ? 0 : 1));
    if (end != Bytes::npos)
      bytes.resize(end + 1);
    return InputFiles{{name, bytes}};
  };
}

std::string PathIn(const fs::path& directory, std::string_view name) {
  return (directory / name).string();
}

/// Reads items of every kind in turn to the end of the file.
void ReadEveryKind(const fs::path& directory) {
  platform::TextReader file(PathIn(directory, "ITEMS.TXT"));
  text::ItemReader reader(file);
  for (int turn = 0; !reader.AtEnd(); ++turn) {
    switch (turn % 7) {
      case 0:
        reader.ReadDouble();
        break;
      case 1:
        reader.ReadString();
        break;
      case 2:
        reader.ReadSingle();
        break;
      case 3:
        reader.ReadInt16();
        break;
      case 4:
        reader.ReadNumberItem();
        break;
      case 5:
        reader.ReadWholeLine();
        break;
      default:
        reader.ReadCharacters(2);
        break;
    }
  }
}

/// A geodetic data base of three entries, the second deleted, built by the data base itself.
InputFiles ValidDataBase() {
  testing::ScratchDirectory scratch;
  const std::string name = PathIn(scratch.path(), "MAP");
  {
    database::DataBaseHeader header;
    header.title = "SAGEHEN";
    header.corners = {database::Point{44.75, -117.5}, database::Point{44.5, -117.5},
                      database::Point{44.5, -117.25}, database::Point{44.75, -117.25}};
    database::MapDataBase db =
        database::MapDataBase::Create(name, database::Units::kGeodetic, header);
    const std::vector<database::Point> line{{44.6, -117.4}, {44.61, -117.38}, {44.63, -117.35}};
    const std::vector<database::Point> point{{44.7, -117.3}};
    db.AppendEntry({1, 0, 0}, line);
    db.AppendEntry({101, 3, 0}, point);
    db.AppendEntry({501, 6, 0}, point);
    db.DeleteEntry(2);
  }
  const auto contents = [&](const char* extension) {
    std::ifstream in(name + extension, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  };
  return {{"MAP.NDX", contents(".NDX")}, {"MAP.LSF", contents(".LSF")}};
}

/// Walks the entries as the programs do: a damaged entry is left out, never a refusal; only a
/// header that cannot be trusted refuses the data base.
void ReadDataBase(const fs::path& directory) {
  database::MapDataBase db = database::MapDataBase::OpenDataBaseFiles(
      PathIn(directory, "MAP"), [] { return database::Units::kGeodetic; },
      database::MapDataBase::Access::kReadOnly);
  database::DamageReport damage;
  for (const database::IndexEntry& entry :
       db.Entries(damage, {.take = database::EntryTake::kEveryButDamaged})) {
    if (entry.record.isLive())
      db.ReadPoints(entry.record.firstRecord, entry.count);
  }
  damage.Messages();
}

/// A trim's border points file, in degrees, minutes and seconds or as X,Y.
void ReadBorderFile(const fs::path& directory, database::Units units) {
  orvtools::BorderFile border{
      .file = std::make_unique<platform::TextReader>(PathIn(directory, "BORDER.TXT")),
      .units = units,
      .decimalDegrees = false};
  orvtools::ReadBorderFile(border);
}

void ReadExchangeFile(const fs::path& directory) {
  platform::TextReader file(PathIn(directory, "MAP.ASC"));
  text::ItemReader reader(file);
  const orvtools::ExchangeHeader header = orvtools::ReadExchangeHeader(reader);
  database::DataBaseHeader dataBaseHeader;
  dataBaseHeader.title = header.title;
  dataBaseHeader.corners = header.corners;
  orvtools::OutputDataBase output(
      database::MapDataBase::Create(PathIn(directory, "OUT"), header.units, dataBaseHeader));
  ReadExchangeEntries(reader, output);
  output.Finish();
}

void ImportPostingFile(const fs::path& directory) {
  platform::TextReader file(PathIn(directory, "SAMPLES.PST"));
  text::ItemReader reader(file);
  database::DataBaseHeader header;
  header.title = "SAMPLES";
  orvtools::OutputDataBase output(
      database::MapDataBase::Create(PathIn(directory, "OUT"), database::Units::kGeodetic, header));
  platform::TextWriter matrix(PathIn(directory, "OUT.DAT"), platform::TextWriter::Mode::kCreate);
  orvtools::ImportPostingRows(
      reader,
      {.layout = formats::PostingLayout::kDms, .rows = 3, .valueColumns = 2, .headerLines = 2}, 101,
      output, matrix);
  matrix.Close();
  output.Finish();
}

/// Sends a registered plot file corrected for a sheet turned a little and moved.
void SendRegisteredPlotFile(const fs::path& directory) {
  platform::TextReader file(PathIn(directory, "REGIST.HPG"));
  text::ItemReader reader(file);
  const drawing::RegistrationCorners saved{{508, 3048}, {508, -508}, {5588, 508}};
  const drawing::RegistrationCorners measured{{520, 3060}, {500, -490}, {5590, 540}};
  platform::TextWriter sent(PathIn(directory, "SENT.HPG"), platform::TextWriter::Mode::kCreate);
  drawing::PlotFileDevice plotter(sent);
  drawing::SendRegisteredPlot(reader, plotter,
                              drawing::ComputeRegistrationCorrection(measured, saved),
                              drawing::LabelTerminatorLines::kEndTheLabel);
  sent.Close();
}

/// The posting program run in `directory` on a control file and its data file: the cartesian run,
/// no exclusion file, one sheet to a new plot file, then no further file. A damaged file may end
/// the program with its message, or leave it asking until the keys run out; it may not end it
/// otherwise.
void PostFromControlFile(const fs::path& directory) {
  testing::FakeConsole fake;
  // The answers are short names, as typed: the test runs in the reader's directory.
  fake.keys.Type("C\n\nCTL.CTL\n\n\nD\nOUT.HPG\n0,0,10000,10000\n\n\nQ\n\n");
  testing::FakePorts ports;
  NoPrinter printer;
  NoShell shell;
  testing::RunOnFakes(orvspot::Run, fake, {ports, printer, shell}, PathIn(directory, "config/"));
}

void ReadTabletRecords(const fs::path& directory, std::string_view configName) {
  platform::TextReader configFile(PathIn(directory, configName));
  text::ItemReader items(configFile);
  digitizer::DigitizerConfig config =
      digitizer::ReadDigitizerConfig(items, digitizer::ModeWord::kUpperCased);
  std::ifstream in(directory / "TABLET.REC", std::ios::binary);
  testing::FakeConsole fake;
  digitizer::Digitizer tablet(
      fake.console(),
      std::make_unique<testing::FakeTablet>(
          Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}),
      std::move(config), digitizer::kOrvaneReader, 25,
      digitizer::MenuRectangle{.xLL = 1, .yLL = 1, .xTR = 3, .yTR = 3});
  try {
    for (;;)
      tablet.Read();
  } catch (const platform::InputEnded&) {
    // The end of the records is the end of the tablet's input.
  }
}

constexpr std::string_view kItems =
    "12, -3.5, 1E3, \"QUOTED, TEXT\", plain text\r\n"
    "%123456789,7D2,&H1F,32767,-32768\r\n"
    "  leading blanks  ,\"two\r\nlines\",\r\n"
    "\r\n"
    "1.5E-3 2.5 trailing\r\n";

constexpr std::string_view kObliqueMercator =
    "7\r\n6378.2064\r\n6356.5838\r\n0.9996\r\n45,0,0,N\r\n120,0,0,W\r\n"
    "44,30,0,N\r\n121,15,30,W\r\n45,30,0,N\r\n118,0,0,W\r\n";

constexpr std::string_view kPostingData =
    "SAGEHEN BUTTE SAMPLES\r\n"
    "ID, LAT, LON, ANGLE, ALTERNATE, VALUES\r\n"
    "SB-1,44,37,30,N,117,22,30,W,0,0,0,92.4,3.1\r\n"
    "\"SB-2, EAST\",44,38,0.5,N,117,20,0,W,45,44.64,-117.33,165,2.25\r\n"
    "SB-3,44,39,15,N,117,21,45,W,-90,0,0,28.3,0\r\n";

constexpr std::string_view kExchangeFile =
    "GEODETIC        \r\n"
    "SAGEHEN         \r\n"
    "     44.750000   -117.500000\r\n"
    "     44.500000   -117.500000\r\n"
    "     44.500000   -117.250000\r\n"
    "     44.750000   -117.250000\r\n"
    "     1    3    1      0      0\r\n"
    "                   44.600000     -117.400000\r\n"
    "                   44.610000     -117.380000\r\n"
    "                   44.630000     -117.350000\r\n"
    "     3    1  501      6      0\r\n"
    "                   44.700000     -117.300000\r\n";

constexpr std::string_view kSection =
    "24000\r\n"
    "PT,      0.000    1200\r\n"
    "PT,      3.250    1105\r\n"
    "EOP,    12.500     980\r\n"
    "PT,      3.250    1105\r\n"
    "PT,      7.125    1020\r\n"
    "EOC,     7.125    1020\r\n";

constexpr std::string_view kRegisteredPlot =
    "IN;\r\nSP 1;\r\nPU;\r\nPA 508,3048;\r\nPD;\r\nPA 508,-508;\r\nPA 5588,508;\r\nPU;\r\n"
    "PA 1000,1200;\r\nLBSAGEHEN\r\n\x03\r\nSP 0;\r\n";

/// A 10-inch square cartesian map; its data file holds three points, the third in no class.
constexpr std::string_view kPostingControl =
    "0,10\r\n0,0\r\n10,0\r\n10,10\r\n1,1\r\n1,1\r\nN\r\n10,2\r\n0,.1,.1\r\nN,0,0,0\r\n"
    "PTS.DAT\r\n3,1,1\r\n1,2,\"AGE\"\r\n0,10,2,1,100,Y\r\n10,20,12,2,100,N\r\n";
constexpr std::string_view kPostingPoints =
    "ID,X,Y\r\n\"A1\",2,3,0,0,0,5\r\n\"B2\",5,5,90,0,0,15\r\n\"C3\",8,8,180,9,9,25\r\n";

constexpr std::string_view kMenuDigitizer =
    "\"COM1:9600,N,8,1\"\r\nMENU\r\n1,5,.001\r\n7,5,.001\r\n"
    "500,2\r\n600,2\r\n700,2\r\n800,2\r\n900,2\r\n1000,2\r\n1100,4\r\n";

std::vector<ReaderCase> Readers() {
  using formats::ConfigFileError;
  using platform::DeviceError;
  std::vector<ReaderCase> readers;
  readers.push_back(
      {"ItemReader", Literal("ITEMS.TXT", Bytes(kItems)), ReadEveryKind, OneOf<DeviceError>});
  readers.push_back({"DataBase", ValidDataBase, ReadDataBase, OneOf<database::DamagedDataBase>});
  readers.push_back({"ProjectionFile", FromSource("MAP.PRJ", "examples/SAGEHEN.PRJ"),
                     [](const fs::path& d) {
                       platform::TextReader file(PathIn(d, "MAP.PRJ"));
                       projection::ReadProjectionParameters(file, {});
                     },
                     OneOf<projection::ProjectionError>});
  readers.push_back({"ProjectionFileObliqueMercator", Literal("MAP.PRJ", Bytes(kObliqueMercator)),
                     [](const fs::path& d) {
                       platform::TextReader file(PathIn(d, "MAP.PRJ"));
                       projection::ReadProjectionParameters(file, projection::kSampleRules);
                     },
                     OneOf<projection::ProjectionError>});
  readers.push_back({"ScreenConfig", FromSource("CONFIG8.SCR", "config/CONFIG8.SCR"),
                     [](const fs::path& d) {
                       platform::TextReader file(PathIn(d, "CONFIG8.SCR"));
                       formats::ReadScreenType(file, formats::kReviseScreenTypes);
                     },
                     OneOf<ConfigFileError>, 2048, 100});
  readers.push_back(
      {"PlotterConfig", FromSource("CONFIG8.PLT", "config/CONFIG8.PLT"),
       [](const fs::path& d) { formats::ReadPlotterConfig(PathIn(d, "CONFIG8.PLT")); },
       OneOf<ConfigFileError>});
  readers.push_back(
      {"PlotterDevice", FromSource("CONFIG8.PLT", "config/CONFIG8.PLT"),
       [](const fs::path& d) { formats::ReadPlotterDevice(PathIn(d, "CONFIG8.PLT")); },
       OneOf<ConfigFileError>, 2048, 100});
  readers.push_back({"PlotControl", FromSource("MAP.PLT", "examples/SAGEHEN.PLT"),
                     [](const fs::path& d) {
                       platform::TextReader file(PathIn(d, "MAP.PLT"));
                       text::ItemReader reader(file);
                       text::StringSink echo;
                       formats::ReadPlotControl(reader, database::Units::kGeodetic, echo);
                     },
                     OneOf<formats::PlotControlError>});
  readers.push_back({"PlotControlHeader", FromSource("MAP.PLT", "examples/SAGEHEN.PLT"),
                     [](const fs::path& d) {
                       platform::TextReader file(PathIn(d, "MAP.PLT"));
                       text::ItemReader reader(file);
                       formats::ReadPlotControlHeader(reader, database::Units::kCartesian);
                     },
                     OneOf<DeviceError>, 200, 200});
  readers.push_back({"PlotColours", FromSource("MAP.PLT", "examples/SAGEHEN.PLT"),
                     [](const fs::path& d) {
                       platform::TextReader file(PathIn(d, "MAP.PLT"));
                       text::ItemReader reader(file);
                       testing::FakeConsole fake;
                       formats::ReadPlotColours(reader, fake.display);
                     },
                     OneOf<DeviceError, formats::PlotControlError>});
  readers.push_back({"SymbolSet", FromSource("CONFIG8.SYM", "config/CONFIG8.SYM"),
                     [](const fs::path& d) {
                       platform::TextReader file(PathIn(d, "CONFIG8.SYM"));
                       text::ItemReader reader(file);
                       formats::ReadSymbolSet(reader, "CONFIG8.SYM", formats::kSymbolSetLimits);
                     },
                     OneOf<formats::SymbolFileError>});
  readers.push_back({"StrokeFont", FromSource("0.FNT", "config/0.FNT"),
                     [](const fs::path& d) {
                       platform::TextReader file(PathIn(d, "0.FNT"));
                       text::ItemReader reader(file);
                       formats::ReadStrokeFont(reader, 0);
                     },
                     OneOf<formats::FontFileError>, 300, 400});
  readers.push_back({"CodedText", FromSource("MAP.TXT", "examples/SAGEHEN.TXT"),
                     [](const fs::path& d) {
                       // The damage a reader met is told when a block after it is wanted.
                       const formats::CodedTextFile file =
                           formats::ReadCodedTextFile(PathIn(d, "MAP.TXT"));
                       if (!file.damage().empty())
                         throw formats::CodedTextError(file.damage());
                     },
                     OneOf<formats::CodedTextError, DeviceError>});
  readers.push_back(
      {"CodedTextAppend", FromSource("MAP.TXT", "examples/SAGEHEN.TXT"),
       [](const fs::path& d) { formats::AppendTextBlock(PathIn(d, "MAP.TXT"), "NEW, TEXT"); },
       OneOf<formats::CodedTextError, DeviceError>, 200, 300, kSyncingTimeLimit});
  readers.push_back({"DataMatrix", FromSource("SAMPLES.DAT", "examples/SAMPLES.DAT"),
                     [](const fs::path& d) {
                       const formats::DataMatrixFile file =
                           formats::ReadDataMatrixFile(PathIn(d, "SAMPLES.DAT"), 2);
                       if (!file.damage().empty())
                         throw formats::DataMatrixError(file.damage());
                     },
                     OneOf<formats::DataMatrixError, DeviceError>});
  readers.push_back({"PostingData", Literal("SAMPLES.PST", Bytes(kPostingData)),
                     [](const fs::path& d) {
                       platform::TextReader file(PathIn(d, "SAMPLES.PST"));
                       text::ItemReader reader(file);
                       try {
                         formats::ReadPostingHeader(reader, 2);
                       } catch (const DeviceError&) {
                         return;  // the file ends inside its header lines
                       }
                       for (std::int64_t row = 1; !reader.AtEnd(); ++row)
                         formats::ReadPostingRow(reader, formats::PostingLayout::kDms, 2, row);
                     },
                     OneOf<formats::PostingDataError>});
  readers.push_back({"PostingImport", Literal("SAMPLES.PST", Bytes(kPostingData)),
                     ImportPostingFile, OneOf<formats::PostingDataError, database::DataBaseError>,
                     80, 150, kSyncingTimeLimit});
  readers.push_back({"SectionFile", Literal("SECTION.A", Bytes(kSection)),
                     [](const fs::path& d) {
                       platform::TextReader file(PathIn(d, "SECTION.A"));
                       text::ItemReader reader(file);
                       sections::ReadSectionFile(reader);
                     },
                     OneOf<sections::SectionFileError>});
  readers.push_back({"DigitizerConfig", FromSource("CONFIG8.DIG", "config/CONFIG8.DIG"),
                     [](const fs::path& d) {
                       platform::TextReader file(PathIn(d, "CONFIG8.DIG"));
                       text::ItemReader items(file);
                       digitizer::ReadDigitizerConfig(items, digitizer::ModeWord::kExact);
                     },
                     OneOf<ConfigFileError>});
  readers.push_back({"TabletRecordsKeypad",
                     [] {
                       return InputFiles{
                           {"CONFIG8.DIG", SourceFile("config/CONFIG8.DIG"), false},
                           SourceLines("TABLET.REC", "examples/TABLET.REC", 40)().front()};
                     },
                     [](const fs::path& d) { ReadTabletRecords(d, "CONFIG8.DIG"); }, NoRefusal});
  readers.push_back(
      {"TabletRecordsMenu",
       [] {
         return InputFiles{{"MENU.DIG", Bytes(kMenuDigitizer), false},
                           SourceLines("TABLET.REC", "examples/TABLET.REC", 40)().front()};
       },
       [](const fs::path& d) { ReadTabletRecords(d, "MENU.DIG"); }, NoRefusal, 2048, 300});
  readers.push_back({"ExchangeFile", Literal("MAP.ASC", Bytes(kExchangeFile)), ReadExchangeFile,
                     OneOf<orvtools::OperationError, database::DataBaseError>, 80, 150,
                     kSyncingTimeLimit});
  readers.push_back({"BorderFileDms",
                     Literal("BORDER.TXT",
                             "44,36,0,N,117,21,0,W\r\n44,31,0,N,117,21,0,W\r\n"
                             "44,31,0,N,117,16,30,W\r\n44,36,0,N,117,16,30,W\r\n"),
                     [](const fs::path& d) { ReadBorderFile(d, database::Units::kGeodetic); },
                     OneOf<orvtools::OperationError, DeviceError>});
  readers.push_back({"BorderFileCartesian",
                     Literal("BORDER.TXT", "0,0\r\n10,0\r\n10,10\r\n0,10\r\n"),
                     [](const fs::path& d) { ReadBorderFile(d, database::Units::kCartesian); },
                     OneOf<orvtools::OperationError, DeviceError>});
  readers.push_back({"RegistrationPoints",
                     Literal("REGIST.PTS",
                             "MAP.PLT\r\n-500 -400  10250  7796 \r\n 508  3048 \r\n 508 -508 \r\n"
                             " 5588  508 \r\n"),
                     [](const fs::path& d) {
                       drawing::ReadRegistrationPoints(
                           PathIn(d, "REGIST.PTS"),
                           drawing::RegistrationLayout::kWithPlotControlFile);
                     },
                     OneOf<DeviceError>});
  readers.push_back({"RegistrationPointsSheetFirst",
                     Literal("REGIST.PTS",
                             "-500 -400  10250  7796 \r\n 508  3048 \r\n 508 -508 \r\n"
                             " 5588  508 \r\n"),
                     [](const fs::path& d) {
                       drawing::ReadRegistrationPoints(PathIn(d, "REGIST.PTS"),
                                                       drawing::RegistrationLayout::kSheetFirst);
                     },
                     OneOf<DeviceError>, 2048, 200});
  readers.push_back({"RegisteredPlotFile", Literal("REGIST.HPG", Bytes(kRegisteredPlot)),
                     SendRegisteredPlotFile, NoRefusal});
  readers.push_back({"PostingControlFile",
                     [] {
                       return InputFiles{
                           {"CTL.CTL", Bytes(kPostingControl)},
                           {"PTS.DAT", Bytes(kPostingPoints)},
                           {"config/CONFIG8.SCR", "VGAC\r\n", false},
                           {"config/CONFIG8.PLT", SourceFile("config/CONFIG8.PLT"), false},
                           {"config/CONFIG8.SYM", SourceFile("config/CONFIG8.SYM"), false},
                           {"config/0.FNT", SourceFile("config/0.FNT"), false}};
                     },
                     PostFromControlFile, NoRefusal, 2048, 300, kSyncingTimeLimit});
  return readers;
}

const std::vector<ReaderCase>& AllReaders() {
  static const std::vector<ReaderCase> readers = Readers();
  return readers;
}

// ---------------------------------------------------------------------------------------------

/// The current directory for the length of a test.
class InDirectory {
 public:
  explicit InDirectory(const fs::path& directory) : previous_(fs::current_path()) {
    fs::current_path(directory);
  }
  ~InDirectory() { fs::current_path(previous_); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  fs::path previous_;
};

/// A reader's seed, from its name (FNV-1a), so that adding a reader changes no other's damage.
std::uint32_t SeedOf(std::string_view name) {
  std::uint32_t hash = 2166136261U;
  for (const char c : name)
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  return hash;
}

class DamagedInput : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DamagedInput, GivesAResultOrTheReadersRefusal) {
  const ReaderCase& reader = AllReaders()[GetParam()];
  const InputFiles valid = reader.valid();

  testing::ScratchDirectory scratch;
  // Readers are given whole paths; a program's dialogue is given names as a user types them.
  const InDirectory inScratch(scratch.path());
  WriteFiles(scratch.path(), valid);
  TimedReads reads;
  const Outcome sound = reads.Read(reader, scratch.path());
  ASSERT_EQ(sound.ending, Ending::kNormal) << "the valid input: " << sound.what;

  int refused = 0;
  const std::vector<Variant> variants = Damage(valid, reader, SeedOf(reader.name));
  for (const Variant& variant : variants) {
    // Only the reader's files, so that nothing a reader leaves behind reaches the next read.
    for (const fs::directory_entry& left : fs::directory_iterator(scratch.path()))
      fs::remove_all(left.path());
    WriteFiles(scratch.path(), variant.files);
    const Outcome outcome = reads.Read(reader, scratch.path());
    ASSERT_NE(outcome.ending, Ending::kHang)
        << variant.damage << ": no end after " << reader.limit.count() << " s";
    EXPECT_NE(outcome.ending, Ending::kOtherException) << variant.damage << ": " << outcome.what;
    refused += outcome.ending == Ending::kRefused ? 1 : 0;
  }
  // The damage must reach the reader: a file cut short at the start is refused by every reader
  // that has refusals.
  if (reader.refused != NoRefusal) {
    EXPECT_GT(refused, 0);
  }
}

/// A valid file as a text editor or a spreadsheet leaves it after a hand edit: a blank line or
/// lines of blanks after the last item, an end-of-file mark, line ends of this host. Every
/// reader must read it as it reads the file itself.
TEST_P(DamagedInput, ReadsAValidFileAsEditorsLeaveIt) {
  const ReaderCase& reader = AllReaders()[GetParam()];
  const InputFiles valid = reader.valid();
  const auto lfOnly = [](const Bytes& bytes) {
    Bytes lf;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
        lf += bytes[i];
    }
    return lf;
  };
  const struct {
    std::string edit;
    std::function<Bytes(const Bytes&)> apply;
  } edits[] = {
      {"a blank line at the end", [](const Bytes& b) { return b + "\r\n"; }},
      {"a line of blanks at the end", [](const Bytes& b) { return b + "   \r\n"; }},
      {"blank lines, blanks and tabs at the end",
       [](const Bytes& b) { return b + "\r\n  \r\n\t\r\n\r\n"; }},
      {"an end-of-file mark", [](const Bytes& b) { return b + "\x1A"; }},
      {"a blank line and an end-of-file mark", [](const Bytes& b) { return b + "\r\n\x1A"; }},
      {"bare LF line ends and a blank line", [&](const Bytes& b) { return lfOnly(b) + "\n \n"; }},
  };
  testing::ScratchDirectory scratch;
  const InDirectory inScratch(scratch.path());
  TimedReads reads;
  for (const auto& edit : edits) {
    for (const fs::directory_entry& left : fs::directory_iterator(scratch.path()))
      fs::remove_all(left.path());
    InputFiles files = valid;
    for (InputFile& file : files) {
      if (file.damaged)
        file.bytes = edit.apply(file.bytes);
    }
    WriteFiles(scratch.path(), files);
    const Outcome outcome = reads.Read(reader, scratch.path());
    EXPECT_EQ(outcome.ending, Ending::kNormal) << edit.edit << ": " << outcome.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, DamagedInput,
                         ::testing::Range<std::size_t>(0, AllReaders().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                           return AllReaders()[param.param].name;
                         });

}  // namespace
}  // namespace orv
