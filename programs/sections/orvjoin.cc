/*
 * Joins section files into one, held in memory until the user stops naming inputs. RunJoin passes
 * each file to AddSectionPiece, which extends the joined section or leaves it untouched, then has
 * JoinedSectionLines turn the result into text once and WriteJoinedFile store it. A bad input
 * costs that piece alone, and a failed write asks for another output name with the same lines. The
 * order of the inputs matters, since each piece is shifted by the length joined before it.
 */
#include "sections/orvjoin.h"

#include <filesystem>
#include <optional>
#include <string>

#include "map/console/title_screen.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "sections/dialogue.h"
#include "text/keyboard_answer.h"
#include "text/numbers.h"

namespace orv::sections {
namespace {

using platform::Console;
using platform::Display;

/// Writes the joined file beside its final name and puts it in place only when every line is
/// on the disk, so that a write that fails leaves an existing file as it was. The file beside
/// is one of the platform's own, never one of the user's.
void WriteJoinedFile(const std::string& name, const std::vector<std::string>& lines) {
  // A file in the same directory can be renamed into place without copying data across disks.
  const std::string partName = platform::CreateUniqueFileBeside(name);
  try {
    platform::TextWriter file(partName, platform::TextWriter::Mode::kCreate);
    for (const std::string& line : lines)
      file.WriteLine(line);
    // Must come before the rename, or the final name could point at data not yet on the disk.
    file.Sync();
    file.Close();
    platform::RenameFile(partName, name);
  } catch (const platform::DeviceError&) {
    // The error code overload keeps a failed removal from throwing, so the caller gets the write
    // error.
    std::error_code ignored;
    std::filesystem::remove(platform::HostPath(partName), ignored);
    throw;
  }
}

}  // namespace

void AddSectionPiece(text::ItemReader& reader, Section& joined) {
  Section piece;
  try {
    piece.scale = reader.ReadSingle();
  } catch (const platform::DeviceError&) {
    // Turned into a SectionFileError so that RunJoin reports a piece not joined and not a failure
    // to open.
    throw SectionFileError("SECTION FILE " + reader.name() + " HAS NO MAP SCALE");
  }
  const float offset = LastDistance(joined);
  // The piece begins as a copy of what is joined and the records are added to the copy; an
  // exception before the final move leaves joined as it was. Both lists take the same offset:
  // after a profile ending at 4.5, a point at 1 lands at 5.5.
  piece.profile = joined.profile;
  piece.contacts = joined.contacts;
  ReadSectionRecords(reader, "EOP", offset, kMaxJoinedPoints, "PROFILE", piece.profile);
  ReadSectionRecords(reader, "EOC", offset, kMaxJoinedPoints, "CONTACT", piece.contacts);
  joined = std::move(piece);
}

JoinedText JoinedSectionLines(const Section& joined) {
  JoinedText text;
  text.lines.push_back(text::PrintedNumber(joined.scale));
  for (std::size_t i = 0; i < joined.profile.size(); ++i) {
    const SectionPoint& p = joined.profile[i];
    // Distances 0, 5, 5, 8 give three point lines and one duplicate; the earlier 5 stays.
    if (i > 0 && p.distance == joined.profile[i - 1].distance) {
      ++text.duplicates;
      continue;
    }
    text.lines.push_back(SectionRecordLine(kPointCode, p.distance, p.elevation));
  }
  // An empty list still gets its end record, from a default point.
  const SectionPoint last = joined.profile.empty() ? SectionPoint{} : joined.profile.back();
  text.lines.push_back(SectionRecordLine(kEndOfProfileCode, last.distance, last.elevation));
  for (const SectionPoint& c : joined.contacts)
    text.lines.push_back(SectionRecordLine(kPointCode, c.distance, c.elevation));
  const SectionPoint lastContact =
      joined.contacts.empty() ? SectionPoint{} : joined.contacts.back();
  text.lines.push_back(
      SectionRecordLine(kEndOfContactsCode, lastContact.distance, lastContact.elevation));
  return text;
}

int RunJoin(platform::Platform& platform) {
  Console& console = platform.console;
  Display& display = console.display;
  // The joining program carries the title of the cross-section programs, ORVPROFILE's.
  console::ShowTitleScreen(console, console::kOrvprofileTitle);
  display.Clear();
  Section joined;
  for (;;) {
    const std::string name = text::Ask<std::string>(console, {.prompt = kJoinInputPrompt});
    if (name.empty())
      break;
    try {
      platform::TextReader file(name);
      display.PrintLine("LOADING SECTION DATA");
      text::ItemReader reader(file);
      AddSectionPiece(reader, joined);
    } catch (const platform::DeviceError& error) {
      display.PrintLine("AN ERROR HAS OCCURRED OPENING SECTION FILE " + name);
      display.PrintLine(error.what());
    } catch (const SectionFileError& error) {
      display.PrintLine(error.what());
      display.PrintLine("THE FILE IS NOT JOINED");
    }
  }
  const JoinedText text = JoinedSectionLines(joined);
  bool warned = false;
  for (;;) {
    const std::string output = text::Ask<std::string>(console, {.prompt = kJoinOutputPrompt});
    // The points dropped are reported as the output is written, once for the run.
    for (int i = 0; !warned && i < text.duplicates; ++i) {
      display.PrintLine("WARNING!! DUPLICATE X COORDINATES");
      display.PrintLine("DELETING SECOND POINT");
    }
    warned = true;
    try {
      WriteJoinedFile(output, text.lines);
      return 0;
    } catch (const platform::DeviceError& error) {
      display.PrintLine("AN ERROR HAS OCCURRED WRITING " + output);
      display.PrintLine(error.what());
    }
  }
}

}  // namespace orv::sections
