// Menu choice 6: text blocks for the text codes, typed into a new or an existing coded text
// file. Each answer to the option question takes the next block number, so an invalid answer
// or an empty text leaves a gap in the numbering.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "map/console/yes_no.h"
#include "map/formats/coded_text.h"
#include "platform/line_input.h"
#include "text/keyboard_answer.h"
#include "utilities/data_bases.h"
#include "utilities/operations.h"

namespace orv::orvtools {
namespace {

/// Reads one typed line of a block; a line that would corrupt the file is refused with the
/// reason and typed again.
std::string ReadTextLine(platform::Console& console) {
  for (;;) {
    std::string line = platform::ReadLine(console.display, console.keyboard);
    const std::optional<std::string_view> refusal = formats::TextLineRefusal(line);
    if (line.empty() || !refusal)
      return line;
    console.speaker.Beeps(2);
    console.display.PrintLine(*refusal);
  }
}

void WriteBlock(platform::TextWriter& file, std::int64_t number,
                const std::vector<std::string>& lines) {
  file.WriteLine(formats::TextBlockFirstLine(number, lines.front()));
  for (std::size_t i = 1; i < lines.size(); ++i)
    file.WriteLine(formats::TextBlockContinuationLine(lines[i]));
  file.WriteLine(formats::TextBlockEndLine());
  file.Flush();
}

/// The highest block number of a file to be appended to: 0 for a file that does not exist
/// yet, which the append creates. A file whose last block has no end line would swallow the
/// new blocks: it is refused.
std::int64_t HighestBlockNumber(std::string_view name) {
  if (!platform::FileExists(name))
    return 0;
  const formats::CodedTextFile file = formats::ReadCodedTextFile(name);
  if (!file.damage().empty())
    throw OperationError(file.damage());
  if (!file.blocks().empty() && !file.blocks().back().ended) {
    throw OperationError("CODED TEXT FILE " + std::string(name) +
                         " ENDS INSIDE ITS LAST BLOCK, WHOSE \"EOT\" LINE IS MISSING");
  }
  return static_cast<std::int64_t>(std::floor(file.HighestNumber()));
}

}  // namespace

void WriteCodedTextFile(platform::Console& console) {
  platform::Display& display = console.display;
  display.Clear();
  const bool append =
      console::AskYesNo(console, {.prompt = "DO YOU WANT TO APPEND DATA TO EXISTING FILE?(y/N): "});
  std::int64_t counter = 0;
  std::unique_ptr<platform::TextWriter> file;
  while (!file) {
    const auto name = text::Ask<std::string>(console, {.prompt = "ENTER FILENAME: "});
    if (name.empty())
      continue;  // there is no file to write without a name
    counter = append ? HighestBlockNumber(name) : 0;
    file = OpenOutputTextFile(
        console, name,
        append ? platform::TextWriter::Mode::kAppend : platform::TextWriter::Mode::kCreate);
  }

  display.Clear();
  for (;;) {
    const auto option = text::Ask<std::int16_t>(
        console, {.prompt = "ENTER OPTION (1=SINGLE LINE, 2=MULTIPLE LINE, 3=FINISHED): "});
    ++counter;
    if (option == 3)
      break;
    if (option != 1 && option != 2) {
      display.PrintLine("INVALID OPTION - TRY AGAIN");
      continue;
    }
    std::vector<std::string> lines;
    if (option == 1) {
      display.PrintLine("ENTER TEXT FOLLOWED BY CARRIAGE RETURN");
      lines.push_back(ReadTextLine(console));
      if (lines.front().empty())
        lines.clear();
    } else {
      display.PrintLine("ENTER EACH LINE FOLLOWED BY A CARRIAGE RETURN");
      display.PrintLine("TO GENERATE A BLANK LINE ENTER A SPACE(BLANK) CARRIAGE RETURN");
      display.PrintLine("CARRIAGE RETURN ONLY ON A LINE INDICATES END OF ENTRY");
      for (std::string line = ReadTextLine(console); !line.empty(); line = ReadTextLine(console)) {
        lines.push_back(std::move(line));
      }
    }
    if (!lines.empty())
      WriteBlock(*file, counter, lines);
    display.Clear();
  }
  file->Close();
}

}  // namespace orv::orvtools
