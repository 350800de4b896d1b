/*
 * Reads a file of numbered text blocks into memory, answers lookups by number, and appends new
 * blocks. Appending first reads the whole file, since the new number and the refusals both depend
 * on every block before it; nothing is written until all checks have passed.
 */
#include "map/formats/coded_text.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "map/formats/record_number.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "text/numbers.h"
#include "text/using_template.h"

namespace orv::formats {
namespace {

constexpr std::string_view kLineIndent = "     ";

}  // namespace

CodedTextFile::CodedTextFile(std::vector<TextBlock> blocks, std::string damage)
    : blocks_(std::move(blocks)), damage_(std::move(damage)) {
  // emplace leaves an existing entry alone, so the first of several blocks with one number is the
  // one found. Indexes rather than pointers keep the lookup right when the object is copied or
  // moved.
  for (std::size_t i = 0; i < blocks_.size(); ++i)
    first_.emplace(blocks_[i].number, i);
}

const TextBlock* CodedTextFile::Find(float number) const {
  const auto found = first_.find(number);
  // The pointer leads into this object's own blocks and must not outlive it.
  return found == first_.end() ? nullptr : &blocks_[found->second];
}

float CodedTextFile::HighestNumber() const {
  // Starting at 0 means negative block numbers never count, and a file without blocks gets 1 as
  // its first new number.
  float highest = 0;
  for (const TextBlock& block : blocks_) {
    if (block.number > highest)
      highest = block.number;
  }
  return highest;
}

CodedTextFile ReadCodedTextFile(text::ItemReader& reader) {
  std::vector<TextBlock> blocks;
  while (!reader.AtEnd()) {
    std::optional<float> number;
    try {
      number = ReadRecordNumber(reader, "block number");
    } catch (const platform::DeviceError& error) {
      // Only an overflowing number becomes damage that the caller can inspect; other device errors
      // pass through.
      if (error.number() != platform::ErrorNumber::kOverflow)
        throw;
      // Built before the blocks are moved out, because the message needs their count.
      std::string damage = DamageAfter(reader.name(), "CODED TEXT FILE", blocks.size(), "BLOCK");
      return CodedTextFile(std::move(blocks), std::move(damage));
    }
    if (!number)
      continue;
    TextBlock block{.number = *number, .lines = {}, .ended = false};
    // Leaving this loop at the end of the file keeps ended false, which AppendTextBlock relies on
    // to refuse the file.
    while (!reader.AtEnd()) {
      std::string line = reader.ReadString();
      if (line == kEndOfBlock) {
        block.ended = true;
        break;
      }
      block.lines.push_back(std::move(line));
    }
    blocks.push_back(std::move(block));
    // The item ran to the end of the file: a block appended after it would be read into it.
    if (reader.lastQuoteOpen()) {
      return CodedTextFile(std::move(blocks), "CODED TEXT FILE " + reader.name() +
                                                  " ENDS INSIDE A QUOTED TEXT: ITS LAST DOUBLE "
                                                  "QUOTE IS NOT CLOSED");
    }
  }
  return CodedTextFile(std::move(blocks));
}

CodedTextFile ReadCodedTextFile(std::string_view path) {
  platform::TextReader file(path);
  text::ItemReader reader(file);
  return ReadCodedTextFile(reader);
}

std::optional<std::string_view> TextLineRefusal(std::string_view text) {
  if (text.find('"') != std::string_view::npos)
    return "A TEXT MAY NOT HOLD A DOUBLE QUOTE (\")";
  if (text == kEndOfBlock)
    return "A TEXT MAY NOT BE EOT ALONE: EOT ENDS A TEXT BLOCK";
  return std::nullopt;
}

std::string TextBlockFirstLine(std::int64_t number, std::string_view text) {
  if (text.empty())
    return text::FormatUsing("####", number) + ",\"\"";
  // A string field of exactly the text's length: "!" for one character, else "\ ... \".
  std::string field = "!";
  // "ABCD" gives a backslash, two blanks and a backslash: four characters, so the text is neither
  // cut nor padded.
  if (text.size() > 1) {
    field.assign(text.size(), ' ');
    field.front() = '\\';
    field.back() = '\\';
  }
  return text::FormatUsing("####!!" + field + "!", number, ",", "\"", text, "\"");
}

std::string TextBlockContinuationLine(std::string_view text) {
  return std::string(kLineIndent) + '"' + std::string(text) + '"';
}

std::string TextBlockEndLine() {
  return TextBlockContinuationLine(kEndOfBlock);
}

std::int64_t AppendTextBlock(std::string_view path, std::string_view text) {
  if (text.empty())
    throw std::invalid_argument("an empty text cancels the entry; there is no block to append");
  if (const std::optional<std::string_view> refusal = TextLineRefusal(text))
    throw CodedTextError("TEXT NOT ENTERED IN " + std::string(path) + ": " + std::string(*refusal));

  // A file that does not exist yet holds no blocks; the append creates it.
  const CodedTextFile file = platform::FileExists(path) ? ReadCodedTextFile(path) : CodedTextFile();
  if (!file.damage().empty())
    throw CodedTextError(file.damage());
  if (!file.blocks().empty() && !file.blocks().back().ended) {
    throw CodedTextError("CODED TEXT FILE " + std::string(path) + " ENDS INSIDE ITS LAST BLOCK, " +
                         "WHOSE \"EOT\" LINE IS MISSING");
  }
  // A fractional highest number is floored first: 7.5 gives 8, as 7 does. The sum is made in
  // double because in single 16777216 + 1 stays 16777216 and would slip past the limit below.
  const double next = std::floor(static_cast<double>(file.HighestNumber())) + 1;
  if (!(next <= static_cast<double>(kLastTextBlockNumber))) {
    throw CodedTextError("CODED TEXT FILE " + std::string(path) +
                         " HAS NO NUMBER LEFT FOR A NEW BLOCK: ITS HIGHEST IS" +
                         text::NumberText(file.HighestNumber()));
  }
  // The limit test above also stops an infinite value, so this conversion is in range.
  const auto number = static_cast<std::int64_t>(next);

  // The end line must follow the text line at once; without it the next append would be refused.
  platform::TextWriter writer(path, platform::TextWriter::Mode::kAppend);
  writer.WriteLine(TextBlockFirstLine(number, text));
  writer.WriteLine(TextBlockEndLine());
  writer.Sync();
  writer.Close();
  return number;
}

}  // namespace orv::formats
