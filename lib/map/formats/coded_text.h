#pragma once

// Coded text files: the texts of the text codes, in numbered blocks.
//
// A text entry's P1 is the number of its block in the file that the plot control row of its
// code names. The file is read item by item (lib/text); a block is
//
//      7,"FIRST LINE OF TEXT"          the number through "####", a comma, a quoted line
//        "A FURTHER LINE"              5 blanks and a quoted line, as often as needed
//        "EOT"                         5 blanks and the end of the block
//
// A line may hold commas, since it is quoted, but no double quote, which would end it early,
// and a line that is EOT alone would end its block: both would corrupt every later block, so
// they are refused wherever a text is typed (TextLineRefusal). A new block gets the highest
// number in the file plus one; readers take the first block of a number.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/item_reader.h"

namespace orv::formats {

inline constexpr std::string_view kEndOfBlock = "EOT";

struct TextBlock {
  float number = 0;
  std::vector<std::string> lines;
  /// Whether its "EOT" was read; false only for a last block that the end of the file cuts.
  bool ended = true;
};

/// A whole coded text file in memory, read once for any number of lookups.
class CodedTextFile {
 public:
  CodedTextFile() = default;
  explicit CodedTextFile(std::vector<TextBlock> blocks, std::string damage = {});

  /// The first block numbered `number`, or nullptr.
  const TextBlock* Find(float number) const;
  /// The highest block number, 0 for a file without blocks.
  float HighestNumber() const;
  std::span<const TextBlock> blocks() const { return blocks_; }
  /// What is wrong with the block after the last one read, as a message naming the file;
  /// empty for a file read to its end. Reading up to a block stops at the damage, so a block
  /// not found in a damaged file is reported with this, and no block is appended to it.
  const std::string& damage() const { return damage_; }

 private:
  std::vector<TextBlock> blocks_;
  std::string damage_;
  std::unordered_map<float, std::size_t> first_;
};

/// Reads every block of a coded text file; a block number too large for a single ends the
/// reading, the blocks before it kept and the damage told.
CodedTextFile ReadCodedTextFile(text::ItemReader& reader);
/// Reads the file `path`; the platform's DeviceError when it cannot be opened or read.
CodedTextFile ReadCodedTextFile(std::string_view path);

/// Why a typed text cannot be a line of a block, as the screen shows it; std::nullopt for a
/// text that can. The empty text, which cancels an entry, is no concern of this test.
std::optional<std::string_view> TextLineRefusal(std::string_view text);

/// The first line of a block: the number through "####", then through "!" fields a comma and
/// a double quote, the text through a field of exactly its length ("!" for one character, "\",
/// blanks and "\" for more), and a double quote. No line end.
std::string TextBlockFirstLine(std::int64_t number, std::string_view text);
/// A further line of a block: 5 blanks and the text in double quotes.
std::string TextBlockContinuationLine(std::string_view text);
/// The end line of a block: 5 blanks and "EOT" in double quotes.
std::string TextBlockEndLine();

/// A coded text file that cannot take a new block, or a text that cannot be stored.
class CodedTextError : public std::runtime_error {
 public:
  explicit CodedTextError(const std::string& message) : std::runtime_error(message) {}
};

/// The highest block number a new block takes: a block's number is the P1 of its entries, a
/// single, which holds every whole number exactly up to this one and no further.
inline constexpr std::int64_t kLastTextBlockNumber = std::int64_t{1} << 24;

/// Appends a block of one text line to the coded text file `path` under the highest number
/// in it plus one, and returns that number. A file that does not exist yet is taken as empty
/// and created. Refuses (CodedTextError, naming the file) a text that TextLineRefusal refuses,
/// a file whose last block has no end line, which would swallow the new block, and a file
/// whose highest number plus one lies beyond kLastTextBlockNumber; the
/// platform's DeviceError when the file cannot be read or written. `text` is not empty.
std::int64_t AppendTextBlock(std::string_view path, std::string_view text);

}  // namespace orv::formats
